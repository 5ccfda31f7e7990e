#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/remote/patch_set.h"
#include "content/remote/remote_config_utils.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/catalog.h"
#include "engine/core/serialize.h"
#include "foundation/injection/container.h"
#include "levels/board_builder.h"
#include "levels/data/level_data.h"
#include "levels/generator/lines_generator.h"
#include "platform/data_folder.h"
#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/rewards/remote_rewards_controller.h"
#include "playerdata/saves/aes.h"
#include "playerdata/saves/player_model_serializer.h"
#include "playerdata/saves/save_files.h"
#include "playerdata/saves/serialization_utils.h"
#include "sdks/services/firebase_initializer.h"
#include "soaks/soak.h"

#if PLIMSOR_FUZZER
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t* data, size_t size));
#endif

namespace Soak {
namespace {

namespace fs = std::filesystem;
using namespace Code;

template <class T>
T& Get() {
    return *Container::Current()->Resolve<T>();
}

/// One reader of outside bytes, and the inputs it starts from.
struct Target {
    const char* Name;
    void (*Read)(std::string_view bytes);
    std::vector<std::string> (*Seeds)();
};

// A save file: enciphered on the way in, so that the cases are the text that the save holds.
void ReadSave(std::string_view text) {
    static const AES cipher = AES::FromBuildSettings();
    const Platform::Path folder = Platform::DataFolder::Root() / "fuzzed_saves";
    Platform::Files::Remove(folder);
    SaveFiles files(folder, cipher);
    files.Write(text);
    files.ReadNewest(
        [](const std::string& json) { return static_cast<bool>(PlayerModelSerializer::ParseJson(json, "fuzz")); });
}

std::vector<std::string> SaveSeeds() {
    return {SerializationUtils::Serialize(Get<PlayerDataController>().Model()), "{}", R"({"Version": 0})"};
}

// The remote configuration as the servers give it: A/B groups and the patches that "active" names.
void ReadPatch(std::string_view text) {
    const JsonDocument document(text);
    Dictionary<std::string, std::string> values;
    document.Root().ForEachMember([&](const std::string& name, const JsonReader& value) {
        values.Set(name, value.IsString() ? value.String() : value.Text());
    });
    PatchSet patches;
    RemoteConfigUtils::FillActiveMutations(patches, [&](const std::string& key) { return values.GetOr(key); });
    AssetProvider& assets = Get<AssetProvider>();
    assets.Mutate(patches);
    assets.Mutate({});
}

std::vector<std::string> PatchSeeds() {
    return {
        R"({"active": ["tuning"], "tuning": [{"ConfigKey": "EnergyConfig", "Json": {"MaxEnergy": 5}}]})",
        R"({"active": "a,b", "a": [{"ConfigKey": "GameConfig", "Json": "{\"MaxPopupsInQueue\": 2}"}],)"
        R"( "b": [{"ConfigKey": "CoinsConfig", "Json": {}}], "testName": "x", "testVariant": "y"})",
    };
}

// What the back end answers when asked for rewards, handed on as the game does.
void ReadRewards(std::string_view answer) {
    const List<Ref<RemoteRewardPackage>> packages = FirebaseInitializer::ReadRewardPackages(answer);
    Get<RemoteRewardsController>().Receive(packages);
    Get<PlayerDataController>().Model().PendingRemoteRewards.Clear();
}

std::vector<std::string> RewardSeeds() {
    return {
        R"({"gift": {"message": "Sorry for the wait", "rewards": "[{\"$type\": \"Coins\", \"Amount\": 50}]"}})",
        R"({"a": {"r": "[{\"$type\": \"Ticket\", \"Amount\": 2}]"}, "b": {"message": 3}})",
    };
}

// A level's data, read and checked as a download would be before it is played.
void ReadLevel(std::string_view text) {
    const JsonDocument document(text, Engine::Detail::AssetReadOptions("fuzzed_level"));
    const Ref<LevelData> level = Read<Ref<LevelData>>(document.Root());
    if (!level) return;
    if (level->LinesData) {
        Lines::IsWellFormed(*level->LinesData);
        return;
    }
    BoardBuilder::Validate(*level);
    level->GetUniqueColors();
}

std::vector<std::string> LevelSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& key : Engine::AssetFiles::Contents().AllKeys()) {
        if (key.starts_with("level_") && seeds.size() < 6) seeds.push_back(Engine::AssetFiles::Read(key));
        if (key.starts_with("lines_") && Engine::AssetFiles::Contents().Assets.At(key).File.ends_with(".json") &&
            seeds.size() < 9)
            seeds.push_back(Engine::AssetFiles::Read(key));
    }
    return seeds;
}

// A downloaded catalogue, or a downloaded bundle with a catalogue inside: the first byte says which.
void ReadBundle(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::string_view rest = bytes.substr(1);
    if (bytes[0] % 2 == 0) {
        Engine::Catalog catalog = Engine::AssetFiles::Contents();
        catalog.Update(Engine::Catalog::Parse(rest));
        return;
    }
    const Engine::CatalogBundle bundle{.File = "fuzzed.zip", .Size = static_cast<std::int64_t>(rest.size())};
    Engine::BundleCache::Store(bundle, rest);
    if (const auto catalog = Engine::BundleCache::Read(bundle, "catalog.json")) Engine::Catalog::Parse(*catalog);
}

std::string Zipped(const std::string& name, const std::string& contents) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_source_keep(buffer);
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, contents.data(), contents.size(), 0), 0);
    zip_close(archive);
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

std::vector<std::string> BundleSeeds() {
    const std::string catalog = R"({"Assets": {"level_x": {"File": "x.json", "Bundle": "b", "Labels": ["b"]}}, )"
                                R"("Bundles": {"b": {"File": "b.zip", "Size": 10, "Sha256": "00"}}})";
    return {"\x02" + catalog, "\x01" + Zipped("catalog.json", catalog)};
}

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{{"saves", &ReadSave, &SaveSeeds},
                                             {"patches", &ReadPatch, &PatchSeeds},
                                             {"rewards", &ReadRewards, &RewardSeeds},
                                             {"levels", &ReadLevel, &LevelSeeds},
                                             {"bundles", &ReadBundle, &BundleSeeds}};
    return targets;
}

struct Fuzzing {
    const Target* Current = nullptr;
    Drive::Driver* Game = nullptr;
    long Cases = 0;
    std::chrono::steady_clock::time_point Started;
    bool Replaying = false;
};
Fuzzing fuzzing;

// A reader may refuse its input by throwing, which the frame loop would log; a crash or a hang is what counts.
int OneCase(const uint8_t* data, size_t size) {
    ++fuzzing.Cases;
    try {
        fuzzing.Current->Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (...) {
    }
    // Now and then a frame runs, as it would between two answers, so that what the game queues can go out.
    if (fuzzing.Cases % 256 == 0) fuzzing.Game->RunFrames(1);
    fuzzing.Game->TakeErrors();
    fuzzing.Game->TakeEvents();
    return 0;
}

void PrintCases() {
    if (fuzzing.Replaying) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - fuzzing.Started).count();
    std::cout << "fuzz " << fuzzing.Current->Name << ": " << fuzzing.Cases << " cases in " << static_cast<long>(seconds)
              << " s; no failures" << std::endl;
}

[[noreturn]] void FuzzOne(const Target& target, const RunOptions& options, const std::string& self) {
    const fs::path work = fs::absolute(options.Work) / "fuzz" / target.Name;
    const fs::path corpus = work / "corpus";
    fs::create_directories(corpus);

    Engine::Log::SetPrintedLevel(Engine::LogLevel::Exception);
    const Platform::TemporaryFolder folder;
    Drive::Driver driver(LaunchOn(folder.Root(), options.Seed, StartTime));
    Do(driver, "advance 1");
    // Rewards go straight to the counters, rather than piling up behind a window that never opens.
    Get<ConfigsProvider>().GameConfig->RemoteRewardsWindowEnabled = false;
    int number = 0;
    for (const std::string& seed : target.Seeds()) {
        [[maybe_unused]] const bool written =
            Platform::Files::WriteAtomically(corpus / ("seed" + std::to_string(++number)), seed);
    }

    fuzzing = {.Current = &target, .Game = &driver, .Started = std::chrono::steady_clock::now()};
    std::vector<std::string> arguments{self,
                                       "-seed=" + std::to_string(options.Seed),
                                       "-timeout=10",
                                       "-rss_limit_mb=4096",
                                       "-print_final_stats=0",
                                       "-keep_seed=1",
                                       "-artifact_prefix=" + (work / "").string()};
    if (options.Replay.empty()) {
        arguments.push_back("-max_total_time=" + std::to_string(options.LengthOr(600, 3)));
        arguments.push_back(corpus.string());
    } else {
        fuzzing.Replaying = true;
        arguments.push_back(options.Replay);
    }
    std::atexit(&PrintCases);
#if PLIMSOR_FUZZER
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    char** values = pointers.data();
    std::exit(LLVMFuzzerRunDriver(&count, &values, &OneCase));
#else
    // Without the fuzzer this build can still run one case again.
    if (const auto bytes = Platform::Files::Read(options.Replay); bytes && fuzzing.Replaying) {
        OneCase(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        std::exit(0);
    }
    std::cerr << "plimsor-soak: fuzzing needs the sanitize build: tools/soak fuzz" << std::endl;
    std::_Exit(2);
#endif
}

}  // namespace

// Each target fuzzes in a process of its own, since the fuzzer ends the process when its time is up.
int RunFuzz(const RunOptions& options, const std::string& self) {
    std::vector<const Target*> chosen;
    for (const Target& target : Targets()) {
        if (options.Target.empty() || options.Target == target.Name) chosen.push_back(&target);
    }
    if (chosen.empty()) throw std::runtime_error("there is no fuzz target \"" + options.Target + "\"");
    if (chosen.size() == 1) FuzzOne(*chosen.front(), options, self);

    int failures = 0;
    for (const Target* target : chosen) {
        std::cout.flush();
        const pid_t child = ::fork();
        if (child == 0) FuzzOne(*target, options, self);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
        ++failures;
        std::cout << "fuzz " << target->Name << ": failed with seed " << options.Seed << "; the case is in "
                  << (fs::path(options.Work) / "fuzz" / target->Name).string() << "/, replay: tools/soak fuzz --target "
                  << target->Name << " --replay FILE" << std::endl;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace Soak
