#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using FirstLevelsTest = EngineTest;

/// The new player's first wins, tutorial levels included, over which each new thing comes alone.
constexpr int FirstWins = 19;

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
                   type != "HeartsRemaining" && type != "ComboBarShown" && type != "SecretArrowsShown" &&
                   !type.starts_with("RowRemove") && !type.starts_with("HasNotSeen")) {
            return std::nullopt;
        }
    }
    return wins;
}

// Each window or tutorial that a new player meets between one win and the next level (a set or the stories opening, an
// offer, an event starting, the rows' tutorial, a booster's tutorial as the next level starts) comes alone. The one
// pairing allowed is the gallery's lesson, which is the way into the first picture, with the lesson that comes as that
// picture opens: the one is met in the gallery, the other alone on the board after it. A lesson that stands aside on a
// board of hidden arrows, as the secret picture the player may open just as it falls due, comes a win later instead,
// and is alone there too.
TEST_F(FirstLevelsTest, EachNewThingOfTheFirstLevelsComesAlone) {
    constexpr std::string_view GalleryLesson = "tutorial_pick_picture";
    std::multimap<int, std::string> met;
    std::set<std::string> onTheBoard;
    const auto meet = [&](const Json& conditions, const std::string& what) {
        if (const std::optional<int> wins = WinsAwaited(conditions); wins && *wins <= FirstWins)
            met.emplace(*wins, what);
    };
    for (const std::string& key : AssetFiles::KeysWithLabel("TutorialStep")) {
        const Json step = ReadJson(key);
        const Json conditions = step.value("Conditions", Json());
        meet(conditions, key);
        const bool standsAside = std::ranges::any_of(conditions, [](const Json& condition) {
            return condition.value("$type", "") == "SecretArrowsShown" && !condition.value("IsShown", true);
        });
        if (const std::optional<int> wins = WinsAwaited(conditions); standsAside && wins && *wins + 1 <= FirstWins)
            met.emplace(*wins + 1, key + " after a secret picture");
        for (const Json& trigger : step.value("Triggers", Json::array())) {
            if (trigger.value("$type", "") == "LevelEntered") onTheBoard.insert(key);
        }
    }
    for (const std::string& key : AssetFiles::KeysWithLabel("LevelCollection"))
        meet(ReadJson(key).at("Condition"), key);
    meet(ReadJson("StoriesConfig").at("Conditions"), "stories");
    // A schedule keeps its events in several lists, each of which the scheduler runs.
    for (const char* schedule : {"OffersConfig", "EventsConfig"}) {
        const Json document = ReadJson(schedule);
        for (const auto& [list, events] : document.items()) {
            if (!list.starts_with("Events")) continue;
            for (const Json& event : events) meet(event.value("Conditions", Json()), event.at("GameEventId"));
        }
    }

    ASSERT_GE(met.size(), 6u) << "the first wins bring the gallery's tutorial, sets, stories, rows and boosters";
    ASSERT_TRUE(std::ranges::any_of(met, [&](const auto& each) { return each.second == GalleryLesson; }));
    for (const auto& [wins, what] : met) {
        const auto [from, to] = met.equal_range(wins);
        const auto others = std::count_if(from, to, [&](const auto& other) {
            const bool followsTheGalleryLesson = (what == GalleryLesson && onTheBoard.contains(other.second)) ||
                                                 (other.second == GalleryLesson && onTheBoard.contains(what));
            return other.second != what && !followsTheGalleryLesson;
        });
        EXPECT_EQ(others, 0) << what << " comes with another after " << wins;
    }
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

/// The first price met in an offer, walking it in its written order: for a chain, that of its first paid link.
const Json* FirstPrice(const Json& node) {
    if (node.is_object() && node.contains("Price")) return &node.at("Price");
    if (!node.is_structured()) return nullptr;
    for (const Json& child : node) {
        if (const Json* price = FirstPrice(child)) return price;
    }
    return nullptr;
}

void CollectBoosters(const Json& node, std::set<std::string>& boosters) {
    if (node.is_object() && node.contains("BoosterType")) boosters.insert(node.at("BoosterType").get<std::string>());
    if (node.is_structured()) {
        for (const Json& child : node) CollectBoosters(child, boosters);
    }
}

// An offer that opens by itself in the menu is one the player can take there and then: it asks for coins, which every
// win brings, and holds only boosters that the gallery's levels use and that the player has been given by the time it
// starts, rather than a chest of what they have never seen at a price they cannot pay.
TEST_F(FirstLevelsTest, AnOfferThatOpensByItselfAsksForCoinsAndHoldsOnlyBoostersAlreadyMet) {
    constexpr int Regular = 1;
    const Json boosters = ReadJson("BoostersConfig");
    std::set<std::string> onGalleryBoards;
    for (const Json& active : boosters.at("ActiveBoosters")) {
        const Json& gameplay = active.at("Gameplay");
        if (gameplay == "Regular" || (gameplay.is_number() && (gameplay.get<int>() & Regular) != 0))
            onGalleryBoards.insert(active.at("Booster").get<std::string>());
    }
    std::map<std::string, int> givenAfter;
    for (const Json& booster : boosters.at("BoostersData")) {
        if (const std::optional<int> wins = WinsAwaited(booster.value("Conditions", Json())))
            givenAfter[booster.at("Type").get<std::string>()] = *wins;
    }
    ASSERT_TRUE(onGalleryBoards.contains("Hint") && givenAfter.contains("Hint"));

    // The schedule's lists only group its entries for authoring: an offer may stand in any of them.
    std::vector<Json> entries;
    const Json schedule = ReadJson("OffersConfig");
    for (int list = 1; list <= 10; ++list) {
        const std::string name = list == 1 ? "Events" : "Events" + std::to_string(list);
        if (schedule.contains(name)) entries.insert(entries.end(), schedule.at(name).begin(), schedule.at(name).end());
    }
    int checked = 0;
    for (const Json& entry : entries) {
        const std::string key = entry.at("EventRefKey").get<std::string>();
        const Json offer = ReadJson(key);
        if (offer.value("PopupData", Json::array()).empty()) continue;
        SCOPED_TRACE(key);
        ++checked;
        const Json* price = FirstPrice(offer);
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->value("$type", ""), "Coins");
        // Other conditions, such as an event that must be running, only put the start off further.
        int starts = 0;
        for (const Json& condition : entry.value("Conditions", Json::array())) {
            if (condition.value("$type", "") == "AnyLevelsCompleted")
                starts = std::max(starts, condition.at("LevelsCompleted").get<int>());
        }
        std::set<std::string> held;
        CollectBoosters(offer, held);
        for (const std::string& booster : held) {
            EXPECT_TRUE(onGalleryBoards.contains(booster)) << booster << " is of no use on the gallery's boards";
            EXPECT_LE(givenAfter.contains(booster) ? givenAfter[booster] : 0, starts) << booster << " is not met yet";
        }
    }
    EXPECT_GE(checked, 3);
}

}  // namespace
