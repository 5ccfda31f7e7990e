#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "foundation/injection/container.h"
#include "platform/stand_in.h"
#include "play/play_test.h"

namespace {

using CloudSavePlayTest = PlayTest;

void PutInCloud(const char* name, std::string_view json) {
    ASSERT_TRUE(Platform::Files::WriteAtomically(Platform::StandIn::File("game_services") / name, json));
}

TEST_F(CloudSavePlayTest, ACopyWithMoreLevelsTakesOverAndIsKept) {
    Do("prepare 0");
    PutInCloud("account.json", R"({"Id": "local", "Name": "Tester"})");
    PutInCloud("saved_game.json", R"({"Version": 20, "RegAppVersion": "1.0.0", "FirstLaunch": false, "Coins": 777,
        "TotalCompleteCount": 40, "StartTutorialCompleted": true, "TutorialLevelsCompleted": true})");

    Restart();
    Do("wait 10");
    EXPECT_EQ(Do("record")["record"]["Coins"], 777);

    Platform::Files::Remove(Platform::StandIn::File("game_services"));
    Restart();
    Do("wait 2");
    EXPECT_EQ(Do("record")["record"]["TotalCompleteCount"], 40);
}

TEST_F(CloudSavePlayTest, HeartsOfATakenOverCopyComeBackAtOnce) {
    Do("prepare 0");
    PutInCloud("account.json", R"({"Id": "local", "Name": "Tester"})");
    PutInCloud("saved_game.json", R"({"Version": 20, "RegAppVersion": "1.0.0", "FirstLaunch": false, "Coins": 777,
        "TotalCompleteCount": 40, "StartTutorialCompleted": true, "TutorialLevelsCompleted": true,
        "Energy": 0, "EnergyTimestamp": 1})");

    Restart();
    Do("wait 10");
    ASSERT_EQ(Do("record")["record"]["Coins"], 777);
    const int most = Code::Container::Current()->Resolve<Code::ConfigsProvider>()->EnergyConfig->MaxEnergy;
    EXPECT_EQ(Do("record")["record"]["Energy"], most) << "the copy's hearts were due long ago";
    const Json buttons = Do("screen")["buttons"];
    const auto hearts = std::ranges::find(buttons, "EnergyPanelView/Hearts", [](const Json& b) { return b["name"]; });
    ASSERT_NE(hearts, buttons.end());
    EXPECT_EQ((*hearts)["text"], "Full");
}

}  // namespace
