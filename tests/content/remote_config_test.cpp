/*
 * Runs the remote config against a server file that the tests rewrite, and checks what reaches the
 * running game. A test starts the assets and the remote wrapper, publishes a document, and then
 * reads configs, analytics, logs or build status. A published document names its active sets, and
 * each set is a list of patches to configs by key. What was fetched is also kept between runs, so
 * several tests restart the services to tell the kept values from freshly fetched ones.
 */
#include <gmock/gmock.h>

#include "content/configs/continue_config.h"
#include "content/configs/energy_config.h"
#include "content/configs/quick_solve_config.h"
#include "content/content_test.h"
#include "content/remote/ab_group_utils.h"
#include "content/remote/mutation_utils.h"
#include "content/remote/remote_config_wrapper.h"
#include "engine/assets/asset_reader.h"
#include "foundation/utils/build_info.h"
#include "platform/preferences.h"
#include "platform/reporting/crash_reports.h"
#include "platform/stand_in.h"
#include "sdks/analytics/analytics_sink.h"
#include "sdks/services/firebase_initializer.h"

using namespace Code;

namespace {

// Counts mutations from before the first start, so one made while starting would show in the
// totals too.
class RemoteConfigTest : public ContentTest {
protected:
    RemoteConfigTest() {
        RemoteConfigWrapper::OnMutated().Connect(nullptr, [this] { ++Mutations; });
    }

    static RemoteConfigWrapper& Remote() { return Get<RemoteConfigWrapper>(); }
    // Asks the provider anew on each call, so a check sees the config as the patches so far have
    // left it.
    template <class Config>
    static Config& Loaded() {
        return *Await(Assets().LoadSingleConfig<Config>());
    }

    // The order matters: the cloud services are marked as up before the wrapper initializes, or it
    // would finish without fetching. The two configs are loaded first so that patches meet them
    // already in memory; ContinueConfig is not loaded here, so a test can patch it before asking
    // for it.
    static void Start() {
        StartAssets();
        Get<FirebaseInitializer>().IsInitialized = true;
        Loaded<EnergyConfig>();
        Loaded<QuickSolveConfig>();
        Await(Remote().Initialize());
    }

    /// Edits the server's file while the player is away from the game.
    static void Publish(const std::string& json) {
        // The file must be in place before the focus returns, as that is what sets off the new
        // fetch. A failed write ends only this helper, not the test that called it.
        ASSERT_TRUE(Platform::Files::WriteAtomically(Platform::StandIn::File("remote_config.json"), json));
        Loop::SetFocus(false);
        Loop::SetFocus(true);
        Loop::Run(1);
    }

    /// Stops the game and starts it again, which reads its configs afresh.
    static void Relaunch() {
        // Restarting the services is not enough for a fresh read, so the asset is forgotten as
        // well. Only EnergyConfig is dropped here; a test that relies on another config being
        // reread must forget that one too.
        RestartServices();
        Engine::Detail::ForgetAsset("EnergyConfig", typeid(EnergyConfig));
    }

    // The patch goes in as raw JSON, unquoted, so a broken one breaks the whole document. Each
    // call replaces the file, and with it any set published earlier.
    static void PublishPatch(const std::string& key, const std::string& patch) {
        Publish(R"({"active": ["tuning"], "tuning": [{"ConfigKey": ")" + key + R"(", "Json": )" + patch + "}]}");
    }

    int Mutations = 0;
};

TEST_F(RemoteConfigTest, APatchChangesTheRunningGameUntilAnotherSetReplacesIt) {
    Start();
    const int shippedEnergy = Loaded<EnergyConfig>().MaxEnergy;
    // A patch changes just the members it names: IsEnabled keeps its value, and the unknown member
    // is passed over.
    PublishPatch("EnergyConfig", R"({"MaxEnergy": 3, "Unknown": 1})");
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, 3);
    EXPECT_TRUE(Loaded<EnergyConfig>().IsEnabled);
    // The same set published again is no change, so the count stays at 1.
    PublishPatch("EnergyConfig", R"({"MaxEnergy": 3, "Unknown": 1})");
    EXPECT_EQ(Mutations, 1);

    // The new set does not name EnergyConfig, which therefore returns to its shipped value.
    // Undoing the old set and applying the new one count as a single mutation.
    PublishPatch("ContinueConfig", R"({"_enabled": false})");
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, shippedEnergy);
    EXPECT_FALSE(Loaded<ContinueConfig>().Enabled);
    EXPECT_EQ(Mutations, 2);
}

TEST_F(RemoteConfigTest, TheRemotePatchesSurviveARestartAndTheDebugOnesWin) {
    // Has to be stored before Start for the debug patch to be in force during this run.
    Platform::Preferences::SetString("zelvo_debug_mutator_data",
                                     R"([{"ConfigKey": "EnergyConfig", "Json": {"MaxEnergy": 9}}])");
    Start();
    PublishPatch("EnergyConfig", R"({"MaxEnergy": 3})");
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, 9);

    // Only the assets are started this time, not the remote wrapper. The value is then the remote
    // 3 kept from the last run, without the debug 9 over it.
    RestartServices();
    StartAssets();
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, 3);
}

// The set kept from the last run is in force from the start, so the first fetch that reaches the server is weighed
// against it: a set that the server emptied while the game was closed is undone then, where it stayed on for good.
// While the server cannot be reached the kept set stays.
TEST_F(RemoteConfigTest, ASetTheServerEmptiedWhileTheGameWasClosedIsUndoneAtTheNextStart) {
    Start();
    const int shipped = Loaded<EnergyConfig>().MaxEnergy;
    PublishPatch("EnergyConfig", R"({"MaxEnergy": 3})");
    ASSERT_EQ(Loaded<EnergyConfig>().MaxEnergy, 3);

    Relaunch();
    // Written directly instead of through Publish, whose change of focus would make the running
    // game fetch at once.
    ASSERT_TRUE(Platform::Files::WriteAtomically(Platform::StandIn::File("remote_config.json"), "{}"));
    // Start is avoided because it marks the cloud services as up; without them nothing is fetched
    // and the kept set stays.
    StartAssets();
    Await(Remote().Initialize());
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, 3) << "without the cloud services";

    Relaunch();
    Start();
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, shipped);
    // A further run without a fetch shows that the kept set itself was emptied, not merely undone
    // in memory.
    Relaunch();
    StartAssets();
    EXPECT_EQ(Loaded<EnergyConfig>().MaxEnergy, shipped) << "at the start after";
}

TEST_F(RemoteConfigTest, WhatIsMalformedIsLoggedAndChangesNothing) {
    Start();
    // The whole config is compared, since a patch applies entirely or not at all: in the first one
    // LevelPrice is valid, yet it must not get through beside the bad MaxEnergy.
    const std::string shipped = ToJson(Loaded<EnergyConfig>());
    for (const char* patch : {R"({"LevelPrice": 2, "MaxEnergy": "many"})", "[1]", "{broken"}) {
        PublishPatch("EnergyConfig", patch);
        EXPECT_EQ(ToJson(Loaded<EnergyConfig>()), shipped) << patch;
        EXPECT_EQ(TakeErrors().Count(), 1) << patch;
    }
    // One active set of the wrong shape holds back the others too, so the valid patch in "good" is
    // not applied.
    Publish(R"({"active": ["good", "bad"], "bad": {"no": "array"},
                "good": [{"ConfigKey": "EnergyConfig", "Json": {"MaxEnergy": 3}}]})");
    EXPECT_EQ(ToJson(Loaded<EnergyConfig>()), shipped);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

// Coins is no condition and the second tag is unknown, so both elements are dropped without losing
// the rest of the patch. The third tag is matched by its bare name, without the namespace before
// it or the part after the comma. Comparison is not in the patch and shows its default.
TEST_F(RemoteConfigTest, ATagBuildsOnlyKindsOfTheDeclaredType) {
    Start();
    PublishPatch("QuickSolveConfig", R"({"MinTilesLeft": 4, "Conditions": [
        {"$type": "Coins"}, {"$type": "Unheard.Of, library"}, {"$type": "Code.ActiveDays, game", "Days": 2}]})");
    EXPECT_EQ(Loaded<QuickSolveConfig>().MinTilesLeft, 4);
    EXPECT_EQ(ToJson(Loaded<QuickSolveConfig>().Conditions), R"([{"$type":"ActiveDays","Days":2,"Comparison":4}])");
}

TEST_F(RemoteConfigTest, GroupChangesAreReportedAndKeptForTheNextRun) {
    List<std::string> reports;
    AnalyticsSink::OnSent().Connect(nullptr, [&](const std::string& name, const AnalyticsParameters& data) {
        if (name == "ab_group")
            reports.Add(data.Find("action")->ToString() + " " + data.Find("ab_group_name")->ToString());
    });
    Start();
    // The first test has no number in its keys and later ones end in _2, _3 and so on, up to the
    // maximum. The missing second slot is skipped, and a variant of "0" is shown as empty.
    Publish(
        R"({"max_ab_tests_count": 3, "testName": "T1", "testVariant": "a", "testName_3": "T3", "testVariant_3": "0"})");
    EXPECT_EQ(AbGroupUtils::CurrentAbGroupString(), "T1:a/T3:");
    Publish(
        R"({"max_ab_tests_count": 2, "testName": "T2", "testVariant": "c", "testName_2": "T1", "testVariant_2": "b"})");
    // Old groups are gone through first, and new names are added after them. T1 went from a to b,
    // so it is reported as a removal and an addition, even though it also moved to another slot.
    EXPECT_EQ(Join(reports, ", "), "add T1:a, add T3:, remove T1:a, add T1:b, remove T3:, add T2:c");

    // Reads the groups back from what was kept, in the order the server last gave them.
    AbGroupUtils::LoadGroups();
    EXPECT_EQ(AbGroupUtils::CurrentAbGroupString(), "T2:c/T1:b");
}

// A fetch that fails lists every cause in one log line; a cause other than the device being offline also goes to the
// crash reports' context, and the values in force stay.
TEST_F(RemoteConfigTest, AFailedFetchIsReportedCauseByCause) {
    Platform::CrashReports::EnableCollection();
    List<std::string> info;
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info && line.starts_with("Failed to fetch")) info.Add(std::string(line));
    });
    // Runs a frame before reading the file, and gives an empty text if there is no file yet.
    const auto crashLog = [] {
        Loop::Run(1);
        return Platform::Files::Read(Platform::StandIn::File("crash_reports.jsonl")).value_or("");
    };
    Start();
    Publish(R"({"recommended_build_android": 7})");

    Publish("{broken");
    ASSERT_EQ(info.Count(), 1);
    EXPECT_THAT(info[0], testing::StartsWith("Failed to fetch remote config, errors:\nRemote values error 2: "));
    // Three lines: the heading and two causes.
    EXPECT_EQ(Split(info[0], "\n").Count(), 3);
    EXPECT_THAT(crashLog(), testing::HasSubstr("FirebaseError, code:2, m:"));
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(Remote().GetBuildVersionStatus().Builds.RecommendedBuild, 7);

    // Taken before the connection is cut, so that the comparison below shows the offline failure
    // added nothing.
    const std::string logged = crashLog();
    Platform::StandIn::SetFailing(true);
    Publish(R"({"recommended_build_android": 8})");
    Platform::StandIn::SetFailing(false);
    ASSERT_EQ(info.Count(), 2);
    EXPECT_EQ(info[1], "Failed to fetch remote config, errors:\nRemote values error 1: No connection\nNo connection");
    EXPECT_EQ(crashLog(), logged) << "an offline device is no fault to report";
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(Remote().GetBuildVersionStatus().Builds.RecommendedBuild, 7);
}

TEST_F(RemoteConfigTest, CloudServicesThatNeverComeUpDoNotHoldTheGame) {
    StartAssets();
    // The wait is itself a check: Await throws if initialization has not settled within its limit
    // of frames.
    Await(Remote().Initialize());
    EXPECT_FALSE(Remote().FetchedAtLeastOnce);
    EXPECT_EQ(Remote().GetBuildVersionStatus().Status, VersionStatus::Actual);
}

TEST_F(RemoteConfigTest, TheBuildIsJudgedAgainstTheRemoteNumbers) {
    Start();
    // One number is written as a number and the other as text, and both must be read. A build
    // equal to a limit meets it: 120 is up to date, 100 is only under the recommended one, and 99
    // is under the minimum.
    Publish(R"({"recommended_build_android": 120, "minimum_supported_build_android": "100"})");
    using enum VersionStatus;
    for (const auto& [build, status] : {std::pair{"120", Actual}, {"100", SoftUpdate}, {"99", CriticalUpdate}}) {
        // The build number changes without a new fetch, so the status has to be worked out at each
        // call.
        BuildInfo::Set(BuildInfo::BuildNumberKey, build);
        EXPECT_EQ(Remote().GetBuildVersionStatus().Status, status) << build;
    }
    // A minimum set alone still stops a build under it.
    Publish(R"({"minimum_supported_build_android": 100})");
    for (const auto& [build, status] : {std::pair{"100", Actual}, {"99", CriticalUpdate}}) {
        BuildInfo::Set(BuildInfo::BuildNumberKey, build);
        EXPECT_EQ(Remote().GetBuildVersionStatus().Status, status) << build;
    }
}

// An object comes out as compact text in either form. An array or a missing member leaves the
// patch empty but keeps the key, without an error, while text that is not JSON costs the whole
// record, key included, and logs one error.
TEST_F(RemoteConfigTest, APatchRecordTakesItsObjectWrittenInPlaceOrAsText) {
    const struct {
        const char* Json;
        const char* Key;
        const char* Patch;
        int Errors;
    } cases[] = {
        {R"({"ConfigKey": "A", "Json": {"x": 1}})", "A", R"({"x":1})", 0},
        {R"({"ConfigKey": "A", "Json": "{\"x\": 1}"})", "A", R"({"x":1})", 0},
        {R"({"ConfigKey": "A", "Json": [1]})", "A", "", 0},
        {R"({"ConfigKey": "A", "Json": "[1]"})", "A", "", 0},
        {R"({"ConfigKey": "A"})", "A", "", 0},
        {R"({"ConfigKey": "A", "Json": "no json"})", "", "", 1},
        {"null", "", "", 0},
    };
    for (const auto& one : cases) {
        const auto record = FromJson<MutationData>(one.Json);
        EXPECT_EQ(record.ConfigKey, one.Key) << one.Json;
        EXPECT_EQ(record.Json, one.Patch) << one.Json;
        EXPECT_EQ(TakeErrors().Count(), one.Errors) << one.Json;
    }
}

}  // namespace
