#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "content/data/no_hearts_offer_data.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/goods.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "shop/offers/offers_container_view.h"
#include "shop/offers/text_extensions.h"
#include "support/ui_test.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/lives.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/floating_text_field_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/keys/common_keys_keys_panel_view.h"
#include "views/events/travel/event_energy_panel_view.h"
#include "views/level/board/fly_golden_cell_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"
#include "views/level/hud/level_tap_chain_bar_view.h"
#include "views/level/hud/story_progress_bar.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/energy_restore_view.h"
#include "views/level/lose/infinite_hearts_view.h"
#include "views/level/lose/no_event_lives_views.h"
#include "views/level/lose/no_hearts_view.h"

namespace Code {
namespace {

using HudViewsTest = UiTest;

TEST_F(HudViewsTest, TheButtonsBesideTheBoardLineUpWithTheRowsBetweenThemAtAnyWidth) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        // The overlay sorts itself above the level through a canvas of its own, which its scene gives it.
        Node& overlay = Node::Build("Overlay", *root, [](Node& fresh) {
            fresh.Add<Canvas>();
            fresh.Add<InGameOverlayTopPanelView>().Build();
        });
        // Their scene stretches them over the screen.
        bars->Self().Stretch();
        overlay.Stretch();
        Engine::Loop::Frame();
        Layout::Refresh(*root);
        const Rect row = bars->Self().Find("TopRow")->WorldRect();
        EXPECT_LT(row.Width(), window.x - 1) << "the window is wider than the rows at 3:4";
        EXPECT_NEAR(bars->Self().Find("Exit")->WorldRect().Min.x, row.Min.x, 1) << window.x;
        EXPECT_NEAR(overlay.Find("Settings")->WorldRect().Max().x, row.Max().x, 1) << window.x;
    });
}

// The count of the cells that the combo's reward gives stands on the reward's tile, in a corner, not over its edge.
TEST_F(HudViewsTest, TheCombosRewardCountStandsOnItsTile) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        LevelTapChainBarView& chain = *bars->LevelTapChainBar;
        chain.SetCellSprite(ModifierType::Bomb);
        chain.SetModifierAmount(3);
        chain.SetBarReward(true);
        Layout::Refresh(*root);
        const Handle<Node> icon = chain.Self().Find("Tile");
        ASSERT_TRUE(icon);
        const Rect tile = icon->WorldRect();
        const Handle<Node> amount = chain.Self().Find("Amount");
        ASSERT_TRUE(amount);
        const Rect count = amount->GetInChildren<Label>()->Self().WorldRect();
        EXPECT_TRUE(tile.Contains(count.Min) && tile.Contains(count.Max())) << "the count hangs off its tile";
        EXPECT_GT(count.Center().x, tile.Center().x) << "in the corner";
    });
}

// A level with no way out, as the first tutorial's, has no exit button at the left of its top row: its lives take the
// exit's place there, facing the coins and the settings at the right, instead of leaving the left edge empty.
TEST_F(HudViewsTest, WithoutTheExitTheLivesStandWhereItWould) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        // The left edge of what the lives show.
        const auto livesLeft = [&] {
            Layout::Refresh(*root);
            float left = std::numeric_limits<float>::infinity();
            for (const Handle<Image>& image : bars->HeartsBarView->Self().GetAllInChildren<Image>()) {
                if (image->Self().ActiveInHierarchy()) left = std::min(left, image->Self().WorldRect().Min.x);
            }
            return left;
        };
        Layout::Refresh(*root);
        const float exitRight = bars->Self().Find("Exit")->WorldRect().Max().x;
        const float rowLeft = bars->Self().Find("TopRow")->WorldRect().Min.x;
        for (const bool infinite : {false, true}) {
            SCOPED_TRACE(testing::Message() << window.x << (infinite ? " endless" : " three lives"));
            bars->HeartsBarView->Dispose();
            bars->HeartsBarView->SpawnHearts(3, 3);
            bars->HeartsBarView->SetIsInfinite(infinite, true);
            bars->SetExitButtonActive(true);
            EXPECT_GT(livesLeft(), exitRight) << "beside the exit";
            bars->SetExitButtonActive(false);
            EXPECT_NEAR(livesLeft(), rowLeft, 12) << "at the left edge of the row, where the exit stood";
        }
    });
}

// A locked booster is told apart from an empty slot by its own picture, in grey, which comes back when it unlocks.
// The magnet's question and the four sides that answer it stand on one card, as the other boosters' hints do, rather
// than the question floating over the board on a strip of its own. The card keeps to the solid ground under the
// boosters, so that the board's lowest row, which the player picks from, is not under it.
TEST_F(HudViewsTest, TheMagnetsQuestionAndItsSidesShareOneCard) {
    const auto boosters = Kit::View<BoostersView>(Root);
    const auto grounds = Kit::View<GameplayGradientsView>(Root);
    boosters->Self().Stretch();
    grounds->Self().Stretch();
    Layout::Refresh(*Root);
    const float unit = Root->WorldRect().Height() / Root->Height();
    Handle<Label> question;
    for (const Handle<Label>& label : boosters->Self().GetAllInChildren<Label>()) {
        if (label->Term() == "booster.use_magnet") question = label;
    }
    ASSERT_TRUE(question);
    const Rect card = question->Self().Parent()->WorldRect();
    const auto inside = [&card](const Rect& rect) { return card.Contains(rect.Min) && card.Contains(rect.Max()); };
    for (const char* side : {"MagnetLeft", "MagnetUp", "MagnetDown", "MagnetRight"}) {
        const Rect button = boosters->Self().Find(side)->WorldRect();
        EXPECT_TRUE(inside(button)) << side;
        EXPECT_FALSE(button.Overlaps(question->Self().WorldRect())) << side;
        EXPECT_GE(button.Height() / unit, Theme::TouchSize) << side;
    }
    // The hammer's and the bomb's hints, alone on their cards, read larger than the question over the sides.
    List<Handle<Label>> hints;
    for (const Handle<Label>& label : boosters->Self().GetAllInChildren<Label>()) {
        if (label->Term() == "booster.use_hammer" || label->Term() == "booster.use_bomb") hints.Add(label);
    }
    ASSERT_EQ(hints.Count(), 2);
    for (const Handle<Label>& hint : hints) EXPECT_GT(hint->FontSize, question->FontSize) << hint->Term();
    // In every language the question reads at its own size, not squeezed to fit the card, and its words keep a padding
    // from the card's sides and top, not pressed against them; the hints keep to two lines at their own size, so that
    // no language's read smaller than another's.
    const std::string language = Localization::CurrentLanguage();
    for (const std::string& shown : Localization::Languages()) {
        Localization::SetLanguage(shown);
        Layout::Refresh(*Root);
        for (const Handle<Label>& hint : hints) {
            EXPECT_NEAR(hint->FittedFontSize(), hint->FontSize, 0.01f * hint->FontSize)
                << shown << ": " << hint->Text();
            EXPECT_LE(hint->LineCount(), 2) << shown << ": " << hint->Text();
            EXPECT_TRUE(hint->FitsItsRect()) << shown << ": " << hint->Text();
        }
        EXPECT_NEAR(question->FittedFontSize(), question->FontSize, 0.05f) << shown << ": " << question->Text();
        const float words = question->PreferredWidthOf(question->Text()) * unit;
        EXPECT_GE((card.Width() - words) / 2 / unit, Theme::Gap) << shown << ": " << question->Text();
    }
    Localization::SetLanguage(language);
    const Rect asked = question->Self().WorldRect();
    EXPECT_GE(std::min(card.Max().y - asked.Max().y, asked.Min.y - card.Min.y) / unit, Theme::Gap);
    EXPECT_LE(card.Max().y, grounds->Self().Find("BottomEdge")->WorldRect().Min.y + 0.5f) << "on the boosters' ground";
}

TEST_F(HudViewsTest, ALockedBoosterShowsItsOwnPictureGreyed) {
    const auto booster = Kit::View<BoosterButtonView>(Root);
    const Sprite hammer("emoji/hammer");
    booster->SetIcon(hammer);
    const auto drawn = [&](bool grey) {
        int count = 0;
        for (const Handle<Image>& image : booster->Self().GetAllInChildren<Image>()) {
            const bool isGrey = image->Material.Shader == Material::Grey().Shader;
            if (image->Sprite == hammer && image->Self().ActiveInHierarchy() && isGrey == grey) ++count;
        }
        return count;
    };
    booster->ToggleLocked(true);
    EXPECT_EQ(drawn(true), 1);
    EXPECT_EQ(drawn(false), 0);
    booster->ToggleLocked(false);
    EXPECT_EQ(drawn(true), 0);
    EXPECT_EQ(drawn(false), 1);
}

// A level's lives have one picture wherever they show: on the board's bar and where the lose screen and its offer give
// them back, for an ordinary level's hearts, the keys of a keys event's level and the energy of a journey alike. The
// hearts are the top bar's red ones; keys and energy are never drawn as them. A spent life looks apart from one left.
TEST_F(HudViewsTest, ALevelsLivesLookTheSameWhereverTheyShow) {
    // The pictures, not the shapes of the kit that every bar and button is drawn with.
    const auto sprites = [](const Node& node) {
        HashSet<std::string> found;
        for (const Handle<Image>& image : node.GetAllInChildren<Image>()) {
            const bool isPicture = image->Sprite && !image->Sprite.Key().starts_with("ui/");
            if (isPicture && image->Self().ActiveInHierarchy()) found.Add(image->Sprite.Key());
        }
        return found;
    };
    // What a lose offer's card shows in its tag and at its foot, on a level of these lives.
    const auto offer = [&](bool isHearts, bool isKey) {
        NoHeartsOfferCurrencyView& card = Template<NoHeartsOfferCurrencyView>::Default().Instantiate(Root);
        NoHeartsOfferData bundle;
        bundle.Currency = New<Coins>(100);
        card.SetupBubbleView(isHearts, isKey);
        card.Setup(bundle, {}, 3, 0, isHearts);
        return std::pair{sprites(card.Self().GetInChildren<NoHeartsBubbleOfferView>()->Self()),
                         sprites(card.Self().GetInChildren<NoHeartsBottomInfoOfferView>()->Self())};
    };
    const auto topBar = Kit::View<EnergyPanelView>(Root);
    const auto hearts = Kit::View<HeartsBarView>(Root);
    hearts->SpawnHearts(1, 2);
    const auto keys = Kit::View<CommonKeysKeysPanelView>(Root);
    keys->SpawnKeys(1, 2);
    const auto energy = Kit::View<EventEnergyPanelView>(Root);
    energy->SpawnHearts(1, 2);
    Loop::Frame();

    struct Case {
        LivesKind Kind;
        HashSet<std::string> Bar;
        HashSet<std::string> Lose;
        std::pair<HashSet<std::string>, HashSet<std::string>> Offer;
    };
    const Case cases[] = {
        {LivesKind::Hearts, sprites(hearts->Self()), sprites(Kit::View<NoHeartsView>(Root)->Self()),
         offer(true, false)},
        {LivesKind::Keys, sprites(keys->Self()), sprites(Kit::View<NoKeysView>(Root)->Self()), offer(true, true)},
        {LivesKind::Energy, sprites(energy->Self()), sprites(Kit::View<NoEnergyView>(Root)->Self()),
         offer(false, false)},
    };
    for (const Case& lives : cases) {
        const std::string left = Lives::Picture(lives.Kind);
        SCOPED_TRACE(left);
        EXPECT_TRUE(lives.Bar.Contains(left)) << "on the board's bar";
        EXPECT_TRUE(lives.Lose.Contains(left)) << "the lose screen gives back what the bar shows";
        EXPECT_TRUE(lives.Offer.first.Contains(left)) << "so does its offer's tag";
        EXPECT_TRUE(lives.Offer.second.Contains(left)) << "and the line at its foot";
        for (const Case& other : cases) {
            if (&other != &lives) EXPECT_FALSE(other.Bar.Contains(left)) << "two kinds look alike";
        }
        EXPECT_FALSE(lives.Bar.Contains(Lives::TopBarHeart()) || lives.Lose.Contains(Lives::TopBarHeart()))
            << "a level's lives look like the hearts that start levels";
    }
    // What gives back or lends the menu's hearts draws them too, and no life of a level.
    for (const HashSet<std::string>& hearts :
         {sprites(topBar->Self()), sprites(Kit::View<EnergyRestoreView>(Root)->Self()),
          sprites(Kit::View<InfiniteHeartsView>(Root)->Self())}) {
        EXPECT_TRUE(hearts.Contains(Lives::TopBarHeart()));
        for (const Case& lives : cases) EXPECT_FALSE(hearts.Contains(Lives::Picture(lives.Kind)));
    }
    EXPECT_TRUE(cases[0].Bar.Contains("emoji/grey-heart")) << "a spent heart is grey, apart from the red ones left";
}

// A heart lost while given-back hearts still arrive stays lost, and a loss cut short leaves no paler grey on the heart
// the pool hands out next.
TEST_F(HudViewsTest, AHeartLostWhileHeartsArriveStaysLostAndSpentHeartsKeepOneGrey) {
    const auto bar = Kit::View<HeartsBarView>(Root);
    const auto images = [&](const char* key) {
        List<Handle<Image>> found;
        for (const Handle<Image>& image : bar->Self().GetAllInChildren<Image>()) {
            if (image->Self().ActiveInHierarchy() && image->Sprite.Key() == key) found.Add(image);
        }
        return found;
    };
    bar->SpawnHearts(5, 5);
    bar->AnimateArrivals(0, 5);
    Loop::Run(0.08f);
    bar->Take(4);
    Loop::Run(3);
    const char* full = Lives::Picture(LivesKind::Hearts);
    EXPECT_EQ(images(full).Count(), 4) << "the lost heart came back full";
    for (const Handle<Image>& heart : images(full)) EXPECT_FLOAT_EQ(heart->Self().LocalScale().x, 1);

    // Every heart's loss is cut off halfway through its fade, and the row is built again from the pool.
    for (int heart = 0; heart < 5; ++heart) bar->Take(heart);
    Loop::Run(0.3f);
    bar->Dispose();
    bar->SpawnHearts(5, 5);
    for (int heart = 0; heart < 5; ++heart) bar->Take(heart);
    Loop::Run(0.44f);
    const List<Handle<Image>> greying = images("emoji/grey-heart");
    ASSERT_FALSE(greying.IsEmpty());
    for (const Handle<Image>& spent : greying) EXPECT_GT(spent->Color.A, Lives::SpentHeartAlpha * 0.9f);
    bar->Dispose();
}

// The hop of a mistake that costs nothing passes over hearts still given back and growing in, which end whole.
TEST_F(HudViewsTest, TheHopOfAFreeMistakeLeavesHeartsGrowingInWhole) {
    const auto bar = Kit::View<HeartsBarView>(Root);
    bar->SpawnHearts(2, 3);
    bar->AnimateArrivals(0, 2);
    // Both are growing in, and the hop would outlast their growth.
    Loop::Run(0.7f);
    bar->Take(2);
    Loop::Run(2);
    int held = 0;
    for (const Handle<Image>& heart : bar->Self().GetAllInChildren<Image>()) {
        if (!heart->Self().ActiveInHierarchy() || heart->Sprite.Key() != Lives::Picture(LivesKind::Hearts)) continue;
        ++held;
        EXPECT_FLOAT_EQ(heart->Self().LocalScale().x, 1);
    }
    EXPECT_EQ(held, 2);
    bar->Dispose();
}

// Each row above the board stands on the ground under the bars, the story's marks too in a story's levels.
TEST_F(HudViewsTest, TheRowsAboveTheBoardStandOnTheGround) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        const auto grounds = Kit::View<GameplayGradientsView>(root);
        bars->Self().Stretch();
        grounds->Self().Stretch();
        const auto groundEnd = [&] {
            Layout::Refresh(*root);
            return grounds->Self().Find("TopEdge")->WorldRect().Max().y;
        };
        EXPECT_GE(bars->Self().Find("ComboRow")->WorldRect().Min.y, groundEnd());
        grounds->SetTopGroundDepth(HudMetrics::StoryGround);
        EXPECT_GE(bars->StoryProgressBar->Self().WorldRect().Min.y, groundEnd());
    });
}

// A caret at a side where the board goes on stands whole on the window, however near its edge the still view brings
// the line between two columns: a solid ground short of the margin, meeting a line there, still leaves the caret its
// room between the window's edge and the arrows, where it had been carried out past the edge to a sliver.
TEST_F(HudViewsTest, ACaretAtASideStandsWholeOnTheWindowWhereverTheGroundMeetsTheLine) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto grounds = Kit::View<GameplayGradientsView>(root);
        grounds->Self().Stretch();
        Layout::Refresh(*root);
        const float unit = root->WorldRect().Height() / root->Height();
        constexpr float Column = 110;
        const float give = GameplayGradientsView::SideGroundGive * Column - 0.5f;
        LinesAlongEdges lines;
        lines.Left = lines.Right = {window.y / 2};
        for (const float toLine : {-give, -HudMetrics::SideEdge / 2, 0.0f, give}) {
            SCOPED_TRACE(testing::Message() << "ground off the margin by " << toLine);
            grounds->ShowBoardPastSides(true, true, Column, 0, {toLine, toLine});
            grounds->MarkLinesPast(lines, true, Column, 0);
            Layout::Refresh(*root);
            for (const char* name : {"LeftMarks", "RightMarks"}) {
                SCOPED_TRACE(name);
                const Node& row = *grounds->Self().Find(name);
                int shown = 0;
                for (int index = 0; index < row.ChildCount(); ++index) {
                    const Node& mark = row.Child(index);
                    if (!mark.ActiveInHierarchy()) continue;
                    ++shown;
                    const Rect square = mark.WorldRect();
                    const float half = square.Height() * EdgeMarks::Caret.y / 2;
                    // Across the edge, from the window's edge inwards.
                    const float middle = name[0] == 'L' ? square.Center().x : window.x - square.Center().x;
                    EXPECT_GE(middle - half, -0.5f) << "whole on the window";
                    const float solid = (HudMetrics::SideEdge + std::max(0.0f, toLine)) * unit;
                    EXPECT_LE(middle + half, solid + 0.5f) << "within the margin or the ground that reaches past it";
                    // Where the ground reaches the margin or past it, a hairline off the tiles that show beside it
                    // and off the window's edge, as on a board that fills the window's width.
                    if (toLine < 0) continue;
                    EXPECT_GE(middle - half, 4 * unit) << "off the window's edge";
                    EXPECT_LE(middle + half, solid - 4 * unit) << "off the tiles";
                }
                EXPECT_EQ(shown, 1);
            }
        }
    });
}

// The story's steps read each number once at every stage and as each stage is won: a lit or a ticked mark stands over
// its slot's, and a number left under it read to the screen's readers as cut and covered, though no player saw it.
// Each step draws only its top disc, so that the bar, faded out at the story's end, shows a ticked step as a fainter
// tick and not as the lit disc or the empty slot beneath it showing through.
TEST_F(HudViewsTest, TheStorysStepsShowEachNumberAndEachDiscOnceAtEveryStage) {
    const auto bar = Kit::View<StoryProgressBar>(Root);
    const auto discs = [&] {
        std::vector<std::pair<float, char>> drawn;
        for (const auto& image : bar->Self().GetAllInChildren<Image>()) {
            const Node& node = image->Self();
            if (!node.ActiveInHierarchy() || !image->Enabled() || node.Width() != node.Height()) continue;
            if (node.WorldRect().Width() <= 0) continue;
            const Color color = image->Color;
            const char kind = color == Theme::Line           ? 'o'
                              : color == Color(Theme::Blue)  ? 'b'
                              : color == Color(Theme::Green) ? 'g'
                                                             : 0;
            if (kind) drawn.emplace_back(node.WorldRect().Center().x, kind);
        }
        std::sort(drawn.begin(), drawn.end());
        std::string steps;
        for (const auto& disc : drawn) steps += disc.second;
        return steps;
    };
    const auto reads = [&](const std::vector<std::string>& numbers, const std::string& steps) {
        Layout::Refresh(*Root);
        EXPECT_EQ(Engine::Inspector::VisibleTexts(), numbers);
        EXPECT_EQ(discs(), steps);
        for (const Engine::Inspector::CrampedLabel& label : Engine::Inspector::CrampedLabels(Theme::LeastTextSize))
            ADD_FAILURE() << label.Name << " \"" << label.Text << "\" is cut, covered by " << label.Covered;
    };
    reads({"1", "2", "3"}, "boo");
    const std::pair<std::vector<std::string>, std::string> after[] = {{{"2", "3"}, "gbo"}, {{"3"}, "ggb"}, {{}, "ggg"}};
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        bar->ShowNext(stage);
        Engine::Loop::Run(1);
        reads(after[stage - 1].first, after[stage - 1].second);
    }
    bar->SetIndex(1);
    reads({"2", "3"}, "gbo");
    bar->SetIndex(0);
    reads({"1", "2", "3"}, "boo");
}

// A full row of lives, shielded, keeps a gap from the exit button and from the coins beside it.
TEST_F(HudViewsTest, AFullRowOfShieldedLivesTouchesNeitherTheExitNorTheCoins) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        bars->HeartsBarView->SpawnHearts(5, 5);
        bars->HeartsBarView->AnimateShieldActivate();
        for (int frame = 0; frame < 60; ++frame) Engine::Loop::Frame();
        Layout::Refresh(*root);
        const float unit = root->WorldRect().Height() / root->Height();
        float left = FLT_MAX, right = -FLT_MAX;
        for (const auto& image : bars->HeartsBarView->Self().GetAllInChildren<Image>()) {
            if (!image->Self().ActiveInHierarchy() || image->Color.A == 0) continue;
            left = std::min(left, image->Self().WorldRect().Min.x);
            right = std::max(right, image->Self().WorldRect().Max().x);
        }
        const float exit = bars->Self().Find("Exit")->WorldRect().Max().x;
        const float coins = bars->CoinsBarView->Self().WorldRect().Min.x;
        EXPECT_GE((left - exit) / unit, Theme::Gap / 2) << "from the exit";
        EXPECT_GE((coins - right) / unit, Theme::Gap / 2) << "from the coins";
        bars->HeartsBarView->Dispose();
    });
}

// The sign of a heart that a start spends, raised just under the level's top row anywhere across the window, rises into
// that row, and stays beside the way out there, never over it, nor over the settings at the other end.
TEST_F(HudViewsTest, AHeartSpentOnAStartRisesBesideTheWayOut) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        Node& overlay = Node::Build("Overlay", *root, [](Node& fresh) {
            fresh.Add<Canvas>();
            fresh.Add<InGameOverlayTopPanelView>().Build();
        });
        overlay.Stretch();
        const auto window = Kit::View<FloatingTextWindow>(root);
        window->Self().Stretch();
        Engine::Loop::Frame();
        Layout::Refresh(*root);
        const Rect exit = bars->Self().Find("Exit")->WorldRect();
        const Rect settings = overlay.Find("Settings")->WorldRect();
        const Rect screen = root->WorldRect();
        const float row = (exit.Center().y - screen.Min.y) / screen.Height();
        for (const float x : {0.02f, 0.1f, 0.2f, 0.8f, 0.98f}) {
            SCOPED_TRACE(x);
            window->ShowEnergyUse(x, row - 0.03f, 1);
            Node& sign = *window->Self().Children().Last();
            Rect pill;
            for (int frame = 0; frame < 40; ++frame) {
                Engine::Loop::Frame();
                pill = sign.GetInChildren<Kit::Plate>()->Self().WorldRect();
                ASSERT_FALSE(pill.Overlaps(exit)) << "over the way out at frame " << frame;
                ASSERT_FALSE(pill.Overlaps(settings)) << "over the settings at frame " << frame;
                ASSERT_GE(pill.Min.x, screen.Min.x);
                ASSERT_LE(pill.Max().x, screen.Max().x);
            }
            EXPECT_TRUE(pill.Min.y < exit.Center().y && pill.Max().y > exit.Center().y) << "risen into the top row";
            Engine::Loop::Run(1);
        }
    });
}

// However long the countdowns run, every icon above the board counts down in full on one line, two units, in every
// language, all with the clock before them or, where a phone's row is too narrow for that, as in German, all without;
// its countdown ends twice the kit's gap short of the next one's in its row, or less on a phone: one and a half gaps
// with the clocks, still half a gap without, and a discount badge keeps the kit's gap from the countdowns and stands at
// its card's corner, above the picture rather than over any of it. Four, all that the offers bring, a day, an hour and
// a minute long, stand in one row in the middle under the bar on every window, badges and all within the margins, the
// row as deep in every language, so that the board starts as high. Three, whose row has more room beside it, keep their
// badges within the margins as well.
TEST_F(HudViewsTest, TheOffersCountdownsReadInFullAndKeepAGapBetweenThemInEveryLanguageAndFourStandInOneRow) {
    const std::string clock = TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " ";
    // Each count's window's band foot and countdown height, in the first language.
    std::map<std::tuple<int, float>, std::pair<float, float>> first;
    Localization::SetLanguage("English");
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& language : Localization::Languages()) {
        for (const int offers : {4, 3}) runs.emplace_back(language, offers);
    }
    for (const auto& [language, offers] : runs) {
        SCOPED_TRACE(language + ", " + std::to_string(offers));
        Localization::SetLanguage(language);
        OnEveryWindow([&](Handle<Node> root, Vector2 window) {
            const auto bars = Kit::View<GameplayBarsView>(root);
            bars->Self().Stretch();
            const float unit = root->WorldRect().Height() / root->Height();
            const bool grown = Kit::MenuColumnWidth(window.x / unit) > Theme::ColumnWidth;
            List<Handle<OfferIngameWidget>> icons;
            for (int count = 1; count <= offers; ++count) {
                icons.Add(bars->OffersParent->AddOfferView({}, count));
                // The widest of each kind: hours and minutes, and minutes and seconds, side by side in the middle, days
                // and hours outside.
                const int middle = count == 2 ? 23 * 3600 + 59 * 60 : 59 * 60 + 59;
                icons.Last()->SetTimer(count == 2 || count == 3 ? middle : 9 * 86400 + 23 * 3600 + 60);
                icons.Last()->SetDiscount(0.4f);
            }
            Layout::Refresh(*root);
            for (int frame = 0; frame < 150; ++frame) Engine::Loop::Frame();
            Layout::Refresh(*root);
            // The icons of each row, by the height of their cards.
            std::map<int, List<Rect>> rows;
            for (const Handle<OfferIngameWidget>& icon : icons) {
                const Rect timer = icon->Text->Self().Parent()->WorldRect();
                EXPECT_TRUE(timer.Min.x >= 0 && timer.Max().x <= window.x) << "on the screen: " << icon->Text->Text();
                EXPECT_EQ(icon->Text->Text(),
                          (icons[0]->HasClock() ? clock : "") + NumberExtensions::ToTimer(icon->Seconds()));
                EXPECT_EQ(icon->HasClock(), icons[0]->HasClock()) << "all alike: " << icon->Text->Text();
                if (grown || language == "English") EXPECT_TRUE(icon->HasClock()) << icon->Text->Text();
                EXPECT_GE(icon->Text->FittedFontSize(), Theme::Small.Size - 0.01f) << icon->Text->Text();
                EXPECT_TRUE(icon->Text->FitsItsRect()) << icon->Text->Text();
                EXPECT_EQ(icon->Text->LineCount(), 1) << icon->Text->Text();
                const Rect card = icon->Button->Self().WorldRect();
                const Rect face = icon->Image->Self().WorldRect();
                // The art's soft edge may meet the badge's foot by a hair.
                EXPECT_GE(icon->DiscountGo->WorldRect().Min.y, face.Max().y - 2 * unit - 0.5f)
                    << "the badge stands above the picture, over none of it: " << icon->Text->Text();
                EXPECT_TRUE(card.Min.y <= timer.Max().y && timer.Max().y < card.Center().y)
                    << "the countdown hangs at the card's foot";
                rows[static_cast<int>(std::round(card.Center().y))].Add(timer);
                for (const Handle<OfferIngameWidget>& other : icons) {
                    const Rect next = other->Text->Self().Parent()->WorldRect();
                    if (other == icon) continue;
                    const Rect badge = other->DiscountGo->WorldRect();
                    EXPECT_FALSE(badge.Overlaps(icon->Button->Self().WorldRect()) || badge.Overlaps(timer))
                        << "another's discount stands clear of this icon: " << icon->Text->Text();
                    if (badge.Min.x < timer.Max().x && timer.Min.x < badge.Max().x &&
                        timer.Center().y < badge.Center().y)
                        EXPECT_GE((badge.Min.y - timer.Max().y) / unit, Theme::Gap - 0.5f) << "below the row above";
                    if (std::abs(next.Center().y - timer.Center().y) > 1 || next.Center().x < timer.Center().x)
                        continue;
                    // Countdowns with their clocks never stand so close as to read as one strip.
                    const float apart = grown ? 2 : icon->HasClock() ? 1.5f : 0.5f;
                    EXPECT_GE((next.Min.x - timer.Max().x) / unit, apart * Theme::Gap - 0.5f)
                        << icon->Text->Text() << " | " << other->Text->Text();
                }
            }
            ASSERT_EQ(rows.size(), 1u);
            for (const auto& [height, timers] : rows) {
                EXPECT_EQ(timers.Count(), offers);
                // By its countdowns, or by all that it takes, the last one's badge with them.
                float middle = 0;
                for (const Rect& timer : timers) middle += timer.Center().x / static_cast<float>(timers.Count());
                float left = window.x, right = 0;
                for (const Handle<OfferIngameWidget>& icon : icons) {
                    left = std::min(left, icon->Text->Self().Parent()->WorldRect().Min.x);
                    right = std::max({right, icon->Text->Self().Parent()->WorldRect().Max().x,
                                      icon->DiscountGo->WorldRect().Max().x});
                }
                const float bar = bars->ChainTransformForMask->WorldRect().Center().x;
                EXPECT_TRUE(std::abs(middle - bar) < 0.5f || std::abs((left + right) / 2 - bar) < 0.5f)
                    << "the row in the middle under the bar";
                const float margin = Theme::Margin * unit;
                EXPECT_TRUE(left >= margin - 0.5f && right <= window.x - margin + 0.5f)
                    << "badges and all within the margins: " << left << " to " << right;
            }
            const std::pair<float, float> reach{bars->OffersParent->ScreenBandFoot(),
                                                icons[1]->Text->Self().Parent()->WorldRect().Height()};
            const auto at = first.try_emplace({offers, window.x}, reach).first;
            EXPECT_NEAR(reach.first, at->second.first, 0.5f) << "the band as deep: " << icons[1]->Text->Text();
            EXPECT_NEAR(reach.second, at->second.second, 0.5f) << "the countdown as tall: " << icons[1]->Text->Text();
        });
    }
    Localization::SetLanguage("English");
}

// A window that narrows or widens under four offers, as a desktop one may, lays them out anew: one row on each, every
// countdown on one line, each icon on the screen, the band as deep as its row. In German, whose countdowns a phone's
// row holds only without their clocks.
TEST_F(HudViewsTest, FourOffersTakeTheRowOfTheWindowThatTheyStandInAfterItChangesItsWidth) {
    Localization::SetLanguage("German");
    Screen::SetWindowSize(750, 1000);
    const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
    const auto bars = Kit::View<GameplayBarsView>(root);
    bars->Self().Stretch();
    Layout::Refresh(*root);
    List<Handle<OfferIngameWidget>> icons;
    for (int count = 1; count <= 4; ++count) {
        icons.Add(bars->OffersParent->AddOfferView({}, count));
        icons.Last()->SetTimer(23 * 3600 + 59 * 60);
    }
    float wideFoot = 0;
    for (const Vector2Int window : {Vector2Int(750, 1000), Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << window.x);
        Screen::SetWindowSize(window.x, window.y);
        for (int frame = 0; frame < 150; ++frame) {
            Layout::Refresh(*root);
            Engine::Loop::Frame();
        }
        Layout::Refresh(*root);
        std::set<int> rows;
        for (const Handle<OfferIngameWidget>& icon : icons) {
            const Rect timer = icon->Text->Self().Parent()->WorldRect();
            rows.insert(static_cast<int>(std::round(timer.Center().y)));
            EXPECT_TRUE(timer.Min.x >= 0 && timer.Max().x <= static_cast<float>(window.x)) << "on the screen";
            EXPECT_EQ(icon->Text->LineCount(), 1) << icon->Text->Text();
            EXPECT_EQ(icon->HasClock(), window.x == 750) << icon->Text->Text();
        }
        EXPECT_EQ(rows.size(), 1u);
        // Screen heights run up from the foot.
        const float foot = bars->OffersParent->ScreenBandFoot() / static_cast<float>(window.y);
        if (window.x == 750 && wideFoot == 0) wideFoot = foot;
        if (window.x == 750) EXPECT_NEAR(foot, wideFoot, 1e-3f) << "as when it first stood there";
        if (window.x == 450) EXPECT_NEAR(foot, wideFoot, 1e-3f) << "the band as deep as on the wide window";
    }
    root->Destroy();
    Localization::SetLanguage("English");
}

// Five offers or more on a phone need a second row in every language, even with countdowns of a few days, short
// enough that a row without clocks might squeeze them onto one line: they stand in two rows, each countdown on one
// line with its clock.
TEST_F(HudViewsTest, OffersThatNeedASecondRowKeepTheirCountdownsOnOneLine) {
    Screen::SetWindowSize(450, 974);
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        for (const auto& [count, seconds] : {std::pair{6, 23 * 3600 + 59 * 60}, std::pair{5, 3 * 86400 + 5 * 3600},
                                             std::pair{6, 2 * 86400 + 7 * 3600}, std::pair{7, 4 * 86400 + 11 * 3600}}) {
            SCOPED_TRACE(testing::Message() << count << " icons at " << seconds << " s");
            const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
            const auto bars = Kit::View<GameplayBarsView>(root);
            bars->Self().Stretch();
            List<Handle<OfferIngameWidget>> icons;
            for (int slot = 1; slot <= count; ++slot) {
                icons.Add(bars->OffersParent->AddOfferView({}, slot));
                icons.Last()->SetTimer(seconds);
            }
            for (int frame = 0; frame < 30; ++frame) Engine::Loop::Frame();
            Layout::Refresh(*root);
            const float unit = root->WorldRect().Height() / root->Height();
            std::map<int, List<Rect>> rows;
            for (const Handle<OfferIngameWidget>& icon : icons) {
                const Rect timer = icon->Text->Self().Parent()->WorldRect();
                rows[static_cast<int>(std::round(timer.Center().y))].Add(timer);
                EXPECT_EQ(icon->Text->LineCount(), 1) << icon->Text->Text();
                EXPECT_TRUE(icon->Text->FitsItsRect()) << icon->Text->Text();
                EXPECT_TRUE(icon->HasClock()) << icon->Text->Text();
            }
            EXPECT_GE(rows.size(), 2u);
            for (auto& [y, timers] : rows) {
                EXPECT_LE(timers.Count(), 4) << "a row of " << timers.Count() << " at " << y;
                timers.Sort([](const Rect& a, const Rect& b) { return a.Min.x < b.Min.x; });
                for (int next = 1; next < timers.Count(); ++next) {
                    EXPECT_GE(timers[next].Min.x - timers[next - 1].Max().x, Theme::Gap * unit - 0.5f)
                        << "countdowns plainly apart in the row at " << y;
                }
            }
            root->Destroy();
        }
    }
    Localization::SetLanguage("English");
}

// In a phone's row whose countdowns stand each as wide as its own form, one that runs on from days into hours, or from
// hours into minutes, lays the row out anew: every countdown still fits its badge on one line and keeps half the kit's
// gap from the next, in every language.
TEST_F(HudViewsTest, ACountdownPassingIntoItsNextUnitsLaysAFittedRowOutAnew) {
    Screen::SetWindowSize(450, 974);
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        const float unit = root->WorldRect().Height() / root->Height();
        List<Handle<OfferIngameWidget>> icons;
        for (const int seconds : {2 * 86400 + 23 * 3600, 9 * 3600, 3 * 60, 86400 + 60}) {
            icons.Add(bars->OffersParent->AddOfferView({}, 10 - icons.Count()));
            icons.Last()->SetTimer(seconds);
            icons.Last()->SetDiscount(0.4f);
        }
        for (const auto& [icon, seconds] :
             {std::pair{3, 86400}, std::pair{1, 3599}, std::pair{0, 23 * 3600 + 59 * 60}}) {
            SCOPED_TRACE(seconds);
            icons[icon]->SetTimer(seconds);
            Layout::Refresh(*root);
            for (int frame = 0; frame < 150; ++frame) Engine::Loop::Frame();
            Layout::Refresh(*root);
            for (int slot = 0; slot < icons.Count(); ++slot) {
                const Label& text = *icons[slot]->Text;
                EXPECT_TRUE(text.FitsItsRect()) << text.Text();
                EXPECT_EQ(text.LineCount(), 1) << text.Text();
                EXPECT_GE(text.FittedFontSize(), Theme::Small.Size - 0.01f) << text.Text();
                if (slot == 0) continue;
                // Higher priorities first, from the left.
                const Rect before = icons[slot - 1]->Text->Self().Parent()->WorldRect();
                const Rect after = text.Self().Parent()->WorldRect();
                EXPECT_GE((after.Min.x - before.Max().x) / unit, Theme::Gap / 2 - 0.5f) << text.Text();
            }
        }
        root->Destroy();
    }
    Localization::SetLanguage("English");
}

// In a phone's full row, a countdown keeps to one line at any time in every language, as all its row's do: with its
// clock, or, in a language whose row holds them only so, without.
TEST_F(HudViewsTest, AFullRowsCountdownKeepsToOneLineAtAnyTimeInEveryLanguage) {
    Screen::SetWindowSize(450, 974);
    const std::string clock = TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " ";
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        List<Handle<OfferIngameWidget>> icons;
        for (int count = 1; count <= 4; ++count) {
            icons.Add(bars->OffersParent->AddOfferView({}, count));
            icons.Last()->SetTimer(23 * 3600 + 59 * 60);
        }
        Layout::Refresh(*root);
        const float foot = bars->OffersParent->ScreenBandFoot();
        for (const int seconds : {0, 5, 59, 60, 605, 3599, 3600, 86400, 86401, 12 * 86400 + 5 * 3600}) {
            icons[0]->SetTimer(seconds);
            Layout::Refresh(*root);
            const std::string units = NumberExtensions::ToTimer(seconds);
            for (const Handle<OfferIngameWidget>& icon : icons) {
                const Label& label = *icon->Text;
                EXPECT_EQ(icon->HasClock(), icons[0]->HasClock()) << units;
                EXPECT_TRUE(label.FitsItsRect()) << label.Text();
                EXPECT_GE(label.FittedFontSize(), Theme::Small.Size - 0.01f) << label.Text();
                EXPECT_EQ(label.LineCount(), 1) << label.Text();
            }
            EXPECT_EQ(icons[0]->Text->Text(), (icons[0]->HasClock() ? clock : "") + units);
            EXPECT_NEAR(bars->OffersParent->ScreenBandFoot(), foot, 0.5f) << "the board starts as high: " << units;
        }
        root->Destroy();
    }
    Localization::SetLanguage("English");
}

// The offers write their countdowns once their icons stand in the column: a countdown of weeks that comes last, longer
// than the column measured for, still fits its badge and keeps clear of the next, above the board and on the win
// screen, in every language.
TEST_F(HudViewsTest, AnOffersCountdownWrittenAfterItsIconArrivesFitsItsBadgeAndKeepsClearOfTheNext) {
    constexpr int Weeks = 15 * 86400 + 23 * 3600;
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        OnEveryWindow([&](Handle<Node> root, Vector2) {
            const auto bars = Kit::View<GameplayBarsView>(root);
            bars->Self().Stretch();
            const auto win = Kit::View<OffersContainerView>(root, true, 1.f);
            const float unit = root->WorldRect().Height() / root->Height();
            for (OffersContainerView* column : {&*bars->OffersParent, &*win}) {
                List<Handle<OfferIngameWidget>> icons;
                const auto settle = [&root] {
                    Layout::Refresh(*root);
                    for (int frame = 0; frame < 150; ++frame) Engine::Loop::Frame();
                    Layout::Refresh(*root);
                };
                for (int count = 1; count <= 4; ++count) {
                    if (count == 4) settle();
                    icons.Add(column->AddOfferView({}, count));
                    icons.Last()->SetTimer(count == 4 ? Weeks : 23 * 3600 + 59 * 60);
                }
                settle();
                for (const Handle<OfferIngameWidget>& icon : icons) {
                    const Rect timer = icon->Text->Self().Parent()->WorldRect();
                    EXPECT_TRUE(icon->Text->FitsItsRect()) << icon->Text->Text();
                    if (column == &*bars->OffersParent) {
                        EXPECT_LE(icon->Text->Self().Parent()->Width(), icon->Self().Width() + 0.5f)
                            << "within the room of its icon: " << icon->Text->Text();
                    }
                    for (const Handle<OfferIngameWidget>& other : icons) {
                        const Rect next = other->Text->Self().Parent()->WorldRect();
                        if (other == icon || std::abs(next.Center().y - timer.Center().y) > 1 ||
                            next.Center().x < timer.Center().x) {
                            continue;
                        }
                        EXPECT_GE((next.Min.x - timer.Max().x) / unit, Theme::Gap / 2)
                            << icon->Text->Text() << " | " << other->Text->Text();
                    }
                }
            }
        });
    }
    Localization::SetLanguage("English");
}

// An icon that stood under a win screen's card, in a language whose two units run past the card's room there, comes
// back from the pool to the row above the board behind the clock, at that row's size.
TEST_F(HudViewsTest, AnOffersIconBackFromTheWinScreenCountsDownInFullAboveTheBoard) {
    Localization::SetLanguage("French");
    const auto column = Kit::View<OffersContainerView>(Root, true, 1.f);
    const Handle<OfferIngameWidget> won = column->AddOfferView({}, 1);
    won->SetTimer(23 * 3600);
    column->RemoveOfferView(won);
    for (int frame = 0; frame < 30; ++frame) Engine::Loop::Frame();
    const auto bars = Kit::View<GameplayBarsView>(Root);
    bars->Self().Stretch();
    const Handle<OfferIngameWidget> icon = bars->OffersParent->AddOfferView({}, 1);
    icon->SetTimer(23 * 3600);
    ASSERT_EQ(icon, won) << "the same icon, back from the pool";
    EXPECT_EQ(icon->Text->Text(),
              TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " " + NumberExtensions::ToTimer(23 * 3600));
    EXPECT_FLOAT_EQ(icon->Self().Height(), OfferIngameWidget::Height(Theme::TouchSize / WidgetColumnView::WidgetSize));
    Localization::SetLanguage("English");
}

// A discount beside the board and on the win screen is written again when the language changes during play, as the
// countdowns are: French and German set the percent sign apart. An icon back from the pool wears none until it is given
// one, in whichever language.
TEST_F(HudViewsTest, AnOffersDiscountFollowsTheLanguage) {
    Localization::SetLanguage("English");
    const auto bars = Kit::View<GameplayBarsView>(Root);
    bars->Self().Stretch();
    const auto win = Kit::View<OffersContainerView>(Root, true, 1.f);
    const List<Handle<OfferIngameWidget>> icons{bars->OffersParent->AddOfferView({}, 1), win->AddOfferView({}, 1)};
    for (const Handle<OfferIngameWidget>& icon : icons) icon->SetDiscount(0.4f);
    for (const char* language : {"French", "German", "Russian", "English"}) {
        Localization::SetLanguage(language);
        for (const Handle<OfferIngameWidget>& icon : icons)
            EXPECT_EQ(icon->DiscountText->Text(), TextExtensions::ToDiscount(0.4f)) << language;
    }
    bars->OffersParent->RemoveOfferView(icons[0]);
    for (int frame = 0; frame < 30; ++frame) Engine::Loop::Frame();
    const Handle<OfferIngameWidget> back = bars->OffersParent->AddOfferView({}, 2);
    ASSERT_EQ(back, icons[0]) << "the same icon, back from the pool";
    Localization::SetLanguage("French");
    EXPECT_FALSE(back->DiscountGo->ActiveSelf());
    Localization::SetLanguage("English");
}

// An icon whose countdown stood without its clock in a phone's full row above the board, as German ones do, comes back
// from the pool to the win screen's card laid out as that card lays out its own: in a language whose countdowns fit a
// tag there, with its clock again, on one line.
TEST_F(HudViewsTest, AnOffersIconFromAFullRowCountsDownWithItsClockOnTheWinScreen) {
    Screen::SetWindowSize(450, 974);
    Localization::SetLanguage("German");
    const auto bars = Kit::View<GameplayBarsView>(Root);
    bars->Self().Stretch();
    List<Handle<OfferIngameWidget>> icons;
    for (int count = 1; count <= 4; ++count) {
        icons.Add(bars->OffersParent->AddOfferView({}, count));
        icons.Last()->SetTimer(23 * 3600 + 59 * 60);
    }
    Layout::Refresh(*Root);
    ASSERT_FALSE(icons[0]->HasClock()) << "without its clock in the row above the board";
    bars->OffersParent->RemoveOfferView(icons[0]);
    for (int frame = 0; frame < 30; ++frame) Engine::Loop::Frame();
    Localization::SetLanguage("English");
    const auto column = Kit::View<OffersContainerView>(Root, true, 1.f);
    const Handle<OfferIngameWidget> won = column->AddOfferView({}, 1);
    won->SetTimer(23 * 3600 + 59 * 60);
    Layout::Refresh(*Root);
    ASSERT_EQ(won, icons[0]) << "the same icon, back from the pool";
    EXPECT_TRUE(won->HasClock());
    EXPECT_EQ(won->Text->LineCount(), 1);
    EXPECT_FLOAT_EQ(won->Self().Height(), OfferIngameWidget::Height(1));
    EXPECT_TRUE(won->Text->FitsItsRect());
    Localization::SetLanguage("English");
}

// What flies from the combo bar onto the board, however many at once, and the texts that rise over the board pass over
// the bars and the band of ground the offers' icons stand on, and behind the icons and their countdowns, which stay
// readable. An icon that then goes to the win screen's card is drawn with that screen again.
TEST_F(HudViewsTest, WhatFliesOverTheBoardPassesBehindTheOffersCountdowns) {
    const auto bars = Kit::View<GameplayBarsView>(Root);
    bars->Self().Stretch();
    const Handle<OfferIngameWidget> icon = bars->OffersParent->AddOfferView({}, 1);
    icon->SetTimer(23 * 3600);
    Layout::Refresh(*Root);
    const int bar = Canvas::Above(bars->Self())->PlacedOrder().Order;
    const int countdown = Canvas::Above(icon->Text->Self())->PlacedOrder().Order;
    const auto passesBetween = [&](const Node& flying) {
        const auto drawables = flying.GetAllInChildren<Drawable>();
        EXPECT_FALSE(drawables.IsEmpty());
        for (const Handle<Drawable>& drawn : drawables) {
            EXPECT_GT(drawn->SortingOrder, bar) << drawn->Self().Name;
            EXPECT_LT(drawn->SortingOrder, countdown) << drawn->Self().Name;
        }
    };
    FlyGoldenCellView& flight = Template<FlyGoldenCellView>::Default().Instantiate(Root);
    for (const int order : {0, 1, 5, 40}) {
        SCOPED_TRACE(order);
        flight.SetOrder(order);
        passesBetween(flight.Self());
    }
    FloatingTextFieldView& text = Template<FloatingTextFieldView>::Default().Instantiate(Root);
    passesBetween(text.Self());

    bars->OffersParent->RemoveOfferView(icon);
    for (int frame = 0; frame < 30; ++frame) Engine::Loop::Frame();
    Localization::SetLanguage("English");
    const auto column = Kit::View<OffersContainerView>(Root, true, 1.f);
    const Handle<OfferIngameWidget> won = column->AddOfferView({}, 1);
    ASSERT_EQ(won, icon) << "the same icon, back from the pool";
    EXPECT_EQ(Canvas::Above(won->Text->Self())->PlacedOrder().Order,
              Canvas::Above(column->Self())->PlacedOrder().Order);
}

// The size a label's letters are drawn at, in units of the root canvas.
float DrawnSize(const Label& label, const Node& root) {
    const float scale = label.Self().WorldRect().Height() / label.Self().Height();
    return label.FontSize * scale / (root.WorldRect().Height() / root.Height());
}

// The icons of running offers count down in full, the clock and two units, which leaves the combo bar no room beside
// it at a length that still reads as the bar's: they stand in a row on a band of the bars' ground below, in every
// language, and the bar keeps its whole length in the middle of the window. The row keeps to the menu's column,
// however wide the window, which a 3:4 one grows to hold four, and its countdowns, cards and badges read at the look's
// sizes.
TEST_F(HudViewsTest, TheOffersAboveTheBoardReadAtTheLooksSmallestSizeInARowBelowTheWholeComboBar) {
    const std::string clock = TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " ";
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        OnEveryWindow(
            [&](Handle<Node> root, Vector2 window) {
                const auto bars = Kit::View<GameplayBarsView>(root);
                const auto grounds = Kit::View<GameplayGradientsView>(root);
                bars->Self().Stretch();
                grounds->Self().Stretch();
                const float unit = root->WorldRect().Height() / root->Height();
                const float column = std::min(window.x, Kit::MenuColumnWidth(window.x / unit) * unit);
                const bool grown = column > Theme::ColumnWidth * unit + 0.5f;
                const Rect top = grounds->Self().Find("TopEdge")->WorldRect();
                const Node& band = *bars->OffersParent->Self().Find("BandGround");
                List<Handle<OfferIngameWidget>> icons;
                for (int count = 1; count <= 4; ++count) {
                    SCOPED_TRACE(testing::Message() << count << " offers");
                    icons.Add(bars->OffersParent->AddOfferView({}, count));
                    icons.Last()->SetTimer(count == 2 ? 23 * 3600 + 59 * 60 : 2 * 86400 + 3 * 3600);
                    icons.Last()->SetDiscount(0.4f);
                    // Long enough for the icons to slide to their slots.
                    Layout::Refresh(*root);
                    for (int frame = 0; frame < 150; ++frame) Engine::Loop::Frame();
                    Layout::Refresh(*root);

                    ASSERT_TRUE(band.ActiveInHierarchy()) << "on the band below the bars";
                    const Rect ground = band.WorldRect();
                    const Rect combo = bars->ChainTransformForMask->WorldRect();
                    const List<Rect> taken{bars->Self().Find("Exit")->WorldRect(),
                                           bars->CoinsBarView->Self().WorldRect(), combo};
                    for (const Handle<OfferIngameWidget>& icon : icons) {
                        // A row too narrow for the clocks on one line goes without them, all together.
                        EXPECT_EQ(icon->Text->Text(),
                                  (icons[0]->HasClock() ? clock : "") + NumberExtensions::ToTimer(icon->Seconds()));
                        EXPECT_GE(DrawnSize(*icon->Text, *root), Theme::Small.Size - 0.01f);
                        EXPECT_GE(DrawnSize(*icon->DiscountText, *root), Theme::Small.Size - 0.01f);
                        const Vector2 touched = icon->Button->Self().WorldRect().Size / unit;
                        EXPECT_GE(std::min(touched.x, touched.y), Theme::TouchSize - 0.01f)
                            << "a finger's room to tap it";
                        for (const Handle<Node> part :
                             {Handle<Node>(icon->Button->Self()), icon->Text->Self().Parent(), icon->DiscountGo}) {
                            const Rect place = part->WorldRect();
                            EXPECT_TRUE(ground.Contains(place.Min) && ground.Contains(place.Max()))
                                << "every icon, countdown and discount stands on the ground";
                            // The badge may reach into the column's margin.
                            const float inset = (window.x - column) / 2;
                            EXPECT_GE(place.Min.x, inset - 0.5f) << "within the column";
                            EXPECT_LE(place.Max().x, window.x - inset + 0.5f);
                            for (const Rect& other : taken) EXPECT_FALSE(place.Overlaps(other)) << "clear of the bars";
                        }
                        const Rect card = icon->Button->Self().WorldRect();
                        if (count < 4 || grown) {
                            EXPECT_NEAR(card.Center().y, icons[0]->Button->Self().WorldRect().Center().y, 0.5f)
                                << "in one row";
                        }
                        for (const Handle<OfferIngameWidget>& other : icons) {
                            if (other != icon)
                                EXPECT_FALSE(card.Overlaps(other->Button->Self().WorldRect())) << "apart";
                        }
                    }
                    EXPECT_NEAR(combo.Width() / unit, 790, 1) << "the combo bar keeps its whole length";
                    EXPECT_NEAR(combo.Center().x, window.x / 2, 0.5f) << "in the middle";
                    EXPECT_LE(ground.Min.x, 0.5f) << "the band reaches the window's sides";
                    EXPECT_GE(ground.Max().x, window.x - 0.5f);
                    // It comes down from under the bars' ground, fades into the board as that does, and is of its
                    // colour, but for the shadow at its foot, which shows only where the board goes on under it.
                    EXPECT_GE(ground.Max().y, top.Max().y) << "it comes down from under the bars' ground";
                    EXPECT_GT(ground.Min.y, root->WorldRect().Height() / 2) << "well above the boosters";
                    bool fades = false;
                    for (const Handle<Image>& part : band.GetAllInChildren<Image>()) {
                        if (part->Self().Name == "BandShadow") continue;
                        EXPECT_EQ(part->Color, Theme::Ground);
                        fades = fades || (part->Gradient && part->Gradient->BottomLeft.A == 0);
                    }
                    EXPECT_TRUE(fades) << "its foot is soft, where the board comes out from under it";
                    // Its solid ground runs on a gap below the countdowns, so that the board's first row comes out
                    // from under it clear of them rather than touching their feet.
                    const float solidFoot = static_cast<float>(Screen::Size().y) - bars->OffersParent->ScreenBandFoot();
                    const float timersFoot = static_cast<float>(Screen::Size().y) - bars->OffersParent->ScreenFoot();
                    EXPECT_GE((solidFoot - timersFoot) * root->Height() / Screen::Size().y, Theme::Gap - 0.5f)
                        << "ground between the countdowns and the board";
                }
            },
            {Vector2(450, 1100), Vector2(600, 1000)});
    }
    Localization::SetLanguage("English");
}

// As icons come and go, and those left slide to their new slots in the rows below the bars, at no frame does an icon,
// its countdown or its badge lie over the combo bar.
TEST_F(HudViewsTest, OffersComingAndGoingNeverStandOverTheComboBarAtAnyFrame) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto bars = Kit::View<GameplayBarsView>(root);
        bars->Self().Stretch();
        Layout::Refresh(*root);
        OffersContainerView& offers = *bars->OffersParent;
        List<Handle<OfferIngameWidget>> shown;
        const auto frames = [&](const std::string& step) {
            SCOPED_TRACE(step);
            for (int frame = 0; frame < 40; ++frame) {
                Engine::Loop::Frame();
                Layout::Refresh(*root);
                const Rect combo = bars->ChainTransformForMask->WorldRect();
                for (const Handle<OfferIngameWidget>& icon : shown) {
                    if (!icon->Self().ActiveInHierarchy() || icon->Self().LocalScale().x <= 0) continue;
                    for (const Handle<Node> part :
                         {Handle<Node>(icon->Button->Self()), icon->Text->Self().Parent(), icon->DiscountGo}) {
                        if (part->ActiveInHierarchy()) {
                            ASSERT_FALSE(part->WorldRect().Overlaps(combo)) << window.x << " frame " << frame;
                        }
                    }
                }
            }
        };
        const auto add = [&](int priority) {
            shown.Add(offers.AddOfferView({}, priority));
            shown.Last()->SetDiscount(0.4f);
            frames("offer of priority " + std::to_string(priority) + " added");
        };
        // Each new one comes before the others, so that they all move a slot on, the fourth to the next row.
        for (int priority = 1; priority <= 4; ++priority) add(priority);
        for (const int slot : {0, 2, 1, 3}) {
            offers.RemoveOfferView(shown[slot]);
            frames("offer " + std::to_string(slot) + " removed");
        }
    });
}

}  // namespace
}  // namespace Code
