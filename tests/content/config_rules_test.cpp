/*
 * Checks the rules that configs and pickers apply to their data, on small values written in the
 * tests, without starting the services. Several tests walk a table whose rows pair an input with
 * the expected result. The rows on handed-out orders are not independent: they share two config
 * objects, so what one row patches is still in place for the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/configs/daily_quest_config.h"
#include "content/configs/fat_arrows_config.h"
#include "content/configs/game_config.h"
#include "content/configs/level_difficulty_info.h"
#include "content/configs/level_swaps.h"
#include "content/configs/win_rates_config.h"
#include "events/schedule/time_pickers.h"
#include "levels/data/level_data.h"

using namespace Code;

// The alternatives overwrite the list from its front and the swaps then run on the result. With X
// over A B C D the list is X B C D: the swap of A finds nothing, while both swaps of B put in
// their targets in turn, giving X P Q R C D. A swap without targets takes its level out.
TEST(GameConfigTest, LevelOrderTakesTheAlternativesAndThenTheSwaps) {
    const struct {
        const char* Alternative;
        List<LevelSwapDataMultiple> Swaps;
        const char* Order;
    } cases[]{
        {"X Y", {}, "X Y C D"},
        {"X Y Z W V", {}, "X Y Z W V"},
        {"X", {{"B", {"P", "Q"}}, {"A", {"never"}}, {"B", {"R"}}}, "X P Q R C D"},
        {"X", {{"X", {}}}, "B C D"},
    };
    for (const auto& [alternative, swaps, order] : cases) {
        GameConfig config;
        config.Levels = {"A", "B", "C", "D"};
        config.IsAlternativeLevels = true;
        config.AlternativeLevels = Split(alternative, " ");
        config.LevelSwapDataMultiple = swaps;
        EXPECT_EQ(Join(config.GetLevels(), " "), order);
    }
}

// An order held by a caller keeps its levels where they were through later calls of any of the three, and the next
// call after a patch to a list it comes from gives the patched order.
TEST(GameConfigTest, AnOrderHandedOutStaysAsItWasUntilAPatchChangesItsLists) {
    GameConfig game;
    game.Levels = {"A", "B", "C"};
    game.LevelSwapDataMultiple = {{"B", {"X", "Y"}}};
    game.NewLevels = {"N", "B"};
    game.NewLevelsSwapDataMultiple = {{"N", {"P"}}};
    DailyQuestConfig daily;
    daily.Levels = {"S", "T"};
    daily.LevelSwapDataMultiple = {{"T", {"U"}}};
    using Getter = std::function<const List<std::string>&()>;
    // The return type must be spelled out: a lambda left to deduce it would return a copy, and the
    // address compared below would not be that of the config's own list.
    const Getter levels = [&]() -> const List<std::string>& { return game.GetLevels(); };
    const Getter newLevels = [&]() -> const List<std::string>& { return game.GetNewLevels(); };
    const Getter secretLevels = [&]() -> const List<std::string>& { return daily.GetLevels(); };

    const struct {
        const char* Story;
        const Getter& Get;
        std::function<void()> Patch;
        const char* Before;
        const char* After;
    } cases[]{
        {"main", levels, [&] { game.Levels.Add("D"); }, "A X Y C", "A X Y C D"},
        {"new", newLevels,
         [&] {
             // Q takes the place of N, so the swap of N no longer finds its source and P B becomes
             // Q B. B stays, since the main list's swap of B does not reach the new levels.
             game.IsAlternativeLevels = true;
             game.AlternativeNewLevels = {"Q"};
         },
         "P B", "Q B"},
        {"secret", secretLevels, [&] { daily.LevelSwapDataMultiple.Clear(); }, "S U", "S T"},
    };
    for (const auto& [story, get, patch, before, after] : cases) {
        // A level held from the first call is the very one the second gives, so a reference to it still stands.
        const List<std::string>& order = get();
        const std::string* first = &order[0];
        EXPECT_EQ(&get()[0], first) << story;
        // Runs all three getters, the one under test included, to show that none of them disturbs
        // the order already held.
        for (const Getter* other : {&levels, &newLevels, &secretLevels}) (*other)();
        EXPECT_EQ(Join(order, " "), before) << story;
        patch();
        EXPECT_EQ(Join(get(), " "), after) << story;
    }
}

// A target counts as double whether two swaps share it or one swap lists it twice. Without a
// double the result is empty.
TEST(LevelSwapsTest, ALevelSwappedOutOrInTwiceIsNamed) {
    const struct {
        List<LevelSwapDataMultiple> Swaps;
        std::optional<std::string> Error;
    } cases[]{
        {{}, std::nullopt},
        {{{"A", {"P", "Q"}}, {"B", {"R"}}}, std::nullopt},
        {{{"A", {"P"}}, {"B", {"Q"}}, {"A", {"R"}}}, "Double Source id: A"},
        {{{"A", {"P", "Q"}}, {"B", {"Q"}}}, "Double Target id: Q"},
        {{{"A", {"P", "P"}}}, "Double Target id: P"},
    };
    for (const auto& [swaps, error] : cases) EXPECT_EQ(FindLevelSwapError(swaps), error);
}

TEST(LevelTableTest, ReadsPairsAndRefusesBrokenText) {
    WinRatesConfig config;
    // The second entry for a replaces the first, and values are kept as hundredths: 4550 gives
    // 45.5. Spaces round a number are dropped, those inside an id stay.
    config.Initialize("a;1;b c; 150 ;a;4550;");
    EXPECT_FLOAT_EQ(config.LevelsWinRates.At("a"), 45.5f);
    EXPECT_FLOAT_EQ(config.LevelsWinRates.At("b c"), 1.5f);
    // In turn: no closing semicolon, an id without a number, a number that does not parse, and
    // text left after the last semicolon.
    for (const char* broken : {"a;1", "a;", "a;one;", "a;1;\n"}) EXPECT_ANY_THROW(ParseLevelTable(broken)) << broken;
}

// At each step the share is the free arrows over those left. In "<<<" only the leftmost is free,
// so the shares are 1/3, 1/2 and 1, with median 0.5; an even count takes the mean of the middle
// two, as 1/2 and 1 give 0.75. Arrows that block each other for good make the level invalid.
TEST(ComplexityTest, IsTheMedianShareOfFreeArrows) {
    const struct {
        std::string_view Row;
        bool Valid;
        float Median;
    } cases[]{{"", true, 0}, {"^v^", true, 1}, {"><", false, 0}, {"<<<", true, 0.5f}, {">?", true, 0.75f}};
    for (const auto& [row, valid, median] : cases) {
        LevelData level;
        level.Width = static_cast<int>(row.size());
        level.Height = 1;
        for (const char arrow : row) {
            level.CellIndices.Add(static_cast<int16_t>(level.CellIndices.Count()));
            using Direction = decltype(level.CellArrowDirections)::value_type;
            // The character's place in this string becomes the direction's number, so the string
            // must keep the order of the enum's values.
            level.CellArrowDirections.Add(static_cast<Direction>(std::string_view("^v<>.?").find(arrow)));
        }
        const ComplexityData complexity = WinRatesConfig::CalculateMedianComplexity(level);
        EXPECT_EQ(complexity.Valid, valid) << row;
        EXPECT_FLOAT_EQ(complexity.Median, median) << row;
    }
}

// A rule fits when the mask has all its required bits, none of its second mask's, and the flag is
// equal. For 0b011 the first two rules fit and the later wins; 0b111 holds the barred 0b100 and
// falls back to the first. With no fit the result is null.
TEST(FatArrowsConfigTest, TheLastRuleThatFitsWins) {
    FatArrowsConfig config;
    config.ArrowRules = {{{0, 0}, false}, {{0b011, 0b100}, false}, {{0b001, 0}, true}};
    EXPECT_EQ(config.GetArrowDataFromMask(0b011, false)->RequiredMask, 0b011);
    EXPECT_EQ(config.GetArrowDataFromMask(0b111, false)->RequiredMask, 0);
    EXPECT_EQ(config.GetArrowDataFromMask(0b001, false)->RequiredMask, 0);
    EXPECT_FALSE(config.GetArrowDataFromMask(0b010, true));
}

TEST(WeekPickerTest, AWindowIntoTheSecondWeekClosesWithTheFirst) {
    EventWeekDaysPicker picker;
    picker.StartDay = {.Hour = 10, .WeekDay = 6};
    picker.EndDay = {.WeekDay = 2, .Week = 2};
    const DateTime saturday(2027, 1, 2, 10);
    EXPECT_FALSE(picker.IsInInterval(saturday.AddSeconds(-1)));
    EXPECT_TRUE(picker.IsInInterval(saturday));
    EXPECT_TRUE(picker.IsInInterval(DateTime(2027, 1, 3, 23, 59, 59)));
    // Monday the 4th is already outside, although EndTimeStamp below gives the start of Tuesday
    // the 5th, so neither answer can be worked out from the other.
    EXPECT_FALSE(picker.IsInInterval(DateTime(2027, 1, 4)));
    EXPECT_EQ(picker.EndTimeStamp(saturday), DateTime(2027, 1, 5).Unix());
}
