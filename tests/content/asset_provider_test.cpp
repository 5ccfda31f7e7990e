/*
 * Checks how records are loaded, patched, released and fetched in bundles, reading each result
 * back through the provider. The plain tests start the assets, lay JSON patches over records with
 * `Mutate` and look again at references they already hold, since a patch changes the object in
 * place. The bundle tests share a fixture that mounts a catalog of its own, serves one zipped
 * level over HTTP on the loopback address and only then starts the assets. From there they follow
 * a download through its promise, the events it raises and the number of requests that reached the
 * server.
 */
#include <httplib.h>
#include <zip.h>

#include "content/assets/asset_provider_utils.h"
#include "content/assets/downloaded_bundles_checker.h"
#include "content/configs/coins_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/remote_bundles_config.h"
#include "content/configs/win_rates_config.h"
#include "content/content_test.h"
#include "engine/assets/asset_system.h"
#include "engine/assets/catalog.h"
#include "engine/assets/checksum.h"
#include "engine/core/time.h"
#include "levels/data/level_data.h"
#include "platform/build_settings.h"
#include "platform/data_folder.h"
#include "platform/stand_in.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

using namespace Code;
using namespace Platform;

namespace {

using AssetProviderTest = ContentTest;

// Asks for the same config again on every frame while the first load is pending. Each of those
// later callers must see the patched 7, so a record that has been read but not yet patched may not
// be handed out early.
TEST_F(AssetProviderTest, ALoadThatIsDoneButNotYetPatchedStillWaits) {
    StartAssets();
    Assets().Mutate({{"CoinsConfig", {R"({"_startCoins": 7})"}}});
    const auto first = Assets().LoadSingleConfig<CoinsConfig>();
    while (first.IsPending()) {
        Assets().LoadSingleConfig<CoinsConfig>().Then(nullptr, [](const auto& got) { EXPECT_EQ(got->StartCoins, 7); });
        Loop::Frame();
    }
    // Both lines compare references, not values: a later load and a look into memory must give the
    // very object that the first load gave.
    EXPECT_EQ(Assets().LoadSingleConfig<CoinsConfig>().Result(), first.Result());
    EXPECT_EQ(Assets().GetFromMemory<CoinsConfig>("CoinsConfig"), first.Result());
}

// Patches that come while a record's load is done but not yet handed over are applied once, over the record as
// shipped: the next set of patches starts from the shipped values again.
TEST_F(AssetProviderTest, PatchesThatComeDuringALoadLeaveTheShippedValuesUnderneath) {
    StartAssets();
    const int shipped = ReadAsset<CoinsConfig>("CoinsConfig")->StartCoins;
    // If the shipped value were 7 as well, the checks below would pass without any patch having
    // been applied.
    ASSERT_NE(shipped, 7);
    // As the game loads: a record's load is done within the call, and handed over at the provider's next tick.
    Engine::AssetSystem::CompleteWithinTheCall(true);
    const auto load = Assets().Load<CoinsConfig>("CoinsConfig");
    // The patches have to arrive between the call to `Load` and the `Await`, while the record is
    // read but its promise is still open.
    Assets().Mutate({{"CoinsConfig", {R"({"_startCoins": 7})"}}});
    const Ref<CoinsConfig> coins = Await(load);
    EXPECT_EQ(coins->StartCoins, 7);
    // An empty set takes all patches away. The record was patched once over its shipped values, so
    // the object already held goes back to them.
    Assets().Mutate({});
    EXPECT_EQ(coins->StartCoins, shipped);
    // Set back by hand, since the switch belongs to the asset system and not to this test's
    // provider.
    Engine::AssetSystem::CompleteWithinTheCall(false);
}

// The two ways of loading fail differently: a plain load ends with an empty reference, a template
// load throws. Both report the missing key, hence two lines in the count.
TEST_F(AssetProviderTest, AnUnknownKeyIsReportedAndGivesNothing) {
    StartAssets();
    EXPECT_FALSE(Await(Assets().Load<LevelData>("nowhere")));
    EXPECT_THROW(Await(Assets().LoadTemplateWithName<Behaviour>("nowhere")), std::runtime_error);
    EXPECT_EQ(TakeErrors().CountIf([](const auto& line) { return Contains(line, "No key found: nowhere"); }), 2);
}

// The win rates come from a table of their own after the config's load, over the patches kept from the last run:
// neither the next set of patches nor the end of all patches takes them away again.
TEST_F(AssetProviderTest, TheWinRatesStayThroughEveryLaterSetOfPatches) {
    StartAssets();
    const float shipped = ReadAsset<WinRatesConfig>("WinRatesConfig")->DifficultyMotivationPercent;
    ASSERT_NE(shipped, 33);
    Assets().Mutate({{"WinRatesConfig", {R"({"DifficultyMotivationPercent": 33})"}}});
    ConfigsProvider& configs = Get<ConfigsProvider>();
    Await(configs.Initialize());
    // A reference to the config itself, so every later set of patches shows through it without
    // asking for the config again.
    const WinRatesConfig& rates = *configs.WinRatesConfig;
    ASSERT_FALSE(rates.LevelsWinRates.IsEmpty());
    // The table is kept as text, because the table itself lives in the config that the patches
    // below rewrite.
    const std::string table = ToJson(rates.LevelsWinRates);
    EXPECT_EQ(rates.DifficultyMotivationPercent, 33);

    for (const float percent : {44.0f, shipped}) {
        // The first pass replaces the patch of 33 with one of 44. The second gives an empty set,
        // so the percentage returns to the shipped one, while the table must equal the saved text
        // both times.
        Assets().Mutate(percent == shipped ? PatchSet()
                                           : PatchSet{{"WinRatesConfig", {R"({"DifficultyMotivationPercent": 44})"}}});
        EXPECT_EQ(rates.DifficultyMotivationPercent, percent);
        EXPECT_EQ(ToJson(rates.LevelsWinRates), table) << percent;
    }
}

// A broken table, say, rejects the configs' load, but the config it was meant for stays as the patches made it.
TEST_F(AssetProviderTest, AChangeUnderThePatchesThatFailsLeavesTheConfigPatched) {
    StartAssets();
    Assets().Mutate({{"CoinsConfig", {R"({"_startCoins": 7})"}}});
    const Ref<CoinsConfig> coins = Await(Assets().LoadSingleConfig<CoinsConfig>());
    // Leaves a half-made change behind: 9 is already written when the exception comes. The 7
    // expected afterwards shows that neither the 9 nor the bare shipped value remains.
    const auto fail = [&] {
        coins->StartCoins = 9;
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(Assets().ChangeAsShipped("CoinsConfig", fail), std::runtime_error);
    EXPECT_EQ(coins->StartCoins, 7);
}

TEST_F(AssetProviderTest, ALevelNothingHoldsIsLetGoAndReadAgainWithThePatchesInForce) {
    StartAssets();
    // Only the number of moves is kept. The reference ends with the statement, so nothing in this
    // test holds level_fox, while `held` below keeps level_frog in use.
    const int shipped = Await(Assets().Load<LevelData>("level_fox"))->Moves;
    const int frogShipped = ReadAsset<LevelData>("level_frog")->Moves;
    Assets().Mutate({{"level_fox", {R"({"Moves": 7})"}}, {"level_frog", {R"({"Moves": 8})"}}});
    const Ref<LevelData> held = Await(Assets().Load<LevelData>("level_frog"));
    EXPECT_EQ(held->Moves, 8);
    Await(Assets().LoadSingleConfig<CoinsConfig>());
    const int levels = Assets().LoadedLevelCount();

    Assets().ReleaseUnusedLevels();
    // Just level_fox goes. The held frog stays the same object, and the config stays loaded
    // although this test keeps no reference to it.
    EXPECT_EQ(Assets().LoadedLevelCount(), levels - 1);
    EXPECT_EQ(Assets().GetAssetState("level_fox"), AssetState::Unloaded);
    EXPECT_EQ(Assets().GetFromMemory<LevelData>("level_frog"), held);
    EXPECT_EQ(Assets().GetAssetState("CoinsConfig"), AssetState::Loaded);

    const Ref<LevelData> again = Await(Assets().Load<LevelData>("level_fox"));
    // The patches were set before the level was let go, so reading it afresh must apply them
    // again.
    EXPECT_EQ(again->Moves, 7);
    EXPECT_EQ(again->id, "level_fox");
    // The next patches start from the level as shipped, for the read-again level as for the one held throughout.
    Assets().Mutate({});
    EXPECT_EQ(again->Moves, shipped);
    EXPECT_EQ(held->Moves, frogShipped);
}

// Letting go of some levels alone passes over the others, the keys that are no level or not loaded, and a level
// still on its way.
TEST_F(AssetProviderTest, LettingGoOfListedLevelsSparesTheRestAndPassesOverWhatIsNotLoaded) {
    StartAssets();
    Await(Assets().Load<LevelData>("level_fox"));
    Await(Assets().Load<LevelData>("level_frog"));
    Await(Assets().LoadSingleConfig<CoinsConfig>());
    // Deliberately not awaited, so that this level is still loading when the release is called.
    const auto coming = Assets().Load<LevelData>("level_pig_face");
    ASSERT_TRUE(coming.IsPending());
    const int levels = Assets().LoadedLevelCount();

    // One key for each case: a loaded level, a level never loaded, one still loading, a config and
    // a key that does not exist. Only the first may be unloaded, so the count falls by one.
    Assets().ReleaseUnusedLevels({"level_frog", "level_top_hat", "level_pig_face", "CoinsConfig", "level_nowhere"});
    EXPECT_EQ(Assets().LoadedLevelCount(), levels - 1);
    EXPECT_EQ(Assets().GetAssetState("level_frog"), AssetState::Unloaded);
    EXPECT_EQ(Assets().GetAssetState("level_fox"), AssetState::Loaded) << "unused, but not listed";
    EXPECT_EQ(Assets().GetAssetState("level_top_hat"), AssetState::Unloaded);
    EXPECT_EQ(Assets().GetAssetState("CoinsConfig"), AssetState::Loaded);
    EXPECT_EQ(Await(coming)->id, "level_pig_face");
    EXPECT_EQ(Assets().GetAssetState("level_pig_face"), AssetState::Loaded);
}

TEST_F(AssetProviderTest, EveryWebRequestGoesToTheContentServerWithItsPathAlone) {
    const std::string base = AssetProvider::GetCdnToUse();
    for (const auto& [url, sent] : {
             std::pair<std::string, std::string>{"https://old.example/files/b.zip?v=3#top", base + "/files/b.zip"},
             {"HTTP://old.example:8080/catalog.json", base + "/catalog.json"},
             {"http://old.example?v=3", base + "/"},
             {"ftp://old.example/files/b.zip", "ftp://old.example/files/b.zip"},
             {"files/b.zip", "files/b.zip"},
             {"http", "http"},
         }) {
        AssetWebRequest request{url};
        AssetProvider::OnWebRequestOverride(request);
        EXPECT_EQ(request.Url, sent) << url;
    }
}

/// A build in which one level lies in a bundle on a content server.
class BundleTest : public ContentTest {
protected:
    // Static, so that lambdas with an empty capture list can name it.
    static constexpr const char* Level = "level_fox";
    const std::string Bundle = AssetProviderUtils::GetSecretPrefix(0);

    BundleTest() {
        Catalog catalog = Catalog::Parse(*Files::Read(AssetFiles::DefaultFolder() / "catalog.json"));
        CatalogEntry& level = catalog.Assets.At(Level);
        level.Bundle = Bundle;
        Served = Zip(AssetFiles::DefaultFolder() / "files" / level.File);
        // Size and checksum are taken from the bytes as served now. A test that alters `Served`
        // later makes the download disagree with the catalog.
        catalog.Bundles[Bundle] = {"bundle.zip", std::ssize(Served), Checksum(Served)};
        EXPECT_TRUE(Files::WriteAtomically(_build.Root() / "catalog.json", catalog.ToText()));
        std::filesystem::create_directory_symlink(AssetFiles::DefaultFolder() / "files", _build.Root() / "files");
        AssetFiles::Mount(_build.Root());
        Serve(catalog.ToText());
        // Started last, when the catalog is mounted and the server's address is in the build
        // settings.
        StartAssets();
        Assets().OnBundleLoadStart.Connect(nullptr, [this] { Events.Add("start"); });
        Assets().OnBundleLoadSuccess.Connect(nullptr, [this] { Events.Add("success"); });
        Assets().OnBundleLoadError.Connect(nullptr, [this] { Events.Add("error"); });
    }
    // Stopping the server lets `listen_after_bind` return. Without it, joining the thread as the
    // members are destroyed would never end.
    ~BundleTest() override { _server.stop(); }

    std::string Served;
    // Atomic, because the server's threads count it up while the test's thread reads it.
    std::atomic<int> Downloads = 0;
    List<std::string> Events;

private:
    std::string Zip(const Path& file) const {
        const Path path = _build.Root() / "bundle.zip";
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
        zip_file_add(archive, file.filename().c_str(), zip_source_file(archive, file.c_str(), 0, 0), 0);
        // The archive is written out only on closing, so the file can be read back only after
        // this.
        zip_close(archive);
        return *Files::Read(path);
    }

    void Serve(const std::string& catalog) {
        // The catalog is captured by value, since the handler outlives this call. Any file other
        // than the bundle and the catalog is answered with the catalog's checksum.
        _server.Get("/remote/(.*)", [this, catalog](const httplib::Request& request, httplib::Response& response) {
            const std::string file = request.matches[1];
            if (file == "bundle.zip") ++Downloads;
            response.body = file == "bundle.zip" ? Served : file == "catalog.json" ? catalog : Checksum(catalog);
        });
        // The system picks a free port. Binding before the thread starts makes the port known in
        // time for the address.
        BuildSettings::Set("contentServerUrl", Format("http://127.0.0.1:{0}", _server.bind_to_any_port("127.0.0.1")));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    TemporaryFolder _build;
    httplib::Server _server;
    // Declared after the server, so it is destroyed, and thereby joined, before the server goes.
    std::jthread _thread;
};

TEST_F(BundleTest, IsDownloadedOnceAndThenServesItsLevelOffline) {
    EXPECT_FALSE(Assets().IsAssetAvailableOffline(Level));
    EXPECT_TRUE(Assets().CanLoadAsset(Level));
    const auto start = Assets().LoadRemoteBundle(Bundle);
    // A second request during the download joins the first and gets the same promise.
    EXPECT_EQ(Assets().LoadRemoteBundle(Bundle), start);
    const Ref<BundleHandleData> download = Await(start);
    EXPECT_EQ(download->BundleType, BundleType::Secret);
    EXPECT_EQ(Join(download->LevelLocations, " "), Level);

    // Asked for while the bundle is still on its way: the level waits for that download and starts
    // no other, as the single start and success show.
    const auto load = Assets().Load<LevelData>(Level);
    EXPECT_TRUE(Assets().IsWaitingForDownload(Level));
    EXPECT_EQ(Assets().GetAssetState(Level), AssetState::Loading);
    EXPECT_TRUE(WinRatesConfig::CalculateMedianComplexity(*Await(load)).Valid);
    EXPECT_EQ(Join(Events, " "), "start success");

    RestartServices();
    // From here nothing can be fetched, so the bundle has to be found where the first run stored
    // it. The final count of one download covers both runs.
    StandIn::SetFailing(true);
    StartAssets();
    EXPECT_TRUE(Await(Assets().GetBundlesDownloadState({{.BundleId = Bundle}})).First().Downloaded);
    EXPECT_TRUE(Assets().IsAssetAvailableOffline(Level));
    EXPECT_TRUE(Await(Assets().Load<LevelData>(Level)));
    EXPECT_EQ(Downloads, 1);
}

TEST_F(BundleTest, AMangledDownloadChangesNothingAndCanBeTriedAgain) {
    // Flips one bit, which keeps the size but breaks the checksum. The same operation further down
    // restores the byte.
    Served[40] ^= 1;
    // The inner wait gives the download's handle, the outer one waits for the download itself.
    EXPECT_ANY_THROW(Await(Await(Assets().LoadRemoteBundle(Bundle))->Promise));
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_FALSE(Assets().IsAssetAvailableOffline(Level));

    Served[40] ^= 1;
    Await(Await(Assets().LoadRemoteBundle(Bundle))->Promise);
    EXPECT_TRUE(Assets().IsAssetAvailableOffline(Level));
    EXPECT_EQ(Join(Events, " "), "start error start success");
}

TEST_F(BundleTest, ALostConnectionFailsADownloadWithoutACrashReport) {
    StandIn::SetFailing(true);
    EXPECT_ANY_THROW(Await(Await(Assets().LoadRemoteBundle(Bundle))->Promise));
    // The failure still raises the error event, but no reported error is expected here, unlike
    // after a mangled download.
    EXPECT_EQ(Join(Events, " "), "start error");
}

TEST_F(BundleTest, BecomesMoreUrgentAsThePlayerNearsItsLevels) {
    const auto plan = New<RemoteBundlesConfig>();
    plan->SecretLevelsInBuild = 18;
    plan->SecretLevelsDownloadDaysAhead = 5;
    Services().BindInstance(plan);
    Await(Get<ConfigsProvider>().Initialize());
    PlayerDataController& playerData = Get<PlayerDataController>();
    Await(playerData.LoadSave());
    DownloadedBundlesChecker& checker = Get<DownloadedBundlesChecker>();

    using enum NeedDownloadState;
    HashSet<std::string>& completed = playerData.Model().CompletedSecretLevels;
    // With 18 levels in the build and 5 wanted ahead, 13 done leaves 5, which is enough. 14 leaves
    // 4, so a download is due. 18 leaves none, yet is still rated as playable, and only 19 goes
    // past the build. The counts must rise, as the loop only adds levels.
    for (const auto& [done, state] : {std::pair{13, DownloadNotNeeded},
                                      {14, NeedDownloadButHaveEnoughLevelsToPlay},
                                      {18, NeedDownloadButHaveEnoughLevelsToPlay},
                                      {19, CannotPlayWithoutDownloading}}) {
        while (completed.Count() < done) completed.Add(ToString(completed.Count()));
        EXPECT_EQ(Await(checker.CheckNeedDownload()), state) << done;
    }

    const Ref<BundleHandleData> download = Await(checker.DownloadRequiredAssets()).First();
    EXPECT_TRUE(download->MustDownload);
    Await(download->Promise);
    // Still 19 levels done, so it is the arrived bundle alone that changes the answer.
    EXPECT_EQ(Await(checker.CheckNeedDownload()), DownloadNotNeeded);
}

TEST_F(BundleTest, AQueuedBundleArrivesQuietly) {
    Assets().EnqueueBundleLoad(Bundle);
    // Queued twice on purpose: the bundle must still be downloaded once, and without the start and
    // success events of a direct request.
    Assets().EnqueueBundleLoad(Bundle);
    Await(WaitUntil(nullptr, [] { return Assets().IsAssetAvailableOffline(Level); }));
    EXPECT_EQ(Downloads, 1);
    EXPECT_TRUE(Events.IsEmpty());
}

// The queue waits for the connection without trying: it says once for each spell offline that its head cannot start,
// not at every frame of it.
TEST_F(BundleTest, AQueueWaitingOfflineSaysSoOnceForEachSpellOffline) {
    List<std::string> reports;
    Assets().OnBundleLoadStartFail.Connect(nullptr,
                                           [&](const Ref<BundleHandleData>& bundle, const std::string& reason) {
                                               reports.Add(bundle->BundleId + " " + reason);
                                           });
    const auto setOnline = [](bool online) {
        StandIn::SetFailing(!online);
        // The check is awaited so that the change of connection has been noticed before the test
        // goes on.
        Await(ConnectionCheckUtil::Check(ConnectionCheckPlace::SelfAutoCheck));
    };
    Assets().EnqueueBundleLoad(Bundle);
    setOnline(false);
    // Thirty frames offline give the queue many chances to repeat its report; one is allowed.
    Loop::Run(30);
    ASSERT_EQ(reports.Count(), 1);
    EXPECT_EQ(reports.First(), Bundle + " no_internet");

    setOnline(true);
    Await(WaitUntil(nullptr, [] { return Assets().IsAssetAvailableOffline(Level); }));
    // The first bundle has arrived, so another id is needed to give the queue a head again. The
    // level's key serves for that, and the download count shows that nothing was fetched for it.
    Assets().EnqueueBundleLoad(Level);
    setOnline(false);
    Loop::Run(30);
    ASSERT_EQ(reports.Count(), 2);
    EXPECT_EQ(reports.Last(), std::string(Level) + " no_internet");
    EXPECT_EQ(Downloads, 1);
}

}  // namespace
