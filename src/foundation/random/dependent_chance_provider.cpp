/*
 * Turns a nominal chance into the smaller one a first roll needs when the chance grows with each
 * miss. ExactBaseChance finds it by bisection over LongRunChance, and TunedBaseChance scales it by
 * the ratio between the table and the exact solution. The service keeps each result by its rounded
 * step.
 */
#include "foundation/random/dependent_chance_provider.h"

namespace Code {
namespace {

struct TunedChance {
    double Percent;
    double BaseChance;
};

/// The game is tuned a little below the exact solution. Between these points the shortfall is interpolated.
constexpr TunedChance Tuning[] = {
    {0.5, 0.00003},  {1, 0.00014},      {5, 0.00365001}, {10, 0.01422979}, {20, 0.05418755}, {25, 0.08325371},
    {30, 0.1169393}, {33.5, 0.1436957}, {40, 0.1991684}, {50, 0.2990682},  {60, 0.4189709},  {70, 0.5649388},
    {75, 0.6611092}, {80, 0.7452133},   {90, 0.8855937}, {99, 0.9884632},  {100, 1},
};

// Sums the chances that each roll is needed at all. A base of 0.5 needs 1 + 0.5 = 1.5 rolls, so
// about 0.667. The base must be above 0, or the loop would not end.
double LongRunChance(double baseChance) {
    double expectedRolls = 0;
    double stillMissing = 1;
    for (int roll = 1; stillMissing > 1e-12; ++roll) {
        expectedRolls += stillMissing;
        stillMissing *= 1 - std::min(1.0, baseChance * roll);
    }
    return 1 / expectedRolls;
}

double ExactBaseChance(double percent) {
    double low = 0;
    double high = percent / 100;
    for (int halving = 0; halving < 40; ++halving) {
        const double middle = (low + high) / 2;
        (LongRunChance(middle) < percent / 100 ? low : high) = middle;
    }
    return high;
}

double Shortfall(const TunedChance& point) {
    return point.BaseChance / ExactBaseChance(point.Percent);
}

double TunedBaseChance(double percent) {
    if (percent == 0) return 0;
    const TunedChance* above = std::ranges::lower_bound(Tuning, percent, {}, &TunedChance::Percent);
    if (above->Percent == percent) return above->BaseChance;

    // A point below exists because callers pass multiples of 0.5, the first point. For 15 percent,
    // `along` is 0.5 between 10 and 20.
    const TunedChance* below = above - 1;
    const double along = (percent - below->Percent) / (above->Percent - below->Percent);
    return ExactBaseChance(percent) * std::lerp(Shortfall(*below), Shortfall(*above), along);
}

}  // namespace

REGISTER_SERVICE(CachedDependentChanceProvider, IDependentChanceProvider);

float CachedDependentChanceProvider::GetDependentChance(float chance) {
    // A chance of 0.333 becomes step 67, or 33.5 percent.
    const int steps = RoundToInt(Clamp01(chance) * 100 / CacheStep);
    if (const float* known = _deltaDataMap.Find(steps)) return *known;
    return _deltaDataMap.Set(steps, static_cast<float>(TunedBaseChance(steps * double{CacheStep})));
}

}  // namespace Code
