#include "content/assets/asset_provider.h"
#include "content/configs/achievements_config.h"
#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/gallery_rows_config.h"
#include "content/configs/game_config.h"
#include "content/configs/tap_chain_data.h"
#include "content/configs/tile_rush_config.h"
#include "ecs/level_context.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "events/pass/pass_event.h"
#include "events/pass/pass_event_progress.h"
#include "events/tiles_rush/tiles_rush_controller.h"
#include "events/tournament/tournament_event.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "meta/popup_state_machine.h"
#include "meta/rewards/achievement_plate_view.h"
#include "play/event_play_test.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "states/level/win/level_end_reward_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/kit/cards.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/kit/theme.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/widgets/fly_animation_view.h"
#include "ui/windows/containers.h"
#include "views/events/tiles_rush/tile_rush_card_view.h"
#include "views/events/tiles_rush/tile_rush_congrat_view.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"
#include "views/events/tiles_rush/tiles_rush_main_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

using namespace Code;

namespace {

class TilesRushPlayTest : public EventPlayTest {
protected:
    static TilesRushController& TilesRush() { return *Container::Current()->Resolve<TilesRushController>(); }

    /// The popup comes at the next entry of the gallery.
    void ReturnToGallery() {
        Press("TabMainButton/Stories");
        Do("wait 1");
        Press("TabMainButton/Gallery");
    }
};

TEST_F(TilesRushPlayTest, GoldenTilesOfWonLevelsFillTheRoadUntilItIsClaimed) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    ASSERT_TRUE(TilesRush().CardView()) << "the window is open at noon";
    const int coins = Model().Coins;
    Do("advance 1");
    // The gallery shows one popup a visit, and the road's comes after the windows of the collections that the record
    // opened all at once.
    for (int visit = 0; visit < 10 && Model().TileRushClaimedTiles > 0; ++visit) {
        ReturnToGallery();
        DismissPopups();
    }
    EXPECT_GT(Model().TileRushIndex + Model().TileRushProgress, 0) << "the level's tiles were credited";
    EXPECT_EQ(Model().TileRushClaimedTiles, 0);

    // Rewards of 10, 5 and 8 tiles, 7 tiles towards the first and 20 counted.
    TileRushConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig;
    config.Rewards = {{.Tiles = 10, .Rewards = {New<Coins>(10)}},
                      {.Tiles = 5, .Rewards = {New<Coins>(20)}},
                      {.Tiles = 8, .GiftSize = GiftSize::Medium, .Rewards = {New<Coins>(30), New<Ticket>(1)}}};
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 7;
    Model().TileRushClaimedTiles = 20;
    const int before = Model().Coins;
    TilesRush().UpdateCardView();
    ReturnToGallery();
    Press("ClaimRewardView/TapToContinue", 30);
    Press("ClaimRewardView/Claim", 30);
    Press("TileRushCongratView/Ok", 30);
    DismissPopups();

    EXPECT_EQ(Model().TileRushIndex, 3);
    EXPECT_EQ(Model().TileRushProgress, 0);
    EXPECT_EQ(Model().TileRushClaimedTiles, 4) << "what is left over stays counted, and is never credited";
    EXPECT_EQ(Model().Coins, before + 60);
    EXPECT_GT(Model().Coins, coins);
    EXPECT_FALSE(TilesRush().CardView()) << "a claimed road leaves the gallery until the window ends";
    EXPECT_FALSE(TilesRush().IsTileRewardStateReady());

    // The window's end starts the road again.
    Do("skip " + std::to_string(3 * SecondsPerDay));
    Do("wait 2");
    EXPECT_EQ(Model().TileRushIndex, 0);
    EXPECT_EQ(Model().TileRushClaimedTiles, 0);
}

// The golden tiles row on a win stands for the tiles that the board paid, on a level of any kind: those that its
// combo's steps turned golden among them, which may lie out of view on a large board. It counts them up, pours them
// into the level's coins and then says they were added there; a board that paid none has no such row, rather than one
// that reads 0 throughout.
TEST_F(TilesRushPlayTest, AWinsRushRowComesWithTheGoldenTilesOfAnyKindOfLevelAndOnlyWithThem) {
    struct Kind {
        const char* Name;
        const char* Card;
        const char* Play;
    };
    const auto figure = [](const char* term) {
        const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
        if (!win) return -1;
        for (const auto& row : win->WinScreenRewardsPanelView->Self().GetAllInChildren<GameplayWinRewardView>()) {
            const auto labels = row->Self().GetAllInChildren<Label>();
            if (labels.Count() != 2 || labels[0]->Text() != Localization::Translate(term)) continue;
            const std::string& amount = labels[1]->Text();
            return std::stoi(amount.substr(amount.rfind(' ') + 1));
        }
        return -1;
    };
    const auto rushFigure = [&figure] { return figure("win.golden_tiles"); };
    for (const Kind& kind : {Kind{"a gallery level", nullptr, "GalleryView/Play"},
                             Kind{"a journey's level", "sunny_islands", "TravelEventMainView/Play"},
                             Kind{"a keys level", "safari_secrets", "LevelCard"}}) {
        for (const bool combosGold : {true, false}) {
            SCOPED_TRACE(std::string(kind.Name) + (combosGold ? ", the combo paying golden tiles" : ", without"));
            KeepOnly({"tiles_rush", "sunny_islands", "safari_secrets"});
            StartAt(60, Thursday);
            GameConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->GameConfig;
            config.UseLessCoinsForTile = false;
            if (!combosGold) {
                const auto coinsOnly = New<TapChainData>();
                const auto coins = New<CoinsTapChainReward>();
                coins->Amount = 1;
                coinsOnly->RepeatChains = {{10, coins}};
                for (const auto type : {TapChainType::Regular, TapChainType::Premium, TapChainType::TimerModeRegular,
                                        TapChainType::TimerModePremium})
                    config.TapChainsDict.Set(type, coinsOnly);
            }
            ASSERT_TRUE(TilesRush().IsCounting());
            const int counted = Model().TileRushClaimedTiles;
            DismissPopups();
            if (Substate() != "GalleryState") Press("TopPanelView/Back");
            DismissPopups();
            if (kind.Card) {
                OpenCard(kind.Card);
                DismissPopups();
            }
            Press(kind.Play);
            Do("wait 3");
            ASSERT_EQ(Do("screen")["state"], "MainGameState");
            EXPECT_EQ(Container::Current()->Resolve<LevelContext>()->LevelProgress()->CollectedGold, 0)
                << "no golden tiles at the start";
            Do("solve");
            int peak = -1;
            for (int step = 0; step < 80 && !CanPress("WinScreenButtonsView/Claim"); ++step) {
                peak = std::max(peak, rushFigure());
                Do("wait 0.1");
            }
            Do("await WinScreenButtonsView/Claim 20");
            Do("wait 2");
            const int taken = Model().TileRushClaimedTiles - counted;
            if (combosGold) {
                EXPECT_GT(taken, 0) << "the combo's golden tiles went to the rush";
                EXPECT_EQ(peak, taken) << "the row counted them up";
                EXPECT_EQ(rushFigure(), -1) << "and poured their coins into the level's";
                EXPECT_EQ(figure("win.golden_tiles_added"), taken) << "which the emptied row says";
            } else {
                EXPECT_EQ(taken, 0);
                EXPECT_EQ(peak, -1) << "a row for no tiles";
                EXPECT_EQ(rushFigure(), -1) << "a row for no tiles";
                EXPECT_EQ(figure("win.golden_tiles_added"), -1) << "a row for no tiles";
            }
        }
    }
}

// The card gives the time left as its road's popup does, hours and minutes on the last day, and its count of rewards
// keeps the type scale in every language beside the longest of those times.
// While the rush takes a won level's golden tiles, their row on the win is still called golden tiles, as the rush's
// window that greets them in the gallery calls them, and reads as the tiles that its bar takes. While a pass runs too,
// the win's one tiles row keeps that name and says the steps they moved the pass on: one name for the tiles, whoever
// takes them, until a pass pays more than a step a tile, when the row says that its figure is steps. The level whose
// win opens the rush gives it none of its tiles, and its row says what they were: golden tiles, paid as coins.
TEST_F(TilesRushPlayTest, TheWinsTilesRowIsCalledGoldenTilesWhetherTheRushOrAPassTakesThem) {
    enum class Row { Rush, Pass, Tiles };
    struct Case {
        const char* Name;
        const char* Event;
        int Levels;
        Row Titled;
        int StepsATile = 1;
    };
    // The first on a record that has never seen the rush.
    for (const Case& that :
         {Case{"the win that opens the rush", "no_event", 11, Row::Tiles},
          Case{"without a pass", "no_event", 45, Row::Rush}, Case{"with the pass", "golden_meadow", 45, Row::Pass},
          Case{"with a pass that pays two steps a tile", "golden_meadow", 45, Row::Pass, 2}}) {
        SCOPED_TRACE(that.Name);
        KeepOnly({"tiles_rush", that.Event});
        StartAt(that.Levels, Tuesday);
        if (that.Titled == Row::Tiles) {
            const int opensAt =
                Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig->Condition->LevelsCompleted;
            ASSERT_EQ(Model().NonRestartCompleteCount + 1, opensAt) << "the next win opens the rush";
        }
        ASSERT_EQ(TilesRush().IsCounting(), that.Titled != Row::Tiles) << "the window is open at noon once unlocked";
        ASSERT_EQ(Running<PassEvent>() != nullptr, that.Titled == Row::Pass);
        if (that.Titled == Row::Pass) Running<PassEvent>()->Data->GoldTilePointsModifier = that.StepsATile;
        const int counted = Model().TileRushClaimedTiles;
        Container::Current()->Resolve<ConfigsProvider>()->GameConfig->UseLessCoinsForTile = false;
        DismissPopups();
        Press("GalleryView/Play");
        Do("wait 3");
        Container::Current()->Resolve<LevelContext>()->LevelProgress()->CollectedGold = 3;
        Do("solve");
        const auto figureIn = [](const Json& texts, const char* term) -> std::string {
            const auto title = std::ranges::find(texts, Json(Localization::Translate(term)));
            return title != texts.end() && title + 1 != texts.end() ? std::string(*(title + 1)) : "";
        };
        // The tiles' row counts them up, and then down as their coins pour into the total, after which it says so.
        const auto rushFigure = [] {
            const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
            if (!win) return -1;
            for (const auto& row : win->WinScreenRewardsPanelView->Self().GetAllInChildren<GameplayWinRewardView>()) {
                const auto labels = row->Self().GetAllInChildren<Label>();
                if (labels.Count() != 2 || labels[0]->Text() != Localization::Translate("win.golden_tiles")) continue;
                const std::string& amount = labels[1]->Text();
                return std::stoi(amount.substr(amount.rfind(' ') + 1));
            }
            return -1;
        };
        int rushPeak = -1;
        for (int step = 0; step < 60; ++step) {
            rushPeak = std::max(rushPeak, rushFigure());
            Do("wait 0.1");
        }
        Do("await WinScreenButtonsView/Claim 20");
        Do("wait 3");
        const Json texts = Do("screen")["texts"];
        const auto figureAfter = [&](const char* term) { return figureIn(texts, term); };
        // The picture before a titled row's number.
        const auto pictureOf = [&](const char* term) -> Sprite {
            const auto rows = Container::Current()
                                  ->Resolve<SceneObjectContainer>()
                                  ->TryGetObject<GameplayWinView>()
                                  ->WinScreenRewardsPanelView->Self()
                                  .GetAllInChildren<GameplayWinRewardView>();
            for (const auto& row : rows) {
                const auto labels = row->Self().GetAllInChildren<Label>();
                if (labels.Count() == 2 && labels[0]->Text() == Localization::Translate(term)) {
                    const std::string& amount = labels[1]->Text();
                    return TextSpriteIds::PictureOf(amount.substr(0, amount.find('>') + 1));
                }
            }
            return {};
        };
        // The level's golden tiles, as its Claim shows them beside a pass's points.
        const Sprite won =
            TextSpriteIds::PictureOf(Container::Current()->Resolve<LevelEndRewardController>()->GoldenTileSpriteText());
        switch (that.Titled) {
            case Row::Pass: {
                const int tiles = Model().TileRushClaimedTiles - counted;
                ASSERT_GT(tiles, 0);
                const int points = Container::Current()->Resolve<LevelEndRewardController>()->AddPassEventPoints;
                ASSERT_EQ(points, tiles * that.StepsATile);
                // Its figure is the pass's steps, as its Claim's is: under the tiles' name only while that is their
                // count.
                const char* title = that.StepsATile == 1 ? "win.golden_tiles" : "win.golden_tiles_steps";
                EXPECT_EQ(figureAfter(title), std::to_string(points)) << texts.dump();
                if (that.StepsATile != 1) EXPECT_EQ(figureAfter("win.golden_tiles"), "") << texts.dump();
                EXPECT_EQ(figureAfter("golden_meadow.title"), "") << "not the pass's name: " << texts.dump();
                EXPECT_EQ(figureAfter("tiles_rush.title"), "") << "one tiles row: " << texts.dump();
                EXPECT_EQ(pictureOf(title), won) << "the points wear the tile won, as its Claim does";
                break;
            }
            case Row::Rush: {
                ASSERT_GT(Model().TileRushClaimedTiles, counted);
                EXPECT_EQ(rushPeak, Model().TileRushClaimedTiles - counted) << "the tiles the rush took";
                EXPECT_EQ(figureAfter("win.golden_tiles_added"), std::to_string(rushPeak))
                    << "poured into the coins: " << texts.dump();
                EXPECT_EQ(pictureOf("win.golden_tiles_added"), won) << "the row wears the level's golden tiles";
                EXPECT_EQ(figureAfter("tiles_rush.title"), "")
                    << "not the rush's name beside a window that calls them golden tiles";
                break;
            }
            case Row::Tiles:
                ASSERT_TRUE(TilesRush().IsCounting()) << "the win opened the rush";
                EXPECT_EQ(Model().TileRushClaimedTiles, 0) << "and gave it none of its tiles";
                EXPECT_EQ(figureAfter("tiles_rush.title"), "") << "so its row is not the rush's: " << texts.dump();
                EXPECT_NE(figureAfter("win.golden_tiles_added"), "") << texts.dump();
                break;
        }
    }
}

TEST_F(TilesRushPlayTest, TheCardsTimeReadsAsThePopupsAndItsCountKeepsItsSize) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    const Handle<TileRushCardView> card = TilesRush().CardView();
    ASSERT_TRUE(card);
    const int now = Container::Current()->Resolve<TimeProvider>()->GetTimeStamp();
    const std::string language = Localization::CurrentLanguage();
    for (const int left : {SecondsPerDay - 90, 3600 - 30, 2 * SecondsPerDay + 9 * 3600 + 1800}) {
        Model().TileRushEndTimeStamp = now + left;
        for (const std::string& shown : Localization::Languages()) {
            SCOPED_TRACE(shown + " with " + std::to_string(left) + " s left");
            Localization::SetLanguage(shown);
            // Past the next tick of the clock, wherever in its second the game stands.
            Do("wait 1.1");
            Layout::Refresh(card->Self());
            const std::string count = Format(Localization::Translate("tiles_rush.rewards"), 0, 6);
            bool found = false;
            for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
                if (label->Text() != count) continue;
                found = true;
                EXPECT_GE(label->FittedFontSize(), Theme::LeastTextSize - 0.05f) << label->Text();
            }
            EXPECT_TRUE(found) << count;
            // In the last hour the seconds tick on between the card's refresh and this look.
            const std::string time = card->Self().Find("Timer")->Get<Kit::Plate>()->Caption->Text();
            if (left > 3600) EXPECT_EQ(time, TilesRush().GetRemainingTime());
        }
    }
    Localization::SetLanguage(language);
}

// The road flies a won level's coins and tiles with its reward; when another popup takes the gallery's one turn of a
// visit, the coins fly at once, beside that popup, rather than leave the counter behind the balance until the road's
// turn comes, and out of the won picture's card, as they would have from the win. The tiles wait for that turn: the
// card and the road count only what has landed on the card.
TEST_F(TilesRushPlayTest, ALevelsCoinsReachTheMenuWhenTheRoadsPopupMustWaitAndItsTilesWaitWithIt) {
    KeepOnly({"tiles_rush"});
    // The picture won finishes its row, which goes into the works tab unless rows stay in the grid; there the grid
    // goes back from the card to where it stood, unless it stood over the card.
    struct Case {
        const char* Name;
        bool RowsGo;
        bool OverTheCard;
    };
    for (const auto [name, rowsGo, overTheCard] :
         {Case{"the row goes into the works tab", true, false}, Case{"the row stays, out of view", false, false},
          Case{"the row stays in view", false, true}}) {
        SCOPED_TRACE(name);
        // The level won opens the kitchen.
        StartAt(14, Wednesday);
        const auto configs = Container::Current()->Resolve<ConfigsProvider>();
        configs->GalleryRowsConfig->HelpScreenEnabled = rowsGo;
        // The road's popup goes last, behind the collection window.
        List<PopupViewType>& order = configs->GameConfig->PopupsOrder;
        order = order.Where([](PopupViewType type) { return type != PopupViewType::TileRushRewards; });
        order.Add(PopupViewType::TileRushRewards);
        DismissPopups();
        const HashSet<std::string> completed = Model().CompletedLevels;
        const int progress = Model().TileRushProgress;
        if (overTheCard) Do("drag 225 700 225 420");
        Press("GalleryView/Play");
        WinAndReturn();
        ASSERT_GT(Model().TileRushClaimedTiles, 0) << "the road's popup waits for a later visit";
        ASSERT_EQ(Model().TileRushProgress, progress);
        const auto newly = std::ranges::find_if(Model().CompletedLevels,
                                                [&](const std::string& id) { return !completed.Contains(id); });
        ASSERT_NE(newly, Model().CompletedLevels.end());
        const std::string won = *newly;
        // The win's toasts go first; then the coins fly into the counter, and the window opens once they are in, so
        // that it neither dims them in flight nor has them cross its face.
        const auto counted = [this] {
            const Json texts = Do("screen")["texts"];
            return std::ranges::find(texts, Json(std::to_string(Model().Coins))) != texts.end();
        };
        std::optional<Vector2> setOff;
        Driver().WaitUntil(
            [&] {
                const auto coins = Node::World().GetAllInChildren<FlyAnimationView>().Where(
                    [](const Handle<FlyAnimationView>& coin) { return coin->Self().ActiveInHierarchy(); });
                if (!setOff && !coins.IsEmpty()) {
                    Vector2 sum{0, 0};
                    for (const Handle<FlyAnimationView>& coin : coins) sum += coin->Self().Position();
                    setOff = sum / static_cast<float>(coins.Count());
                }
                return Shows("CollectionsUnlockedView");
            },
            10);
        ASSERT_TRUE(Shows("CollectionsUnlockedView")) << "a collection that the level opened has the visit's turn";
        ASSERT_TRUE(setOff) << "the coins fly before the window opens";
        // They come out of the won picture's card, out of the works tab that its row went into, or, once the grid
        // has gone back from the card, in from the grid's edge on its side, rather than out of the page's middle.
        ASSERT_EQ(Model().RowedLevels.Contains(won), rowsGo) << won;
        const Rect page = ScreenSpace::RectOf(*Node::World().GetInChildren<GalleryView>()->CoinsSpawnRt);
        const Handle<GalleryItemView> wonCard = Container::Current()->Resolve<GalleryViewHelper>()->FindItem(won);
        const auto grid = Container::Current()->Resolve<GalleryGrid>();
        ASSERT_EQ(static_cast<bool>(wonCard), overTheCard) << "the grid stays over the card only where it stood";
        if (rowsGo || wonCard) {
            const Rect from = ScreenSpace::RectOf(
                wonCard ? wonCard->Self() : Node::World().GetInChildren<BottomPanelView>()->MyWorksButton->Self());
            ASSERT_FALSE(from.Contains(page.Center())) << "it stands away from the page's middle";
            EXPECT_TRUE(from.Contains(*setOff)) << "the coins set off at " << setOff->x << "," << setOff->y;
        } else {
            const int place = grid->Levels.FindIndex([&](const GalleryLevelInfo& level) { return level.Id == won; });
            ASSERT_GE(place, 0);
            const bool below = grid->Rows[place / grid->Layout().Columns].MinPos > grid->ScrollOffset();
            const Rect view = ScreenSpace::RectOf(*grid->View->ScrollRectTransform);
            EXPECT_TRUE(view.Contains(*setOff));
            // The screen's y grows upwards.
            EXPECT_GT((page.Center().y - setOff->y) * (below ? 1 : -1), view.Height() / 4)
                << "the coins set off at " << setOff->x << "," << setOff->y;
            // In the card's column, as the cards in view show it.
            const int column = place % grid->Layout().Columns;
            const auto shown = std::ranges::find_if(grid->Rows, [&](const RowData& row) {
                return column < row.Views.Count() && row.Views[column] && row.Views[column]->Self().ActiveInHierarchy();
            });
            ASSERT_NE(shown, grid->Rows.end());
            const Rect card = ScreenSpace::RectOf(shown->Views[column]->Self());
            EXPECT_TRUE(card.Min.x <= setOff->x && setOff->x <= card.Max().x)
                << "the coins set off at " << setOff->x << ", not over " << card.Min.x << "-" << card.Max().x;
        }
        EXPECT_TRUE(counted()) << "the window opened while the coins flew: " << Do("screen")["texts"].dump();
        EXPECT_EQ(Container::Current()->Resolve<CoinsAnimationController>()->StoredAmount(), 0);
        DismissPopups();
        if (!rowsGo) continue;

        const int need = TilesRush().CurrentReward()->Tiles;
        const std::string shown = Format("{0}/{1}", 0, need);
        const auto card = TilesRush().CardView();
        ASSERT_TRUE(card);
        const auto shows = [&](const Node& view) {
            const List<Handle<Label>> labels = view.GetAllInChildren<Label>();
            return std::ranges::any_of(labels, [&](const Handle<Label>& label) { return label->Text() == shown; });
        };
        EXPECT_TRUE(shows(card->Self())) << "the card waits for the tiles to land: " << shown;
        Do("card TileRushCardView");
        Do("wait 1");
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<SpawnWindowsContainer>();
        const auto road = container->Transform()->GetInChildren<TilesRushMainView>();
        ASSERT_TRUE(road);
        EXPECT_TRUE(shows(road->Self())) << "and the road agrees";
        EXPECT_GT(Model().TileRushClaimedTiles, 0) << "while the popup still credits them at its turn";
    }
}

// Behind the window that announces them the card still reads what it had; it then grows by the tiles that have
// landed, one step as each arrives, up to what its reward asks, and fills the next reward's bar with the rest.
TEST_F(TilesRushPlayTest, TheCardCountsTheTilesAsTheyLand) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    DismissPopups();
    TileRushConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig;
    config.Rewards = {{.Tiles = 10, .Rewards = {New<Coins>(10)}}, {.Tiles = 50, .Rewards = {New<Coins>(20)}}};
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 2;
    Model().TileRushClaimedTiles = 5;
    TilesRush().UpdateCardView();
    const Handle<TileRushCardView> card = TilesRush().CardView();
    ASSERT_TRUE(card);
    const auto count = [&] {
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
            if (label->Text().ends_with("/10") || label->Text().ends_with("/50")) return label->Text();
        }
        return std::string();
    };
    ASSERT_EQ(count(), "2/10");
    ReturnToGallery();
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("TileRushAnimView"); }, 30));
    // The window stands for a while before it lets the tiles go.
    Do("wait 1");
    EXPECT_EQ(count(), "2/10") << "behind the window";
    List<std::string> seen;
    Driver().WaitUntil(
        [&] {
            if (seen.IsEmpty() || seen.Last() != count()) seen.Add(count());
            return Model().TileRushClaimedTiles == 0 && count() == "7/10";
        },
        30);
    EXPECT_EQ(seen, (List<std::string>{"2/10", "3/10", "4/10", "5/10", "6/10", "7/10"})) << "one step a tile";
    DismissPopups();

    // Of 20 tiles, 8 fill the first reward, where the bar stops, and the next reward's bar takes the 12 left over.
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 2;
    Model().TileRushClaimedTiles = 20;
    TilesRush().UpdateCardView();
    ReturnToGallery();
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("TileRushAnimView"); }, 30));
    seen = {};
    Driver().WaitUntil(
        [&] {
            if (seen.IsEmpty() || seen.Last() != count()) seen.Add(count());
            return Model().TileRushIndex == 1 && Model().TileRushClaimedTiles == 0 && count() == "12/50";
        },
        30);
    // Some land in the same frame.
    std::string all;
    for (const std::string& one : seen) all += one + " ";
    ASSERT_GE(seen.Count(), 5) << all;
    EXPECT_EQ(seen[0], "2/10") << all;
    EXPECT_NE(seen[1], "10/10") << "the bar grows as they land: " << all;
    EXPECT_EQ(seen.Last(), "12/50") << all;
    const int full = seen.IndexOf("10/10");
    ASSERT_GE(full, 0) << "the bar stops full at the reward: " << all;
    EXPECT_EQ(seen[full + 1], "0/50") << "and the next one's begins empty: " << all;
    DismissPopups();
}

// The window that counts the tiles says what they are for at a rush's first count only; later counts show the goods.
TEST_F(TilesRushPlayTest, TheCountedTilesWindowTeachesAtTheRushsFirstCountOnly) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    DismissPopups();
    const std::string lesson = Engine::Localization::Translate("tiles_rush.gathered_description");
    const auto reads = [&](const std::string& text) {
        const Json texts = Do("screen")["texts"];
        return std::find(texts.begin(), texts.end(), Json(text)) != texts.end();
    };
    for (const auto& [index, progress, teaches] : {std::tuple{0, 0, true}, {0, 3, false}, {1, 0, false}}) {
        Model().TileRushIndex = index;
        Model().TileRushProgress = progress;
        Model().TileRushClaimedTiles = 2;
        TilesRush().UpdateCardView();
        ReturnToGallery();
        ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("TileRushAnimView"); }, 30));
        Do("wait 0.5");
        EXPECT_TRUE(reads(Engine::Localization::Translate("tiles_rush.gathered")));
        EXPECT_EQ(reads(lesson), teaches) << "at step " << index << " with " << progress << " tiles";
        DismissPopups();
    }
}

// Tiles that fill one step and run into the next two are paid step by step on the card: each step's count reads
// what its bar has reached, frame by frame, and the next step comes on it empty once the prize before it has gone.
TEST_F(TilesRushPlayTest, TheCardsCountKeepsWithItsBarAcrossTheStepsItPays) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    DismissPopups();
    TileRushConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig;
    config.Rewards = {{.Tiles = 5, .Rewards = {New<BoosterCurrency>(BoosterType::Hint, 1)}},
                      {.Tiles = 8, .Rewards = {New<BoosterCurrency>(BoosterType::Hint, 1)}},
                      {.Tiles = 12, .Rewards = {New<Coins>(20)}}};
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 0;
    Model().TileRushClaimedTiles = 16;
    TilesRush().UpdateCardView();
    const Handle<TileRushCardView> card = TilesRush().CardView();
    ASSERT_TRUE(card);
    const Kit::ProgressBar& bar = *card->Self().GetInChildren<Kit::ProgressBar>();
    ReturnToGallery();
    List<std::string> steps;
    std::string disagreement;
    Driver().WaitUntil(
        [&] {
            const std::string count = bar.Caption->Text();
            const auto slash = count.find('/');
            const int reached = std::stoi(count.substr(0, slash)), tiles = std::stoi(count.substr(slash + 1));
            const int drawn = static_cast<int>(std::nearbyint(bar.Fill->FillAmount * static_cast<float>(tiles)));
            if (disagreement.empty() && reached != drawn)
                disagreement = count + " over a bar at " + std::to_string(drawn);
            if (steps.IsEmpty() || !steps.Last().ends_with(count.substr(slash))) steps.Add(count);
            return !Shows("TileRushAnimView") && Model().TileRushClaimedTiles == 0;
        },
        30);
    EXPECT_EQ(disagreement, "") << "the count runs ahead of its bar";
    EXPECT_EQ(steps, (List<std::string>{"0/5", "0/8", "0/12"})) << "each step comes on the card empty";
    EXPECT_EQ(bar.Caption->Text(), "3/12");
}

TEST_F(TilesRushPlayTest, TheLevelThatUnlocksItOpensTheWindowAtOnceWithoutItsOwnTiles) {
    KeepOnly({"tiles_rush"});
    StartAt(10, Wednesday);
    EXPECT_FALSE(TilesRush().IsEnabled());
    Do("advance 1");
    EXPECT_FALSE(TilesRush().CardView());
    EXPECT_EQ(Model().TileRushFirstStartTimeStamp, 0);

    Do("advance 1");
    EXPECT_TRUE(TilesRush().IsEnabled());
    EXPECT_NE(Model().TileRushFirstStartTimeStamp, 0);
    EXPECT_NE(Model().TileRushEndTimeStamp, 0);
    EXPECT_TRUE(TilesRush().CardView());
    EXPECT_EQ(Model().TileRushProgress + Model().TileRushClaimedTiles + Model().TileRushIndex, 0)
        << "its tiles were told before the level counted";
}

// A congratulation whose template is still on its way when the popup goes never comes up after it, with no way out.
TEST_F(TilesRushPlayTest, ACongratulationStillLoadingWhenThePopupGoesStaysAway) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    TileRushConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig;
    config.Rewards = {{.Tiles = 10, .Rewards = {New<Coins>(10)}}};
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 0;
    Model().TileRushClaimedTiles = 10;
    TilesRush().UpdateCardView();
    ReturnToGallery();
    AssetProvider& assets = *Container::Current()->Resolve<AssetProvider>();
    ASSERT_TRUE(Driver().WaitUntil(
        [&] { return assets.GetAssetState(NameOf<TileRushCongratView>()) == AssetState::Loading; }, 30));
    Container::Current()->Resolve<PopupStateMachine>()->Dispose();
    Do("wait 2");
    const auto congratulations = Node::World().GetAllInChildren<TileRushCongratView>();
    EXPECT_TRUE(
        std::ranges::none_of(congratulations, [](const auto& view) { return view->Self().ActiveInHierarchy(); }));
    EXPECT_EQ(Model().TileRushIndex, 1) << "the reward was paid all the same";
    EXPECT_FALSE(TilesRush().CardView()) << "and the road is done";
}

// The card counts a reward as won once its bar stands full, while its coins are still flying to the bar, so that it
// never reads a reward short beside a full bar, nor as the road's last window opens.
TEST_F(TilesRushPlayTest, TheCardCountsARewardAsWonWhileItIsPaid) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    TileRushConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig;
    config.Rewards = {{.Tiles = 10, .Rewards = {New<Coins>(40)}}, {.Tiles = 5, .Rewards = {New<Coins>(50)}}};
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 0;
    Model().TileRushClaimedTiles = 10;
    TilesRush().UpdateCardView();
    ASSERT_TRUE(TilesRush().CardView());
    const Handle<Label> count = TilesRush().CardView()->Self().Find("Rewards")->GetInChildren<Label>();
    const std::string won = Format(Localization::Translate("tiles_rush.rewards"), 1, 2);
    ReturnToGallery();
    ASSERT_TRUE(Driver().WaitUntil([&] { return count->Text() == won; }, 30)) << count->Text();
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::find(texts, Json(std::to_string(Model().Coins))), texts.end())
        << "the count moved only once the coins had landed";
    DismissPopups();
    EXPECT_EQ(count->Text(), won);
}

// A booster won on the road has no counter in the menu: it lands on the gallery tab's picture, which swells to take it
// in, rather than end its flight on the tab's caption or beside it.
TEST_F(TilesRushPlayTest, ABoosterWonOnTheRoadLandsOnTheGalleryTabsPicture) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    DismissPopups();
    TileRushConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig;
    config.Rewards = {{.Tiles = 3, .Rewards = {New<BoosterCurrency>(BoosterType::Hint, 1)}},
                      {.Tiles = 8, .Rewards = {New<Coins>(20)}}};
    Model().TileRushIndex = 0;
    Model().TileRushProgress = 0;
    Model().TileRushClaimedTiles = 3;
    TilesRush().UpdateCardView();
    ASSERT_TRUE(TilesRush().CardView());
    const Handle<Node> prize = TilesRush().CardView()->RewardView->Self();
    const auto tab =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<BottomPanelView>()->GalleryButton;
    const Node& picture = tab->Icon()->Self();
    const Vector2 target = ScreenSpace::CenterOf(picture);
    const auto width = [&] { return picture.WorldRect().Width(); };
    const float rest = width();
    float nearest = 1e9f, swell = rest;
    ReturnToGallery();
    ASSERT_TRUE(Driver().WaitUntil(
        [&] {
            nearest = std::min(nearest, Distance(ScreenSpace::CenterOf(*prize), target));
            swell = std::max(swell, width());
            return Model().TileRushIndex == 1 && !Shows("TileRushAnimView") && swell > rest &&
                   std::abs(width() - rest) < 0.01f;
        },
        30))
        << "the picture swells and settles back to its size; it stands " << width() << " wide, " << rest << " at rest";
    EXPECT_LT(nearest, 4.f) << "the booster reaches the middle of the tab's picture";
    EXPECT_GT(swell, rest * 1.1f) << "the picture takes it in";
}

// The road opens on the step played for, whole, under the last one done, so that the player sees where they stand.
TEST_F(TilesRushPlayTest, TheRoadOpensWithTheLastStepDoneAtTheTopAndTheCurrentOneWholeBelowIt) {
    KeepOnly({"tiles_rush"});
    StartAt(13, Wednesday);
    const int steps = Container::Current()->Resolve<ConfigsProvider>()->TileRushConfig->Rewards.Count();
    ASSERT_GE(steps, 3);
    for (const int index : {0, 1, 2, steps - 1}) {
        Model().TileRushIndex = index;
        TilesRush().UpdateCardView();
        Do("card TileRushCardView");
        Do("wait 1");
        const auto container =
            Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<SpawnWindowsContainer>();
        const ScrollRect& list = *container->Transform()->GetInChildren<TilesRushMainView>()->ListRect;
        const List<Node*> rows = list.Content->Children().Where([](const Node* row) { return row->ActiveSelf(); });
        ASSERT_EQ(rows.Count(), steps);
        const auto topOf = [&](int row) { return -rows[row]->AnchoredPosition().y - rows[row]->Height() / 2; };
        const float scrolled = list.Content->AnchoredPosition().y, seen = list.Self().Height();
        const float farthest = std::max(list.Content->Height() - seen, 0.0f);
        EXPECT_FLOAT_EQ(scrolled, index == 0 ? 0 : std::min(topOf(index - 1), farthest)) << "step " << index + 1;
        EXPECT_GE(topOf(index), scrolled) << "step " << index + 1;
        EXPECT_LE(topOf(index) + rows[index]->Height(), scrolled + seen) << "step " << index + 1;
        Press("TilesRushMainView/Close");
        Do("wait 1");
    }
}

}  // namespace

// A won level's tiles are paid at the gallery's next visit, when no news of what the win opened takes that visit's
// one turn (the sixteenth win opens no collection).
TEST_F(TilesRushPlayTest, AFilledStepIsPaidAtTheNextVisit) {
    StartAt(16, Wednesday);
    DismissPopups();
    const int coins = Model().Coins;
    Do("advance 1");
    Do("wait 3.5");
    DismissPopups();
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Press("WinScreenButtonsView/Claim");
    Do("wait 4");
    DismissPopups();
    EXPECT_GT(Model().TileRushIndex, 0) << "the first step was paid";
    EXPECT_GT(Model().Coins, coins) << "with its coins";
}

// An event that starts while the player plays has its start window at the next gallery visit after a win, although
// the road has tiles to pay there after every win: the road pays at the visit after.
TEST_F(TilesRushPlayTest, AnEventThatStartsDuringPlayIsAnnouncedAfterTheNextWinAheadOfTheRoad) {
    KeepOnly({"tiles_rush", "weekend_cup"});
    StartAt(40, Friday);
    DismissPopups();
    // A little before the cup starts on Saturday.
    Do("skip " + std::to_string(12 * 3600 - 30));
    Do("wait 2");
    ASSERT_FALSE(Running<TournamentEvent>());
    // Bars slow enough that the plates are still counting once the popup has waited its time.
    Container::Current()->Resolve<ConfigsProvider>()->AchievementsConfig->AchievementPlateBarFillDuration = 8;
    Press("GalleryView/Play");
    WinAndReturn();
    ASSERT_TRUE(Running<TournamentEvent>());
    ASSERT_GT(Model().TileRushClaimedTiles, 0) << "the road has tiles waiting";
    // The win's medal plates have their turn first, and none stands as it opens.
    const auto plates =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<AchievementPlateViewsContainer>();
    ASSERT_TRUE(plates);
    const auto standing = [&plates] {
        return plates->Views().Any([](const Handle<AchievementPlateView>& plate) {
            return plate && plate->Self().ActiveInHierarchy() && plate->Self().Get<CanvasGroup>()->Alpha > 0.01f;
        });
    };
    bool seen = false;
    for (int frame = 0; frame < 300 && !Shows("TournamentEventPopupView"); ++frame) {
        seen = seen || standing();
        Do("wait 0.0167");
    }
    ASSERT_TRUE(Shows("TournamentEventPopupView")) << Do("screen").dump();
    EXPECT_TRUE(seen) << "the plates had their turn";
    EXPECT_FALSE(standing()) << "a plate stands as the popup opens";
    EXPECT_FALSE(Shows("TileRushAnimView"));
    ASSERT_TRUE(plates->Views().Any([](const Handle<AchievementPlateView>& plate) {
        return plate && plate->ComesBack() && !plate->HasShownAll();
    })) << "a plate made way with something left to count";
    // Which has its turn again once the popup has closed.
    Do("back");
    bool back = false;
    for (int frame = 0; frame < 300 && !back; ++frame) {
        back = standing() && !Shows("TournamentEventPopupView");
        Do("wait 0.0167");
    }
    EXPECT_TRUE(back) << "the plate that made way came back";
    DismissPopups();
    Press("TabMainButton/Stories");
    Do("wait 1");
    Press("TabMainButton/Gallery");
    Do("wait 4");
    DismissPopups();
    EXPECT_EQ(Model().TileRushClaimedTiles, 0) << "and the road pays at the next visit";
}
