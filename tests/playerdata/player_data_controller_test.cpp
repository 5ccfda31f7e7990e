#include "content/configs/coins_config.h"
#include "content/configs/gallery_rows_config.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "foundation/utils/build_info.h"
#include "platform/stand_in.h"
#include "playerdata/cloud/cloud_sync.h"
#include "playerdata/cloud/remote_saver.h"
#include "playerdata/player_data_test.h"
#include "playerdata/saves/player_model_serializer.h"

namespace {

using namespace Code;

TEST_F(PlayerDataTest, ADelayedSaveCountsFromTheFirstRequest) {
    Launch();
    int writes = 0;
    PlayerData().OnBeforeWrite.Connect(nullptr, [&] { ++writes; });

    PlayerData().Save();
    Loop::Run(0.8f);
    // With a delay of one second this request does not restart the wait: the write comes by 1.1
    // seconds, not at 1.8.
    PlayerData().Save();
    EXPECT_EQ(writes, 0);
    Loop::Run(0.3f);
    EXPECT_EQ(writes, 1);

    PlayerData().Save();
    Loop::SetFocus(false);
    Loop::SetFocus(true);
    Loop::Run(2);
    EXPECT_EQ(writes, 2) << "losing focus takes the pending save with it";

    PlayerData().ToggleSaving(false);
    // A plain save asked for while saving is off is dropped, not postponed, so turning saving on
    // again writes nothing more.
    PlayerData().Save();
    PlayerData().ForceSave();
    PlayerData().ToggleSaving(true);
    Loop::Run(2);
    EXPECT_EQ(writes, 3) << "only the forced save";
    // The handler refers to a local counter, so it must be gone before later writes can call it.
    PlayerData().OnBeforeWrite.Clear();
}

TEST_F(PlayerDataTest, AForcedSaveWaitsTwoSecondsFromTheLatestRequest) {
    Launch();
    Get<RemoteSaver>();
    int writes = 0;
    PlayerData().OnBeforeWrite.Connect(nullptr, [&] { ++writes; });

    RemoteSaver::SetNeedSave();
    Loop::Run(1.5f);
    // This request moves the deadline from 2.0 to 3.5 seconds. At 3.3 nothing is written yet, and
    // at 3.7 the one save is out.
    RemoteSaver::SetNeedSave();
    Loop::Run(1.8f);
    EXPECT_EQ(writes, 0);
    Loop::Run(0.4f);
    EXPECT_EQ(writes, 1);
    Loop::Run(3);
    EXPECT_EQ(writes, 1) << "one save for both requests";
    PlayerData().OnBeforeWrite.Clear();
}

TEST_F(PlayerDataTest, QuittingKeepsUnsavedChanges) {
    Launch();
    EXPECT_TRUE(PlayerDataController::FirstLaunch());
    EXPECT_EQ(Model().SessionCount, 1);
    Model().FirstLaunch = false;
    // No save is requested after these changes, so the quit signal raised by Relaunch has to write
    // them. The session count goes up by one at each of the two launches.
    Model().Coins = 42;

    Relaunch();
    EXPECT_FALSE(PlayerDataController::FirstLaunch());
    EXPECT_EQ(Model().SessionCount, 2);
    EXPECT_EQ(Model().Coins, 42);
}

TEST_F(PlayerDataTest, ReadingTheSaveTakesTheBuildNumberForTheRestOfTheRun) {
    EXPECT_EQ(BuildInfoProvider::TryGetBuildNumber(), std::nullopt);
    Launch();
    ASSERT_GT(BuildInfo::GetBuildNumber(), 0);
    EXPECT_EQ(BuildInfoProvider::TryGetBuildNumber(), BuildInfo::GetBuildNumber());
    EXPECT_EQ(Model().CurrentBuild, BuildInfo::GetBuildNumber());
}

TEST_F(PlayerDataTest, StartCoinsAreOnlyForAnEmptyRecord) {
    Launch();
    ConfigsProvider& configs = Get<ConfigsProvider>();
    configs.CoinsConfig = New<CoinsConfig>();
    configs.DisabledTutorialsConfig = New<TutorialsToDisableConfig>();
    configs.GalleryRowsConfig = New<GalleryRowsConfig>();

    // Both the coins and the completed levels must be zero for the 100 start coins. A player with
    // 3 levels and no coins has spent them and stays at 0.
    for (const auto [coins, levels, expected] : {std::array{0, 0, 100}, {7, 0, 7}, {0, 3, 0}}) {
        Model().Coins = coins;
        Model().TotalCompleteCount = levels;
        PlayerData().InitializeConfigValues();
        EXPECT_EQ(Model().Coins, expected);
    }
}

/// A player with ten completed levels, who signs in after the launch.
class CloudSaveTest : public PlayerDataTest {
protected:
    CloudSaveTest() {
        Launch();
        Model().TotalCompleteCount = 10;
    }

    static Platform::Path CloudFile() { return Platform::StandIn::File("game_services/saved_game.json"); }
    static std::string Save(int levels) { return Format(R"({{"Version":20,"TotalCompleteCount":{0}}})", levels); }
    static int CloudLevels() {
        // The file is dereferenced without a check, so it has to exist before this is called.
        return PlayerModelSerializer::ParseJson(*Platform::Files::Read(CloudFile()), "")->TotalCompleteCount;
    }

    static void SignInWithCloudCopy(int levels, bool readFails = false) {
        ASSERT_TRUE(Platform::Files::WriteAtomically(CloudFile(), Save(levels)));
        RemoteSaveController::Login();
        // Login needs loop time before the fetch. Failures are switched on only after it and off
        // again at the end, so that they hit the read of the cloud copy and neither the login nor
        // a later upload.
        Loop::Run(0.2f);
        Platform::StandIn::SetFailing(readFails);
        PlayerData().RefetchRemoteSaveAfterLogin();
        Loop::Run(0.5f);
        Platform::StandIn::SetFailing(false);
    }

    static void Upload() {
        Get<RemoteSaver>().ForceSaveAndSendRemoteSave();
        Loop::Run(0.5f);
    }
};

TEST_F(CloudSaveTest, TheLocalRecordWinsATie) {
    SignInWithCloudCopy(10);
    EXPECT_FALSE(PlayerData().Cloud().DelayedSaveNeedSwitchToRemote);
    // At 10 against 10 the local record is kept, and the cloud file is replaced without an
    // explicit upload.
    EXPECT_NE(Platform::Files::Read(CloudFile()), Save(10));
}

TEST_F(CloudSaveTest, ABetterCopyIsNeverOverwrittenAndTakesOver) {
    SignInWithCloudCopy(11);
    // The upload is held back because 11 in the cloud beats 10 here, and the local record stays as
    // it is until the switch is committed.
    Upload();
    EXPECT_EQ(CloudLevels(), 11);
    EXPECT_EQ(Model().TotalCompleteCount, 10);
    ASSERT_TRUE(PlayerData().Cloud().DelayedSaveNeedSwitchToRemote);

    PlayerData().Cloud().CommitDelayedRemoteModel();
    // The committed copy brings 11, so one more level makes 12. That beats the cloud, and the
    // upload goes through.
    ++Model().TotalCompleteCount;
    Upload();
    EXPECT_EQ(CloudLevels(), 12);
}

TEST_F(CloudSaveTest, ACopyThatCouldNotBeReadIsLeftAlone) {
    // The local 10 would beat this 3, but since the read failed the two were never compared, and
    // the upload must not replace the file.
    SignInWithCloudCopy(3, true);
    Upload();
    EXPECT_EQ(CloudLevels(), 3);
}

TEST_F(CloudSaveTest, ARewardRecordGoesBeforeABetterCopy) {
    SignInWithCloudCopy(11);
    PlayerData().GiveCurrencyPlayerModel(Save(5));
    Loop::Frame();
    ASSERT_TRUE(PlayerData().Cloud().DelayedSaveNeedSwitchToReward);

    // Committing the reward puts its 5 levels in place and withdraws the switch to the cloud copy.
    // The 11 in the cloud still survives the upload, being the better one.
    PlayerData().Cloud().CommitPlayerModelReward();
    Upload();
    EXPECT_EQ(Model().TotalCompleteCount, 5);
    EXPECT_FALSE(PlayerData().Cloud().DelayedSaveNeedSwitchToRemote);
    EXPECT_EQ(CloudLevels(), 11);
}

}  // namespace
