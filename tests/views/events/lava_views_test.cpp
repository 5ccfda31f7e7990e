#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "events/lava/lava_event_controller.h"
#include "support/ui_test.h"
#include "views/events/lava/lava_barrel_view.h"
#include "views/events/lava/lava_claim_reward_view.h"
#include "views/events/lava/lava_event_find_players_view.h"
#include "views/events/lava/lava_event_main_view.h"
#include "views/events/lava/lava_player_icon.h"

namespace Code {
namespace {

using LavaViewsTest = UiTest;

// The search for players lies over the menu, and its prompt keeps above where the bottom bar stands. Nothing is
// written over the event's hero above the prize.
TEST_F(LavaViewsTest, TheSearchsPromptStandsAboveTheMenusBottomBarAndThePrizeStandsClearOnEveryWindow) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto search = Kit::View<LavaEventFindPlayersView>(root);
        Loop::Frame();
        const float unit = root->WorldRect().Height() / root->Height();
        EXPECT_GT(search->Self().Find("Tap")->WorldRect().Min.y, (Theme::BottomBarHeight + Theme::Gap) * unit);

        const Node& gold = *search->Self().Find("Gold");
        const Rect hero = gold.Find("Hero")->WorldRect();
        for (const Handle<Label>& label : gold.GetAllInChildren<Label>()) {
            EXPECT_FALSE(label->Self().WorldRect().Overlaps(hero)) << label->Text() << " lies over the hero";
        }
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

// The players' badges are drawn small, and smaller still on a barrel, each clear of the others; their letters and the
// player's word still read.
TEST_F(LavaViewsTest, TheBadgesLettersReadOnTheBeachAndOnABarrelOnEveryWindow) {
    List<PlayerIconData> icons{{.Color = Theme::Gold.Face}};
    for (int i = 1; i < 12; ++i) icons.Add({.Color = Theme::Blue.Face, .Char = "W", .IsBot = true});
    OnEveryWindow([&icons](Handle<Node> root, Vector2) {
        for (const int stage : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "levels won " << stage);
            const auto lava = Kit::View<LavaEventMainView>(root);
            lava->Self().SetActive(true);
            lava->Setup(5, 100, stage, 100, icons, 1000, {{-230, -270}, {220, -90}, {-220, 90}, {200, 260}});
            Loop::Frame();
            Loop::Frame();
            Layout::Refresh(*root);
            // So do the figures above the lava.
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }
            // The group stands as a crowd, not a pile: a clear gap of the ground parts every badge from the others,
            // so that each reads as one player.
            List<Rect> badges;
            for (const Handle<LavaPlayerIcon>& icon : root->GetAllInChildren<LavaPlayerIcon>())
                badges.Add(icon->Rect->WorldRect());
            ASSERT_EQ(badges.Count(), icons.Count());
            // Each stands whole on the screen, even from a barrel at the field's side.
            const Rect screen = root->WorldRect();
            for (const Rect& badge : badges) {
                EXPECT_GE(badge.Min.x, screen.Min.x);
                EXPECT_LE(badge.Max().x, screen.Max().x);
            }
            for (int i = 0; i < badges.Count(); ++i)
                for (int j = i + 1; j < badges.Count(); ++j) {
                    const Vector2 apart = badges[i].Center() - badges[j].Center();
                    const float side = std::min(badges[i].Size.x, badges[j].Size.x);
                    const float touching = (badges[i].Size.x + badges[j].Size.x) / 2;
                    EXPECT_GT(std::hypot(apart.x, apart.y), touching + 0.25f * side) << "badges " << i << " and " << j;
                }
            lava->Clear();
            lava->Self().Destroy();
        }
    });
}

// The player's own word stands within its badge's disc in every language, whole.
TEST_F(LavaViewsTest, ThePlayersWordKeepsWithinItsBadgeInEveryLanguage) {
    const auto icon = Kit::View<LavaPlayerIcon>(Root);
    icon->Setup({.Color = Theme::Gold.Face});
    const Handle<Label> word = icon->Self().GetInChildren<Label>();
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Loop::Frame();
        EXPECT_TRUE(word->FitsItsRect()) << word->Text();
        EXPECT_LE(word->Self().Width(), LavaPlayerIcon::Size) << word->Text();
        EXPECT_LE(word->PreferredWidth() * word->FittedFontSize() / word->FontSize, LavaPlayerIcon::Size)
            << word->Text();
    }
    Localization::SetLanguage("English");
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

    Loop::Run(4);
    EXPECT_EQ(title(), Localization::Translate("lava.found_title")) << "once the crowd is complete";
    EXPECT_FALSE(glass->ActiveInHierarchy());
    EXPECT_TRUE(found->ActiveInHierarchy()) << "a tick in the glass's place";
    Press(middle);
    Release(middle);
    Press(middle);
    Release(middle);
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

}  // namespace
}  // namespace Code
