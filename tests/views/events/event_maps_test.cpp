#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/inspector.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/pools/object_pool.h"
#include "support/ui_test.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "views/events/common/common_event_header_view.h"
#include "views/events/common/common_event_progression_view.h"
#include "views/events/common/common_event_regular_view.h"
#include "views/events/common/event_progression_level_view.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/event_decorations.h"
#include "views/events/leagues/leagues_event_main_view.h"
#include "views/events/lines/line_animation_view.h"
#include "views/events/lines/lines_event_main_view.h"
#include "views/events/lines/lines_level_view.h"
#include "views/events/pass/pass_event_item_view.h"
#include "views/events/pass/pass_event_main_view.h"
#include "views/events/travel/travel_event_main_view.h"
#include "views/events/travel/travel_level_view.h"

using namespace Code;

namespace {

using EventMapsTest = UiTest;

/// The highest point of anything drawn for a stop.
float TopOf(const Node& node) {
    float top = -1e9f;
    if (node.Get<Image>() || node.Get<Label>()) top = node.WorldRect().Max().y;
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) top = std::max(top, TopOf(*child));
    }
    return top;
}

/// The lowest point of anything drawn for a stop.
float BottomOf(const Node& node) {
    float bottom = 1e9f;
    if (node.Get<Image>() || node.Get<Label>()) bottom = node.WorldRect().Min.y;
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) bottom = std::min(bottom, BottomOf(*child));
    }
    return bottom;
}

/// Whether the finish draws its checkered line across the track.
bool CheckeredLineShown(const Node& finish) {
    for (const Handle<Image>& image : finish.GetAllInChildren<Image>()) {
        if (image->Sprite == Sprite("sprint/finish") && image->Self().ActiveInHierarchy()) return true;
    }
    return false;
}

/// No sight beside the track shows behind the finish or beside it, nor cut by the shade at the road's foot.
void ExpectNoSightBehind(const Node& road, const Rect& finish) {
    const float foot = road.Find("BottomFade")->WorldRect().Max().y;
    for (const Handle<Image>& sight : road.GetAllInChildren<Image>()) {
        const Node& node = sight->Self();
        if (node.Name != "Sight" || !node.ActiveInHierarchy()) continue;
        if (node.WorldRect().Max().y > finish.Min.y + 0.5f)
            EXPECT_LT(sight->Color.A, 0.02f) << "a sight shows behind the finish";
        EXPECT_GE(node.WorldRect().Min.y, foot - 0.5f) << "a sight shows half faded at the road's foot";
    }
}

// The road is a race's track: the player's runner stands whole on the road beside the current stop, over none and off
// the track's striped kerbs, sights line the track on either side, out of sight behind the finish and the runner, and
// the finish with its gift stands under the gifts' bar, above every stop on show, counting the levels still to win: on
// the window's first frame after a win, while the stop just won is still the current one, that one no longer counts.
TEST_F(EventMapsTest, EveryStopOnTheRoadStandsWholeAndReadableBelowTheFinish) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto header = Kit::View<CommonEventHeaderView>(root);
        const auto road = Kit::View<CommonEventProgressionView>(header->ContentRt);
        Layout::Refresh(*root);
        for (const auto& [current, won] : {std::pair{0, 0}, {2, 2}, {5, 5}, {0, 1}, {2, 3}}) {
            SCOPED_TRACE(testing::Message() << "current stop " << current << ", " << won << " won");
            road->SpawnLevels(6, current, won);
            road->SetFinishPrize(Sprite("emoji/wrapped-gift"));
            for (int i = 0; i < 6; ++i) {
                road->Level(i)->ShowOpen(i + 1, Sprite("emoji/wrapped-gift"));
                road->Level(i)->SetLevelSize(Theme::Green, "difficulty_normal");
                road->Level(i)->SetDifficulty(Theme::Red, "difficulty_hard");
                road->Level(i)->SetDifficultyEnabled(true);
            }
            Layout::Refresh(*root);
            // A hard level's plate under the current stop keeps clear of the button that plays it.
            const float units = root->WorldRect().Height() / root->Height();
            EXPECT_GE(BottomOf(road->Level(current)->Self()),
                      road->Self().Find("PlayLevel")->WorldRect().Max().y + Theme::Gap * units)
                << "the current stop's plate runs into the play button";
            // The stops beside the current one are drawn smaller, and still read in every language.
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }

            const Rect area = road->ScrollRect()->Self().WorldRect();
            const Rect finish = road->Self().Find("Finish")->WorldRect();
            EXPECT_LE(finish.Max().y, std::min(area.Max().y, header->RewardsProgress->Self().WorldRect().Min.y) + 0.5f)
                << "the finish stands below the gifts' bar";
            const Rect runner = road->Self().Find("Runner")->WorldRect();
            EXPECT_TRUE(area.Contains(runner.Min + Vector2(0.5f)) && area.Contains(runner.Max() - Vector2(0.5f)))
                << "the runner stands whole on the road";
            EXPECT_NEAR(runner.Center().y, road->Level(current)->Self().WorldRect().Center().y, 1)
                << "the runner stands beside the current stop";
            // A broad track with the runner near as large as the stops, and sights beside it, on neither.
            const Rect stopRect = road->Level(current)->Self().WorldRect();
            const Rect track = road->Self().Find("Track")->WorldRect();
            EXPECT_GE(track.Width(), 2 * stopRect.Width()) << "the track is narrow";
            EXPECT_GE(runner.Width(), 0.6f * stopRect.Width()) << "the runner is small";
            EXPECT_LE(runner.Max().x, track.Min.x) << "the runner stands across the kerb";
            int sights = 0;
            for (const Handle<Image>& sight : road->Self().GetAllInChildren<Image>()) {
                const Node& node = sight->Self();
                if (node.Name != "Sight" || !node.ActiveInHierarchy() || !node.WorldRect().Overlaps(area)) continue;
                const Rect rect = node.WorldRect();
                EXPECT_TRUE(rect.Max().x <= track.Min.x || rect.Min.x >= track.Max().x) << "a sight on the track";
                if (sight->Color.A < 0.02f) continue;
                ++sights;
                EXPECT_FALSE(rect.Overlaps(runner)) << "a sight behind the runner";
                EXPECT_GE(rect.Min.x, root->WorldRect().Min.x - 0.5f) << "a sight cut by the window";
                EXPECT_LE(rect.Max().x, root->WorldRect().Max().x + 0.5f) << "a sight cut by the window";
                EXPECT_TRUE(rect.Min.x >= area.Min.x - 0.5f && rect.Max().x <= area.Max().x + 0.5f)
                    << "a sight cut by the road's sides";
            }
            // The track runs on under the shade at the road's foot, which covers it whole up to the play button's top:
            // it melts into the ground above the button rather than end under the button's edge.
            Loop::Frame();
            const Handle<Image> foot = road->Self().Find("BottomFade")->Get<Image>();
            EXPECT_LT(track.Min.y, area.Min.y - 0.5f) << "the track ends at the road's foot";
            EXPECT_GT(std::max(foot->Gradient->TopLeft.A, foot->Gradient->BottomLeft.A), 0.98f)
                << "the track's foot is not shaded";
            EXPECT_GE(foot->Self().Find("Cover")->WorldRect().Max().y,
                      road->Self().Find("PlayLevel")->WorldRect().Max().y - 0.5f)
                << "the track shows whole down to the play button's edge";
            ExpectNoSightBehind(road->Self(), finish);
            EXPECT_GE(sights, 2) << "the ground beside the track is bare";
            // A stop on show stands whole between the play button and the finish: one won already does not peek out
            // from under the button.
            const float button = road->Self().Find("PlayLevel")->WorldRect().Max().y;
            const auto expectWhole = [&](const Node& stop, int i) {
                EXPECT_LE(TopOf(stop), finish.Min.y + 0.5f) << "stop " << i + 1 << " runs under the finish";
                EXPECT_GE(BottomOf(stop), button - 0.5f) << "stop " << i + 1 << " peeks out under the play button";
            };
            int shown = 0, past = 0;
            for (int i = 0; i < 6; ++i) {
                const Node& stop = road->Level(i)->Self();
                EXPECT_FALSE(stop.WorldRect().Overlaps(runner)) << "the runner stands over stop " << i + 1;
                if (!stop.ActiveSelf()) continue;
                ++shown;
                past += i > current;
                expectWhole(stop, i);
            }
            EXPECT_GE(past, std::min(2, 5 - current)) << "the two stops past the current one are on show";
            EXPECT_TRUE(road->Level(current)->Self().ActiveSelf());
            // The checkered line stands only above the road's last stop: while stops remain beyond those on show, the
            // track runs on towards a finish out of sight.
            const bool lastOnShow = road->Level(5)->Self().ActiveSelf();
            EXPECT_EQ(CheckeredLineShown(*road->Self().Find("Finish")), lastOnShow)
                << "the checkered line stands above stop " << shown << " of 6";
            if (current == 5) EXPECT_TRUE(lastOnShow);
            if (current == 0) EXPECT_FALSE(lastOnShow) << "the whole road of six stands in view";
            // The finish counts what the gifts' bar has still to fill.
            const Handle<Node> ahead = road->Self().Find("Ahead");
            EXPECT_TRUE(ahead->ActiveSelf());
            EXPECT_EQ(ahead->GetInChildren<Label>()->Text(),
                      Localization::TranslateCount("timed_event.more_levels", 6 - won));
            // The road's steps add up to the levels left: those past the stops on show are counted where the track
            // runs on under the finish.
            int onShowAhead = 0;
            for (int i = current; i < 6; ++i) onShowAhead += road->Level(i)->Self().ActiveSelf() ? 1 : 0;
            const Handle<Node> beyond = road->Self().Find("BeyondCount");
            ASSERT_TRUE(beyond);
            const int hidden = 6 - current - onShowAhead;
            EXPECT_EQ(beyond->ActiveSelf(), hidden > 0);
            if (hidden > 0) EXPECT_EQ(beyond->GetInChildren<Label>()->Text(), "+" + std::to_string(hidden));
            if (hidden > 0) EXPECT_TRUE(beyond->WorldRect().Overlaps(road->Self().Find("Track")->WorldRect()));

            // Rolled on, the next stop stands whole too.
            if (current < 5) {
                Loop::Run(1);
                road->MoveTo(current + 1, 0.6f);
                Loop::Run(1);
                const Node& next = road->Level(current + 1)->Self();
                EXPECT_TRUE(next.ActiveSelf());
                for (int i = 0; i < 6; ++i) {
                    SCOPED_TRACE("rolled on");
                    const Node& stop = road->Level(i)->Self();
                    if (stop.ActiveSelf()) expectWhole(stop, i);
                }
                EXPECT_EQ(CheckeredLineShown(*road->Self().Find("Finish")), road->Level(5)->Self().ActiveSelf())
                    << "rolled on, the checkered line stands only above the road's last stop";
                ExpectNoSightBehind(road->Self(), finish);
            }
            road->ClearLevels();
        }
        road->SpawnLevels(6, 6, 6);
        EXPECT_FALSE(road->Self().Find("Ahead")->ActiveSelf()) << "the road run to its end counts nothing more";
        road->ClearLevels();
    });
}

/// The parts of the map's ends that its fades shade now: where the map runs on past them.
List<Rect> ShadedEnds(const Node& view) {
    List<Rect> shaded;
    for (const Handle<ScrollEdgeFade>& fades : view.GetAllInChildren<ScrollEdgeFade>()) {
        Loop::Frame();
        for (const Handle<Image>& fade : {fades->Top, fades->Bottom}) {
            if (!fade || !fade->Self().ActiveInHierarchy() || !fade->Gradient) continue;
            const CornerColors& shade = *fade->Gradient;
            if (std::max(shade.TopLeft.A, shade.BottomLeft.A) > 0.02f) shaded.Add(fade->Self().WorldRect());
        }
    }
    return shaded;
}

/// Stands whole inside the map, under none of its shaded ends.
void ExpectInOpenWater(const Node& part, const Rect& map, const List<Rect>& shaded, std::string_view what) {
    const Rect rect = part.WorldRect();
    EXPECT_TRUE(map.Contains(rect.Min + Vector2(0.5f)) && map.Contains(rect.Max() - Vector2(0.5f)))
        << what << " runs out of the map";
    for (const Rect& shade : shaded) EXPECT_FALSE(shade.Overlaps(rect)) << what << " lies under the map's faded end";
}

// The journey's map is sea with an island for each level. The level to play has the ship moored beside its island;
// the pictures stand whole in their frames on their islands, cut to no shape, with each number on its island's sand;
// and a first stage fits the map whole, with the clouds of the next one, none of it under the map's faded ends. On a
// longer stage the ship's island and the stage's gift are in view; at the journey's end the ship lies at its last
// island, over the words that end it. No stop stands on another's island, and where the islands stand well apart the
// sea has sights of its own between them, over none of them.
TEST_F(EventMapsTest, TheJourneysShipAndIslandsStandWholeOnTheSea) {
    const auto check = [](Handle<Node> root, Vector2) {
        const auto window = Kit::View<TravelEventMainView>(root);
        window->Self().SetActive(true);
        for (const auto& [levels, current] :
             {std::pair{3, 0}, {3, 1}, {3, 2}, {6, 3}, {6, 4}, {9, 6}, {9, 7}, {9, 9}}) {
            SCOPED_TRACE(testing::Message() << levels << " levels, at " << current + 1);
            // As the window's state lays it out: the next stage's place on top, then the levels from the newest down.
            const bool done = current == levels, hasNextStage = !done;
            window->Setup(done, "sunny_islands.final_reward");
            if (hasNextStage) window->SpawnView(levels)->SetEmpty();
            for (int index = levels - 1; index >= 0; --index) {
                const auto item = window->SpawnView(index);
                item->Setup("level", index < current, index % 3 == 2, index == current, index);
                item->LevelView()->SetLevelSprite(Sprite("emoji/ship"));
                item->LevelView()->SetState(index < current);
            }
            window->Rebuild(hasNextStage, true);
            window->SetCloudsState(hasNextStage);
            Layout::Refresh(*root);
            List<Handle<TravelEventMainItemView>> items = window->Self().GetAllInChildren<TravelEventMainItemView>();
            const auto stop = [&](int index) {
                return (*std::ranges::find_if(items, [index](const auto& item) { return item->Index() == index; }))
                    ->LevelView();
            };
            // A journey sailed to its end has no level to play, and the window rests the map by itself.
            const int moored = std::min(current, levels - 1);
            window->ScrollTo(done ? nullptr : stop(moored)->Self().Parent()->Get<TravelEventMainItemView>());
            Layout::Refresh(*root);
            const Rect map = window->Self().Find("Map")->WorldRect();
            const List<Rect> shaded = ShadedEnds(window->Self());
            // It opens on the last islands, with no open sea between the map's top shade and the highest.
            const float unit = root->WorldRect().Width() / root->Width();
            if (done) EXPECT_GE(TopOf(stop(moored)->Self()), map.Max().y - 200 * unit) << "open sea above the end";
            // The route on from the stage's last island runs into the clouds of the next, not out into open sea.
            if (hasNextStage) {
                const Rect bank = window->Self().Find("Clouds")->Children()[0]->WorldRect();
                const auto next =
                    std::ranges::find_if(items, [&](const auto& item) { return item->Index() == levels; });
                ASSERT_NE(next, items.end());
                float reach = map.Min.y;
                for (const Node* child : (*next)->Self().Children()) {
                    const Handle<Image> dash = child->Get<Image>();
                    if (dash && dash->Sprite == Sprite("ui/circle") && child->ActiveSelf())
                        reach = std::max(reach, child->WorldRect().Max().y);
                }
                EXPECT_GE(reach, bank.Min.y) << "the route stops short of the clouds";
                EXPECT_LE(reach, bank.Max().y) << "the route runs on past the clouds";
            }
            // An island that runs past the map's foot is not drawn, rather than stand there cut or washed out above
            // the play button; one wholly inside the map is drawn whole.
            for (int index = 0; index < levels; ++index) {
                const Rect frame = stop(index)->Self().Find("Frame")->WorldRect();
                const float bottom = stop(index)->Self().Find("Island")->WorldRect().Min.y;
                const float clear = (frame.Max().y - map.Min.y) / (frame.Max().y - bottom);
                const Handle<CanvasGroup> group = stop(index)->Self().Parent()->Get<CanvasGroup>();
                const float alpha = group ? group->Alpha : 1;
                if (frame.Max().y > map.Min.y && clear < 0.85f)
                    EXPECT_LT(alpha, 0.02f) << "level " << index + 1 << " shows cut at the foot";
                if (bottom >= map.Min.y - 0.5f) EXPECT_GT(alpha, 0.98f) << "level " << index + 1 << " is faded";
                for (const Rect& end : shaded) {
                    if (alpha > 0.02f)
                        EXPECT_FALSE(end.Overlaps(Rect::Between({frame.Min.x, bottom}, frame.Max())))
                            << "level " << index + 1 << " lies under a shade";
                }
            }
            // The sea stops above the play button, and once no level is left to play, above the journey's end and
            // the way on that stand in its place.
            const float button = window->PlayButtonRect->WorldRect().Max().y;
            const Handle<Node> finished = window->Self().Find("Finished");
            EXPECT_EQ(finished->ActiveInHierarchy(), done);
            if (done) EXPECT_GE(map.Min.y, finished->WorldRect().Max().y - 0.5f) << "the map runs under its end";
            if (!done) EXPECT_GE(map.Min.y, button - 0.5f) << "the map runs under the play button";

            const Handle<Node> ship = stop(moored)->Self().Find("Ship");
            ASSERT_TRUE(ship && ship->ActiveInHierarchy()) << "the ship lies at the level to play";
            ExpectInOpenWater(*ship, map, shaded, "the ship");
            // It keeps the screen's margin off the map's sides, rather than touch the window's edge.
            const Rect hull = ship->WorldRect();
            EXPECT_GE(std::min(hull.Min.x - map.Min.x, map.Max().x - hull.Max().x), Theme::Margin * unit - 0.5f)
                << "the ship touches the map's side";
            for (const char* part : {"Number", "Check"}) {
                const Handle<Node> mark = stop(moored)->Self().Find(part);
                if (mark->ActiveInHierarchy())
                    EXPECT_FALSE(mark->WorldRect().Overlaps(ship->WorldRect())) << "the ship lies over the " << part;
            }
            ExpectInOpenWater(*stop(moored)->Self().Find("Island"), map, shaded, "the ship's island");
            if (!done)
                ExpectInOpenWater(*stop(current / 3 * 3 + 2)->Self().Find("Gift"), map, shaded, "the stage's gift");
            for (int index = 0; index < levels; ++index) {
                const Node& level = stop(index)->Self();
                const Handle<Node> picture = level.Find("Picture");
                ASSERT_TRUE(picture) << "level " << index + 1;
                for (Handle<Node> above = picture->Parent(); above.Get() != &level; above = above->Parent()) {
                    EXPECT_FALSE(above->Get<Mask>() || above->Get<RectMask>())
                        << "level " << index + 1 << "'s picture is cut to a shape";
                }
                if (index != moored) {
                    EXPECT_FALSE(level.Find("Ship")->ActiveSelf()) << "a second ship at " << index + 1;
                    for (const Node* other : {level.Find("Island").Get(), picture.Get()}) {
                        EXPECT_FALSE(other->WorldRect().Overlaps(ship->WorldRect()))
                            << "the ship lies over level " << index + 1;
                    }
                }
                // The level's number stands on its island's sand, not out in the water between islands.
                const Rect island = level.Find("Island")->WorldRect();
                const Vector2 number = level.Find("Number")->WorldRect().Center() - island.Center();
                EXPECT_LE(std::hypot(number.x / (0.4f * island.Width()), number.y / (0.4f * island.Height())), 1)
                    << "level " << index + 1 << "'s number lies off its island";
                // An island still ahead is misted over, its lock on the mist: never a bare grey picture.
                const bool ahead = index > current;
                ASSERT_TRUE(level.Find("Mist")) << "level " << index + 1;
                EXPECT_EQ(level.Find("Mist")->ActiveInHierarchy(), ahead) << "level " << index + 1;
                EXPECT_EQ(level.Find("Lock")->ActiveInHierarchy(), ahead) << "level " << index + 1;
                if (levels > 3) continue;
                for (const char* part : {"Island", "Picture", "Number", "Gift"}) {
                    const Handle<Node> node = level.Find(part);
                    if (node && node->ActiveInHierarchy()) {
                        ExpectInOpenWater(*node, map, shaded,
                                          std::string(part) + " of level " + std::to_string(index + 1));
                    }
                }
            }
            // What lives in the sea keeps off every island, frame, number, ship and gift, and off the energy bar.
            List<std::pair<std::string, Rect>> stops{{"the energy bar", window->EnergyContainerRect->WorldRect()}};
            for (int index = 0; index < levels; ++index) {
                for (const char* part : {"Island", "Frame", "Number", "Ship", "Gift"}) {
                    const Handle<Node> node = stop(index)->Self().Find(part);
                    if (node && node->ActiveInHierarchy())
                        stops.Add({std::string(part) + " of level " + std::to_string(index + 1), node->WorldRect()});
                }
            }
            List<Handle<Node>> seas{window->Self().Find("Sights")};
            for (const auto& item : items) seas.Add(item->Self().Find("Sea"));
            int sights = 0;
            for (const Handle<Node>& sea : seas) {
                if (!sea || !sea->ActiveInHierarchy()) continue;
                for (const Handle<Image>& sight : sea->GetAllInChildren<Image>()) {
                    if (!sight->Self().ActiveInHierarchy()) continue;
                    ++sights;
                    for (const auto& [name, rect] : stops)
                        EXPECT_FALSE(sight->Self().WorldRect().Overlaps(rect))
                            << sight->Sprite.Key() << " over " << name;
                }
            }
            // Where the islands stand well apart, the sea has a sight beside each; where they stand close, the water
            // between them is the route's.
            const Rect low = stop(0)->Self().WorldRect(), high = stop(1)->Self().WorldRect();
            if (high.Center().y - low.Center().y >= 280 * unit)
                EXPECT_GE(sights, levels) << "the sea has something to see beside each island";
            // Each picture's frame stands apart from every other island's, a gap between them, and covers no other
            // island's number; nothing of a stop stands on another's island, its sand or its lagoon.
            const float gap = Theme::Gap * unit;
            for (int a = 0; a < levels; ++a) {
                const Rect frame = stop(a)->Self().Find("Frame")->WorldRect();
                const Rect apart = Rect::Between(frame.Min - Vector2(gap), frame.Max() + Vector2(gap));
                for (int b = 0; b < levels; ++b) {
                    if (b == a) continue;
                    EXPECT_FALSE(apart.Overlaps(stop(b)->Self().Find("Frame")->WorldRect()))
                        << "the frames of levels " << a + 1 << " and " << b + 1 << " crowd each other";
                    EXPECT_FALSE(frame.Overlaps(stop(b)->Self().Find("Number")->WorldRect()))
                        << "level " << a + 1 << "'s frame covers the number of level " << b + 1;
                    const Rect island = stop(b)->Self().Find("Island")->WorldRect();
                    for (const char* part : {"Island", "Frame", "Number", "Check", "Gift"}) {
                        const Handle<Node> node = stop(a)->Self().Find(part);
                        if (node->ActiveInHierarchy())
                            EXPECT_FALSE(node->WorldRect().Overlaps(island))
                                << "the " << part << " of level " << a + 1 << " stands on the island of level "
                                << b + 1;
                    }
                }
            }
            if (levels == 3) ExpectInOpenWater(*window->Self().Find("Clouds"), map, shaded, "the next stage's clouds");
            for (const auto& item : window->Dispose()) ObjectPool::Recycle(item->Self());
        }
    };
    // A tall window leaves the islands room to stand well apart.
    OnEveryWindow(check, {Vector2(450, 1400)});
}

// A journey that ends with a stage still ahead reads as ended: no clouds promise that stage, no route runs on to it,
// and the map rests on the last island won, whole in open water over the card that says the journey is over.
TEST_F(EventMapsTest, AnEndedJourneysMapRestsOnItsLastWonIslandWithNoCloudsAhead) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<TravelEventMainView>(root);
        window->Self().SetActive(true);
        window->Setup(false, "sunny_islands.final_reward");
        const auto next = window->SpawnView(6);
        next->SetEmpty();
        Handle<TravelEventMainItemView> current, won, highest;
        for (int index = 5; index >= 0; --index) {
            const auto item = window->SpawnView(index);
            item->Setup("level", index < 3, index % 3 == 2, index == 3, index);
            item->LevelView()->SetLevelSprite(Sprite("emoji/ship"));
            item->LevelView()->SetState(index < 3);
            if (index == 3) current = item;
            if (index == 2) won = item;
            if (index == 5) highest = item;
        }
        window->Rebuild(true, true);
        window->SetCloudsState(true);
        Layout::Refresh(*root);
        window->ScrollTo(current);
        window->ShowEnded("sunny_islands.title", "event.time_up", current);
        Layout::Refresh(*root);
        EXPECT_FALSE(window->Self().Find("Clouds")->ActiveInHierarchy()) << "clouds over a stage that will not come";
        // Nor is there a place kept for it, or a route running on to one: the map ends above its last island as that
        // of a journey ended on its last stage does.
        EXPECT_FALSE(next->Self().ActiveInHierarchy()) << "a slot for the stage that will not come";
        const float seaAbove = next->Self().Parent()->Height() - highest->Self().AnchoredPosition().y;
        {
            const auto last = Kit::View<TravelEventMainView>(root);
            last->Self().SetActive(true);
            last->Setup(false, "sunny_islands.final_reward");
            Handle<TravelEventMainItemView> top, playing;
            for (int index = 5; index >= 0; --index) {
                const auto item = last->SpawnView(index);
                item->Setup("level", index < 3, index % 3 == 2, index == 3, index);
                if (index == 5) top = item;
                if (index == 3) playing = item;
            }
            last->Rebuild(false, true);
            Layout::Refresh(*root);
            last->ShowEnded("sunny_islands.title", "event.time_up", playing);
            Layout::Refresh(*root);
            EXPECT_NEAR(seaAbove, top->Self().Parent()->Height() - top->Self().AnchoredPosition().y, 0.5f)
                << "the map keeps room for the stage that will not come";
            for (const auto& item : last->Dispose()) ObjectPool::Recycle(item->Self());
            last->Self().Destroy();
        }
        const Rect map = window->Self().Find("Map")->WorldRect();
        const List<Rect> shaded = ShadedEnds(window->Self());
        const Node& island = *won->LevelView()->Self().Find("Island");
        ExpectInOpenWater(island, map, shaded, "the last island won");
        ExpectInOpenWater(*won->LevelView()->Self().Find("Frame"), map, shaded, "the last won island's picture");
        // The end is said on a card, under the map.
        const Handle<Node> note = window->Self().Find("Finished")->Find("Note");
        ASSERT_TRUE(note && note->ActiveInHierarchy());
        EXPECT_TRUE(note->Get<Kit::Plate>()) << "the end is written on the sea";
        EXPECT_GE(map.Min.y, note->WorldRect().Max().y - 0.5f) << "the map runs under the card";
        for (const auto& item : window->Dispose()) ObjectPool::Recycle(item->Self());
    });
}

// As the next stage opens, the bank of clouds stands over it, fades, and its clouds part to the sides, fading out on
// the way; once they have gone, the bank stands whole again over the stage after it, its clouds back in their places.
TEST_F(EventMapsTest, TheNextStagesCloudsPartFromOverItAsItOpens) {
    const auto window = Kit::View<TravelEventMainView>(Root);
    window->Self().SetActive(true);
    window->Setup(false, "sunny_islands.final_reward");
    window->SpawnView(6)->SetEmpty();
    Handle<TravelEventMainItemView> current;
    for (int index = 5; index >= 0; --index) {
        const auto item = window->SpawnView(index);
        item->Setup("level", index < 3, index % 3 == 2, index == 3, index);
        item->LevelView()->SetIndexes(index / 3, index % 3);
        if (index == 3) current = item;
    }
    window->Rebuild(true, false);
    window->SetCloudsState(true);
    Layout::Refresh(*Root);
    const Handle<Node> clouds = window->Self().Find("Clouds");
    const Handle<CanvasGroup> bank = clouds->Find("Bank")->Get<CanvasGroup>();
    ASSERT_TRUE(bank);
    const List<Handle<CloudView>> puffs = clouds->GetAllInChildren<CloudView>();
    ASSERT_EQ(puffs.Count(), 2);
    const auto x = [](const Handle<CloudView>& cloud) { return cloud->Self().WorldRect().Center().x; };
    const float middle = clouds->WorldRect().Center().x;
    const std::vector<float> home = {x(puffs[0]), x(puffs[1])};
    const auto itemOf = [&](int index) {
        const auto items = window->Self().GetAllInChildren<TravelEventMainItemView>();
        return *std::ranges::find_if(items, [index](const auto& item) { return item->Index() == index; });
    };
    const auto slotOf = [&](int index) { return itemOf(index)->Self().WorldRect().Center(); };
    // How strongly the route that leads up to a slot is drawn.
    const auto routeTo = [&](int index) {
        float alpha = 0;
        for (const Node* child : itemOf(index)->Self().Children()) {
            const Handle<Image> dash = child->Get<Image>();
            if (dash && dash->Sprite == Sprite("ui/circle") && child->ActiveSelf())
                alpha = std::max(alpha, dash->Color.A);
        }
        return alpha;
    };
    EXPECT_TRUE(bank->Self().WorldRect().Contains(slotOf(6))) << "over the place of the stage to come";

    const auto finished = window->SetStageOpen(1, true);
    Layout::Refresh(*Root);
    EXPECT_TRUE(bank->Self().WorldRect().Contains(slotOf(3))) << "over the stage just opened";
    EXPECT_EQ(routeTo(3), 1) << "the route into the clouds";
    for (int index = 4; index <= 6; ++index) EXPECT_EQ(routeTo(index), 0) << "a route past the clouds to " << index;
    Loop::Run(2);
    ASSERT_FALSE(finished.IsPending());

    const Promise<> opened = window->ShowStageOpen(1, current, true);
    Loop::Run(0.5f);
    Layout::Refresh(*Root);
    EXPECT_NEAR(bank->Alpha, 0, 0.02f) << "the bank fades out in half a second";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const bool isLeft = home[i] < middle;
        EXPECT_GT(std::abs(x(puffs[i]) - home[i]), 100) << "the cloud parts";
        EXPECT_EQ(x(puffs[i]) < home[i], isLeft) << "to its own side";
        EXPECT_GT(puffs[i]->Image->Color.A, 0.05f) << "still fading";
        EXPECT_LT(puffs[i]->Image->Color.A, 0.95f);
    }
    Loop::Run(0.6f);
    Layout::Refresh(*Root);
    EXPECT_TRUE(clouds->ActiveSelf()) << "over the stage after it";
    EXPECT_EQ(bank->Alpha, 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(x(puffs[i]), home[i], 0.5f) << "back in its place";
        EXPECT_EQ(puffs[i]->Image->Color.A, 1);
    }
    Loop::Run(5);
    EXPECT_FALSE(opened.IsPending());
    for (int index = 3; index <= 6; ++index) EXPECT_GT(routeTo(index), 0.4f) << "the route drawn on to " << index;
    for (const auto& item : window->Dispose()) ObjectPool::Recycle(item->Self());
}

// The bank's clouds float up and down over the next stage, each by a little more than 20 about its rest, for as long as
// the bank stands there; a hidden bank's clouds rest still.
TEST_F(EventMapsTest, TheNextStagesCloudsBobWhileTheBankStands) {
    const auto window = Kit::View<TravelEventMainView>(Root);
    window->Self().SetActive(true);
    window->Setup(false, "sunny_islands.final_reward");
    window->SpawnView(3)->SetEmpty();
    for (int index = 2; index >= 0; --index)
        window->SpawnView(index)->Setup("level", false, index == 2, index == 0, index);
    window->Rebuild(true, false);
    const List<Handle<CloudView>> puffs = window->Self().Find("Clouds")->GetAllInChildren<CloudView>();
    ASSERT_EQ(puffs.Count(), 2);
    const auto heightOf = [](const Handle<CloudView>& cloud) { return cloud->Image->Self().AnchoredPosition().y; };
    const std::vector<float> rest = {heightOf(puffs[0]), heightOf(puffs[1])};

    window->SetCloudsState(true);
    std::vector<float> low = rest, high = rest;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Loop::Run(1 / 60.f);
        for (int i = 0; i < 2; ++i) {
            low[i] = std::min(low[i], heightOf(puffs[i]));
            high[i] = std::max(high[i], heightOf(puffs[i]));
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(rest[i] - low[i], high[i] - rest[i], 0.5f) << "about its rest";
        EXPECT_GE(high[i] - low[i], 19.5f);
        EXPECT_LE(high[i] - low[i], 25.5f);
    }

    window->SetCloudsState(false);
    Loop::Run(1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(heightOf(puffs[i]), rest[i]) << "a hidden bank's cloud still";
    for (const auto& item : window->Dispose()) ObjectPool::Recycle(item->Self());
}

// A finger pulls the journey's map only a little past either end: past its top, over the next stage's clouds, as past
// its foot, it is held 100 beyond the end from the next frame on.
TEST_F(EventMapsTest, TheJourneysMapIsPulledOnlyALittlePastEitherEnd) {
    const auto window = Kit::View<TravelEventMainView>(Root);
    window->Self().SetActive(true);
    window->Setup(false, "sunny_islands.final_reward");
    window->SpawnView(9)->SetEmpty();
    for (int index = 8; index >= 0; --index)
        window->SpawnView(index)->Setup("level", false, index % 3 == 2, index == 0, index);
    window->Rebuild(true, false);
    Layout::Refresh(*Root);
    const List<Handle<ScrollRect>> scrolls = window->Self().GetAllInChildren<ScrollRect>();
    const auto map = std::ranges::find_if(scrolls, [](const Handle<ScrollRect>& scroll) {
        return !scroll->Content->GetAllInChildren<TravelEventMainItemView>().IsEmpty();
    });
    ASSERT_NE(map, scrolls.end());
    Node& content = *(*map)->Content;
    const float end = content.Height() - (*map)->Self().Height();
    ASSERT_GT(end, 0) << "the map runs on past the window";

    content.SetAnchoredY(-600);
    Loop::Run(1 / 60.f);
    EXPECT_GE(content.AnchoredPosition().y, -102) << "past the top";
    (*map)->StopMovement();
    content.SetAnchoredY(end + 600);
    Loop::Run(1 / 60.f);
    EXPECT_LE(content.AnchoredPosition().y, end + 102) << "past the foot";
    for (const auto& item : window->Dispose()) ObjectPool::Recycle(item->Self());
}

// A list that runs on under the bars above and below it fades out at both ends, where its rows would be cut.
TEST_F(EventMapsTest, TheGridTheLeagueTableAndThePassTrackFadeOutWhereTheyRunOn) {
    const auto header = Kit::View<CommonEventHeaderView>(Root);
    const std::pair<const char*, Handle<Node>> lists[] = {
        {"grid", Kit::View<CommonEventRegularView>(header->ContentRt)->Self()},
        {"league table", Kit::View<LeaguesEventMainView>(Root)->Self()},
        {"pass track", Kit::View<PassEventMainView>(Root)->Self()},
    };
    for (const auto& [name, view] : lists) {
        const Handle<ScrollEdgeFade> fades = view->GetInChildren<ScrollEdgeFade>();
        ASSERT_TRUE(fades) << name;
        EXPECT_TRUE(fades->Top && fades->Bottom) << name;
    }
}

/// Whether the pass track shows no stage cut by its top edge, under the bar, and its shade there over no card; and no
/// sliver of a stage at its foot, over the play button.
void ExpectWholeStagesUnderTheBar(const PassEventMainView& window, const List<Handle<PassEventItemView>>& stages) {
    const float edge = window.ScrollRect()->Self().WorldRect().Max().y;
    const float foot = window.ScrollRect()->Self().WorldRect().Min.y;
    const float shadeFoot = window.Self().GetInChildren<ScrollEdgeFade>()->Top->Self().WorldRect().Min.y;
    for (int i = 0; i < stages.Count(); ++i) {
        const Rect row = stages[i]->Self().WorldRect();
        EXPECT_FALSE(row.Max().y > edge + 0.5f && row.Min.y < edge - 0.5f) << "stage " << i << " is cut under the bar";
        // The shade shows once the track has run on past its top.
        const bool isShaded = window.ScrollRect()->Content->AnchoredPosition().y > 0.5f;
        if (isShaded && row.Max().y <= edge + 0.5f && row.Min.y < edge) {
            EXPECT_LE(TopOf(stages[i]->Self()), shadeFoot + 0.5f) << "stage " << i << "'s card lies under the shade";
        }
        if (row.Min.y < foot - 0.5f && row.Max().y > foot && row.Max().y - foot < row.Height() / 3) {
            const Handle<CanvasGroup> group = stages[i]->Self().Get<CanvasGroup>();
            EXPECT_TRUE(group && group->Alpha == 0) << "a sliver of stage " << i << " shows over the play button";
        }
        // The stages at rest fill the track to its foot, rather than leave room there for a part of one more.
        EXPECT_FALSE(row.Min.y < foot - 0.5f && row.Max().y > foot + 0.5f)
            << "stage " << i << " is cut at the track's foot, room left over above the play button";
    }
}

// Wherever the pass track comes to rest, whether the window scrolls it to a stage, a finger flicks it or the wheel
// turns it, a whole stage stands under the bar and nothing of a card is cut there or shaded, at its end too; and the
// stages fill the track down to its foot, on a 3:4 window as on a phone.
TEST_F(EventMapsTest, ThePassTrackRestsWithAWholeStageUnderItsBar) {
    // A phone's usual window as well, where the track's foot leaves a stage barely begun above the play button.
    const auto check = [](Handle<Node> root, Vector2) {
        const auto window = Kit::View<PassEventMainView>(root);
        window->Enable();
        List<Handle<PassEventItemView>> stages;
        for (int i = 0; i < 20; ++i) {
            stages.Add(window->SpawnStageView());
            stages.Last()->Setup(i, i < 4, i < 3, i == 19, window->ContentWidth());
        }
        window->Rebuild();
        for (const int stage : {0, 4, 12, 19}) {
            SCOPED_TRACE(testing::Message() << "scrolled to stage " << stage);
            window->ScrollTo(stage);
            Loop::Run(0.1f);
            ExpectWholeStagesUnderTheBar(*window, stages);
        }
        const Node& content = *window->ScrollRect()->Content;
        const float units = root->WorldRect().Height() / root->Height();
        for (const auto& [travel, frames] : {std::pair(-0.6f, 20), std::pair(1.4f, 20), std::pair(3.f, 4)}) {
            SCOPED_TRACE(testing::Message() << "dragged by " << travel << " stages in " << frames << " frames");
            window->ScrollTo(4);
            const float before = content.AnchoredPosition().y;
            const Vector2 from = ScreenSpace::CenterOf(window->ScrollRect()->Self());
            Drag(from, {0, -travel * PassEventItemView::Height * units}, frames);
            Loop::Run(3);
            EXPECT_NE(content.AnchoredPosition().y, before) << "the track did not move";
            ExpectWholeStagesUnderTheBar(*window, stages);
        }
        // On the way, as the window scrolls along the stages just passed, a stage slipping under the bar is gone
        // before a third of it has, and every stage below the bar shows whole.
        window->ScrollTo(1);
        window->AnimateScroll(1, 8, stages, false);
        const float edge = window->ScrollRect()->Self().WorldRect().Max().y;
        const float foot = window->ScrollRect()->Self().WorldRect().Min.y;
        int seenCut = 0, seenSliver = 0;
        // Half a second's pause, and a second a stage.
        for (int moment = 0; moment < 80; ++moment) {
            Loop::Run(0.1f);
            for (const auto& stage : stages) {
                const Rect row = stage->Self().WorldRect();
                const Handle<CanvasGroup> group = stage->Self().Get<CanvasGroup>();
                const float alpha = group ? group->Alpha : 1;
                if (row.Min.y >= edge) continue;
                if (row.Max().y <= edge + 0.5f && row.Min.y >= foot - 0.5f) {
                    EXPECT_EQ(alpha, 1) << "a stage below the bar is faded";
                } else if (row.Max().y - edge >= row.Height() / 3) {
                    ++seenCut;
                    EXPECT_EQ(alpha, 0) << "a stage cut under the bar shows";
                }
                // At the foot, a stage coming up shows once two thirds of it have.
                if (row.Min.y < foot - 0.5f && row.Max().y > foot && row.Max().y - foot < row.Height() / 3) {
                    ++seenSliver;
                    EXPECT_EQ(alpha, 0) << "a sliver of a stage shows over the play button";
                }
            }
        }
        EXPECT_GT(seenCut, 0) << "no stage slipped under the bar";
        EXPECT_GT(seenSliver, 0) << "no stage came up at the foot";
        // A turn of the wheel moves on by a whole stage, either way, though its step is shorter than a stage.
        for (const float steps : {1.f, -1.f, 2.f}) {
            SCOPED_TRACE(testing::Message() << "wheeled by " << steps);
            window->ScrollTo(4);
            const float before = content.AnchoredPosition().y;
            window->ScrollRect()->ScrollByWheel(steps);
            Loop::Run(1);
            EXPECT_NE(content.AnchoredPosition().y, before) << "the track did not move";
            ExpectWholeStagesUnderTheBar(*window, stages);
        }
        for (const auto& stage : stages) ObjectPool::Recycle(stage->Self());
    };
    OnEveryWindow(check, {Vector2(450, 1100)});
}

/// A Lines map of three stages of five levels.
Handle<LinesEventMainView> LinesMap(Handle<Node> root) {
    const auto window = Kit::View<LinesEventMainView>(root);
    window->SetupMap(false);
    window->SpawnItems({5, 5, 5});
    return window;
}

// The levels stand whole in the map, cut at neither end, and the stage's gift stands beside its level, over none.
TEST_F(EventMapsTest, TheLinesMapRestsWithEveryLevelWholeAndTheStagesGiftInView) {
    int shallow = 0;
    OnEveryWindow(
        [&shallow](Handle<Node> root, Vector2) {
            const auto window = LinesMap(root);
            const List<Handle<LinesEventMainItemView>>& items = window->Items();
            ScrollEdgeFade& fades = *window->Self().GetInChildren<ScrollEdgeFade>();
            const float deepFoot = fades.BottomLength;
            for (int current = 0; current < items.Count(); ++current) {
                SCOPED_TRACE(testing::Message() << "level " << current + 1);
                const int stage = current / 5;
                for (int i = 0; i < items.Count(); ++i) {
                    items[i]->LevelView->Setup("level", i + 1, i / 5, i < current, i == current,
                                               i % 5 == 4 && i / 5 >= stage);
                }
                window->SetScrollLimit(items[stage * 5 + 4]);
                window->ScrollTo(items[current]);
                Layout::Refresh(*root);

                const Rect map = window->ScrollRect()->Self().WorldRect();
                const List<Rect> shaded = ShadedEnds(window->Self());
                for (int i = 0; i < items.Count(); ++i) {
                    const Node& level = items[i]->LevelView->Self();
                    if (!level.ActiveInHierarchy() || level.WorldRect().Min.y > map.Max().y) continue;
                    EXPECT_LE(TopOf(level), map.Max().y + 0.5f) << "level " << i + 1 << " is cut at the map's top";
                    // At the foot, above the play button, a level stands whole, or what shows of it lies under the
                    // map's faded foot.
                    if (BottomOf(level) >= map.Min.y - 0.5f || TopOf(level) <= map.Min.y) continue;
                    EXPECT_TRUE(std::ranges::any_of(shaded,
                                                    [&](const Rect& shade) {
                                                        return shade.Min.y <= map.Min.y + 0.5f &&
                                                               shade.Max().y >= TopOf(level) - 0.5f;
                                                    }))
                        << "level " << i + 1 << " is cut at the map's foot, " << TopOf(level) - map.Min.y
                        << " of it shows";
                }
                // The trail that leads in to the first level reads whole at rest, above the map's faded foot.
                if (current == 0) {
                    const Handle<Node> leadIn = items[0]->Self().Find("Start");
                    ASSERT_TRUE(leadIn && leadIn->ActiveInHierarchy());
                    int dot = 0;
                    for (const Node* each : leadIn->Children()) {
                        if (each->ActiveSelf()) ExpectInOpenWater(*each, map, shaded, Format("lead-in dot {0}", ++dot));
                    }
                    EXPECT_EQ(dot, LinesEventMainItemView::LeadInDots);
                }
                // The level to play stands clear of the map's faded ends where the map holds it so with the levels
                // ahead up to the stage's gift.
                const Node& playing = items[current]->LevelView->Self();
                const float units = root->WorldRect().Height() / root->Height();
                const float ahead = items[stage * 5 + 4]->LevelView->Self().WorldRect().Center().y -
                                    playing.WorldRect().Center().y + 2 * LinesLevelView::Reach * units;
                for (const Rect& shade : shaded) {
                    if (ahead + shade.Height() > map.Height()) continue;
                    const bool foot = shade.Min.y <= map.Min.y + 0.5f;
                    EXPECT_TRUE(foot ? BottomOf(playing) >= shade.Max().y - 0.5f : TopOf(playing) <= shade.Min.y + 0.5f)
                        << "the level to play lies under the map's faded " << (foot ? "foot" : "top");
                }
                const Rect gift = items[stage * 5 + 4]->LevelView->GiftRect->WorldRect();
                EXPECT_TRUE(map.Contains(gift.Min) && map.Contains(gift.Max())) << "the stage's gift is on show";
                for (int i = 0; i < items.Count(); ++i) {
                    const Rect level = items[i]->LevelView->Self().WorldRect();
                    EXPECT_FALSE(gift.Overlaps(level)) << "the stage's gift stands over level " << i + 1;
                }
                // A foot's shade made shallower for the level to play is as deep as ever once the map is rolled
                // away from it, and shallow again back at rest.
                if (fades.BottomLength >= deepFoot) continue;
                const float rest = fades.BottomLength;
                Node& content = *window->ScrollRect()->Content;
                const float at = content.AnchoredPosition().y, end = content.Height() - map.Height() / units;
                const float away = at > end / 2 ? 0 : end;
                if (std::abs(away - at) < deepFoot) continue;
                ++shallow;
                content.SetAnchoredY(away);
                window->ScrollRect()->OnValueChanged.Raise();
                EXPECT_FLOAT_EQ(fades.BottomLength, deepFoot) << "the shallow shade stays on a map rolled away";
                content.SetAnchoredY(at);
                window->ScrollRect()->OnValueChanged.Raise();
                EXPECT_FLOAT_EQ(fades.BottomLength, rest);
            }
            window->Dispose();
        },
        {Vector2(450, 1100)});
    EXPECT_GT(shallow, 0) << "no level to play needs a shallower shade";
}

/// Whether the pieces a-b and c-d cross, meeting anywhere but at a shared end.
bool Cross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto side = [](Vector2 p, Vector2 q, Vector2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

/// How far a point lies outside a rectangle.
float DistanceOutside(Vector2 point, const Rect& rect) {
    const float dx = std::max({rect.Min.x - point.x, 0.f, point.x - rect.Max().x});
    const float dy = std::max({rect.Min.y - point.y, 0.f, point.y - rect.Max().y});
    return std::sqrt(dx * dx + dy * dy);
}

// The trail is one line that winds from each level to the next: its dots run on from a level's edge to the next one's
// with no gap wider than a dot or two, stand on no level, never cross the trail elsewhere, and show the way walked in
// a colour of its own. Each dot lies on the broad path drawn under it.
TEST_F(EventMapsTest, TheLinesTrailWindsFromEachLevelToTheNextWithoutCrossingItself) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = LinesMap(root);
        const List<Handle<LinesEventMainItemView>>& items = window->Items();
        constexpr int Won = 3;
        for (int i = 0; i < items.Count(); ++i) {
            items[i]->LevelView->Setup("level", i + 1, i / 5, i < Won, i == Won, i % 5 == 4);
        }
        window->SetScrollLimit(items.Last());
        Layout::Refresh(*root);

        List<Rect> levels;
        for (const auto& item : items) {
            const Rect card = item->LevelView->Self().WorldRect();
            const float reach = card.Height() * (LinesLevelView::Reach / LinesLevelView::Size - 0.5f);
            levels.Add(Rect::Between(card.Min - Vector2(0, reach), card.Max() + Vector2(0, reach)));
        }
        List<Vector2> line;
        for (int i = 0; i + 1 < items.Count(); ++i) {
            SCOPED_TRACE(testing::Message() << "from level " << i + 1);
            line.Add(items[i]->LevelView->Self().WorldRect().Center());
            const Handle<Node> trail = items[i]->Self().Find(i % 5 == 4 ? "StageConnector" : "Connector");
            ASSERT_TRUE(trail && trail->ActiveSelf());
            List<Rect> dots;
            for (const Node* dot : trail->Children()) {
                if (dot->ActiveSelf()) dots.Add(dot->WorldRect());
            }
            ASSERT_GE(dots.Count(), 2);
            // Along the way from this level to the next.
            const Vector2 from = line.Last();
            dots.Sort([from](const Rect& a, const Rect& b) {
                return Distance(a.Center(), from) < Distance(b.Center(), from);
            });
            const float size = dots.First().Width();
            const Rect& here = items[i]->LevelView->Self().WorldRect();
            const Rect& next = items[i + 1]->LevelView->Self().WorldRect();
            EXPECT_LE(DistanceOutside(dots.First().Center(), here) - size / 2, size) << "it leaves the level";
            EXPECT_LE(DistanceOutside(dots.Last().Center(), next) - size / 2, size) << "it reaches the next";
            for (int k = 0; k < dots.Count(); ++k) {
                if (k > 0) {
                    const float gap = Distance(dots[k].Center(), dots[k - 1].Center()) - size;
                    EXPECT_GE(gap, 0) << "dot " << k << " stands clear of the one before";
                    EXPECT_LE(gap, size) << "no gap along the trail before dot " << k;
                }
                for (int l = 0; l < levels.Count(); ++l) {
                    EXPECT_FALSE(dots[k].Overlaps(levels[l])) << "dot " << k << " stands on level " << l + 1;
                }
                line.Add(dots[k].Center());
            }
            const Handle<Node> road = items[i]->Self().Find(i % 5 == 4 ? "StageRoad" : "Road");
            ASSERT_TRUE(road && road->ActiveSelf());
            for (int k = 0; k < dots.Count(); ++k) {
                EXPECT_TRUE(std::ranges::any_of(
                    road->Children(),
                    [&](const Node* disc) {
                        const Rect under = disc->WorldRect();
                        return disc->ActiveSelf() && Distance(under.Center(), dots[k].Center()) <= under.Width() / 4;
                    }))
                    << "dot " << k << " is off the path";
            }
            const Handle<Image> dot = trail->GetInChildren<Image>();
            const Handle<Image> ahead = items[Won]->Self().Find("Connector")->GetInChildren<Image>();
            if (i < Won) {
                EXPECT_NE(dot->Color, ahead->Color) << "the trail walked shows apart from the trail ahead";
            }
        }
        line.Add(items.Last()->LevelView->Self().WorldRect().Center());
        for (int a = 0; a + 1 < line.Count(); ++a) {
            for (int b = a + 2; b + 1 < line.Count(); ++b) {
                EXPECT_FALSE(Cross(line[a], line[a + 1], line[b], line[b + 1])) << "pieces " << a << " and " << b;
            }
        }
        window->Dispose();
    });
}

// Only the next level to play breathes; once it is won it stands still again.
TEST_F(EventMapsTest, TheLinesMapsNextLevelBreathesAndNoOtherDoes) {
    const auto window = LinesMap(Root);
    const List<Handle<LinesEventMainItemView>>& items = window->Items();
    for (int i = 0; i < items.Count(); ++i) items[i]->LevelView->Setup("level", i + 1, i / 5, i < 2, i == 2, false);
    const auto card = [&items](int i) { return items[i]->LevelView->Self().Find("Level")->LocalScale().x; };
    Loop::Run(LinesLevelView::PulseDuration / 2);
    EXPECT_GT(card(2), 1.01f) << "the next level";
    for (const int other : {0, 1, 3, 14}) EXPECT_EQ(card(other), 1) << "level " << other + 1;
    const Promise<> won = items[2]->LevelView->ShowCompletion();
    Loop::Run(1);
    ASSERT_FALSE(won.IsPending());
    EXPECT_EQ(card(2), 1) << "a level won";
    window->Dispose();
}

// As the map glides to the next level, that level pops to greet the player; the trail from it stays where it lies.
TEST_F(EventMapsTest, TheLinesMapsNextLevelPopsWhenTheMapReachesItAndItsTrailStaysPut) {
    const auto window = LinesMap(Root);
    const List<Handle<LinesEventMainItemView>>& items = window->Items();
    for (int i = 0; i < items.Count(); ++i) items[i]->LevelView->Setup("level", i + 1, i / 5, i < 3, false, false);
    const Promise<> focused = window->FocusNext(items[3]);
    Loop::Run(LinesEventMainView::FocusDelay + LinesEventMainView::ScrollDuration + 0.1f);
    EXPECT_GT(items[3]->LevelView->Self().LocalScale().x, 1.01f) << "the level pops";
    EXPECT_EQ(items[3]->Self().LocalScale().x, 1) << "the trail from it keeps its size";
    Loop::Run(1);
    EXPECT_FALSE(focused.IsPending());
    EXPECT_TRUE(items[3]->LevelView->IsCurrent);
    EXPECT_EQ(items[3]->LevelView->Self().LocalScale().x, 1);
    window->Dispose();
}

// A level still to come shows its grey picture whole, as the next one does; its padlock is what tells it apart.
TEST_F(EventMapsTest, TheLinesMapsGreyPicturesAreDrawnWholeOnLockedLevelsToo) {
    const auto window = LinesMap(Root);
    const List<Handle<LinesEventMainItemView>>& items = window->Items();
    for (int i = 0; i < items.Count(); ++i) items[i]->LevelView->Setup("level", i + 1, i / 5, false, i == 0, false);
    for (const int level : {0, 1, 4}) {
        int grey = 0;
        for (const Handle<Image>& image : items[level]->LevelView->Self().GetAllInChildren<Image>()) {
            if (image->Material.Shader != Material::GreyOnWhite().Shader || !image->Self().ActiveInHierarchy())
                continue;
            ++grey;
            EXPECT_EQ(image->Color.A, 1) << "level " << level + 1;
        }
        EXPECT_EQ(grey, 1) << "level " << level + 1 << " shows its grey picture";
    }
    window->Dispose();
}

// The glint that sweeps across the hero of the Lines and the travel windows stays inside the round of its disc, over
// the picture, on every window: nothing of it crosses the header or stops at a hard edge. It starts and rests beyond
// the disc's sides, so that between sweeps no part of it shows, and it stops with the window.
TEST_F(EventMapsTest, TheHerosGlintSweepsInsideItsDiscAndRestsOutOfSight) {
    // Each window opened as its state opens it, and the way its state is done with it.
    using Opened = std::pair<Handle<EventMainView>, std::function<void()>>;
    const std::pair<const char*, std::function<Opened(Handle<Node>)>> windows[] = {
        {"lines",
         [](Handle<Node> root) {
             const auto window = Kit::View<LinesEventMainView>(root);
             window->SetupMap(false);
             return Opened(window, [window] { window->Dispose(); });
         }},
        {"travel",
         [](Handle<Node> root) {
             const auto window = Kit::View<TravelEventMainView>(root);
             window->Setup(false, "sunny_islands.final_reward");
             return Opened(window, [window] { window->Dispose(); });
         }},
    };
    for (const auto& [name, open] : windows)
        OnEveryWindow([&](Handle<Node> root, Vector2) {
            SCOPED_TRACE(name);
            const auto [window, dispose] = open(root);
            const Handle<LineAnimationView> sweep = window->Self().GetInChildren<LineAnimationView>();
            ASSERT_TRUE(sweep);
            const Handle<Mask> round = sweep->Self().GetInChildren<Mask>();
            ASSERT_TRUE(round) << "the glint is cut to a round";
            ASSERT_EQ(round->Self().ChildCount(), 1);
            const Handle<Image> band = round->Self().Child(0).Get<Image>();
            ASSERT_TRUE(band);
            Layout::Refresh(*root);
            // The hero's disc, where the coins won in a level start their flight too.
            const Rect disc = window->CoinsSpawnRt->WorldRect();
            const Rect clip = round->Self().WorldRect();
            EXPECT_NEAR(clip.Min.x, disc.Min.x, 1);
            EXPECT_NEAR(clip.Max().x, disc.Max().x, 1);
            EXPECT_NEAR(clip.Min.y, disc.Min.y, 1);
            EXPECT_NEAR(clip.Max().y, disc.Max().y, 1);

            const float unit = root->WorldRect().Width() / root->Width();
            const auto outOfSight = [&] {
                Layout::Refresh(*root);
                const float middle = band->Self().WorldRect().Center().x;
                const float reach = sweep->Reach() * unit * window->CoinsSpawnRt->LocalScale().x;
                return middle - reach >= clip.Max().x - 0.5f || middle + reach <= clip.Min.x + 0.5f;
            };
            EXPECT_TRUE(outOfSight()) << "before the first sweep";
            Loop::Run(0.5f);
            EXPECT_FALSE(outOfSight()) << "while it sweeps";
            Loop::Run(2.1f);
            EXPECT_TRUE(outOfSight()) << "between sweeps";
            dispose();
            // Where the next sweep would be halfway across.
            Loop::Run(1.3f);
            EXPECT_TRUE(outOfSight()) << "once the window is done with";
        });
}

// The last visit's message stands clear of the field and the found treasures while it shows, in the chests' strip's
// place, and takes none of the field's room: the field is drawn where and as large as on any other visit.
TEST_F(EventMapsTest, ADiggingFieldIsDrawnAsLargeAsItsAreaAllows) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<DiggingEventMainView>(root);
        std::vector<Rect> otherVisits;
        // Fields of 4 x 4, 6 x 6 and 5 x 7 cells of the largest size, as the field's controller lays them out.
        for (const bool lastVisit : {false, true}) {
            int fieldIndex = 0;
            for (const Vector2 field : {Vector2(608, 608), Vector2(904, 904), Vector2(756, 1052)}) {
                SCOPED_TRACE(testing::Message() << field.x << "x" << field.y << (lastVisit ? ", last visit" : ""));
                window->FieldRt->SetSize(field);
                if (lastVisit) window->ShowLastEnterMessage();
                Layout::Refresh(*root);
                Loop::Run(0.5f);
                Layout::Refresh(*root);
                Loop::Frame();
                Layout::Refresh(*root);
                const Rect area = window->FieldAreaRt->WorldRect(), drawn = window->FieldRt->WorldRect();
                if (lastVisit) {
                    const Rect message = window->Self().Find("LastEnter")->WorldRect();
                    for (const char* below : {"Field", "Found"}) {
                        EXPECT_FALSE(message.Overlaps(window->Self().Find(below)->WorldRect())) << below;
                    }
                    EXPECT_FALSE(window->ShowsStrip()) << "the chests' strip gives way to the message";
                    const Rect other = otherVisits[fieldIndex++];
                    EXPECT_NEAR(drawn.Min.y, other.Min.y, 0.5f) << "the field stands where it does on other visits";
                    EXPECT_NEAR(drawn.Width(), other.Width(), 0.5f) << "and is as large";
                } else {
                    otherVisits.push_back(drawn);
                }
                const Rect found = window->FoundTreasuresGroupRt->WorldRect();
                EXPECT_TRUE(area.Contains(drawn.Min + Vector2(0.5f)) && area.Contains(drawn.Max() - Vector2(0.5f)));
                EXPECT_GE(found.Min.y, drawn.Max().y - 0.5f) << "the found treasures stand above the field";
                EXPECT_LE(found.Max().y, area.Max().y + 0.5f);
                const float unit = area.Width() / window->FieldAreaRt->Size().x;
                const float zoom = drawn.Width() / field.x / unit;
                const float room =
                    area.Height() - (DiggingEventMainView::FoundHeight + DiggingEventMainView::FoundGap) * unit;
                const bool fills = drawn.Width() > area.Width() - 1 || drawn.Height() > room - 1;
                EXPECT_TRUE(fills || zoom > DiggingEventMainView::MaxFieldZoom - 0.01f)
                    << "a field smaller than its area is magnified until it fills it, or as far as it may be";
            }
        }
    });
}

// The final prize's badge stands on the strip's card, clear of the chests that scroll beside it, in each language the
// game is switched to; the chests the strip shows at rest stand whole, their pictures and numerals uncovered.
TEST_F(EventMapsTest, TheDiggingStripsFinalPrizeStaysOnItsCard) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<DiggingEventMainView>(root);
        DiggingEventProgressView& strip = *window->DiggingEventProgressView;
        strip.SetChestsCount(5);
        std::vector<Handle<DiggingEventChestView>> chests;
        for (int i = 0; i < 4; ++i) {
            chests.push_back(strip.AddChestView(false));
            chests.back()->SetIndex(i);
            chests.back()->Setup({}, false, false);
        }
        const Handle<DiggingEventChestView> prize = strip.AddChestView(true);
        prize->SetFinalPrize("digging.final_prize", true);
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Layout::Refresh(*root);
            const Rect card = strip.Self().WorldRect(), shown = strip.Self().Find("Strip")->WorldRect();
            std::vector<Handle<Label>> words;
            for (const Handle<Label>& label : strip.FinalPrizeRt()->GetAllInChildren<Label>()) {
                if (label->Self().ActiveInHierarchy() && !label->Text().empty()) words.push_back(label);
            }
            ASSERT_EQ(words.size(), 1u) << language;
            const Label& name = *words.front();
            const Rect badge = name.Self().Parent()->WorldRect();
            EXPECT_GE(badge.Min.x, shown.Max().x - 0.5f) << language << " " << name.Text();
            EXPECT_LE(badge.Max().x, card.Max().x + 0.5f) << language << " " << name.Text();
            EXPECT_GE(name.FittedFontSize(), Theme::LeastTextSize - 0.01f) << language << " " << name.Text();
            EXPECT_TRUE(name.FitsItsRect()) << language << " " << name.Text();
            for (const Handle<DiggingEventChestView>& chest : chests) {
                const Node& numeral = *chest->Self().GetAllInChildren<Label>()[0]->Self().Parent();
                for (const Node* part : {&numeral, static_cast<const Node*>(&*chest->Self().Find("Icon"))}) {
                    const Rect rect = part->WorldRect();
                    SCOPED_TRACE(testing::Message()
                                 << language << ", chest " << chest->Index() + 1 << " " << part->Name);
                    EXPECT_TRUE(shown.Contains(rect.Min + Vector2(0.5f)) && shown.Contains(rect.Max() - Vector2(0.5f)))
                        << "the chest stands whole inside the strip";
                    EXPECT_FALSE(rect.Overlaps(badge)) << "the final prize's badge covers it";
                }
            }
        }
        Localization::SetLanguage("English");
        window->Self().Destroy();
    });
}

}  // namespace

// However many chests the strip holds, it rests, wherever it has scrolled to a chest, with four whole chests beside the
// final prize and none cut at its edges, the chest scrolled to among them: every step of its scroll is one chest.
TEST_F(EventMapsTest, TheDiggingStripRestsOnWholeChests) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<DiggingEventMainView>(root);
        DiggingEventProgressView& strip = *window->DiggingEventProgressView;
        for (const int count : {5, 6, 8}) {
            strip.Clear();
            strip.SetChestsCount(count);
            std::vector<Handle<DiggingEventChestView>> chests;
            for (int i = 0; i < count; ++i) {
                chests.push_back(strip.AddChestView(i == count - 1));
                chests.back()->SetIndex(i);
                chests.back()->Setup({}, false, false);
            }
            chests.pop_back();
            const Rect shown = strip.Self().Find("Strip")->WorldRect();
            for (int index = 0; index < count; ++index) {
                SCOPED_TRACE(testing::Message() << count << " chests, moved to " << index + 1);
                strip.MoveToChest(index, true, true);
                Layout::Refresh(*root);
                int whole = 0;
                for (const Handle<DiggingEventChestView>& chest : chests) {
                    const Rect slot = chest->Self().WorldRect();
                    if (strip.ShowsWhole(*chest)) {
                        ++whole;
                    } else {
                        EXPECT_TRUE(slot.Max().x <= shown.Min.x + 0.5f || slot.Min.x >= shown.Max().x - 0.5f)
                            << "chest " << chest->Index() + 1 << " rests cut at the strip's edge";
                    }
                }
                EXPECT_EQ(whole, DiggingEventProgressView::MaxChestsOnScreen - 1);
                const int scrolledTo = std::clamp(index - 1, 0, count - 2);
                EXPECT_TRUE(strip.ShowsWhole(*chests[scrolledTo])) << "the chest scrolled to shows";
            }
        }
        window->Self().Destroy();
    });
}
