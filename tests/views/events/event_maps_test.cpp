#include "engine/ui/inspector.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "views/events/common/common_event_header_view.h"
#include "views/events/common/common_event_progression_view.h"
#include "views/events/common/common_event_regular_view.h"
#include "views/events/common/event_progression_level_view.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/leagues/leagues_event_main_view.h"
#include "views/events/lines/line_animation_view.h"
#include "views/events/lines/lines_event_main_view.h"
#include "views/events/lines/lines_level_view.h"
#include "views/events/pass/pass_event_main_view.h"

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

TEST_F(EventMapsTest, EveryStopOnTheRoadStandsWholeAndReadableBelowTheGiftsBar) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto header = Kit::View<CommonEventHeaderView>(root);
        const auto road = Kit::View<CommonEventProgressionView>(header->ContentRt);
        Layout::Refresh(*root);
        for (const int current : {0, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "current stop " << current);
            road->SpawnLevels(6, current);
            for (int i = 0; i < 6; ++i) {
                road->Level(i)->ShowOpen(i + 1, Sprite("emoji/wrapped-gift"));
                road->Level(i)->SetLevelSize(Theme::Green, "difficulty_normal");
            }
            Layout::Refresh(*root);
            // The stops beside the current one are drawn smaller, and still read in every language.
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }

            const float roof = std::min(road->ScrollRect()->Self().WorldRect().Max().y,
                                        header->RewardsProgress->Self().WorldRect().Min.y);
            int shown = 0;
            for (int i = 0; i < 6; ++i) {
                const Node& stop = road->Level(i)->Self();
                if (!stop.ActiveSelf()) continue;
                ++shown;
                EXPECT_LE(TopOf(stop), roof + 0.5f) << "stop " << i + 1;
            }
            EXPECT_GE(shown, std::min(2, 6 - current)) << "the current stop and the next are on show";
            EXPECT_TRUE(road->Level(current)->Self().ActiveSelf());

            // Rolled on, the next stop stands whole too.
            if (current < 5) {
                Loop::Run(1);
                road->MoveTo(current + 1, 0.6f);
                Loop::Run(1);
                const Node& next = road->Level(current + 1)->Self();
                EXPECT_TRUE(next.ActiveSelf());
                for (int i = 0; i < 6; ++i) {
                    const Node& stop = road->Level(i)->Self();
                    if (stop.ActiveSelf()) EXPECT_LE(TopOf(stop), roof + 0.5f) << "rolled on, stop " << i + 1;
                }
            }
            road->ClearLevels();
        }
    });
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

// The stage's gift stands beside its level, over none.
TEST_F(EventMapsTest, TheLinesMapRestsWithEveryLevelWholeAndTheStagesGiftInView) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<LinesEventMainView>(root);
        window->SetupMap(false);
        window->SpawnItems({5, 5, 5});
        const List<Handle<LinesEventMainItemView>>& items = window->Items();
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
            for (int i = 0; i < items.Count(); ++i) {
                const Node& level = items[i]->LevelView->Self();
                if (!level.ActiveInHierarchy() || level.WorldRect().Min.y > map.Max().y) continue;
                EXPECT_LE(TopOf(level), map.Max().y + 0.5f) << "level " << i + 1 << " is cut at the map's top";
            }
            const Rect gift = items[stage * 5 + 4]->LevelView->GiftRect->WorldRect();
            EXPECT_TRUE(map.Contains(gift.Min) && map.Contains(gift.Max())) << "the stage's gift is on show";
            for (int i = 0; i < items.Count(); ++i) {
                const Rect level = items[i]->LevelView->Self().WorldRect();
                EXPECT_FALSE(gift.Overlaps(level)) << "the stage's gift stands over level " << i + 1;
            }
        }
        window->Dispose();
    });
}

// The band of light that sweeps across the window's art starts and rests beyond its sides, on every window, so that
// between sweeps no part of it stands on the art.
TEST_F(EventMapsTest, TheArtsSweepOfLightRestsOutOfSightBetweenSweeps) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<LinesEventMainView>(root);
        window->SetupMap(false);
        const Handle<LineAnimationView> sweep = window->Self().GetInChildren<LineAnimationView>();
        ASSERT_TRUE(sweep);
        const Handle<Image> band = sweep->Self().GetInChildren<Image>();
        ASSERT_TRUE(band);
        const float unit = root->WorldRect().Width() / root->Width();
        const auto outOfSight = [&] {
            Layout::Refresh(*root);
            const Rect clip = band->Self().Parent()->WorldRect();
            const float middle = band->Self().WorldRect().Center().x;
            const float reach = LineAnimationView::LineReach * unit;
            return middle - reach >= clip.Max().x || middle + reach <= clip.Min.x;
        };
        EXPECT_TRUE(outOfSight()) << "before the first sweep";
        Loop::Run(0.5f);
        EXPECT_FALSE(outOfSight()) << "while it sweeps";
        Loop::Run(2.1f);
        EXPECT_TRUE(outOfSight()) << "between sweeps";
        window->Dispose();
    });
}

// The last visit's message stands clear of the field and the found treasures while it shows.
TEST_F(EventMapsTest, ADiggingFieldIsDrawnAsLargeAsItsAreaAllows) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<DiggingEventMainView>(root);
        // Fields of 4 x 4, 6 x 6 and 5 x 7 cells of the largest size, as the field's controller lays them out.
        for (const bool lastVisit : {false, true}) {
            for (const Vector2 field : {Vector2(608, 608), Vector2(904, 904), Vector2(756, 1052)}) {
                SCOPED_TRACE(testing::Message() << field.x << "x" << field.y << (lastVisit ? ", last visit" : ""));
                window->FieldRt->SetSize(field);
                if (lastVisit) window->ShowLastEnterMessage();
                Layout::Refresh(*root);
                Loop::Run(0.5f);
                Layout::Refresh(*root);
                Loop::Frame();
                Layout::Refresh(*root);
                if (lastVisit) {
                    const Rect message = window->Self().Find("LastEnter")->WorldRect();
                    for (const char* below : {"Field", "Found"}) {
                        EXPECT_FALSE(message.Overlaps(window->Self().Find(below)->WorldRect())) << below;
                    }
                }
                const Rect area = window->FieldAreaRt->WorldRect(), drawn = window->FieldRt->WorldRect();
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
// game is switched to.
TEST_F(EventMapsTest, TheDiggingStripsFinalPrizeStaysOnItsCard) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<DiggingEventMainView>(root);
        DiggingEventProgressView& strip = *window->DiggingEventProgressView;
        strip.SetChestsCount(5);
        for (int i = 0; i < 4; ++i) strip.AddChestView(false);
        const Handle<DiggingEventChestView> prize = strip.AddChestView(true);
        prize->SetFinalPrize("digging.final_prize", true);
        strip.FitFinalPrize();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Layout::Refresh(*root);
            const Rect card = strip.Self().WorldRect(), chests = strip.Self().Find("Strip")->WorldRect();
            int shown = 0;
            for (const Handle<Label>& label : strip.FinalPrizeRt()->GetAllInChildren<Label>()) {
                if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
                ++shown;
                const Rect badge = label->Self().Parent()->WorldRect();
                EXPECT_GE(badge.Min.x, chests.Max().x - 0.5f) << language << " " << label->Text();
                EXPECT_LE(badge.Max().x, card.Max().x + 0.5f) << language << " " << label->Text();
            }
            EXPECT_EQ(shown, 1) << language;
        }
        Localization::SetLanguage("English");
        window->Self().Destroy();
    });
}

}  // namespace
