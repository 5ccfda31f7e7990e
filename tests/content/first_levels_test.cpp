#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using FirstLevelsTest = EngineTest;

/// The new player's first wins, tutorial levels included, over which each new thing comes alone.
constexpr int FirstWins = 12;

Json ReadJson(const std::string& key) {
    return Json::parse(AssetFiles::Read(key));
}

/// The wins after which a list of conditions first holds, when it waits for wins and nothing else that comes and goes.
std::optional<int> WinsAwaited(const Json& conditions) {
    std::optional<int> wins;
    for (const Json& condition : conditions.is_array() ? conditions : Json::array({conditions})) {
        if (!condition.is_object()) return std::nullopt;
        const std::string type = condition.value("$type", "");
        if (type == "AnyLevelsCompleted") {
            wins = condition.at("LevelsCompleted").get<int>();
        } else if (type == "TutorialLevelsCompleted") {
            wins = condition.at("Levels").get<int>();
        } else if (type != "TutorialCompleted" && type != "CurrentGameplayType" && type != "BoosterIsActive" &&
                   type != "HeartsRemaining" && type != "ComboBarShown" && !type.starts_with("RowRemove") &&
                   !type.starts_with("HasNotSeen")) {
            return std::nullopt;
        }
    }
    return wins;
}

// Each window or tutorial that a new player meets between one win and the next level (a set or the stories opening, an
// offer, an event starting, the rows' tutorial, a booster's tutorial as the next level starts) comes alone.
TEST_F(FirstLevelsTest, EachNewThingOfTheFirstLevelsComesAlone) {
    std::multimap<int, std::string> met;
    const auto meet = [&](const Json& conditions, const std::string& what) {
        if (const std::optional<int> wins = WinsAwaited(conditions); wins && *wins <= FirstWins)
            met.emplace(*wins, what);
    };
    for (const std::string& key : AssetFiles::KeysWithLabel("TutorialStep"))
        meet(ReadJson(key).value("Conditions", Json()), key);
    for (const std::string& key : AssetFiles::KeysWithLabel("LevelCollection"))
        meet(ReadJson(key).at("Condition"), key);
    meet(ReadJson("StoriesConfig").at("Conditions"), "stories");
    for (const char* schedule : {"OffersConfig", "EventsConfig"}) {
        const Json document = ReadJson(schedule);
        for (const Json& event : document.at("Events"))
            meet(event.value("Conditions", Json()), event.at("GameEventId"));
    }

    ASSERT_GE(met.size(), 6u) << "the first wins bring the gallery's tutorial, sets, stories, rows and boosters";
    for (const auto& [wins, what] : met) EXPECT_EQ(met.count(wins), 1u) << what << " comes with another after " << wins;
}

int CellsOf(const std::string& level) {
    const Json data = ReadJson(level);
    return data.at("Width").get<int>() * data.at("Height").get<int>();
}

// The first day's quests open the first secret picture a few wins in: its board is one of the sizes the player has met
// in the gallery by then, not a wall of hidden arrows.
TEST_F(FirstLevelsTest, TheFirstSecretPictureIsNoBiggerThanTheGalleryAroundIt) {
    const Json secret = ReadJson("DailyQuestConfig").at("Levels");
    const Json gallery = ReadJson("GameConfig").at("Levels");
    ASSERT_FALSE(secret.empty());
    ASSERT_GE(gallery.size(), 6u);
    int largest = 0;
    for (int i = 0; i < 6; ++i) largest = std::max(largest, CellsOf(gallery.at(i).get<std::string>()));
    const std::string first = secret.at(0).get<std::string>();
    EXPECT_LE(CellsOf(first), largest) << first;
}

}  // namespace
