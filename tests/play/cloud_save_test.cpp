#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "engine/text/markup.h"
#include "foundation/injection/container.h"
#include "platform/stand_in.h"
#include "play/play_test.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "views/level/lose/energy_panel_view.h"

namespace {

using CloudSavePlayTest = PlayTest;

// ASSERT_TRUE leaves only this helper when a write fails: the test marks itself failed but runs
// on.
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

    // With the folder gone, the second launch has no copy to read, so the 40 must come from what
    // the first launch stored locally.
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
    // The coins prove the takeover first; otherwise full hearts could simply be those of the local
    // record.
    ASSERT_EQ(Do("record")["record"]["Coins"], 777);
    const int most = Code::Container::Current()->Resolve<Code::ConfigsProvider>()->EnergyConfig->MaxEnergy;
    EXPECT_EQ(Do("record")["record"]["Energy"], most) << "the copy's hearts were due long ago";
    const Json buttons = Do("screen")["buttons"];
    const auto hearts = std::ranges::find(buttons, "EnergyPanelView/Hearts", [](const Json& b) { return b["name"]; });
    ASSERT_NE(hearts, buttons.end());
    EXPECT_EQ((*hearts)["text"], Engine::StripMarkup(Code::EnergyPanelView::FullText(most)));
}

TEST_F(CloudSavePlayTest, ATakenOverCopyCountsItsAchievementsFromWhatItHolds) {
    // The achievements are already built for the local record when the copy, which has none, takes over.
    Do("prepare 20");
    PutInCloud("account.json", R"({"Id": "local", "Name": "Tester"})");
    PutInCloud("saved_game.json", R"({"Version": 20, "RegAppVersion": "1.0.0", "FirstLaunch": false, "Coins": 777,
        "Tickets": 5, "TotalCompleteCount": 40, "NonRestartCompleteCount": 40, "RegularCompleteCount": 40,
        "StartTutorialCompleted": true, "TutorialLevelsCompleted": true, "CompletedSecretLevels": ["s1", "s2"]})");

    Restart();
    Do("wait 10");
    Do("dismiss");
    Do("wait 2");
    ASSERT_EQ(Do("record")["record"]["Coins"], 777);
    // Two entries in CompletedSecretLevels are expected as one completed stage and a Progress of
    // 1, not as a Progress of 2.
    const Json secret = Do("record")["record"]["AchievementsProgress"]["achievement_secret_levels"];
    ASSERT_TRUE(secret.is_object()) << "the copy's achievements were never set up";
    EXPECT_EQ(secret["CompletedStages"], 1) << "the copy's two secret levels count in";
    EXPECT_EQ(secret["Progress"], 1);

    // Counted once, by the achievements of the new record alone.
    Code::Container::Current()->Resolve<Code::CurrencyProcessor>()->Remove(Code::New<Code::Ticket>(2, "test"));
    Do("wait 1");
    // The copy's 5 tickets cover the 2 removed. One listener counts 2; the same removal counted
    // twice would read 4.
    EXPECT_EQ(Do("record")["record"]["AchievementsProgress"]["achievement_tickets"]["Progress"], 2);
}

}  // namespace
