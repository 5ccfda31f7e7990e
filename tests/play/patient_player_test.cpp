#include <gmock/gmock.h>

#include "content/assets/asset_provider.h"
#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "content/configs/game_config.h"
#include "content/configs/stories_config.h"
#include "content/configs/tap_chain_data.h"
#include "content/data/level_collection.h"
#include "drive/level_launcher.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/screen_space.h"
#include "events/common/common_event.h"
#include "events/common/common_event_progress.h"
#include "events/keys/common_keys_event.h"
#include "events/keys/common_keys_event_data.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/level_start_data.h"
#include "levels/premium_levels_helper.h"
#include "meta/collections/collections_controller.h"
#include "play/event_play_test.h"
#include "play/play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "shop/offers/offers_container_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/widgets/animation_window.h"
#include "ui/widgets/fly_animation_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace {

using namespace Code;

template <class T>
T& Get() {
    return *Container::Current()->Resolve<T>();
}

/// A player past the tutorials, in an early gallery level, who wants to be back in the menu.
class PatientPlayerTest : public PlayTest {
protected:
    PatientPlayerTest() {
        Drive::FinishLoading(Driver());
        PlayerModel& model = Get<PlayerDataController>().Model();
        model.TutorialLevelsCompleted = true;
        model.BoostersAmount[static_cast<int>(BoosterType::Bomb)] = 3;
        ResumeIn(3);
    }

    void ResumeIn(int level) {
        Get<PlayerDataController>().Model().ContinueLevelId = Get<ConfigsProvider>().GameConfig->Levels[level];
        Get<PlayerDataController>().Save(true);
        Restart();
        Do("ads skip");
        Do("wait 8");
    }
};

// The way out of a level does nothing while a booster is armed or a bomb waits on the board.
TEST_F(PatientPlayerTest, LeavesALevelThatHoldsItsWayOut) {
    Do("press BoosterButtonView/Bomb");
    Do("wait 1");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    Do("advance 0");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState") << "an armed booster";

    const auto bombs = New<BombCellReward>();
    bombs->Amount = 1;
    const auto chain = New<TapChainData>();
    chain->RepeatChains = {{2, bombs}};
    ResumeIn(4);
    Get<ConfigsProvider>().GameConfig->TapChainsDict.Set(TapChainType::Regular, chain);
    Do("solve 2");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    Do("advance 0");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState") << "a bomb on the board";
}

// A tap that fills a combo brings its prize up over the board a moment later, while the next cell may still be dragged
// into reach: the player claims the prize, then goes on dragging and taps the cell.
TEST_F(PatientPlayerTest, ClaimsAComboPrizeThatComesUpWhileTheNextCellIsDraggedIntoReach) {
    const auto coins = New<CoinsTapChainReward>();
    coins->Amount = 10;
    const auto chain = New<TapChainData>();
    chain->RepeatChains = {{1, coins}};
    Do("advance 0");
    // A picture too big to be seen whole at the start.
    Drive::LaunchLevel(Driver(), New<LevelStartData>(LevelStartData{.LevelId = "level_garlic"}));
    for (const TapChainType type : {TapChainType::Regular, TapChainType::Premium})
        Get<ConfigsProvider>().GameConfig->TapChainsDict.Set(type, chain);

    // Free arrows: nothing lies ahead of them.
    const Json cells = Do("board")["cells"];
    const auto isFree = [&](const Json& cell) {
        const int x = cell["x"], y = cell["y"];
        const std::string direction = cell["direction"];
        return cell["kind"] == "plain" && direction != "None" && std::ranges::none_of(cells, [&](const Json& other) {
                   const int ox = other["x"], oy = other["y"];
                   return (direction == "Up" && ox == x && oy > y) || (direction == "Down" && ox == x && oy < y) ||
                          (direction == "Right" && oy == y && ox > x) || (direction == "Left" && oy == y && ox < x);
               });
    };
    // The one nearest the middle of the screen, then the farthest.
    std::vector<Json> free;
    std::ranges::copy_if(cells, std::back_inserter(free), isFree);
    ASSERT_GE(free.size(), 2u);
    std::ranges::sort(free, {}, [](const Json& cell) {
        return std::hypot(cell["px"].get<float>() - 225.0f, cell["py"].get<float>() - 487.0f);
    });
    const Json& far = free.back();
    ASSERT_GT(std::hypot(far["px"].get<float>() - 225.0f, far["py"].get<float>() - 487.0f), 400.0f);

    Do(Format("cell {0} {1}", free.front()["x"].get<int>(), free.front()["y"].get<int>()));
    Do(Format("cell {0} {1}", far["x"].get<int>(), far["y"].get<int>()));
    const Json after = Do("board")["cells"];
    EXPECT_TRUE(std::ranges::none_of(after, [&](const Json& cell) {
        return cell["x"] == far["x"] && cell["y"] == far["y"];
    })) << "the far arrow was tapped";
}

// A window over the board takes the drags that would bring a cell into reach, so the player answers it first.
TEST_F(PatientPlayerTest, LeavesACellUnderAWindowUntilTheWindowIsAnswered) {
    Do("advance 0");
    Drive::LaunchLevel(Driver(), New<LevelStartData>(LevelStartData{.LevelId = "level_garlic"}));
    const Json cells = Do("board")["cells"];
    const auto far = std::ranges::max(cells, {}, [](const Json& cell) {
        return std::hypot(cell["px"].get<float>() - 225.0f, cell["py"].get<float>() - 487.0f);
    });
    const std::string tap = Format("cell {0} {1}", far["x"].get<int>(), far["y"].get<int>());
    Do("press InGameOverlayTopPanelView/Settings");
    Do("wait 1");

    EXPECT_THAT(Try(tap).value("error", ""), testing::HasSubstr("a window lies over the board"));
    Do("advance 0");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

// A player who has run out of hearts gives the level up and plays it again.
TEST_F(PatientPlayerTest, GivesUpALostLevel) {
    const Json cells = Do("board")["cells"];
    std::vector<Json> blocked;
    for (const Json& cell : cells) {
        if (std::ranges::any_of(cells, [&](const Json& other) {
                return cell["direction"] == "Up" && other["x"] == cell["x"] && other["y"] > cell["y"];
            }))
            blocked.push_back(cell);
    }
    // Each wrong move on another arrow costs a heart.
    for (std::size_t i = 0; i < blocked.size() && Do("screen")["substate"] == "GameplayState"; ++i) {
        Try(Format("cell {0} {1}", blocked[i]["x"].get<int>(), blocked[i]["y"].get<int>()));
        Do("wait 1.5");
    }
    ASSERT_EQ(Do("screen")["substate"], "NoHeartsState");
    Do("advance 1");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

}  // namespace

TEST_F(PatientPlayerTest, PlaysAPreparedRecordOnlyFromTheNextLaunch) {
    Do("prepare 20");
    const Json refused = Try("advance 1");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_THAT(refused.value("error", ""), testing::HasSubstr("next launch"));
    Restart();
    Do("advance 1");
    EXPECT_EQ(Get<PlayerDataController>().Model().TotalCompleteCount, 21);
}

namespace {

using Code::PlayerModel;

/// A player who has won every level of the gallery, on a day when one event runs.
struct EventWindowCase {
    const char* RemoteId;
    int Weekday;  ///< from Monday, 0

    friend void PrintTo(const EventWindowCase& one, std::ostream* out) { *out << one.RemoteId; }
};

class PatientPlayerEventTest : public EventPlayTest, public testing::WithParamInterface<EventWindowCase> {};
class PatientPlayerMenuTest : public EventPlayTest {};

// The gallery's play button then opens the event's own window, from which the player plays on.
TEST_P(PatientPlayerEventTest, PlaysOnFromTheEventWindowThatTheGalleryOpensOnceItsLevelsAreWon) {
    KeepOnly({GetParam().RemoteId});
    StartAt(60, static_cast<Day>(GetParam().Weekday));
    DismissPopups();
    for (const std::string& level : Get<ConfigsProvider>().GameConfig->GetLevels()) Model().CompletedLevels.Add(level);
    Relaunch();
    DismissPopups();
    const int won = Model().TotalCompleteCount;
    Do("advance 1");
    EXPECT_EQ(Model().TotalCompleteCount, won + 1);
}

INSTANTIATE_TEST_SUITE_P(Events, PatientPlayerEventTest,
                         testing::Values(EventWindowCase{"sunny_islands", 3}, EventWindowCase{"sugar_sprint", 6}),
                         [](const auto& info) { return std::string(info.param.RemoteId); });

// A set whose first levels are won opens on them, with the rest further down its page.
TEST_F(PatientPlayerMenuTest, ScrollsASetsPageThatTheGalleryOpensDownToTheLevelsStillToPlay) {
    KeepOnly({});
    StartAt(60, Monday);
    DismissPopups();
    for (const std::string& level : Get<ConfigsProvider>().GameConfig->GetLevels()) Model().CompletedLevels.Add(level);
    const auto farmyard = Get<CollectionsController>().ActiveCollections.FindOr(
        [](const ActiveCollectionData& entry) { return entry.Collection->ID() == "collection_farmyard"; });
    ASSERT_TRUE(farmyard.Collection);
    Model().AcquiredCollections.Add("collection_farmyard");
    const auto progress = New<CollectionProgress>();
    for (int i = 0; i < 6; ++i) progress->CompletedLevels.Add(farmyard.Collection->Levels[i]);
    Model().CollectionsProgress.Set("collection_farmyard", progress);
    Relaunch();
    DismissPopups();

    Do("advance 1");
    EXPECT_EQ(Model().CollectionsProgress.At("collection_farmyard")->CompletedLevels.Count(), 7);
}

// A keys event whose open levels are won, with keys enough for its lock, waits for the lock to be opened.
TEST_F(PatientPlayerMenuTest, OpensTheLockOfAKeysEventWhoseOpenLevelsAreWon) {
    KeepOnly({"safari_secrets"});
    StartAt(60, Thursday);
    DismissPopups();
    for (const std::string& level : Get<ConfigsProvider>().GameConfig->GetLevels()) Model().CompletedLevels.Add(level);
    const auto event = Running<CommonKeysEvent>();
    ASSERT_TRUE(event);
    for (const std::string& level : event->Data->Stages[0].Levels) event->SetLevelKeys(level, 4);
    ASSERT_TRUE(event->HasUnclaimedRewards());
    Relaunch();
    DismissPopups();

    Do("advance 1");
    EXPECT_EQ(Running<CommonKeysEvent>()->NextStage(), 1);
}

// The gallery's play button passes over a level that was started and left, for an event whose pictures still to play
// all cost coins: the player plays the level left in the gallery, and once there is none, buys a picture.
TEST_F(PatientPlayerMenuTest, PlaysALevelLeftInTheGalleryBeforeBuyingAPictureWhereThePlayButtonLeads) {
    KeepOnly({"coral_reef", "midweek_prices"});
    StartAt(60, Wednesday);
    DismissPopups();
    OpenCard("coral_reef");
    const List<std::string> levels = Get<ConfigsProvider>().GameConfig->GetLevels();
    for (const std::string& level : levels) Model().CompletedLevels.Add(level);
    // Past the levels of the prepared record, whose rows have gone to the works tab.
    const std::string left = levels[60];
    Model().CompletedLevels.Remove(left);
    Model().LevelProgress.Set(left, New<LevelProgress>());
    const auto event = Running<CommonEvent>();
    const auto isPremium = [](const std::string& level) {
        return Container::Current()->Resolve<PremiumLevelsHelper>()->IsPremiumLevel(level);
    };
    for (const std::string& level : event->LevelIds()) {
        if (!isPremium(level)) event->Progress()->CompletedLevels.Add(level);
    }
    const int wonInEvent = event->Progress()->CompletedLevels.Count();
    ASSERT_LT(wonInEvent, event->LevelIds().Count());
    Model().Coins = 5000;
    Relaunch();
    DismissPopups();

    const auto won = [] { return Running<CommonEvent>()->Progress()->CompletedLevels; };
    Do("advance 1");
    EXPECT_TRUE(Model().CompletedLevels.Contains(left));
    EXPECT_EQ(won().Count(), wonInEvent);
    Do("advance 1");
    EXPECT_EQ(won().Count(), wonInEvent + 1);
    EXPECT_TRUE(std::ranges::any_of(won(), isPremium)) << "a priced picture, bought";
}

// A story that was bought and not finished is played from the stories tab, past the stories still for sale.
TEST_F(PatientPlayerMenuTest, PlaysABoughtStoryThroughFromTheStoriesTab) {
    KeepOnly({});
    StartAt(60, Monday);
    DismissPopups();
    for (const std::string& level : Get<ConfigsProvider>().GameConfig->GetLevels()) Model().CompletedLevels.Add(level);
    const List<std::string>& stories = Get<ConfigsProvider>().StoriesConfig->Stories;
    ASSERT_GE(stories.Count(), 2);
    const std::string story = stories.Last();
    Model().PurchasedStories.Add(story);
    Relaunch();
    DismissPopups();

    Do("advance 1");
    EXPECT_TRUE(Model().CompletedStories.Contains(story));
}

}  // namespace

namespace {

using NewPlayerTest = PlayTest;

// A new install plays on past its hearts: on a stock of five, the tutorials are free, five hearts and the free refill
// take ten levels more, and the fourteenth win waits for a heart to come back.
TEST_F(NewPlayerTest, PlaysOnPastAnEmptyStockOfHeartsByWaitingForTheNext) {
    Do("advance 3");
    Get<ConfigsProvider>().EnergyConfig->MaxEnergy = Get<PlayerDataController>().Model().Energy = 5;
    Do("advance 11");
    const Json record = Do("record")["record"];
    EXPECT_TRUE(record["EnergyFreeClaimed"]);
    EXPECT_EQ(record["TotalCompleteCount"].get<int>() + record["NewStartTutorsCompleted"].get<int>(), 14);
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

// Every service that the first levels ask for by its interface is bound to its implementation, rather than left for
// the container to guess at, with a warning, on each launch.
TEST_F(NewPlayerTest, LeavesTheContainerNoImplementationToGuess) {
    std::string guessed;
    const Engine::Log::Listener listener([&](Engine::LogLevel, std::string_view line) {
        if (line.find("Implementation guessed") != std::string_view::npos) guessed.append(line).append("\n");
    });
    Do("advance 2");
    EXPECT_EQ(guessed, "");
}

// The levels a player has won are let go of as the next ones start, so that what the loader holds does not grow with
// a career.
TEST_F(NewPlayerTest, KeepsNoMoreLevelsInMemoryAsTheCareerGoesOn) {
    Do("advance 4");
    const int held = Get<AssetProvider>().LoadedLevelCount();
    Do("advance 8");
    EXPECT_LE(Get<AssetProvider>().LoadedLevelCount(), held);
}

// The coins a new install starts with first show on its first win: the level's counter holds them back while the
// level is learnt, and no gift breaks into its lesson; the win's card names them a welcome gift under the level's
// reward, and they fly from there into the win's counter, which only ever counts up to them. The lesson's win has no
// Claim, so the level's reward flies in from its own row too: the counter shows all the record holds before Continue,
// and the two rows' coins stand one above the other.
TEST_F(NewPlayerTest, TheStartingCoinsArriveAsAWelcomeGiftOnTheFirstWin) {
    const std::string gift = Localization::Translate("win.welcome_gift");
    const auto shows = [](const Json& texts, const std::string& text) {
        return std::ranges::find(texts, Json(text)) != texts.end();
    };
    const auto shown = [](Code::CoinsViewPosition place) {
        const auto& counter = *Code::Container::Current()->Resolve<Code::CoinsController>();
        const auto bar = counter.CoinViews[static_cast<int>(place)];
        return bar && bar->Self().ActiveInHierarchy() ? counter.GetShownCoins() : -1;
    };
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("wait 1.5");
    const int start = Do("record")["record"]["Coins"];
    ASSERT_GT(start, 0);
    for (int step = 0; step < 2; ++step) {
        Do("solve 1");
        Do("wait 1");
        EXPECT_EQ(shown(Code::CoinsViewPosition::Gameplay), 0) << "held back while the level is learnt";
        EXPECT_FALSE(shows(Do("screen")["texts"], gift));
    }
    Do("solve");
    std::vector<int> counted;
    bool named = false;
    for (int step = 0; step < 80 && !CanPress("WinScreenButtonsView/Continue"); ++step) {
        Do("wait 0.1");
        named |= shows(Do("screen")["texts"], gift);
        if (const int coins = shown(Code::CoinsViewPosition::WinScreen); coins >= 0) counted.push_back(coins);
    }
    EXPECT_TRUE(named) << "the win's card names the gift";
    ASSERT_FALSE(counted.empty());
    EXPECT_TRUE(std::ranges::is_sorted(counted)) << testing::PrintToString(counted);
    EXPECT_EQ(counted.front(), 0);
    const int coins = Do("record")["record"]["Coins"];
    EXPECT_GT(coins, start);
    EXPECT_EQ(counted.back(), coins) << "the reward and the gift have both landed";
    const auto rows = Get<SceneObjectContainer>()
                          .TryGetObject<GameplayWinView>()
                          ->WinScreenRewardsPanelView->Self()
                          .GetAllInChildren<GameplayWinRewardView>();
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_NEAR(rows[0]->PictureCenter().x, rows[1]->PictureCenter().x, 0.5f) << "the rows' coins in one column";

    Do("press WinScreenButtonsView/Continue");
    Do("wait 2");
    const Json next = Do("screen")["texts"];
    EXPECT_TRUE(shows(next, std::to_string(coins))) << next;
    EXPECT_FALSE(shows(next, gift)) << next;
}

}  // namespace
