/*
 * Loads assets through AssetSystem from a small project that is baked and mounted afresh for each
 * test. Prize records lie among the mounted files, while the level "far" sits in a bundle that has
 * to be downloaded, with Platform::StandIn switching the network off and on. The tests replace or
 * damage baked, served and cached files, then check what is loaded, refused or fetched again. The
 * last one reads the catalogue's index directly and then through a mount.
 */
#include "engine/assets/asset_system.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/catalog.h"
#include "engine/assets/catalog_index.h"
#include "engine/assets/checksum.h"
#include "levels/data/level_data.h"
#include "platform/stand_in.h"
#include "support/bake_project.h"
#include "support/engine_test.h"

using namespace Code;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Prize : DataModel {
    int Amount = 0;
    DERIVED_RECORD(DataModel, Amount);
};

class Assets : public EngineTest {
protected:
    void SetUp() override {
        Project.Write("assets/data/Prize/small.json", R"({"Amount": 5})");
        Project.Write("assets/data/Prize/big.json", R"({"Amount": 50})");
        // The misspelt field is deliberate: reading this record must report the unknown name as an
        // error.
        Project.Write("assets/data/Other/misspelt.json", R"({"Amuont": 1})");
        Project.Write("assets/levels/a.txt", "test/disc 30 Ball id=far bundle=remote_a");
        ASSERT_EQ(Project.Bake(), "");
        AssetFiles::Mount(Project.Baked());
    }

    // Expects the operation to be pending when it is handed over and done after one turn of the
    // loop, so each use also checks that timing. It does not suit operations that complete within
    // the call.
    template <class T>
    static Ref<T> Finished(Ref<T> operation) {
        EXPECT_FALSE(operation->IsDone());
        Loop::Run(1);
        EXPECT_TRUE(operation->IsDone());
        return operation;
    }

    // Bytes still to be fetched for the remote label: above 0 while the bundle is missing, and 0
    // once it is kept.
    static std::int64_t MissingBytes() { return Finished(AssetSystem::GetDownloadSize({"RemoteAssets"}))->Result; }
    static std::string BundleFile() { return AssetFiles::Contents().Bundles.At("remote_a").File; }

    BakeProject Project;
};

TEST_F(Assets, LoadsByKeyAndByLabelShareTheirObjects) {
    const auto all = Finished(AssetSystem::LoadAssets<Prize>("Prize"))->Result;
    // The order goes by key and not by writing: "small" was written first but comes second, hence
    // all[1] below.
    EXPECT_THAT(all.Select([](auto& prize) { return prize->id; }), ElementsAre("big", "small"));
    EXPECT_EQ(all[0]->Amount, 50);
    EXPECT_TRUE(Finished(AssetSystem::LoadAsset<Prize>("small"))->Result == all[1]);

    // A key is looked up in the catalogue and not followed as a path, so this fails although the
    // bake did write a catalog.json.
    EXPECT_EQ(Finished(AssetSystem::LoadAsset<Prize>("../catalog.json"))->Status, OperationStatus::Failed);
    Finished(AssetSystem::LoadAsset<Prize>("misspelt"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Amuont")));
}

// What the workers parse ahead is read as a read at once would read it, its mistakes said, and a key that cannot be
// read fails at its read.
TEST_F(Assets, ARecordParsedAheadReadsAsOneReadAtOnce) {
    // "big" is asked for twice and "nothing" has no asset; ParseAhead has to accept both without
    // throwing.
    const std::string keys[] = {"big", "misspelt", "big", "nothing"};
    ParseAhead(keys);
    EXPECT_EQ(ReadAsset<Prize>("big")->Amount, 50);
    ReadAsset<Prize>("misspelt");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Amuont")));
    EXPECT_ANY_THROW(ReadAsset<Prize>("nothing"));
    // Once read, a key is parsed again only when asked again.
    Detail::ForgetAsset("big", typeid(Prize));
    EXPECT_EQ(ReadAsset<Prize>("big")->Amount, 50);
}

// As in the game's window: what lies in the game's own files is read within the call, and a download still takes
// its frames, failing in one of them when there is no network.
TEST_F(Assets, LoadsWithinTheCallWhenAskedAndDownloadsStillWait) {
    AssetSystem::CompleteWithinTheCall(true);
    const auto prize = AssetSystem::LoadAsset<Prize>("big");
    ASSERT_TRUE(prize->IsDone());
    EXPECT_EQ(prize->Result->Amount, 50);
    EXPECT_TRUE(AssetSystem::Initialize()->IsDone());

    Platform::StandIn::SetFailing(true);
    const auto far = AssetSystem::LoadAsset<LevelData>("far");
    EXPECT_FALSE(far->IsDone());
    // A download may take several turns to fail, so the loop gets up to ten where Finished would
    // allow one.
    Loop::Run(10);
    EXPECT_EQ(far->Status, OperationStatus::Failed);
    // Finished, which the other tests use, expects operations to be pending on return, so the
    // switch goes back off.
    AssetSystem::CompleteWithinTheCall(false);
}

TEST_F(Assets, ABundleIsDownloadedOnceAndThenLoadsOffline) {
    EXPECT_GT(MissingBytes(), 0);
    Platform::StandIn::SetFailing(true);
    // The operation keeps the failure, and Throw raises it again with its own type.
    EXPECT_THROW(Finished(AssetSystem::LoadAsset<LevelData>("far"))->Exception.Throw(), RemoteProviderError);

    Platform::StandIn::SetFailing(false);
    int requests = 0;
    AssetSystem::SetWebRequestOverride([&](AssetWebRequest&) { ++requests; });
    // Left running on purpose: the next line asks for the same bundle by its own key while this
    // request, made by an asset's key, is under way. The two must share one web request, as the
    // count at the end shows.
    AssetSystem::DownloadDependencies({"far"});
    EXPECT_EQ(Finished(AssetSystem::DownloadDependencies({"remote_a"}))->Status, OperationStatus::Succeeded);
    EXPECT_EQ(MissingBytes(), 0);

    Platform::StandIn::SetFailing(true);
    EXPECT_EQ(Finished(AssetSystem::LoadAsset<LevelData>("far"))->Result->id, "far");
    EXPECT_EQ(requests, 1);
}

TEST_F(Assets, ADamagedBundleIsNeverUsed) {
    const std::string good = *Platform::Files::Read(Project.Baked() / "remote" / BundleFile());
    // The damaged copy is as long as the good one, so comparing sizes cannot tell them apart; the
    // content has to be checked.
    const std::string damaged(good.size(), 'x');
    // This spoils the file that the download is served from. A refused download must not be kept,
    // so its bytes still count as missing afterwards.
    Project.Write("out/remote/" + BundleFile(), damaged);
    EXPECT_THAT(Finished(AssetSystem::DownloadDependencies({"far"}))->Exception.Message(), HasSubstr("damaged"));
    EXPECT_GT(MissingBytes(), 0);

    Project.Write("out/remote/" + BundleFile(), good);
    // Now the served file is good and the cached copy is bad. The first load fails on that copy,
    // and the second can succeed only if the bad copy has been given up and the bundle fetched
    // again.
    ASSERT_TRUE(Platform::Files::WriteAtomically(BundleCache::Folder() / BundleFile(), damaged));
    EXPECT_EQ(Finished(AssetSystem::LoadAsset<LevelData>("far"))->Status, OperationStatus::Failed);
    EXPECT_EQ(Finished(AssetSystem::LoadAsset<LevelData>("far"))->Status, OperationStatus::Succeeded);
}

TEST_F(Assets, ANewerCatalogueBringsItsBundlesAndIsKept) {
    EXPECT_TRUE(Finished(AssetSystem::CheckForCatalogUpdates())->Result.IsEmpty());
    const BakeProject newer;
    newer.Write("assets/levels/a.txt", "test/disc 40 Ball id=later bundle=remote_b");
    ASSERT_EQ(newer.Bake(), "");
    // The newer project's files take the place of the served ones while the mounted catalogue
    // stays old. The folder is removed first because std::filesystem::copy, without options, fails
    // on a file that already exists.
    Platform::Files::Remove(Project.Baked() / "remote");
    std::filesystem::copy(newer.Baked() / "remote", Project.Baked() / "remote");

    // What a label was found on before is looked up afresh in the newer catalogue.
    EXPECT_TRUE(AssetFiles::KeysWithLabel("remote_b").IsEmpty());
    const auto ids = Finished(AssetSystem::CheckForCatalogUpdates())->Result;
    EXPECT_TRUE(Finished(AssetSystem::UpdateCatalogs(ids))->Result.Contains("remote_b"));
    EXPECT_THAT(AssetFiles::KeysWithLabel("remote_b"), ElementsAre("later"));
    // The mounted folder still holds the old catalogue, so finding "later" after this shows that
    // the update was kept elsewhere and is applied again on mounting.
    AssetFiles::Mount(Project.Baked());
    EXPECT_TRUE(Finished(AssetSystem::CheckForCatalogUpdates())->Result.IsEmpty());
    EXPECT_EQ(Finished(AssetSystem::LoadAsset<LevelData>("later"))->Result->id, "later");
    // The newer project has no prizes of its own, so the update must leave the mounted assets
    // readable.
    EXPECT_EQ(ReadAsset<Prize>("big")->Amount, 50);

    // A file name that climbs out of its folder makes the whole catalogue refused.
    EXPECT_THROW(AssetFiles::UpdateCatalog(R"({"Bundles": {"a": {"File": "../save"}}})"), JsonError);
}

}  // namespace

namespace {

// The bake's index of the catalogue gives the very catalogue that its text does; one made from another text, or
// damaged, is refused in words, and mounting then reads the text.
TEST_F(Assets, TheCatalogueIndexIsTheCatalogueAndAStaleOrDamagedOneIsSetAside) {
    const std::string text = Platform::Files::Read(Project.Baked() / "catalog.json").value();
    const std::string index = Platform::Files::Read(Project.Baked() / CatalogIndex::IndexFile).value();
    const CatalogIndex::Indexed read = CatalogIndex::Read(index, text);
    EXPECT_EQ(read.Contents.ToText(), text);
    EXPECT_EQ(read.TextChecksum, Checksum(text)) << "the catalogue's version, as the content server names it";
    EXPECT_EQ(AssetFiles::Contents().ToText(), text);
    EXPECT_EQ(AssetFiles::CatalogVersion(), Checksum(text));

    std::string flipped = index;
    // Flips a single bit close to the end, the smallest change that the index must notice.
    flipped[flipped.size() - 3] ^= 0x20;
    std::string versionFlipped = index;
    versionFlipped[index.find('\n') + 1] ^= 0x01;
    // Stale and damaged indices are refused in different words. One space added to the text makes
    // an intact index belong to another catalogue; the other cases spoil the index itself.
    const struct {
        const char* Case;
        std::string Bytes;
        std::string Text;
        const char* Says;
    } cases[] = {
        {"made from another catalogue", index, text + " ", "another catalogue"},
        {"a byte changed", flipped, text, "damaged"},
        {"its version changed", versionFlipped, text, "damaged"},
        {"cut short", index.substr(0, index.size() - 9), text, "damaged"},
        {"no index at all", text, text, "damaged"},
    };
    for (const auto& one : cases) {
        EXPECT_THAT([&] { CatalogIndex::Read(one.Bytes, one.Text); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.Says)))
            << one.Case;
    }

    std::vector<std::string> warnings;
    // Listens before the mount below, since the warning is given while mounting.
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // With a damaged index the mount must still succeed, giving the same contents and version from
    // the text and exactly one warning.
    ASSERT_TRUE(Platform::Files::WriteAtomically(Project.Baked() / CatalogIndex::IndexFile, flipped));
    AssetFiles::Mount(Project.Baked());
    EXPECT_EQ(AssetFiles::Contents().ToText(), text);
    EXPECT_EQ(AssetFiles::CatalogVersion(), Checksum(text));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("read from its text")));
}

}  // namespace
