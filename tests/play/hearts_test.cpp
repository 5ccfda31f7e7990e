#include <algorithm>
#include <deque>
#include <optional>

#include "content/configs/banner_ads_config.h"
#include "content/configs/energy_config.h"
#include "content/configs/game_config.h"
#include "ecs/level_context.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "levels/level_start_data.h"
#include "meta/gallery/gallery_state.h"
#include "meta/meta_state_machine.h"
#include "play/economy_test.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/level_start_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/kit.h"
#include "ui/kit/tip_room.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/energy_restore_view.h"

namespace Code {
namespace {

class HeartsTest : public EconomyTest {
protected:
    /// Spends the hearts down to one level's price, loses a level on its last level heart and asks to restart it: the
    /// refill window opens over the lose screen.
    void LoseAndAskToRestartWithoutHearts() {
        const EnergyConfig& config = *Configs().EnergyConfig;
        auto& hearts = Get<EnergyController>();
        while (Model().Energy > config.LevelPrice) ASSERT_TRUE(hearts.TryStartLevel());
        const auto start = New<LevelStartData>();
        start->LevelId = Configs().GameConfig->Levels[1];
        Get<LevelStartController>().TryPlayLevel(start);
        Driver().Wait(4);
        Do("blunder");
        Driver().Wait(3);
        Press("NoHeartsView/GiveUp");
        Press("NoHeartsRestartView/Restart");
        Driver().Wait(1.5);
        ASSERT_TRUE(Shows("EnergyRestoreView"));
    }
};

long Count(const Drive::Json& texts, const std::string& text) {
    return std::ranges::count(texts, Drive::Json(text));
}

// The window's own texts come after everything under it: its title, its line, then each offer's amount, its note on
// what it gives and costs, and its price.
std::vector<std::string> Offers(const Drive::Json& texts) {
    const auto title = std::ranges::find(texts, Drive::Json(Localization::Translate("hearts.refill.title")));
    if (title == texts.end()) return {};
    return {title + 2, texts.end()};
}

// On the shipped tuning, the top bar and the refill window tell the same stock and the same time to the next heart, and
// the window's offers are the shipped ones: a rewarded ad for its few hearts, and the coins of every missing heart, its
// card counting them as the ad's counts its own, even where one heart is missing and the two counts are the same, and
// its note naming the full stock that it fills up to, so that its count reads as the hearts missing.
TEST_F(HeartsTest, TheTopBarAndTheRefillWindowTellTheSameHeartsAndPrices) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    ASSERT_GE(config.MaxEnergy, 3) << "a loss must cost one of a few hearts";
    ASSERT_LE(config.MaxEnergy, 30) << "a long first session runs dry";
    ASSERT_GE(config.RestoreDuration, 10) << "hearts come back over tens of minutes";
    Model().EnergyFreeClaimed = true;
    auto& hearts = Get<EnergyController>();
    for (int start = 0; start < 3; ++start) ASSERT_TRUE(hearts.TryStartLevel());
    Driver().Wait(2);

    const std::string count = Format("{0}/{1}", config.MaxEnergy - 3, config.MaxEnergy);
    const auto timer = [&] { return NumberExtensions::ToTimer(hearts.GetEnergyRestoreTimeRemaining()); };
    const Json bar = Do("screen")["texts"];
    EXPECT_EQ(Count(bar, count), 1) << bar.dump();
    EXPECT_EQ(Count(bar, timer()), 1) << bar.dump();

    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(Count(texts, count), 2) << "the window's own panel lies over the bar's";
    EXPECT_EQ(Count(texts, timer()), 2) << texts.dump();
    const std::string free = Localization::Translate("common.free");
    EXPECT_EQ(Offers(texts),
              (std::vector<std::string>{std::to_string(config.AdRestoreAmount),
                                        Localization::Translate("hearts.refill.for_ad"), free, "3",
                                        Localization::TranslateCount("hearts.refill.fill_up", config.MaxEnergy),
                                        std::to_string(3 * config.CoinSinglePrice)}));
    const std::vector<std::string> offers = Offers(texts);
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_NE(offers[4].find(std::to_string(config.MaxEnergy)), std::string::npos) << offers[4];

    // Before the first refill is claimed both offers cost nothing, and their notes tell what each gives for it; the
    // refill's tag says it comes once.
    Press("EnergyRestoreView/Close");
    Model().EnergyFreeClaimed = false;
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    EXPECT_EQ(Offers(Do("screen")["texts"]),
              (std::vector<std::string>{std::to_string(config.AdRestoreAmount),
                                        Localization::Translate("hearts.refill.for_ad"), free, "3",
                                        Localization::TranslateCount("hearts.refill.fill_up_free", config.MaxEnergy),
                                        free, Localization::Translate("hearts.refill.once")}));
}

// The sign of the heart that a start spends, for which no card is given, comes with the level at the top of the room
// between its bars, rather than over the middle of the board, and at its full size where that holds it. It never lies
// on what the bars show, as laid out on the screen: the top row's counters and buttons, the combo's bar and the offers'
// icons with their countdowns, however many and in whatever language. It lives 1.7 s, as every floating text does, off
// the arrows, making way where the board's opening glide brings them under it; where the icons leave no place clear of
// them, it still shows as long, at the counter's size where it hides the fewest of them. On a wide window it keeps to
// the column, a little smaller where it must, and stands beside it only where the column holds it nowhere.
enum class SpentSignSide { Anywhere, InTheColumn, BesideTheColumn };
/// Off the arrows its whole life; where no place is clear of them, over the fewest; or, where the board moves on under
/// the place it made way to, gone early.
enum class SpentSignStay { OffArrows, OverTheFewest, MadeWayAndWent };

struct SpentSignCase {
    const char* Name;
    Vector2Int Window;
    const char* Level;  // none: the first level, from its card
    int Offers;
    SpentSignStay Stay;
    SpentSignSide Side = SpentSignSide::Anywhere;
    const char* Language = "English";
    /// The level is lost with the icons standing and begun again, for the heart that the new start spends.
    bool Restarted = false;
    /// A banner below the boosters, as past the first levels; the first level, from its card, comes without it.
    bool Banner = true;
};

class SpentHeartSignTest : public HeartsTest, public testing::WithParamInterface<SpentSignCase> {};

TEST_P(SpentHeartSignTest, StandsClearOfTheBarsAndTheBoard) {
    const SpentSignCase& test = GetParam();
    Screen::SetWindowSize(test.Window.x, test.Window.y);
    Localization::SetLanguage(test.Language);
    // Past the first levels a banner stands below the boosters, as a player mostly plays: it leaves the board less
    // room, and brings it up closer to the icons.
    const bool banner = test.Banner && test.Level;
    if (banner) Configs().BannerAdsConfig->Conditions.Clear();
    Driver().Wait(0.5);
    if (test.Level) {
        const auto start = New<LevelStartData>();
        start->LevelId = test.Level;
        Get<LevelStartController>().TryPlayLevel(start);
    } else {
        Do("press GalleryItemView/LevelCard");
    }
    const SceneObjectContainer& scene = Get<SceneObjectContainer>();
    // Raised over the lose screen, it stands among that screen's windows until the level comes anew.
    const auto sign = [&]() -> Handle<Node> {
        for (const Handle<FloatingTextView> view : Node::World().GetAllInChildren<FloatingTextView>()) {
            const Handle<Node> spent = view->Self().Find("Spent");
            if (spent && CanvasWalk::IsOnShow(*spent) && CanvasWalk::AlphaAbove(*spent) > 0.01f) return spent;
        }
        return {};
    };
    // The offers' icons run from the level's first frame, before the sign takes its place.
    if (test.Offers > 0) {
        ASSERT_TRUE(Driver().WaitUntil([&] { return scene.TryGetObject<GameplayBarsView>() != nullptr; }, 2));
        ASSERT_FALSE(sign());
        for (int offer = 0; offer < test.Offers; ++offer) {
            // Offers that run for days, as most do: their countdowns are the widest, in German wider still.
            scene.TryGetObject<GameplayBarsView>()
                ->OffersParent->AddOfferView({}, offer + 1)
                ->SetTimer(2 * 86400 + 14 * 3600);
        }
    }
    if (test.Restarted) {
        Driver().Wait(3);
        Do("blunder");
        Driver().Wait(3);
        Press("NoHeartsView/GiveUp");
        Do("press NoHeartsRestartView/Restart");
    }
    const auto bars = scene.TryGetObject<GameplayBarsView>();
    // What the bars show, each as the screen lays it out now.
    const auto shownItems = [&] {
        std::vector<std::pair<std::string, Rect>> items;
        const auto add = [&](const std::string& what, const Node& node) {
            if (CanvasWalk::IsOnShow(node)) items.emplace_back(what, ScreenSpace::RectOf(node));
        };
        for (const Node* item : bars->Self().Find("TopRow")->Children())
            add("a counter or button of the top row", *item);
        // The combo's row is as wide as the column; what it draws is its bar.
        for (const Node* item : bars->Self().Find("ComboRow")->Children()) add("the combo bar", *item);
        for (const Node* icon : bars->OffersParent->Self().Children()) {
            const Handle<OfferIngameWidget> widget = icon->Get<OfferIngameWidget>();
            if (!widget) continue;
            add("an offer's icon", widget->Button->Self());
            add("an offer's countdown", *widget->Text->Self().Parent());
        }
        return items;
    };
    int frames = 0;
    int overArrows = 0;
    // The most of the arrows it hides at once, and one arrow's share of the screen.
    float mostHidden = 0;
    float arrowShare = 0;
    int shrunk = 0;
    int moves = 0;
    int takesTouches = 0;
    std::optional<Vector2> stoodAt;
    for (int frame = 0; frame < 150; ++frame) {
        if (const Handle<Node> spent = sign()) {
            ++frames;
            const Rect rect = ScreenSpace::RectOf(*spent);
            if (frames == 1 && !test.Level) {
                EXPECT_NEAR(rect.Center().x, Screen::Size().x / 2, Screen::Size().x * 0.02f);
                // At its full size, where the wide window leaves the room between the bars to spare.
                if (test.Window.x > 700) EXPECT_FLOAT_EQ(spent->Parent()->LocalScale().y, 1.5f) << "at its full size";
            }
            if (frames == 1 && test.Side != SpentSignSide::Anywhere) {
                // The column as the screen lays it out, in the room that the sign stands in.
                const float room = spent->Parent()->Parent()->Width();
                const float column = std::min(room, Theme::ColumnWidth) * Screen::Size().x / room;
                const float from = (Screen::Size().x - column) / 2;
                const float to = (Screen::Size().x + column) / 2;
                // Beside the column it reaches out into the room there, which it may share with the column's rim.
                const bool inColumn = from <= rect.Min.x && rect.Max().x <= to;
                EXPECT_EQ(inColumn, test.Side == SpentSignSide::InTheColumn)
                    << "from " << rect.Min.x << " to " << rect.Max().x << ", the column from " << from << " to " << to;
                if (test.Side == SpentSignSide::BesideTheColumn) {
                    EXPECT_TRUE(rect.Center().x < from || to < rect.Center().x)
                        << "its middle at " << rect.Center().x << " lies in the column";
                }
                // Two icons leave the column room for it only a little smaller.
                if (test.Offers == 2 && test.Window.x > 700)
                    EXPECT_LT(spent->Parent()->LocalScale().y, 1.5f) << "at its full size beside two icons";
            }
            for (const auto& [what, item] : shownItems()) {
                EXPECT_FALSE(rect.Overlaps(item)) << "frame " << frame << ": over " << what;
            }
            // Whole on the screen, half the window's margin and more from its sides, and no smaller than the bar's
            // own counter, which reads.
            const float edge = Theme::Margin / 2 * Screen::Size().x / spent->Parent()->Parent()->Width();
            EXPECT_TRUE(rect.Min.x >= edge - 0.5f && rect.Max().x <= Screen::Size().x - edge + 0.5f &&
                        rect.Min.y >= 0 && rect.Max().y <= Screen::Size().y)
                << "frame " << frame << ": from " << rect.Min.x << " to " << rect.Max().x << ", nearer the sides than "
                << edge;
            if (frames == 1) EXPECT_GE(spent->Parent()->LocalScale().y, 1.0f - 1e-3f) << "too small to read";
            // Making way for arrows, it shrinks and grows back for a moment.
            shrunk += spent->Parent()->LocalScale().y < 1.0f - 1e-3f;
            // Arrows that go on under the bars' ground above the board are hidden there: over the bars it lies on none.
            const Json cells = CanvasWalk::IsOnShow(bars->Self()) ? Do("board")["cells"] : Json::array();
            const float ceiling =
                TipRoom::Current() ? TipRoom::Current()->Ceiling * Screen::Size().y : Screen::Size().y;
            const long under = std::ranges::count_if(cells, [&](const Json& arrow) {
                const Vector2 at = Screen::FromWindow({arrow["px"].get<float>(), arrow["py"].get<float>()});
                return at.y < ceiling && rect.Contains(at);
            });
            overArrows += under > 0;
            // Over arrows or not, a touch on it goes to what lies under it: it never stands in the way of play.
            const Handle<Node> touched = EventSystem::Raycast(rect.Center());
            takesTouches += touched && touched->IsInside(*spent->Parent());
            if (const std::optional<TipArea> area = TipRoom::Current()) {
                mostHidden = std::max(mostHidden, TipRoom::Hidden(TipRoom::OnScreen(*spent)));
                for (const Rect& arrow : area->Arrows) arrowShare = std::max(arrowShare, arrow.Size.x * arrow.Size.y);
            }
            // It makes way at most once: a move sets it down elsewhere at once, halfway through its shrinking, a
            // jump far longer than a frame of its rise.
            const Vector2 at = spent->Parent()->AnchoredPosition();
            if (stoodAt && Length(at - *stoodAt) > 10) ++moves;
            stoodAt = at;
        }
        Driver().Wait(1.0 / 60);
    }
    Localization::SetLanguage("English");
    EXPECT_EQ(Get<BannerAdsController>().GetBannerPixelHeight() > 0, banner) << "the banner below the boosters";
    ASSERT_GT(frames, 0) << "it never showed";
    EXPECT_LE(shrunk, 15) << "frames too small to read, more than the fifth of a second it takes to make way";
    EXPECT_LE(moves, 1) << "it hopped about rather than make way once";
    EXPECT_EQ(takesTouches, 0) << "frames it took a touch meant for the board";
    switch (test.Stay) {
        case SpentSignStay::OffArrows:
            EXPECT_EQ(overArrows, 0) << "frames over the arrows";
            EXPECT_NEAR(frames / 60.0, 1.7, 0.1) << "it found no place, or did not live as every floating text does";
            break;
        case SpentSignStay::OverTheFewest:
            EXPECT_NEAR(frames / 60.0, 1.7, 0.1) << "with no place clear of the arrows, it still shows as long as any";
            EXPECT_LE(mostHidden, 2 * arrowShare + 1e-5f) << "more than two arrows hidden at once, where it should "
                                                             "hide the fewest";
            break;
        case SpentSignStay::MadeWayAndWent:
            // Whether the board comes under it once it has made way, and it leaves, or not, and it stands on: it
            // leaves what comes under it as quickly as a window closes, the frame that brings them and 0.15 s more.
            EXPECT_LE(overArrows, 10) << "frames over the arrows, more than it takes to make way or leave";
            EXPECT_GT(frames / 60.0, 1.0) << "it went before it was read";
            EXPECT_LE(frames / 60.0, 1.8) << "it outlived every floating text";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeartsTest, SpentHeartSignTest,
    testing::Values(
        SpentSignCase{"first", {450, 974}, nullptr, 0, SpentSignStay::OffArrows},
        SpentSignCase{"first_wide", {750, 1000}, nullptr, 0, SpentSignStay::OffArrows},
        // A tall board whose arrows reach the bars: it stands over them, beside the combo bar and the icon.
        SpentSignCase{"tall_under_an_offer", {450, 974}, "level_teddy_bear", 1, SpentSignStay::OffArrows},
        SpentSignCase{"tall_under_an_offer_wide",
                      {750, 1000},
                      "level_teddy_bear",
                      1,
                      SpentSignStay::OffArrows,
                      SpentSignSide::InTheColumn},
        // Two icons that take the room over the bars beside them: smaller, and on a wide window still in the column.
        SpentSignCase{"tall_under_two_offers", {450, 974}, "level_teddy_bear", 2, SpentSignStay::OffArrows},
        SpentSignCase{"tall_under_two_offers_wide",
                      {750, 1000},
                      "level_teddy_bear",
                      2,
                      SpentSignStay::OffArrows,
                      SpentSignSide::InTheColumn},
        SpentSignCase{"snail_under_two_offers_wide",
                      {750, 1000},
                      "level_snail",
                      2,
                      SpentSignStay::OffArrows,
                      SpentSignSide::InTheColumn},
        // A row of icons that leaves the column no place for it at any size, on a board that the banner's room does not
        // shrink to leave a hole: beside the column.
        SpentSignCase{"tall_under_four_offers_wide",
                      {750, 1000},
                      "level_teddy_bear",
                      4,
                      SpentSignStay::OffArrows,
                      SpentSignSide::BesideTheColumn,
                      "English",
                      false,
                      false},
        // Under the banner, the board leaves a hole in the column that holds it.
        SpentSignCase{"tall_under_four_offers_wide_with_the_banner",
                      {750, 1000},
                      "level_teddy_bear",
                      4,
                      SpentSignStay::OffArrows,
                      SpentSignSide::InTheColumn},
        // A board whose glide brings its arrows over the first spot clear of them as it opens.
        SpentSignCase{"gliding", {450, 974}, "level_bell_pepper", 0, SpentSignStay::OffArrows},
        SpentSignCase{"gliding_wide", {750, 1000}, "level_bell_pepper", 0, SpentSignStay::OffArrows},
        // A full row of five icons over a board that glides up to fill the rest of the room: no place is clear.
        SpentSignCase{"under_a_full_row", {450, 974}, "level_snail", 5, SpentSignStay::OverTheFewest}),
    [](const auto& info) { return std::string(info.param.Name); });

// However many icons run, and in either language, whose countdowns may set them in more rows. On a phone a full row
// of four or five, as three full rows, leaves the board the whole room below them once it has come to rest, with no
// hole to hold the sign: it stands where it hides the fewest of the arrows. Two in German leave it room only beside
// them, within the window's margin. On a wide window nine in German leave it a place off the board as the opening
// foresees it, but the board may settle otherwise and come under it: it makes way, and goes if they come again.
std::vector<SpentSignCase> IconCounts() {
    std::vector<SpentSignCase> cases;
    // The cases' names, which stay where they are as more come.
    static std::deque<std::string> names;
    for (const char* language : {"English", "German"}) {
        for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            for (const int offers : {1, 2, 4, 7, 9}) {
                names.push_back(Format("{0}_{1}x{2}_{3}_icons", language, window.x, window.y, offers));
                const bool german = language == std::string("German");
                const SpentSignStay stay =
                    window.x > 700 ? (german && offers == 9 ? SpentSignStay::MadeWayAndWent : SpentSignStay::OffArrows)
                    : offers < 4 || (offers > 5 && offers < 9) ? SpentSignStay::OffArrows
                                                               : SpentSignStay::OverTheFewest;
                cases.push_back(
                    {names.back().c_str(), window, "level_snail", offers, stay, SpentSignSide::Anywhere, language});
            }
        }
    }
    // Begun again after a loss or a give-up, the level comes anew under icons that stand there already.
    for (const char* language : {"English", "German"}) {
        for (const Vector2Int window : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
            for (const int offers : {2, 7}) {
                names.push_back(Format("{0}_{1}x{2}_{3}_icons_begun_again", language, window.x, window.y, offers));
                cases.push_back({names.back().c_str(), window, "level_snail", offers, SpentSignStay::OffArrows,
                                 SpentSignSide::Anywhere, language, true});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ByIcons, SpentHeartSignTest, testing::ValuesIn(IconCounts()),
                         [](const auto& info) { return std::string(info.param.Name); });

// A tip keeps off the offers' icons as they will stand: one that has just come, at none of its size yet, and one still
// sliding to its new place in the row, at their full size in their places; one shrinking away as it stands, for it only
// grows smaller.
TEST_F(HeartsTest, TipsKeepOffTheOffersIconsAsTheyWillStand) {
    const auto start = New<LevelStartData>();
    start->LevelId = "level_teddy_bear";
    Get<LevelStartController>().TryPlayLevel(start);
    const SceneObjectContainer& scene = Get<SceneObjectContainer>();
    ASSERT_TRUE(Driver().WaitUntil(
        [&] { return scene.TryGetObject<GameplayBarsView>() != nullptr && TipRoom::Current().has_value(); }, 4));
    OffersContainerView& offers = *scene.TryGetObject<GameplayBarsView>()->OffersParent;
    const Handle<OfferIngameWidget> first = offers.AddOfferView({}, 1);
    Driver().Wait(1);
    // What is kept off of each icon: theirs are the last of the bars' items, in the order the icons came.
    const auto icons = [&](int count) {
        const List<Rect> items = TipRoom::Current()->BarItems;
        return std::vector<Rect>(items.end() - count, items.end());
    };
    const auto expectSame = [](const Rect& kept, const Rect& stands, const char* what) {
        EXPECT_NEAR(kept.Min.x, stands.Min.x, 1e-3f) << what;
        EXPECT_NEAR(kept.Min.y, stands.Min.y, 1e-3f) << what;
        EXPECT_NEAR(kept.Size.x, stands.Size.x, 1e-3f) << what;
        EXPECT_NEAR(kept.Size.y, stands.Size.y, 1e-3f) << what;
    };
    const Rect alone = icons(1)[0];

    // A second icon comes before the first in the row, which slides over to make room for it.
    const Handle<OfferIngameWidget> second = offers.AddOfferView({}, 2);
    ASSERT_EQ(second->Self().LocalScale().x, 0);
    ASSERT_NE(first->Self().AnchoredPosition(), first->TargetPosition) << "the first icon has no way to go";
    const std::vector<Rect> coming = icons(2);
    Driver().Wait(1);
    const std::vector<Rect> both = icons(2);
    expectSame(coming[0], both[0], "the icon sliding over");
    expectSame(coming[1], both[1], "the icon growing in");

    // The second goes again: it shrinks away where it stands, while the first slides back.
    offers.RemoveOfferView(second);
    Driver().Wait(0.1);
    ASSERT_TRUE(second->Leaving());
    const std::vector<Rect> going = icons(2);
    expectSame(going[0], alone, "the icon sliding back");
    const float shown = second->Self().LocalScale().x;
    ASSERT_GT(shown, 0.1f);
    ASSERT_LT(shown, 0.9f);
    EXPECT_NEAR(going[1].Size.x, both[1].Size.x * shown, 2e-3f) << "the icon shrinking away is kept off as it stands";
    EXPECT_LE(going[1].Size.y, both[1].Size.y * shown + 2e-3f) << "the icon shrinking away is kept off as it stands";
}

// A level left as soon as it has taken its heart takes the sign away with it: not a frame of it shows over the gallery
// that comes back, where it faded over the cards.
TEST_F(HeartsTest, TheSpentSignOfALevelLeftAtOnceGoesWithTheLevel) {
    Driver().Wait(0.5);
    Do("press GalleryItemView/LevelCard");
    Do("wait 0.3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const Node& signs = Get<SceneObjectContainer>().TryGetObject<FloatingTextWindow>()->Self();
    const auto signShows = [&] {
        return signs.GetAllInChildren<FloatingTextView>().Any([](const Handle<FloatingTextView>& view) {
            const Handle<Node> spent = view->Self().Find("Spent");
            return spent && CanvasWalk::IsOnShow(*spent) && CanvasWalk::AlphaAbove(*spent) > 0.01f;
        });
    };
    ASSERT_TRUE(signShows()) << "the level took its heart";
    Do("back");
    int inGallery = 0;
    for (int frame = 0; frame < 60; ++frame) {
        if (Do("screen")["state"] == "MetaGameState") {
            ++inGallery;
            EXPECT_FALSE(signShows()) << "frame " << frame << " over the gallery";
        }
        Driver().Wait(1.0 / 60);
    }
    EXPECT_GT(inGallery, 30) << "the level was left";
}

// A change of language writes the pill's countdown again in its units at once, but a heart that has fallen due since
// the clock's last second comes with its next, as every heart does, and not with the change.
TEST_F(HeartsTest, AChangeOfLanguageRewritesTheCountdownButBringsNoHeartBeforeTheSecond) {
    auto& hearts = Get<EnergyController>();
    for (int start = 0; start < 2; ++start) ASSERT_TRUE(hearts.TryStartLevel());
    const int left = Model().Energy;
    int seconds = 0;
    const Lifetime counting;
    Get<TimeProvider>().OnEverySecond.Connect(counting, [&seconds] { ++seconds; });
    // Just after a second, the next is most of a second away when the device wakes at the heart's moment.
    ASSERT_TRUE(Driver().WaitUntil([&seconds] { return seconds > 0; }, 2));
    Do(Format("skip {0}", Configs().EnergyConfig->RestoreDuration * 60));
    const int woken = seconds;

    Localization::SetLanguage("German");
    const auto written = [](const Json& texts, int seconds) {
        return Count(texts, NumberExtensions::ToTimer(seconds));
    };
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(seconds, woken);
    EXPECT_EQ(Model().Energy, left) << "the heart waits for the clock";
    EXPECT_EQ(written(texts, 0), 1) << "the pill tells in German that it is due: " << texts.dump();

    ASSERT_TRUE(Driver().WaitUntil([&] { return seconds > woken; }, 2));
    EXPECT_EQ(Model().Energy, left + 1) << "and comes with it";
    const Json after = Do("screen")["texts"];
    EXPECT_EQ(written(after, 0), 0) << "the pill waits for the next";
    EXPECT_EQ(written(after, hearts.GetEnergyRestoreTimeRemaining()), 1) << after.dump();
    Localization::SetLanguage("English");
}

// The refill window's pill lies over the bar's as long as the window is open: a heart that falls due meanwhile, which
// lengthens both the count and the time to the next one, changes both pills alike.
TEST_F(HeartsTest, TheRefillWindowsPillKeepsCoveringTheBarsAsAHeartFallsDue) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    auto& hearts = Get<EnergyController>();
    for (int start = 0; start < config.MaxEnergy - 9; ++start) ASSERT_TRUE(hearts.TryStartLevel());
    // The next heart a few seconds off, its time written short, and the count a single figure until it comes.
    Model().EnergyTimestamp = Get<TimeProvider>().GetTimeStamp() - config.RestoreDuration * 60 + 5;
    Driver().Wait(1.5);
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    const auto top = Get<SceneObjectContainer>().TryGetObject<TopPanelView>();
    const auto refill = Node::World().GetInChildren<EnergyRestoreView>();
    ASSERT_TRUE(top && refill);
    const Node& bar = top->EnergyPanelView->Self();
    const Node& own = refill->EnergyPanelView->Self();
    for (const int energy : {9, 10}) {
        SCOPED_TRACE(Format("{0} hearts", energy));
        if (energy == 10) Driver().Wait(6);
        ASSERT_EQ(Model().Energy, energy);
        ASSERT_TRUE(Shows("EnergyRestoreView"));
        EXPECT_EQ(own.Size(), bar.Size());
        EXPECT_LT(glm::length(ScreenSpace::CenterOf(own) - ScreenSpace::CenterOf(bar)), 1);
    }
}

// A screen that shows no hearts in its bar, as an event's window, gets the refill window's own pill beside the coins in
// the room that the bar's buttons leave, where it writes the time whole as the menu's pill does, in German too; and it
// keeps to that room when the window comes back from the pool after lying over the menu's pill, which had the bar's
// room to grow in.
TEST_F(HeartsTest, TheRefillWindowsPillBesideTheCoinsKeepsItsOwnWidthAfterLyingOverTheBars) {
    auto& hearts = Get<EnergyController>();
    ASSERT_TRUE(hearts.TryStartLevel());
    Driver().Wait(1.5);
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    const auto refill = Node::World().GetInChildren<EnergyRestoreView>();
    ASSERT_TRUE(refill);
    ASSERT_GT(refill->EnergyPanelView->Self().Size().x, EnergyPanelView::Width) << "over the menu, on one line";
    Press("EnergyRestoreView/Close");
    Driver().Wait(1);

    const auto top = Get<SceneObjectContainer>().TryGetObject<TopPanelView>();
    ASSERT_TRUE(top);
    // As an event's window lays the bar out: the back button shown, the settings in the hearts' place, the hearts gone.
    top->SetTopButtons(true);
    Driver().Wait(0.5);
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        hearts.OpenRestorePopup(EnergyEnterType::LevelEnter);
        Driver().Wait(1);
        ASSERT_TRUE(Shows("EnergyRestoreView"));
        ASSERT_EQ(Node::World().GetInChildren<EnergyRestoreView>(), refill) << "the same window, from the pool";
        const Rect pill = ScreenSpace::RectOf(refill->EnergyPanelView->Self());
        EXPECT_LT(ScreenSpace::RectOf(top->SettingsButton->Self()).Max().x, pill.Min.x);
        EXPECT_LT(pill.Max().x, ScreenSpace::RectOf(refill->CoinsBarView->Self()).Min.x);
        // The pill counts on the clock's seconds, which may be a second behind the hearts' own time.
        const int left = hearts.GetEnergyRestoreTimeRemaining();
        const Json texts = Do("screen")["texts"];
        const std::string whole = NumberExtensions::ToTimer(left);
        EXPECT_EQ(Count(texts, whole) + Count(texts, NumberExtensions::ToTimer(left + 1)), 1)
            << whole << ": " << texts.dump();
        Press("EnergyRestoreView/Close");
    }
    Localization::SetLanguage("English");
}

// The tickets that the menu's bar shows beside its hearts read over the refill window's dim as its hearts and coins
// do: the window lays its own over them, with the same count and leading to the bank, and over a bar without hearts,
// where its hearts take the tickets' room, it shows none.
TEST_F(HeartsTest, TheRefillWindowLaysItsOwnTicketsOverTheBarsBesideItsHearts) {
    Model().Tickets = 16;
    Get<TicketsController>().AddTickets(1, "test");
    auto& hearts = Get<EnergyController>();
    ASSERT_TRUE(hearts.TryStartLevel());
    Driver().Wait(1.5);
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    const auto top = Get<SceneObjectContainer>().TryGetObject<TopPanelView>();
    const auto refill = Node::World().GetInChildren<EnergyRestoreView>();
    ASSERT_TRUE(top && refill);
    const Node& own = refill->TicketsView->Self();
    const Node& bar = top->TicketsView->Self();
    ASSERT_TRUE(CanvasWalk::IsOnShow(bar));
    EXPECT_TRUE(CanvasWalk::IsOnShow(own));
    EXPECT_EQ(own.Size(), bar.Size());
    EXPECT_LT(glm::length(ScreenSpace::CenterOf(own) - ScreenSpace::CenterOf(bar)), 1);
    EXPECT_EQ(Count(Do("screen")["texts"], "17"), 2) << "the window's tickets count as the bar's";
    Press("TicketsBarView/Tickets");
    EXPECT_TRUE(Shows("BankView")) << "they lead to the bank as the coins do";
    Press("BankView/Close");
    Press("EnergyRestoreView/Close");

    top->SetTopButtons(true);
    Driver().Wait(0.5);
    hearts.OpenRestorePopup(EnergyEnterType::LevelEnter);
    Driver().Wait(1);
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    EXPECT_FALSE(CanvasWalk::IsOnShow(own)) << "beside the hearts that stand in the tickets' room";
}

// A player who has never held a ticket sees none in the bar, nor in the refill window over it; the first that come
// while the window is open, as bought in the bank that its coins lead to, show in both, and not under its dim alone.
TEST_F(HeartsTest, TheFirstTicketsThatComeUnderTheOpenRefillWindowShowInItsBarToo) {
    Model().Tickets = 0;
    Model().WasTickets = false;
    ASSERT_TRUE(Get<EnergyController>().TryStartLevel());
    Driver().Wait(1.5);
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    const auto top = Get<SceneObjectContainer>().TryGetObject<TopPanelView>();
    const auto refill = Node::World().GetInChildren<EnergyRestoreView>();
    ASSERT_TRUE(top && refill);
    const Node& own = refill->TicketsView->Self();
    const Node& bar = top->TicketsView->Self();
    EXPECT_FALSE(CanvasWalk::IsOnShow(bar));
    EXPECT_FALSE(CanvasWalk::IsOnShow(own));

    Get<TicketsController>().AddTickets(17, "test");
    Driver().Wait(1);
    ASSERT_TRUE(CanvasWalk::IsOnShow(bar));
    EXPECT_TRUE(CanvasWalk::IsOnShow(own)) << "the bar's tickets show under the dim alone";
    EXPECT_LT(glm::length(ScreenSpace::CenterOf(own) - ScreenSpace::CenterOf(bar)), 1);
    EXPECT_EQ(Count(Do("screen")["texts"], "17"), 2) << "the window's tickets count as the bar's";
}

// A refill shows itself as other rewards do: the hearts fly from the offer into the pill, which counts up as they land
// and ends on the record.
TEST_F(HeartsTest, RefilledHeartsFlyIntoThePillWhichCountsUpAsTheyLand) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    Model().EnergyFreeClaimed = false;
    auto& hearts = Get<EnergyController>();
    for (int start = 0; start < 3; ++start) ASSERT_TRUE(hearts.TryStartLevel());
    Driver().Wait(2);
    Press("EnergyPanelView/Hearts");
    ASSERT_TRUE(Shows("EnergyRestoreView"));

    Do("press EnergyRestoreItemView/Price");
    EXPECT_EQ(Model().Energy, config.MaxEnergy) << "the record has them at once";
    const std::string full = StripMarkup(EnergyPanelView::FullText(config.MaxEnergy));
    std::vector<int> shown;
    for (int frame = 0; frame < 90; ++frame) {
        const Json texts = Do("screen")["texts"];
        if (Count(texts, full) > 0) break;
        for (int stock = 0; stock < config.MaxEnergy; ++stock) {
            if (Count(texts, Format("{0}/{1}", stock, config.MaxEnergy)) > 0) shown.push_back(stock);
        }
        Driver().Wait(0.05);
    }
    ASSERT_FALSE(shown.empty()) << "the pill waits for the hearts";
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << "and counts up";
    EXPECT_EQ(shown.front(), config.MaxEnergy - 3);
    EXPECT_GT(shown.back(), shown.front()) << "as each lands";
    EXPECT_EQ(Count(Do("screen")["texts"], full), 1) << "ending full";
}

// Out of hearts, the Play button's tag says so until the refilled hearts land in the pill over the gallery: never does
// it offer a start for a heart while the pill still counts none.
TEST_F(HeartsTest, ThePlayButtonsTagTurnsAsTheRefilledHeartsLand) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    Configs().GameConfig->GalleryPlayButtonLevelsCompleted = 0;
    Model().EnergyFreeClaimed = false;
    auto& hearts = Get<EnergyController>();
    while (hearts.IsEnoughEnergy()) ASSERT_TRUE(hearts.TryStartLevel());
    Get<MetaStateMachine>().Enter<GalleryState>();
    Driver().Wait(2);
    const std::string empty = Format("{0}/{1}", 0, config.MaxEnergy), tag = Format("-{0}", config.LevelPrice);
    const Json before = Do("screen")["texts"];
    ASSERT_EQ(Count(before, empty), 1);
    ASSERT_EQ(Count(before, tag), 0) << "the tag tells that hearts are short";
    Press("EnergyPanelView/Hearts");
    Do("press EnergyRestoreItemView/Price");
    int emptyFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Json texts = Do("screen")["texts"];
        if (Count(texts, empty) == 1) {
            ++emptyFrames;
            EXPECT_EQ(Count(texts, tag), 0) << "the tag offers a start while the pill counts no heart, frame " << frame;
        }
        Driver().Wait(1 / 30.0);
    }
    EXPECT_GT(emptyFrames, 0) << "the hearts fly a while before the pill counts them";
    EXPECT_EQ(Count(Do("screen")["texts"], tag), 1) << "once they have landed";
}

// A pill that a window has given back, as the pooled lose screen gives back its own, leads to the hearts no more, while
// one still shown does.
TEST_F(HeartsTest, APillGivenBackNoLongerOpensTheHearts) {
    auto& hearts = Get<EnergyController>();
    ASSERT_TRUE(hearts.TryStartLevel());
    const Handle<Node> root = Kit::RootCanvas(Node::Create("Root"), 0).Root;
    const Handle<EnergyPanelView> pill = Kit::View<EnergyPanelView>(root);
    hearts.SetView(EnergyViewPosition::Lose, pill);
    hearts.SetView(EnergyViewPosition::Lose, nullptr);
    pill->OnClick.Raise();
    Driver().Wait(1);
    EXPECT_FALSE(Shows("EnergyRestoreView"));

    hearts.SetView(EnergyViewPosition::Lose, pill);
    pill->OnClick.Raise();
    Driver().Wait(1);
    EXPECT_TRUE(Shows("EnergyRestoreView"));
    hearts.SetView(EnergyViewPosition::Lose, nullptr);
    root->Destroy();
}

// A lost level shows the stock that a start took a heart from, and offers back as many hearts as the level had.
TEST_F(HeartsTest, TheLoseScreenTellsTheStockAndGivesBackTheLevelsOwnHearts) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    const auto start = New<LevelStartData>();
    start->LevelId = Configs().GameConfig->Levels[1];
    Get<LevelStartController>().TryPlayLevel(start);
    Driver().Wait(4);
    const int levelHearts = Get<LevelContext>().HeartsRemaining();
    Do("blunder");
    Driver().Wait(3);
    ASSERT_EQ(Substate(), "NoHeartsState");

    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(Count(texts, Format("{0}/{1}", config.MaxEnergy - 1, config.MaxEnergy)), 1) << texts.dump();
    EXPECT_GE(Count(texts, Format("+{0}", levelHearts)), 2) << "both ways back give the level's hearts";
}

// Out of hearts at a lost level, the refill window that a restart opens closes as every popup does, over the lose
// screen it opened on: only once it has gone does the refusal take the player to the menu, where the menu had cut in
// under the closing window at once.
TEST_F(HeartsTest, TheRefillWindowOfARestartClosesOverTheLoseScreenBeforeTheMenuComes) {
    ASSERT_NO_FATAL_FAILURE(LoseAndAskToRestartWithoutHearts());

    Do("press EnergyRestoreView/Close");
    int closing = 0;
    std::string state;
    for (int frame = 0; frame < 120; ++frame) {
        const Json screen = Do("screen");
        state = screen["state"];
        const Json& windows = screen["windows"];
        if (std::ranges::find(windows, Json("EnergyRestoreView")) == windows.end()) break;
        ++closing;
        EXPECT_EQ(state, "MainGameState") << "the window still closing, frame " << frame;
        Driver().Wait(1 / 60.0);
    }
    EXPECT_GT(closing, 0) << "the window closes over a moment";
    EXPECT_TRUE(Driver().WaitUntil([this] { return Do("screen")["state"] == "MetaGameState"; }, 3))
        << "and the refusal leads to the menu";
}

// The close refuses the restart it found waiting, though the hearts fill up while the window hides: the player said
// no, and the level is not begun again on hearts that came a moment later.
TEST_F(HeartsTest, HeartsThatFallDueAsTheRefillWindowHidesDoNotTurnItsCloseIntoARestart) {
    const EnergyConfig& config = *Configs().EnergyConfig;
    ASSERT_NO_FATAL_FAILURE(LoseAndAskToRestartWithoutHearts());

    // Every heart due at the clock's next second, which comes while the window hides.
    int seconds = 0;
    const Lifetime counting;
    Get<TimeProvider>().OnEverySecond.Connect(counting, [&seconds] { ++seconds; });
    ASSERT_TRUE(Driver().WaitUntil([&seconds] { return seconds > 0; }, 2));
    Driver().Wait(0.9);
    Do(Format("skip {0}", config.MaxEnergy * config.RestoreDuration * 60));
    const int before = seconds;
    Do("press EnergyRestoreView/Close");
    ASSERT_TRUE(Driver().WaitUntil([this] { return !Shows("EnergyRestoreView"); }, 1));
    ASSERT_GT(seconds, before) << "the hearts came before the window had gone";

    EXPECT_TRUE(Driver().WaitUntil([this] { return Do("screen")["state"] == "MetaGameState"; }, 3))
        << "the refusal leads to the menu";
    Driver().Wait(2);
    EXPECT_EQ(Do("screen")["state"], "MetaGameState") << "and no level begins again";
    EXPECT_EQ(Model().Energy, config.MaxEnergy) << "nor takes a heart";
}

// At a new player's pace of a picture every two minutes, the shipped hearts carry the first quarter of an hour, the
// free refill carries on, and hearts first make the player wait well into the first hour.
TEST_F(HeartsTest, ANewPlayersFirstHourMeetsTheHeartsOnceBeforeItsEnd) {
    auto& hearts = Get<EnergyController>();
    ASSERT_FALSE(Model().EnergyFreeClaimed);
    std::vector<int> stops;
    for (int minute = 0; minute < 60; minute += 2) {
        if (!hearts.TryStartLevel()) {
            stops.push_back(minute);
            Driver().Wait(2);
            ASSERT_TRUE(Shows("EnergyRestoreView")) << "at minute " << minute;
            Do(stops.size() == 1 ? "press EnergyRestoreItemView/Price" : "press EnergyRestoreView/Close");
            Driver().Wait(1);
            if (stops.size() == 1) ASSERT_TRUE(hearts.TryStartLevel()) << "the free refill lets play go on";
        }
        Do("skip 120");
    }
    ASSERT_FALSE(stops.empty()) << "hearts do stop a player who plays on and on";
    EXPECT_GE(stops[0], 15) << "the first stop, which the free refill clears";
    if (stops.size() > 1) EXPECT_GE(stops[1], 40) << "the first wait";
}

}  // namespace
}  // namespace Code
