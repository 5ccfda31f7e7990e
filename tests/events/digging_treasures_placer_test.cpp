/*
 * Checks that treasures land on a digging field repeatably from a seed, and that SubtractiveRandom
 * gives fixed numbers within its bounds. A placement test sets the field with a size and a seed,
 * then places treasures one at a time and gathers the cells each takes. The seed in use is read
 * back from the placer afterwards, which relies on the container handing out the same placer at
 * each call.
 */
#include "events/digging/digging_treasures_placer.h"

#include "support/service_test.h"

namespace Code {
namespace {

class DiggingTreasuresPlacerTest : public ServiceTest {
protected:
    DiggingEventTreasuresPlacer& Placer() { return Get<DiggingEventTreasuresPlacer>(); }

    /// Every cell that the treasures of these sizes take, in order.
    List<Vector2Int> Place(Vector2Int field, int seed, std::initializer_list<Vector2Int> sizes) {
        Placer().SetField(field, seed);
        List<Vector2Int> all;
        for (const Vector2Int size : sizes) {
            List<Vector2Int> cells;
            // One treasure without room drops the whole list, so a caller sees a count of zero
            // rather than a partial placement.
            if (!Placer().PlaceTreasure(size, cells)) return {};
            all.AddRange(cells);
        }
        return all;
    }
};

TEST_F(DiggingTreasuresPlacerTest, TheGeneratorGivesTheSameNumbersForASeedAndWrapsAtItsExtremes) {
    const struct {
        int Seed;
        std::array<int, 3> First;
    } cases[] = {{0, {1559595546, 1755192844, 1649316166}}, {12345, {143337951, 150666398, 1663795458}}};
    for (const auto& [seed, first] : cases) {
        SubtractiveRandom random(seed);
        for (const int expected : first) EXPECT_EQ(random.Next(), expected) << "seed " << seed;
    }
    SubtractiveRandom positive(77), negative(-77);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(positive.Next(), negative.Next()) << "the sign of a seed does not count";

    // The lowest int has no positive counterpart, so ignoring the sign of a seed takes special
    // care there.
    for (const int seed : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1}) {
        SubtractiveRandom random(seed);
        for (int i = 0; i < 200; ++i) {
            const int value = random.Next();
            ASSERT_GE(value, 0);
            ASSERT_LT(value, SubtractiveRandom::M);
            const int below = random.Next(6);
            ASSERT_GE(below, 0);
            ASSERT_LT(below, 6);
        }
    }
}

TEST_F(DiggingTreasuresPlacerTest, ASeedPlacesTheSameCellsEveryTimeAndAFieldWithRoomAlwaysTakesItsTreasures) {
    // The sizes take 4 + 2 + 1 = 7 cells.
    const auto first = Place({5, 5}, 424242, {{2, 2}, {2, 1}, {1, 1}});
    EXPECT_EQ(first.Count(), 7);
    EXPECT_EQ(Place({5, 5}, 424242, {{2, 2}, {2, 1}, {1, 1}}), first);
    EXPECT_EQ(Placer().Seed, 424242);

    // Drawn seeds are any integers: a draw through a float would give only one in every 256, those next to a
    // multiple of 256.
    int offGrid = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The treasures take 2 + 2 + 1 = 5 of the field's six cells, so only one is spare.
        const auto cells = Place({3, 2}, DiggingEventTreasuresPlacer::NoSeed, {{2, 1}, {2, 1}, {1, 1}});
        ASSERT_EQ(cells.Count(), 5) << "seed " << Placer().Seed;
        EXPECT_NE(Placer().Seed, DiggingEventTreasuresPlacer::NoSeed) << "a drawn seed never asks for another";
        // Unsigned, a negative seed keeps its low byte: -1 gives 255, where a signed remainder
        // would give -1.
        const auto lowByte = static_cast<uint32_t>(Placer().Seed) % 256;
        if (lowByte != 0 && lowByte != 255) ++offGrid;
        for (int i = 0; i < cells.Count(); ++i) {
            for (int j = i + 1; j < cells.Count(); ++j) EXPECT_NE(cells[i], cells[j]);
        }
    }
    // With evenly drawn seeds 254 low bytes in 256 count, so nearly all 50 attempts should; 40
    // leaves room for chance.
    EXPECT_GT(offGrid, 40);
}

TEST_F(DiggingTreasuresPlacerTest, ATreasureLargerThanItsFieldFitsNowhere) {
    Placer().SetField({3, 3}, 5);
    List<Vector2Int> cells;
    EXPECT_FALSE(Placer().PlaceTreasure({4, 1}, cells));
    EXPECT_FALSE(Placer().PlaceTreasure({1, 4}, cells));
    EXPECT_TRUE(cells.IsEmpty());
    EXPECT_TRUE(Placer().CanPlaceAt({0, 0}, {0, 2})) << "a size without columns always fits";
}

}  // namespace
}  // namespace Code
