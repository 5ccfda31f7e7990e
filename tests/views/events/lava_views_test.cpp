#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/inspector.h"
#include "events/lava/lava_event_controller.h"
#include "support/drawn_words.h"
#include "support/lava_badges.h"
#include "support/ui_test.h"
#include "views/events/lava/lava_barrel_view.h"
#include "views/events/lava/lava_claim_reward_view.h"
#include "views/events/lava/lava_event_find_players_view.h"
#include "views/events/lava/lava_event_main_view.h"
#include "views/events/lava/lava_player_icon.h"

namespace Code {
namespace {

using LavaViewsTest = UiTest;

// The search for players fills the window on its own ground: the crowd takes the room down to the prompt at the
// window's foot, which stands clear of it and of the window's edge, or of a home indicator, with no empty band below;
// the title keeps below a notch. Nothing is written over the event's hero above the prize.
TEST_F(LavaViewsTest, TheSearchsCrowdFillsTheWindowDownToItsPromptAndThePrizeStandsClearOnEveryWindow) {
    for (const auto& [top, bottom] : {std::pair{0.0f, 0.0f}, std::pair{90.0f, 60.0f}}) {
        SCOPED_TRACE(testing::Message() << "insets " << top << ", " << bottom);
        Screen::SetSafeInsets(top, bottom);
        OnEveryWindow([](Handle<Node> root, Vector2) {
            const auto search = Kit::View<LavaEventFindPlayersView>(root);
            // What no notch or home indicator covers, as the menu's screens take it.
            const auto uncovered = Kit::Safe(root, 0);
            Loop::Frame();
            Loop::Frame();
            const float unit = root->WorldRect().Height() / root->Height();
            const Rect tap = search->Self().Find("Tap")->WorldRect();
            const Rect sheet = search->Self().Find("Crowd")->Parent()->WorldRect();
            const Rect safe = uncovered.Root->WorldRect();
            EXPECT_GE(tap.Min.y - safe.Min.y, Theme::Margin * unit - 0.5f);
            EXPECT_LE(search->Self().Find("Title")->WorldRect().Max().y, safe.Max().y + 0.5f) << "under a notch";
            EXPECT_GE(sheet.Min.y, tap.Max().y) << "the prompt runs into the crowd";
            EXPECT_LE(sheet.Min.y - safe.Min.y, 300 * unit) << "an empty band under the crowd";

            const Node& gold = *search->Self().Find("Gold");
            const Rect hero = gold.Find("Hero")->WorldRect();
            for (const Handle<Label>& label : gold.GetAllInChildren<Label>()) {
                EXPECT_FALSE(label->Self().WorldRect().Overlaps(hero)) << label->Text() << " lies over the hero";
            }
        });
    }
    Screen::SetSafeInsets(0, 0);
}

// The gathered crowd stands in its seats a row apart by the kit's gap, every letter clear of the rings below it, and
// the player's word, whatever the language, shrinks to its ring's width rather than reach past its seat, still read
// at the type scale.
TEST_F(LavaViewsTest, TheSearchsCrowdKeepsItsRowsApartAndEveryWordWithinItsSeatInEveryLanguage) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto search = Kit::View<LavaEventFindPlayersView>(root);
        List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
        while (icons.Count() < search->PlayersAmount())
            icons.Add({.Color = Theme::Blue.Face, .Char = "W", .IsBot = true});
        search->Show(1000, 100, icons);
        Loop::Run(5);
        const Handle<Node> crowd = search->Self().Find("Crowd");
        const float unit = crowd->WorldRect().Width() / crowd->Width();
        const List<Handle<LavaPlayerIcon>> badges = crowd->GetAllInChildren<LavaPlayerIcon>();
        ASSERT_EQ(badges.Count(), search->PlayersAmount());
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            Loop::Frame();
            Layout::Refresh(*root);
            for (const Handle<LavaPlayerIcon>& badge : badges) {
                const Rect ring = badge->Self().Find("Face")->WorldRect();
                const Rect tab = badge->Tab()->WorldRect();
                const std::string words = badge->Tab()->GetInChildren<Label>()->Text();
                EXPECT_GE(tab.Min.x, ring.Min.x - 0.5f) << words << " reaches past its seat";
                EXPECT_LE(tab.Max().x, ring.Max().x + 0.5f) << words << " reaches past its seat";
                for (const Handle<LavaPlayerIcon>& below : badges) {
                    const Rect under = below->Self().Find("Face")->WorldRect();
                    if (under.Max().y >= tab.Min.y || std::abs(under.Center().x - ring.Center().x) > 1) continue;
                    EXPECT_GE(tab.Min.y - under.Max().y, Theme::Gap * unit - 0.5f) << words << " over a ring";
                }
            }
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }
        }
        Localization::SetLanguage("English");
    });
}

// The barrels keep their places from the preset, and on a short window the whole scene shrinks: the island stays
// below the figures, and no barrel runs into it or into the beach below.
TEST_F(LavaViewsTest, TheBarrelsStandBetweenTheIslandAndTheBeachOnEveryWindow) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto lava = Kit::View<LavaEventMainView>(root);
        lava->Self().SetActive(true);
        const List<Vector2> preset{{-230, -270}, {220, -90}, {-220, 90}, {200, 260}};
        lava->Setup(5, 100, 0, 100, {}, 1000, preset);
        Loop::Frame();
        Loop::Frame();
        Layout::Refresh(*root);

        const Rect isle = lava->Self().Find("Island")->WorldRect();
        EXPECT_LT(isle.Max().y, lava->Self().Find("Figures")->WorldRect().Min.y);
        const float island = isle.Min.y;
        const float sand = lava->Self().Find("Sand")->WorldRect().Max().y;
        ASSERT_EQ(lava->BarrelViews().Count(), preset.Count());
        for (const auto& barrel : lava->BarrelViews()) {
            const Rect body = barrel->BodyRect->WorldRect();
            EXPECT_LT(body.Max().y, island);
            EXPECT_GT(body.Min.y, sand);
        }
        lava->Self().Destroy();
    });
}

// The crocodiles and their ripples stay whole within the window at either end of their swim, from the narrowest
// phone to a 3:4 tablet: a tall narrow window shrinks the scene as far as they need.
TEST_F(LavaViewsTest, TheCrocodilesSwimWholeWithinTheWindowOnEveryWindow) {
    OnEveryWindow(
        [](Handle<Node> root, Vector2) {
            const auto lava = Kit::View<LavaEventMainView>(root);
            lava->Self().SetActive(true);
            lava->Setup(5, 100, 0, 100, {}, 1000, {{-80, -290}, {80, -97}, {-80, 97}, {80, 290}});
            Loop::Frame();
            Layout::Refresh(*root);
            const Rect screen = root->WorldRect();
            const auto crocs = root->GetAllInChildren<LavaCrocView>();
            ASSERT_EQ(crocs.Count(), 2);
            for (const Handle<LavaCrocView>& croc : crocs) {
                const Vector2 start = croc->BodyRect->AnchoredPosition();
                for (const Vector2 at : {start, start + croc->BodyEndPos}) {
                    croc->BodyRect->SetAnchoredPosition(at);
                    Layout::Refresh(*root);
                    for (const Rect part : {croc->BodyRect->WorldRect(), croc->WaterRect->WorldRect()}) {
                        EXPECT_GE(part.Min.x, screen.Min.x - 0.5f) << "cut at the left";
                        EXPECT_LE(part.Max().x, screen.Max().x + 0.5f) << "cut at the right";
                    }
                }
                croc->BodyRect->SetAnchoredPosition(start);
            }
            lava->Self().Destroy();
        },
        {Vector2(450, 1100), Vector2(450, 800), Vector2(600, 800)});
}

// A fall is seen and then said: the player goes under with the barrel, or with the beach before the first barrel, and
// then a wide card says so over the lava where they went under, not while the others still jump on: clear of the
// header, the figures, the prompt and the play button's place, over nothing but the scene. A tap before then does not
// skip it. A window opened later says it in the header instead. A stage won says nothing of the kind.
TEST_F(LavaViewsTest, AFallIsSaidOnceThePlayerHasSunkAndAWinSaysNothingOfIt) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto lava = Kit::View<LavaEventMainView>(root);
        lava->Self().SetActive(true);
        const List<Vector2> preset{{-230, -270}, {220, -90}, {-220, 90}, {200, 260}};
        List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
        while (icons.Count() < 8) icons.Add({.Color = Theme::Blue.Face, .Char = "W", .IsBot = true});
        const Handle<Node> notice = lava->Self().Find("FellBanner");
        ASSERT_TRUE(notice);
        const auto within = [&notice](Handle<Node> node) {
            for (; node; node = node->Parent())
                if (node == notice || node->Get<LavaPlayerIcon>()) return true;
            return false;
        };

        lava->Setup(4, 100, 1, 80, icons, 1000, preset);
        const Handle<LavaBarrelView> left = lava->BarrelViews()[0];
        const auto playerShows = [&root] {
            return root->GetAllInChildren<LavaPlayerIcon>().Any([](const Handle<LavaPlayerIcon>& icon) {
                return icon->IsPlayer() && CanvasWalk::IsOnShow(icon->Self()) && icon->Rect->LocalScale().x > 0.1f;
            });
        };
        const auto besideThePlayer = [&] {
            int shown = 0;
            for (const Handle<LavaPlayerIcon>& icon : left->PlayersPointRect->GetAllInChildren<LavaPlayerIcon>())
                shown += !icon->IsPlayer() && CanvasWalk::IsOnShow(icon->Self()) && icon->Rect->LocalScale().x > 0.1f;
            return shown;
        };
        ASSERT_GT(besideThePlayer(), 0);
        lava->ShowFailed(1, 80, 60, 4, 100);
        float seconds = 0;
        for (; seconds < 10 && !notice->ActiveInHierarchy(); seconds += 0.1f) Loop::Run(0.1f);
        ASSERT_TRUE(notice->ActiveInHierarchy()) << "after the fall";
        EXPECT_GT(seconds, 3) << "said only after the others jumped on and the counters ran";
        // The barrel of the stage the player reached has gone under, and the player and those beside them with it.
        EXPECT_TRUE(left->IsDrowned);
        EXPECT_FALSE(playerShows()) << "said while the player still stands";
        EXPECT_EQ(besideThePlayer(), 0) << "said before those beside the player went under";
        Loop::Run(0.5f);
        Layout::Refresh(*root);
        std::string said;
        for (const Handle<Label>& label : notice->GetAllInChildren<Label>()) said += label->Text() + "|";
        EXPECT_EQ(said, Localization::Translate("lava.fell_title") + "|" +
                            Localization::Translate("lava.fell_description") + "|");
        const Rect card = notice->WorldRect();
        EXPECT_GE(card.Min.x, root->WorldRect().Min.x);
        EXPECT_LE(card.Max().x, root->WorldRect().Max().x);
        const Rect figures = lava->Self().Find("Figures")->WorldRect();
        EXPECT_GT(card.Size.x, 0.9f * figures.Size.x) << "narrower than the figures above it";
        EXPECT_FALSE(card.Overlaps(lava->Self().Find("Tap")->WorldRect())) << "over the prompt";
        const Handle<Canvas> layer = notice->Get<Canvas>();
        ASSERT_TRUE(layer && layer->OverrideSorting);
        for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
            if (icon->Canvas->OverrideSorting)
                EXPECT_LT(icon->Canvas->SortingOrder, layer->SortingOrder) << "a badge over it";
        }
        EXPECT_FALSE(card.Overlaps(lava->Self().Find("PlayGroup")->WorldRect())) << "over the play button";
        EXPECT_FALSE(card.Overlaps(lava->Self().Find("Figures")->WorldRect())) << "over the figures";
        EXPECT_FALSE(card.Overlaps(lava->Self().Find("Info")->WorldRect())) << "over the info button";
        for (const Handle<Label>& label : lava->Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() && !within(Handle<Node>(label->Self())) && !label->Text().empty())
                EXPECT_FALSE(card.Overlaps(label->Self().WorldRect())) << "over " << label->Text();
        }
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
        }
        ASSERT_TRUE(lava->TapToContinue());
        EXPECT_TRUE(notice->ActiveInHierarchy()) << "until the window closes";

        lava->Setup(4, 100, 1, 80, icons, 1000, preset);
        EXPECT_FALSE(notice->ActiveInHierarchy()) << "a window set up again starts without it";
        const Promise<> shown = lava->ShowFailed(1, 80, 60, 4, 100);
        Loop::Run(2.5f);
        EXPECT_FALSE(notice->ActiveInHierarchy());
        ASSERT_TRUE(lava->TapToContinue()) << "the prompt shows before those beside the player drop out";
        // A tap on the prompt skips nothing of the fall: those beside the player drop out, the fall is said, and only
        // then does the window move on. The back key meanwhile waits too.
        EXPECT_TRUE(shown.IsPending()) << "moved on before the fall";
        EXPECT_TRUE(lava->TapToContinue());
        for (float waited = 0; waited < 5 && shown.IsPending(); waited += 0.1f) {
            EXPECT_FALSE(notice->ActiveInHierarchy() && besideThePlayer() > 0) << "said before the fall";
            Loop::Run(0.1f);
        }
        EXPECT_FALSE(shown.IsPending()) << "the window moves on after the fall";
        EXPECT_TRUE(notice->ActiveInHierarchy());
        EXPECT_FALSE(playerShows());

        // Fallen before the first barrel, the player sinks as the beach gives way under them.
        lava->Setup(4, 100, 0, 100, icons, 1000, preset);
        ASSERT_TRUE(playerShows());
        lava->ShowFailed(0, 100, 70, 4, 100);
        for (seconds = 0; seconds < 10 && !notice->ActiveInHierarchy(); seconds += 0.1f) Loop::Run(0.1f);
        ASSERT_TRUE(notice->ActiveInHierarchy());
        EXPECT_FALSE(playerShows()) << "said while the player still stands on the beach";

        // At rest after the fall the rivals still running stand on the barrel they went on to, and the player on the
        // barrel of the stage won before, below theirs; fallen before the first barrel, on the beach.
        const auto under = [](Handle<Node> node, const Node& barrel) {
            for (; node; node = node->Parent())
                if (&*node == &barrel) return true;
            return false;
        };
        const auto player = [&root] {
            for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>())
                if (icon->IsPlayer() && icon->Self().ActiveInHierarchy()) return icon;
            return Handle<LavaPlayerIcon>();
        };
        lava->Setup(4, 100, 2, 60, icons, 1000, preset);
        const Handle<LavaBarrelView> rivals = lava->BarrelViews()[0];
        lava->ShowFallen(1, preset);
        Loop::Run(0.5f);
        Layout::Refresh(*root);
        EXPECT_TRUE(lava->Self().Find("Fell")->ActiveInHierarchy())
            << "a window opened after a fall says nothing of it";
        EXPECT_FALSE(notice->ActiveInHierarchy()) << "the card over the lava hides the scene at rest";
        ASSERT_TRUE(player()) << "the fallen player shows nowhere";
        EXPECT_FALSE(under(player()->Rect, rivals->Self())) << "the fallen player stands on the rivals' barrel";
        EXPECT_LT(player()->Self().WorldRect().Center().y, rivals->Self().WorldRect().Center().y)
            << "the player stands below the barrel the rivals went on to";
        lava->Setup(4, 100, 1, 60, icons, 1000, preset);
        lava->ShowFallen(0, preset);
        ASSERT_TRUE(player());
        EXPECT_TRUE(lava->IsOnSand(player()->Self().WorldRect().Center())) << "fallen before the first barrel";
        lava->Setup(4, 100, 2, 60, icons, 1000, preset);
        EXPECT_TRUE(under(player()->Rect, lava->BarrelViews()[0]->Self()))
            << "a run still going shows the player on its barrel";

        lava->Setup(4, 100, 1, 80, icons, 1000, preset);
        lava->ShowNextStageProgress(1, 80, 60, 4, 100);
        for (int i = 0; i < 12; ++i) {
            Loop::Run(0.5f);
            EXPECT_FALSE(notice->ActiveInHierarchy()) << "after a win, at " << (i + 1) * 0.5f << " s";
        }
        lava->Clear();
        lava->Self().Destroy();
    });
}

// The shipped course: where the barrels float, and how many badges each stage shows.
struct Course {
    List<Vector2> Barrels;
    List<int> Badges;
};

Course ShippedCourse() {
    const Json preset = Json::parse(AssetFiles::Read("lava_default"));
    Course course;
    for (const Json& at : preset.at("BarrelPositions"))
        course.Barrels.Add({at.at("x").get<float>(), at.at("y").get<float>()});
    for (const Json& stage : preset.at("Stages")) course.Badges.Add(stage.at("BotsIcons").get<int>());
    return course;
}

// The lava's window at a stage of the shipped course, with the two more badges that a stage's animation brings.
/// The crowd at a stage, with `extra` more badges than the stage shows at rest, as its animation brings.
Handle<LavaEventMainView> CrowdAt(Handle<Node> root, const Course& course, int stage, int extra = 2) {
    List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
    while (icons.Count() < course.Badges[stage] + extra)
        icons.Add({.Color = Theme::Blue.Face, .Char = "W", .IsBot = true});
    const auto lava = Kit::View<LavaEventMainView>(root);
    lava->Self().SetActive(true);
    lava->Setup(course.Badges.Count() - 1, 100, stage, 100, icons, 1000, course.Barrels);
    return lava;
}

Rect Union(const Rect& a, const Rect& b) {
    const Vector2 min{std::min(a.Min.x, b.Min.x), std::min(a.Min.y, b.Min.y)};
    const Vector2 max{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
    return {min, max - min};
}

// At every stage of the shipped course, with the two more badges that a stage's animation brings, the crowd stands
// on free spots of the scene: no badge lies over another's face or letters, none over a barrel other than the
// player's own, over a crocodile anywhere on its way or over the island, none within a gap of the play button, and
// each stands whole on the screen. Each badge is one piece: its tab hangs from the ring below the face's disc, small
// beside the ring. The letters, the player's word and the figures above the lava read at the type scale.
TEST_F(LavaViewsTest, TheCrowdStandsOnFreeSpotsOfTheSceneAtEveryStageOnEveryWindow) {
    const Course course = ShippedCourse();
    ASSERT_GE(course.Badges.Count(), 2);
    const int levels = course.Badges.Count() - 1;
    for (const Vector2 window : {Vector2(450, 974), Vector2(450, 1100), Vector2(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
        for (int stage = 0; stage < levels; ++stage) {
            SCOPED_TRACE(testing::Message() << "levels won " << stage);
            const auto lava = CrowdAt(root, course, stage);
            Loop::Frame();
            Loop::Frame();
            Layout::Refresh(*root);
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }

            List<std::pair<std::string, Rect>> props;
            for (int i = stage == 0 ? 0 : 1; i < lava->BarrelViews().Count(); ++i)
                props.Add({"barrel " + ToString(i), lava->BarrelViews()[i]->BodyRect->WorldRect()});
            int crocs = 0;
            for (const Handle<LavaCrocView>& croc : root->GetAllInChildren<LavaCrocView>()) {
                const Vector2 start = croc->BodyRect->AnchoredPosition();
                const Rect from = croc->BodyRect->WorldRect();
                croc->BodyRect->SetAnchoredPosition(start + croc->BodyEndPos);
                Layout::Refresh(*root);
                props.Add({"crocodile " + ToString(crocs++), Union(from, croc->BodyRect->WorldRect())});
                croc->BodyRect->SetAnchoredPosition(start);
            }
            props.Add({"island", lava->Self().Find("Island")->WorldRect()});
            const float unit = root->WorldRect().Height() / root->Height();
            const Rect button = lava->Self().Find("PlayGroup")->WorldRect();
            const Vector2 gap{Theme::Gap * unit, 0};
            props.Add({"play button", {button.Min - gap, button.Size + gap * 2.0f}});

            List<Rect> badges;
            List<bool> player;
            for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
                const Rect whole = icon->Rect->WorldRect();
                const Rect tab = icon->Tab()->WorldRect();
                badges.Add(Union(whole, tab));
                player.Add(icon->IsPlayer());
                // A rival's letter keeps within the ring's width; the player's word may be wider.
                if (!icon->IsPlayer()) {
                    EXPECT_GE(tab.Min.x, whole.Min.x);
                    EXPECT_LE(tab.Max().x, whole.Max().x);
                }
                EXPECT_GE(tab.Min.y, whole.Min.y - 0.5f);
                EXPECT_LE(tab.Height(), whole.Width() * 0.6f) << "a tab nearly as big as the ring";
                EXPECT_LE(tab.Max().y, icon->Self().Find("Disc")->WorldRect().Min.y + 0.5f)
                    << "the tab covers the face";
            }
            ASSERT_EQ(badges.Count(), course.Badges[stage] + 2);
            EXPECT_EQ(FaceOrLettersCovered(root->GetAllInChildren<LavaPlayerIcon>()), "");
            const Rect screen = root->WorldRect();
            for (int i = 0; i < badges.Count(); ++i) {
                EXPECT_GE(badges[i].Min.x, screen.Min.x) << "badge " << i;
                EXPECT_LE(badges[i].Max().x, screen.Max().x) << "badge " << i;
                for (const auto& [name, prop] : props)
                    EXPECT_FALSE(badges[i].Overlaps(prop)) << "badge " << i << " over the " << name;
                // Only the player stands on the barrel itself.
                if (!player[i] && stage > 0) {
                    EXPECT_FALSE(badges[i].Overlaps(lava->BarrelViews()[0]->BodyRect->WorldRect()))
                        << "badge " << i << " on the player's barrel";
                }
            }
            lava->Clear();
            lava->Self().Destroy();
        }
        root->Destroy();
    }
}

// At rest, on the beach and on every barrel, the rivals stand in one row on either side of the player: none stands
// alone below or above it, as if dropped there.
TEST_F(LavaViewsTest, AtRestTheRivalsStandInOneRow) {
    const Course course = ShippedCourse();
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        for (int stage = 0; stage < course.Badges.Count() - 1; ++stage) {
            SCOPED_TRACE(testing::Message() << "levels won " << stage);
            const auto lava = CrowdAt(root, course, stage, 0);
            Layout::Refresh(*root);
            List<float> rows;
            for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
                if (!icon->IsPlayer()) rows.Add(icon->Self().Find("Disc")->WorldRect().Center().y);
            }
            ASSERT_EQ(rows.Count(), course.Badges[stage] - 1);
            for (const float row : rows) EXPECT_NEAR(row, rows[0], 1) << "a rival out of the row";
            lava->Clear();
            lava->Self().Destroy();
        }
    });
}

// Once a stage has played, won or fallen, the rivals who went on stand in one row on the next barrel, in the places
// they keep at rest, and no badge lies over another's face or letters, not on the island's sand, however many reach it.
// At rest after a fall no badge covers another either, the player's on the barrel below included.
TEST_F(LavaViewsTest, AfterEveryJumpTheRowClosesUpAndNoBadgeCoversAnothersFace) {
    const Course course = ShippedCourse();
    const int levels = course.Badges.Count() - 1;
    const auto shown = [](Handle<Node> root) {
        List<Handle<LavaPlayerIcon>> icons;
        for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>())
            if (CanvasWalk::IsOnShow(icon->Self()) && icon->Rect->LocalScale().x > 0.1f) icons.Add(icon);
        return icons;
    };
    const auto inOneRow = [](const List<Handle<LavaPlayerIcon>>& icons) {
        List<float> rows;
        for (const Handle<LavaPlayerIcon>& icon : icons)
            if (!icon->IsPlayer()) rows.Add(icon->Self().Find("Disc")->WorldRect().Center().y);
        return rows.All([&rows](float row) { return std::abs(row - rows[0]) < 1; });
    };
    for (const Vector2 window : {Vector2(450, 974), Vector2(750, 1000)}) {
        Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
        for (int stage = 0; stage < levels; ++stage) {
            for (const bool fall : {false, true}) {
                SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << ", levels won " << stage
                                                << (fall ? ", fallen" : ", won"));
                // Two more than the next stage shows at rest, as a stage's animation brings; and one more still on a
                // fall at the last jump, so that three rivals reach the island without the player.
                const int more = fall && stage + 1 == levels ? 1 : 0;
                auto lava = CrowdAt(root, course, stage, course.Badges[stage + 1] - course.Badges[stage] + 2 + more);
                if (fall) {
                    lava->ShowFailed(stage, 100, 80, levels, 100);
                } else {
                    lava->ShowNextStageProgress(stage, 100, 80, levels, 100);
                }
                Loop::Run(8);
                Layout::Refresh(*root);
                const List<Handle<LavaPlayerIcon>> landed = shown(root);
                // The fallen player has gone under with those left behind.
                EXPECT_EQ(landed.Count(), course.Badges[stage + 1] + more - (fall ? 1 : 0))
                    << "those left behind still show";
                EXPECT_EQ(FaceOrLettersCovered(landed), "");
                if (stage + 1 < levels) EXPECT_TRUE(inOneRow(landed)) << "a rival out of the row";
                // On the island the player's word, wider in some languages than the player's ring, stands beside
                // the rivals' letters.
                for (const std::string& language : Localization::Languages()) {
                    if (fall || stage + 1 < levels) break;
                    Localization::SetLanguage(language);
                    Loop::Frame();
                    Layout::Refresh(*root);
                    EXPECT_EQ(FaceOrLettersCovered(landed), "") << language;
                }
                Localization::SetLanguage("English");
                lava->Clear();
                lava->Self().Destroy();
                if (!fall) continue;

                lava = CrowdAt(root, course, stage + 1, 0);
                lava->ShowFallen(stage, course.Barrels);
                Loop::Run(0.5f);
                Layout::Refresh(*root);
                EXPECT_EQ(FaceOrLettersCovered(shown(root)), "") << "at rest after the fall";
                lava->Clear();
                lava->Self().Destroy();
            }
        }
        root->Destroy();
    }
}

// At every jump, won or fallen onto a barrel, each rival keeps its side of the player all the way, so that none
// passes behind the player's badge, and a rival who went on with the player lands where it stands at rest on the
// next stage, in the race's order.
TEST_F(LavaViewsTest, EveryRivalKeepsItsSideOfThePlayerThroughAJumpAndAtRestAfterIt) {
    const Course course = ShippedCourse();
    const int levels = course.Badges.Count() - 1;
    // `count` badges, their rivals from the race's `first` on, each lettered by its place in the race.
    const auto crowd = [&](Handle<Node> root, int stage, int count, int first) {
        List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
        for (int i = first; icons.Count() < count; ++i)
            icons.Add({.Color = Theme::Blue.Face, .Char = std::string(1, static_cast<char>('A' + i)), .IsBot = true});
        const auto lava = Kit::View<LavaEventMainView>(root);
        lava->Self().SetActive(true);
        lava->SetFirstRival(first);
        lava->Setup(levels, 100, stage, 100, icons, 1000, course.Barrels);
        return lava;
    };
    // Where each rival on show stands from the player, by its letter.
    const auto fromPlayer = [](Handle<Node> root) {
        Layout::Refresh(*root);
        std::map<std::string, Vector2> at;
        Vector2 player;
        for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
            const Vector2 centre = icon->Self().Find("Disc")->WorldRect().Center();
            // The sides are the player's, also once the player has gone under.
            if (icon->IsPlayer()) player = centre;
            if (icon->IsPlayer() || !CanvasWalk::IsOnShow(icon->Self()) || icon->Rect->LocalScale().x < 0.1f) continue;
            at[icon->Tab()->GetInChildren<Label>()->Text()] = centre;
        }
        for (auto& [letter, centre] : at) centre -= player;
        return at;
    };
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        for (int stage = 0; stage < levels; ++stage) {
            for (const bool fall : {false, true}) {
                if (fall && stage + 1 == levels) continue;
                SCOPED_TRACE(testing::Message() << "levels won " << stage << (fall ? ", fallen" : ", won"));
                const int first = 2 * stage;
                const auto lava = crowd(root, stage, course.Badges[stage + 1] + 2, first);
                Loop::Frame();
                const std::map<std::string, Vector2> before = fromPlayer(root);
                if (fall) {
                    lava->ShowFailed(stage, 100, 80, levels, 100);
                } else {
                    lava->ShowNextStageProgress(stage, 100, 80, levels, 100);
                }
                std::map<std::string, Vector2> landed;
                for (float t = 0; t < 8; t += 0.1f) {
                    Loop::Run(0.1f);
                    landed = fromPlayer(root);
                    for (const auto& [letter, offset] : landed) {
                        ASSERT_TRUE(before.contains(letter));
                        ASSERT_EQ(offset.x < 0, before.at(letter).x < 0)
                            << "rival " << letter << " crossed the player " << t << " s into the jump";
                    }
                }
                lava->Clear();
                lava->Self().Destroy();
                if (fall) continue;

                const auto next = crowd(root, stage + 1, course.Badges[stage + 1], first + 2);
                Loop::Frame();
                const std::map<std::string, Vector2> rest = fromPlayer(root);
                ASSERT_EQ(rest.size(), landed.size());
                for (const auto& [letter, offset] : landed) {
                    ASSERT_TRUE(rest.contains(letter)) << letter;
                    EXPECT_LT(Length(rest.at(letter) - offset), 1) << "rival " << letter << " moved after landing";
                }
                next->Clear();
                next->Self().Destroy();
            }
        }
    });
}

// The jump onto the island goes on to the chest by itself: its tap prompt shows no words, while a jump to a barrel
// asks for the tap it waits for.
TEST_F(LavaViewsTest, OnlyAJumpThatWaitsForATapAsksForOne) {
    const Course course = ShippedCourse();
    const int last = course.Badges.Count() - 2;
    for (const int stage : {1, last}) {
        SCOPED_TRACE(stage);
        const auto lava = CrowdAt(Root, course, stage, 3);
        lava->ShowNextStageProgress(stage, 100, 80, last + 1, 100);
        Loop::Run(2.5f);
        const Handle<Node> prompt = lava->Self().Find("Tap");
        const bool worded = prompt->ActiveInHierarchy() && prompt->Get<CanvasGroup>()->Alpha > 0.5f;
        EXPECT_EQ(worded, stage != last);
        lava->Clear();
        lava->Self().Destroy();
    }
}

// However many rivals reach the island, with the player or after the player's fall, each comes to rest on its sand,
// its letters too, clear of the chest and of the water the crocodiles swim, and no badge covers another's face or
// letters. The island's picture keeps its own proportions.
TEST_F(LavaViewsTest, EveryCrowdThatReachesTheIslandRestsOnItsSand) {
    const Course course = ShippedCourse();
    const int last = course.Badges.Count() - 2;
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        for (const bool fall : {false, true}) {
            for (int rivals = 1; rivals <= (fall ? 6 : 5); ++rivals) {
                SCOPED_TRACE(testing::Message() << rivals << " rivals" << (fall ? ", fallen" : ", won"));
                // The player and the two who stay behind on the barrel, and the rivals who jump.
                const auto lava = CrowdAt(root, course, last, 3 + rivals - course.Badges[last]);
                if (fall) {
                    lava->ShowFailed(last, 100, 80, last + 1, 100);
                } else {
                    lava->ShowNextStageProgress(last, 100, 80, last + 1, 100);
                }
                Loop::Run(8);
                Layout::Refresh(*root);
                const Handle<Node> end = lava->Self().Find("End");
                const Rect island = lava->Self().Find("Island")->WorldRect();
                const Image& art = *lava->Self().Find("Island")->GetInChildren<Image>();
                ASSERT_TRUE(art.Sprite);
                const Vector2 drawn = art.Self().Size(), picture = art.Sprite.PixelSize();
                EXPECT_NEAR(drawn.x / drawn.y, picture.x / picture.y, 0.01f) << "the island's picture is stretched";
                const ImageCells sand = OpaqueCells(art, 135);
                // A point of the screen that the island's picture covers.
                const auto onSand = [&](Vector2 world) {
                    const Vector2 at = art.Self().InverseTransformPoint(world);
                    return sand.Centers.Any([&](Vector2 cell) {
                        return std::abs(cell.x - at.x) <= sand.Side / 2 && std::abs(cell.y - at.y) <= sand.Side / 2;
                    });
                };
                List<Rect> props{lava->Self().Find("Chest")->WorldRect()};
                for (const Handle<LavaCrocView>& croc : root->GetAllInChildren<LavaCrocView>()) {
                    const Vector2 start = croc->BodyRect->AnchoredPosition();
                    const Rect from = croc->BodyRect->WorldRect();
                    croc->BodyRect->SetAnchoredPosition(start + croc->BodyEndPos);
                    Layout::Refresh(*root);
                    props.Add(Union(from, croc->BodyRect->WorldRect()));
                    croc->BodyRect->SetAnchoredPosition(start);
                }
                Layout::Refresh(*root);
                List<Handle<LavaPlayerIcon>> landed;
                for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
                    if (!icon->Self().ActiveInHierarchy() || icon->Rect->Parent() != end) continue;
                    landed.Add(icon);
                    const Rect ring = icon->Self().Find("Face")->WorldRect();
                    EXPECT_TRUE(island.Contains(icon->Rect->WorldRect().Center())) << "a badge off the island";
                    EXPECT_GE(ring.Min.x, island.Min.x) << "a ring over the island's left shore";
                    const Rect tab = icon->Tab()->WorldRect();
                    for (const float x : {tab.Min.x, tab.Center().x, tab.Max().x})
                        EXPECT_TRUE(onSand({x, tab.Min.y})) << "letters over the lava";
                    for (const Rect& prop : props)
                        EXPECT_FALSE(Union(icon->Rect->WorldRect(), icon->Tab()->WorldRect()).Overlaps(prop))
                            << "a badge over the chest or a crocodile";
                }
                EXPECT_FALSE(landed.IsEmpty()) << "nobody reached the island";
                EXPECT_EQ(FaceOrLettersCovered(landed), "");
                lava->Clear();
                lava->Self().Destroy();
            }
        }
    });
}

// No rival stands on open lava: at rest and after a stage won or lost, each rival beside a barrel stands on a rock,
// unless the beach's sand lies under it, and no rock stands empty on the barrel where the crowd stands.
TEST_F(LavaViewsTest, EveryRivalInTheLavaStandsOnARockAtRestAndAfterEveryJump) {
    const Course course = ShippedCourse();
    const int levels = course.Badges.Count() - 1;
    ASSERT_GE(levels, 2);
    enum class Shown { AtRest, Won, Lost };
    for (const Vector2 window : {Vector2(450, 974), Vector2(750, 1000)}) {
        Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
        for (const auto& [stage, shown] : {std::pair{0, Shown::Won},
                                           {0, Shown::Lost},
                                           {1, Shown::AtRest},
                                           {1, Shown::Won},
                                           {1, Shown::Lost},
                                           {levels - 1, Shown::AtRest}}) {
            SCOPED_TRACE(testing::Message()
                         << window.x << "x" << window.y << ", levels won " << stage << ", " << static_cast<int>(shown));
            const auto lava = CrowdAt(root, course, stage);
            const List<Handle<LavaBarrelView>> barrels = lava->BarrelViews();
            if (shown == Shown::Won) lava->ShowNextStageProgress(stage, 100, 80, levels, 100);
            if (shown == Shown::Lost) lava->ShowFailed(stage, 100, 80, levels, 100);
            Loop::Run(shown == Shown::AtRest ? 0.1f : 8.0f);
            Layout::Refresh(*root);
            Loop::Frame();

            // The beach that the crowd has left, or that gave way under the fallen player, is gone from then on.
            const float beach = lava->Self().Find("Beach")->Get<CanvasGroup>()->Alpha;
            EXPECT_LT(beach, 0.02f) << "the beach left behind still shows";
            List<Rect> rocks;
            for (const Handle<LavaBarrelView>& barrel : barrels) {
                if (!barrel->Self().ActiveInHierarchy() || barrel->BodyCanvasGroup->Alpha < 0.5f) continue;
                if (barrel->RocksGroup->Alpha < 0.99f) continue;
                for (const Handle<Image>& rock : barrel->Rocks())
                    if (rock->Self().ActiveInHierarchy() && rock->Color.A > 0.5f) rocks.Add(rock->Self().WorldRect());
            }
            std::vector<bool> used(static_cast<size_t>(rocks.Count()), false);
            int rivals = 0;
            for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
                if (icon->IsPlayer() || !icon->Self().ActiveInHierarchy()) continue;
                const bool onBarrel = barrels.Any([&icon](const Handle<LavaBarrelView>& barrel) {
                    return icon->Self().Parent() == barrel->PlayersPointRect && barrel->BodyCanvasGroup->Alpha > 0.5f;
                });
                if (!onBarrel) continue;
                ++rivals;
                const Rect tab = icon->Tab()->WorldRect();
                const Vector2 foot{tab.Center().x, tab.Min.y};
                int under = -1;
                for (int i = 0; i < rocks.Count(); ++i) {
                    const Rect& rock = rocks[i];
                    if (foot.x >= rock.Min.x && foot.x <= rock.Max().x && foot.y >= rock.Min.y &&
                        foot.y <= rock.Max().y)
                        under = i;
                }
                if (under >= 0) {
                    used[static_cast<size_t>(under)] = true;
                } else if (beach < 0.5f || !lava->IsOnSand(foot)) {
                    ADD_FAILURE() << "a rival stands on no rock, "
                                  << (lava->IsOnSand(foot) ? "on the sand" : "in the lava") << " at " << foot.x << ", "
                                  << foot.y;
                }
            }
            EXPECT_GT(rivals, 0);
            for (int i = 0; i < rocks.Count(); ++i)
                EXPECT_TRUE(used[static_cast<size_t>(i)]) << "rock " << i << " stands empty";
            lava->Clear();
            lava->Self().Destroy();
        }
        root->Destroy();
    }
}

// A jump squeezes a badge, but the letters on its tab keep their size all the way: on a phone's window, where the
// field is shrunk, they read at the type scale from the take-off to the landing, the player's word and the rivals'.
TEST_F(LavaViewsTest, TheTabsLettersReadAtTheTypeScaleThroughEveryJump) {
    const Course course = ShippedCourse();
    Screen::SetWindowSize(450, 974);
    const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
    List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
    while (icons.Count() < 9) icons.Add({.Color = Theme::Blue.Face, .Char = "W", .IsBot = true});
    for (const bool fall : {false, true}) {
        SCOPED_TRACE(fall ? "a fall" : "a stage won");
        const auto lava = Kit::View<LavaEventMainView>(root);
        lava->Self().SetActive(true);
        lava->Setup(course.Badges.Count() - 1, 100, 1, 80, icons, 1000, course.Barrels);
        if (fall) {
            lava->ShowFailed(1, 80, 60, course.Badges.Count() - 1, 100);
        } else {
            lava->ShowNextStageProgress(1, 80, 60, course.Badges.Count() - 1, 100);
        }
        float squeezed = 1;
        for (int frame = 0; frame < 200; frame += 2) {
            Loop::Frame();
            Loop::Frame();
            Layout::Refresh(*root);
            for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
                const Vector2 scale = icon->Rect->LocalScale();
                squeezed = std::min(squeezed, scale.y / scale.x);
            }
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << "at frame " << frame << ": " << label.Name << " " << label.Language << " "
                              << label.Text << " at " << label.FontSize;
            }
        }
        EXPECT_LT(squeezed, 0.9f) << "the badges were seen mid-jump";
        lava->Clear();
        lava->Self().Destroy();
    }
    root->Destroy();
}

// The prompt to go on comes while the crowd still stands on the beach, and keeps clear of every badge there, its words
// whole and readable in every language, on every window.
TEST_F(LavaViewsTest, TheTapPromptKeepsClearOfTheCrowdOnTheBeachInEveryLanguage) {
    const Course course = ShippedCourse();
    const int levels = course.Badges.Count() - 1;
    List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
    while (icons.Count() < course.Badges[0] + 2) icons.Add({.Color = Theme::Blue.Face, .Char = "W", .IsBot = true});
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        for (const bool fall : {false, true}) {
            SCOPED_TRACE(fall ? "a fall" : "a stage won");
            const auto lava = Kit::View<LavaEventMainView>(root);
            lava->Self().SetActive(true);
            lava->Setup(levels, 100, 0, 100, icons, 1000, course.Barrels);
            if (fall) {
                lava->ShowFailed(0, 100, 80, levels, 100);
            } else {
                lava->ShowNextStageProgress(0, 100, 80, levels, 100);
            }
            const Handle<Node> prompt = lava->Self().Find("Tap");
            for (int frame = 0; frame < 600 && !prompt->ActiveInHierarchy(); ++frame) Loop::Frame();
            ASSERT_TRUE(prompt->ActiveInHierarchy());
            const Handle<Label> words = prompt->GetInChildren<Label>();
            for (const std::string& language : Localization::Languages()) {
                SCOPED_TRACE(language);
                Localization::SetLanguage(language);
                Loop::Frame();
                Layout::Refresh(*root);
                EXPECT_TRUE(words->FitsItsRect()) << words->Text();
                for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>()) {
                    const Rect badge = Union(icon->Rect->WorldRect(), icon->Tab()->WorldRect());
                    EXPECT_FALSE(badge.Overlaps(prompt->WorldRect())) << words->Text();
                }
                for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                    ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at "
                                  << label.FontSize;
                }
            }
            Localization::SetLanguage("English");
            lava->Clear();
            lava->Self().Destroy();
        }
    });
}

// The player's own word stands whole within its tab in every language.
TEST_F(LavaViewsTest, ThePlayersWordKeepsWithinItsPlateInEveryLanguage) {
    const auto icon = Kit::View<LavaPlayerIcon>(Root);
    icon->Setup({.Color = Theme::Gold.Face});
    const Handle<Label> word = icon->Self().GetInChildren<Label>();
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Loop::Frame();
        Layout::Refresh(*Root);
        EXPECT_TRUE(word->FitsItsRect()) << word->Text();
        const Rect plate = icon->Tab()->WorldRect();
        const float scale = word->Self().WorldScale().x;
        const float drawn = word->PreferredWidth() * word->FittedFontSize() / word->FontSize * scale;
        EXPECT_LE(drawn, plate.Size.x - 2 * Kit::BadgeSidePadding(LavaPlayerIcon::TabHeight) * scale + 1)
            << word->Text();
        EXPECT_GE(word->Self().WorldRect().Min.x, plate.Min.x) << word->Text();
        EXPECT_LE(word->Self().WorldRect().Max().x, plate.Max().x) << word->Text();
    }
    Localization::SetLanguage("English");
}

// Each rival wears the animal its face names, and the rivals of a run, as many as its letters, wear twenty apart.
TEST_F(LavaViewsTest, RivalsWearAnimalsOfACastAndThePlayerAFaceOfTheirOwn) {
    std::set<std::string> seen;
    for (int face = 0; face < 20; ++face) {
        const PlayerIconData rival{.Color = Theme::Violet.Face, .Char = "A", .IsBot = true, .Face = face};
        const std::string portrait = LavaPlayerIcon::PortraitOf(rival);
        EXPECT_NE(portrait, LavaPlayerIcon::PlayerPortrait);
        seen.insert(portrait);
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(LavaPlayerIcon::PortraitOf({.Face = 20}), LavaPlayerIcon::PortraitOf({.Face = 0}));
}

TEST_F(LavaViewsTest, LidsTakeTurnsAndEverySecondPairIsMirrored) {
    const auto barrel = Kit::View<LavaBarrelView>(Root);
    const Sprite first = barrel->TopImage->Sprite;
    const std::pair<bool, float> expected[] = {{true, 1}, {false, -1}, {true, -1}, {false, 1},
                                               {true, 1}, {false, -1}, {true, -1}, {false, 1}};
    for (int i = 0; i < 8; ++i) {
        barrel->SetTop(i);
        EXPECT_EQ(barrel->TopImage->Sprite == first, expected[i].first) << i;
        EXPECT_EQ(barrel->TopImageRect->LocalScale().x, expected[i].second) << i;
    }
    barrel->SetTop(-1);
    EXPECT_EQ(barrel->TopImageRect->LocalScale().x, 1) << "a negative index changes nothing";
}

// A ripple in sight is always spreading: it never stands still, small or at full size, between one spread and the
// next, and only its first spread waits for its phase, so that the ripples keep one beat apart from each other.
TEST_F(LavaViewsTest, ARippleInSightIsAlwaysSpreadingAndOnlyItsFirstWaitsForItsPhase) {
    for (const float phase : {0.0f, 2.25f}) {
        SCOPED_TRACE(phase);
        const auto ripple = Kit::View<LavaWaterAnimation>(Root, 200.0f);
        ripple->WaterPhase = phase;
        ripple->StartIdle();
        const float beat = ripple->WaterDuration + ripple->WaterRest;
        List<float> spreads;
        float scale = ripple->WaterRect->LocalScale().x;
        bool seen = false;
        for (int frame = 1; frame <= static_cast<int>((phase + 3 * beat) * 60); ++frame) {
            Loop::Frame();
            const float now = ripple->WaterRect->LocalScale().x;
            const bool shows = ripple->WaterImage->Color.A > 0.01f;
            if (shows && !seen) spreads.Add(frame / 60.0f);
            if (shows) EXPECT_NE(now, scale) << "a ripple stands still in sight at " << frame / 60.0f << " s";
            seen = shows;
            scale = now;
        }
        ASSERT_GE(spreads.Count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(spreads[i], phase + i * beat, 0.05f) << "spread " << i;
        ripple->Self().Destroy();
    }
}

TEST_F(LavaViewsTest, BubblesNeverLieOverOneAnotherAndASmallAreaTakesFewer) {
    const auto barrel = Kit::View<LavaBarrelView>(Root);
    const auto placed = [&] {
        barrel->SpawnBubbles();
        List<Handle<Node>> bubbles;
        for (Node* child : barrel->BubblesParentRect->Children()) bubbles.Add(Handle<Node>(*child));
        return bubbles;
    };
    for (const float width : {260.0f, 60.0f}) {
        barrel->BubblesParentRect->SetSize({width, 60});
        const auto bubbles = placed();
        EXPECT_LE(bubbles.Count(), 10);
        if (width < 100) EXPECT_LT(bubbles.Count(), 10);
        for (int a = 0; a < bubbles.Count(); ++a) {
            for (int b = a + 1; b < bubbles.Count(); ++b) {
                const Vector2 gap = bubbles[a]->AnchoredPosition() - bubbles[b]->AnchoredPosition();
                const bool apart =
                    std::abs(gap.x) > LavaBubbleView::Size / 2 || std::abs(gap.y) > LavaBubbleView::Size / 2;
                EXPECT_TRUE(apart) << "bubbles " << a << " and " << b << " in " << width;
            }
        }
        barrel->StopIdle();
    }
}

// The crowd gathers seat by seat in reading order, from the top left: at every moment of the search the players
// already found stand in the first seats, with no empty seat before them.
TEST_F(LavaViewsTest, TheSearchsCrowdFillsItsSeatsFromTheFirst) {
    const auto view = Kit::View<LavaEventFindPlayersView>(Root);
    List<PlayerIconData> icons;
    for (int i = 0; i < view->PlayersAmount(); ++i) icons.Add({.Color = Color::Hex(0xFFC233), .IsBot = i > 0});
    view->Show(1000, 100, icons);
    const List<Handle<LavaPlayerIcon>> badges = view->Self().Find("Crowd")->GetAllInChildren<LavaPlayerIcon>();
    ASSERT_EQ(badges.Count(), view->PlayersAmount());
    const auto readingOrder = [](const Handle<LavaPlayerIcon>& a, const Handle<LavaPlayerIcon>& b) {
        const Vector2 p = a->Self().AnchoredPosition(), q = b->Self().AnchoredPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    };
    List<Handle<LavaPlayerIcon>> seats = badges;
    seats.Sort(readingOrder);
    int seen = 0;
    for (int frame = 0; frame < 6 * 60 && seen < seats.Count(); ++frame) {
        Loop::Frame();
        int found = 0;
        while (found < seats.Count() && seats[found]->Rect->LocalScale().x > 0) ++found;
        for (int i = found; i < seats.Count(); ++i) {
            ASSERT_EQ(seats[i]->Rect->LocalScale().x, 0) << "seat " << i << " is taken before seat " << found;
        }
        seen = std::max(seen, found);
    }
    EXPECT_EQ(seen, seats.Count()) << "the crowd never gathered";
}

TEST_F(LavaViewsTest, TheMatchmakingWaitsForItsPromptAndAnswersOneTapOnly) {
    const auto view = Kit::View<LavaEventFindPlayersView>(Root);
    List<PlayerIconData> icons;
    for (int i = 0; i < view->PlayersAmount(); ++i) icons.Add({.Color = Color::Hex(0xFFC233), .IsBot = i > 0});
    const Promise<> tapped = view->Show(1000, 100, icons);
    const Vector2 middle{560, 1200};

    const auto title = [&view] { return view->Self().Find("Title")->GetInChildren<Label>()->Text(); };
    const Handle<Node> glass = view->Self().Find("Glass");
    const Handle<Node> found = view->Self().Find("Found");
    ASSERT_TRUE(glass && found);
    Loop::Run(0.5f);
    Press(middle);
    Release(middle);
    Loop::Run(0.5f);
    EXPECT_TRUE(tapped.IsPending()) << "the prompt has not faded in yet";
    EXPECT_EQ(title(), Localization::Translate("lava.find_title")) << "while the counter runs";
    // The search shows that it goes on: a glass sweeps to and fro beside the counter.
    const float sweep = glass->LocalRotation();
    Loop::Run(0.2f);
    EXPECT_TRUE(glass->ActiveInHierarchy());
    EXPECT_GT(std::abs(glass->LocalRotation() - sweep), 1.f);
    // Just before the count's first figure however many figures it has yet, not before the widest count to come.
    const Handle<Label> count = view->Self().Find("Counter")->GetInChildren<Label>();
    const float unit = view->Self().WorldRect().Width() / view->Self().Width();
    const auto besideCount = [&](const Node& mark) {
        const float gap = DrawnWords(*count).Min.x - mark.WorldRect().Max().x;
        EXPECT_GE(gap, 0) << count->Text();
        EXPECT_LE(gap, 48 * unit) << count->Text();
    };
    besideCount(*glass);

    // Neither runs into the count as it gains a figure, pulses, or as the tick pops in: frame by frame, as drawn.
    for (float run = 0; run < 4; run += 1.f / 60) {
        Loop::Frame();
        for (const Handle<Node>& mark : {glass, found}) {
            if (!mark->ActiveInHierarchy()) continue;
            EXPECT_GE(DrawnWords(*count).Min.x, mark->WorldRect().Max().x)
                << mark->Name << " at " << count->Text() << ", " << run << " s";
        }
    }
    EXPECT_EQ(title(), Localization::Translate("lava.found_title")) << "once the crowd is complete";
    EXPECT_FALSE(glass->ActiveInHierarchy());
    EXPECT_TRUE(found->ActiveInHierarchy()) << "a tick in the glass's place";
    besideCount(*found);
    Press(middle);
    Release(middle);
    Press(middle);
    Release(middle);
    // It closes by fading whole, its contents with the lava behind them: no frame shows them shrunk over the screen
    // below without their backdrop.
    const Handle<Node> panel = view->Self().Find("Panel");
    Loop::Run(0.05f);
    EXPECT_EQ(panel->LocalScale().x, 1);
    EXPECT_LT(panel->Get<CanvasGroup>()->Alpha, 1);
    EXPECT_NEAR(panel->Get<CanvasGroup>()->Alpha, view->Self().Find("Back")->Get<CanvasGroup>()->Alpha, 0.01f);
    Loop::Run(1);
    EXPECT_FALSE(tapped.IsPending());
    Press(middle);
    Release(middle);
    Loop::Run(1);
}

// A lone winner is told that the whole prize is theirs, in every language, rather than that it was shared with 0.
TEST_F(LavaViewsTest, ALoneWinnersPrizeIsTheirsAloneAndASharedOneCountsTheOthers) {
    const auto view = Kit::View<LavaClaimRewardView>(Root);
    const auto texts = [&] {
        std::string all;
        for (const Handle<Label>& label : view->Self().GetAllInChildren<Label>()) all += label->Text() + "|";
        return all;
    };
    for (const char* language : {"English", "German", "French", "Spanish", "Portuguese", "Russian"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        view->Setup(250, "x", 0);
        const std::string alone = texts();
        EXPECT_NE(alone.find(Localization::Translate("lava.shared.zero")), std::string::npos) << alone;
        EXPECT_EQ(alone.find('0', alone.find("250") + 3), std::string::npos) << alone;
        view->Setup(250, "x", 3);
        EXPECT_NE(texts().find(Localization::TranslateCount("lava.shared", 3)), std::string::npos);
        EXPECT_NE(texts().find('3'), std::string::npos);
    }
    Localization::SetLanguage("English");
}

// The prize window dims the run's window behind it as every popup does, and gives the screen back as it goes.
TEST_F(LavaViewsTest, ThePrizeWindowDimsWhatItOpensOverUntilItGoes) {
    const auto view = Kit::View<LavaClaimRewardView>(Root);
    view->Setup(250, "x", 2);
    view->Show();
    Loop::Run(1);
    EXPECT_NEAR(Kit::DimmedShare(), Theme::Dim.A, 0.01f);
    const Promise<> hidden = view->Hide();
    Loop::Run(1);
    EXPECT_FALSE(hidden.IsPending());
    EXPECT_EQ(Kit::DimmedShare(), 0);
}

// Each figure's picture and count stand apart within their card, the longest count too, and while the counts pulse
// after a stage as at rest, in every language.
TEST_F(LavaViewsTest, AFiguresCountKeepsClearOfItsPictureAndItsCardAsItPulses) {
    const struct {
        const char* Picture;
        const char* Figure;
    } figures[] = {{"emoji/fire", "levels"}, {"emoji/busts-in-silhouette", "players"}, {"emoji/coin", "prize"}};
    OnEveryWindow([&figures](Handle<Node> root, Vector2) {
        for (const char* language : {"English", "German", "Russian"}) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            const auto lava = Kit::View<LavaEventMainView>(root);
            lava->Self().SetActive(true);
            const List<Vector2> preset{{-230, -270}, {220, -90}, {-220, 90}, {200, 260}};
            lava->Setup(5, 100, 0, 100, {}, 1000, preset);
            Loop::Frame();
            Layout::Refresh(*root);
            const Node& row = *lava->Self().Find("Figures");
            const auto check = [&](const std::string& when) {
                for (const auto& [picture, figure] : figures) {
                    Handle<Image> icon;
                    for (const Handle<Image>& image : row.GetAllInChildren<Image>())
                        if (image->Sprite == Sprite(picture)) icon = image;
                    ASSERT_TRUE(icon) << figure;
                    const Node& line = *icon->Self().Parent();
                    const Handle<Label> count = line.GetInChildren<Label>();
                    ASSERT_TRUE(count) << figure;
                    const Rect card = line.Parent()->Parent()->WorldRect();
                    const Rect drawn = icon->Self().WorldRect();
                    const Rect digits = count->Self().WorldRect();
                    const float unit = root->WorldRect().Height() / root->Height();
                    EXPECT_GE(digits.Min.x - drawn.Max().x, 12 * unit) << figure << " " << when;
                    EXPECT_GE(drawn.Min.x - card.Min.x, 12 * unit) << figure << " " << when;
                    EXPECT_GE(card.Max().x - digits.Max().x, 12 * unit) << figure << " " << when;
                }
            };
            check("at rest");
            // The longest count, "100/100", pulses as the stage is played out.
            lava->ShowFailed(0, 100, 80, 5, 100);
            for (float seconds = 0; seconds < 6; seconds += 0.05f) {
                Loop::Run(0.05f);
                check(Format("at {0} s", seconds));
                if (HasFailure()) break;
            }
            lava->Clear();
            lava->Self().Destroy();
            Loop::Frame();
        }
    });
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
