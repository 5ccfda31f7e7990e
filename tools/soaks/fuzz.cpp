#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/remote/patch_set.h"
#include "content/remote/remote_config_utils.h"
#include "ecs/easter_baskets_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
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
#include "playerdata/model/level_progress.h"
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
    return {
        SerializationUtils::Serialize(Get<PlayerDataController>().Model()),
        // A record of the first version, which every migration rewrites.
        R"({"Energy": 70, "CompletedTutorials": ["pNXYrbV"], "CompletedLevels": ["PybVmpV"], "NewGroupIndex": 2,)"
        R"( "CompletedCalendarDays": [0, 5], "LastSeenCalendarDay": 6, "HammerBoosterAmount": 3,)"
        R"( "SecretLevelProgress": {"TotalCompleted": 4, "CurrentLevel": "s", "LevelProgress": {"Fails": 2}},)"
        R"( "CompletedLevelsByTag": {"3": ["a"]}, "GainedBadges": [{"BadgeID": "rwfRnqnUhF"}],)"
        R"( "Events": {"uGeIsr2cAX": {"Status": 1}}, "BookEventsProgress": {"uGeIsr2cAX": {"CompletedLevels": ["p"]}}})",
        R"({"Version": 20, "LevelProgress": {"a": {"OpenedCells": [{"X": 1, "Y": 2}], "HardSecretCells": {"7": "3 1"}}},)"
        R"( "PendingRemoteRewards": [{"Id": "gift", "Rewards": [{"$type": "SafeReward", "MainReward": {"$type":)"
        R"( "Code.Rewards.EventPoints, torvane.core", "_eventDataType": 6, "_amount": 4}}]}]})",
    };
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
    std::vector<std::string> seeds{
        R"({"active": ["tuning"], "tuning": [{"ConfigKey": "EnergyConfig", "Json": {"MaxEnergy": 5}}]})",
        R"({"active": "a,b", "a": [{"ConfigKey": "GameConfig", "Json": "{\"MaxPopupsInQueue\": 2}"}],)"
        R"( "b": [{"ConfigKey": "CoinsConfig", "Json": {}}], "testName": "x", "testVariant": "y"})",
    };
    // The shipped tuning, each patched over itself.
    for (const std::string& key : Engine::AssetFiles::Contents().KeysWithLabel("Config")) {
        const std::string config = Engine::AssetFiles::Read(key);
        if (config.size() > 4096 || seeds.size() >= 12) continue;
        Json patch = Json::object();
        patch["ConfigKey"] = key;
        patch["Json"] = Json::parse(config);
        Json answer = Json::object();
        answer["active"] = Json::array({"p"});
        answer["p"] = Json::array({patch});
        seeds.push_back(answer.dump());
    }
    return seeds;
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
        R"({"sorry": {"message": "Sorry!", "goods": "[{\"$type\": \"Coins\", \"Amount\": 100}, {\"$type\":)"
        R"( \"BoosterCurrency\", \"Data\": [{\"BoosterType\": \"Hint\", \"Amount\": 2}]}]"}})",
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
    // Laid out as a board, with and without big arrows, and each arrow asked whether it may leave, as the first look
    // at a new board does.
    for (const bool bigArrows : {false, true}) {
        LevelContext board;
        LevelImageContext cells;
        EasterBasketsContext baskets;
        board.ReplaceLevelData(level);
        board.ReplaceLevelProgress(New<LevelProgress>());
        BoardBuilder::CreateArrows(*level, bigArrows, board, cells);
        BoardBuilder::CreateEasterBaskets(*level, baskets);
        BoardBuilder::RestoreBaskets(*board.LevelProgress(), baskets);
        BoardBuilder::RestoreBlockedAreas(*level, *board.LevelProgress(), cells);
        for (const auto cell : cells.GetGroup(LevelImageMatcher::AllOf(LevelImageMatcher::GridPosition))) {
            EcsExtensions::CanArrowMove(*cell, board, cells);
        }
    }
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
    // A part of the shipped catalogue, its levels moved into a bundle, as the content server would list them.
    Engine::Catalog shipped;
    const Engine::Catalog& contents = Engine::AssetFiles::Contents();
    int levels = 0, others = 0;
    for (const auto& [key, original] : contents.Assets) {
        const bool level = key.starts_with("level_");
        if ((level ? levels : others) >= 6) continue;
        ++(level ? levels : others);
        Engine::CatalogEntry entry = original;
        if (level) {
            entry.Bundle = "levels";
            entry.Labels.Add("levels");
        }
        shipped.Assets.Set(key, entry);
    }
    shipped.Bundles.Set("levels", {.File = "levels.zip", .Size = 4096, .Sha256 = std::string(64, 'a')});
    return {"\x02" + catalog, "\x01" + Zipped("catalog.json", catalog), "\x02" + shipped.ToText(),
            "\x01" + Zipped("catalog.json", shipped.ToText())};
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
};
Fuzzing fuzzing;

// A reader may refuse its input by throwing, which the frame loop would log; a crash or a hang is what counts.
int OneCase(const uint8_t* data, size_t size) {
    ++fuzzing.Cases;
    try {
        fuzzing.Current->Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (...) {  // NOLINT(bugprone-empty-catch): a refused input is an answer, not a finding
    }
    // Now and then a frame runs, as it would between two answers, so that what the game queues can go out.
    if (fuzzing.Cases % 256 == 0) fuzzing.Game->RunFrames(1);
    fuzzing.Game->TakeErrors();
    fuzzing.Game->TakeEvents();
    return 0;
}

/// The quoted words of the seeds, which the fuzzer splices into its cases whole: names of fields and kinds that
/// random bytes would hardly spell.
std::string Dictionary(const std::vector<std::string>& seeds) {
    std::set<std::string> words{R"("{")",    R"("}")",    R"("[")",  R"("]")",     R"(":")", R"(",")",
                                R"("null")", R"("true")", R"("-1")", R"("1e999")", R"("\"")"};
    for (const std::string& seed : seeds) {
        for (std::size_t open = seed.find('"'); open != std::string::npos && words.size() < 2000;) {
            const std::size_t close = seed.find('"', open + 1);
            if (close == std::string::npos) break;
            std::string_view word = std::string_view(seed).substr(open + 1, close - open - 1);
            // A word of JSON inside a JSON text comes with its quotes escaped.
            const bool escaped = word.ends_with('\\');
            if (escaped) word.remove_suffix(1);
            const bool plain =
                std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '$'; });
            if (plain && !word.empty() && word.size() <= 40)
                words.insert(escaped ? "\"\\\\\\\"" + std::string(word) + "\\\\\\\"\""
                                     : "\"\\\"" + std::string(word) + "\\\"\"");
            open = seed.find('"', close + 1);
        }
    }
    std::string text;
    for (const std::string& word : words) text += word + "\n";
    return text;
}

[[noreturn]] void FuzzOne(const Target& target, const RunOptions& options, const std::string& self) {
    const fs::path work = fs::absolute(options.Work) / "fuzz" / target.Name;
    const fs::path corpus = work / "corpus";
    fs::create_directories(corpus);

    Engine::Log::SetPrintedLevel(Engine::LogLevel::Exception);
    // The fuzzer ends the process itself, so the game's folder is cleared at the start rather than at the end.
    const fs::path game = work / "game";
    fs::remove_all(game);
    fs::create_directories(game);
    Drive::Driver driver(LaunchOn(game, options.Seed, StartTime));
    Do(driver, "advance 1");
    // Rewards go straight to the counters, rather than piling up behind a window that never opens.
    Get<ConfigsProvider>().GameConfig->RemoteRewardsWindowEnabled = false;
    const std::vector<std::string> seeds = target.Seeds();
    int number = 0;
    for (const std::string& seed : seeds) {
        [[maybe_unused]] const bool written =
            Platform::Files::WriteAtomically(corpus / ("seed" + std::to_string(++number)), seed);
    }
    [[maybe_unused]] const bool written = Platform::Files::WriteAtomically(work / "dictionary", Dictionary(seeds));

    fuzzing = {.Current = &target, .Game = &driver};
    std::vector<std::string> arguments{self,
                                       "-seed=" + std::to_string(options.Seed),
                                       "-timeout=10",
                                       "-rss_limit_mb=2560",
                                       "-print_final_stats=0",
                                       "-keep_seed=1",
                                       "-dict=" + (work / "dictionary").string(),
                                       "-artifact_prefix=" + (work / "").string()};
    if (options.Replay.empty()) {
        arguments.push_back("-max_total_time=" + std::to_string(options.LengthOr(600, 3)));
        arguments.push_back(corpus.string());
    } else {
        arguments.push_back(options.Replay);
    }
#if PLIMSOR_FUZZER
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    char** values = pointers.data();
    std::exit(LLVMFuzzerRunDriver(&count, &values, &OneCase));
#else
    // Without the fuzzer this build can still run one case again.
    if (const auto bytes = Platform::Files::Read(options.Replay)) {
        OneCase(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        std::exit(0);
    }
    std::cerr << "plimsor-soak: fuzzing needs the fuzz build: tools/soak fuzz" << std::endl;
    std::_Exit(2);
#endif
}

/// What the fuzzer's log says of a run: its cases and the coverage reached, or what went wrong and where the case
/// that did it was put.
struct Outcome {
    std::string Figure;
    std::string Fault;
    std::string Case;
};

Outcome ReadLog(const fs::path& log) {
    Outcome outcome;
    std::string cases, coverage;
    std::istringstream lines(Platform::Files::Read(log).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // "#123456	DONE   cov: 4321 ft: 9876 corp: 321/45Kb exec/s: 205 rss: 612Mb", or a progress line of that
        // form
        if (line.starts_with("#") && line.find("cov: ") != std::string::npos) {
            cases = line.substr(1, line.find_first_of(" \t") - 1);
            coverage = line.substr(line.find("cov: "));
            coverage = coverage.substr(0, std::min(coverage.find(" lim: "), coverage.find(" exec/s")));
        }
        for (const char* mark : {"==ERROR: ", "runtime error: ", "ALARM: ", "deadly signal", "out-of-memory"}) {
            const std::size_t at = line.find(mark);
            if (at != std::string::npos && outcome.Fault.empty()) outcome.Fault = line.substr(at);
        }
        if (const std::size_t at = line.find("Test unit written to "); at != std::string::npos)
            outcome.Case = line.substr(at + 21);
    }
    outcome.Figure = (cases.empty() ? "no" : cases) + " cases" + (coverage.empty() ? "" : ", " + coverage);
    return outcome;
}

}  // namespace

// Each target fuzzes in a process of its own, since the fuzzer ends the process when its time is up; three run at
// once, each with its log beside its cases.
int RunFuzz(const RunOptions& options, const std::string& self) {
    std::vector<const Target*> chosen;
    for (const Target& target : Targets()) {
        if (options.Target.empty() || options.Target == target.Name) chosen.push_back(&target);
    }
    if (chosen.empty()) throw std::runtime_error("there is no fuzz target \"" + options.Target + "\"");
    if (!options.Replay.empty()) {
        if (chosen.size() != 1) throw std::runtime_error("a case is replayed for one --target");
        FuzzOne(*chosen.front(), options, self);
    }

    constexpr std::size_t AtOnce = 3;
    std::map<pid_t, const Target*> running;
    int failures = 0;
    const auto finishOne = [&] {
        int status = 0;
        const pid_t child = ::wait(&status);
        const Target& target = *running.at(child);
        running.erase(child);
        const fs::path work = fs::path(options.Work) / "fuzz" / target.Name;
        const Outcome outcome = ReadLog(work / "fuzz.log");
        const std::string line = "fuzz " + std::string(target.Name) + ": " + outcome.Figure;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && outcome.Fault.empty()) {
            std::cout << line << "; no failures" << std::endl;
            return;
        }
        ++failures;
        std::cout << line << "; failed with seed " << options.Seed << ": "
                  << (outcome.Fault.empty() ? "the fuzzer ended with status " + std::to_string(status) : outcome.Fault)
                  << "\n  its log: " << (work / "fuzz.log").string() << ", replay: tools/soak fuzz --target "
                  << target.Name << " --replay " << (outcome.Case.empty() ? "FILE" : outcome.Case) << std::endl;
    };
    for (const Target* target : chosen) {
        if (running.size() == AtOnce) finishOne();
        const fs::path work = fs::path(options.Work) / "fuzz" / target->Name;
        fs::create_directories(work);
        std::cout.flush();
        const pid_t child = ::fork();
        if (child == 0) {
            if (!std::freopen((work / "fuzz.log").c_str(), "w", stderr)) std::_Exit(2);
            FuzzOne(*target, options, self);
        }
        running.emplace(child, target);
    }
    while (!running.empty()) finishOne();
    return failures == 0 ? 0 : 1;
}

}  // namespace Soak
