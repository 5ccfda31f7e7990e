#include <gmock/gmock.h>

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/tap_chain_data.h"
#include "drive/level_launcher.h"
#include "foundation/injection/container.h"
#include "play/play_test.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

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
