/*
 * Makes rolls that favour outcomes long missing. Each key has a list of miss counts, one per
 * outcome; a roll multiplies the provider's base chance by the misses plus one, draws from
 * IRandom, then clears the count of what came up and raises the others.
 */
#include "foundation/random/dependent_random.h"

#include <numeric>

#include "engine/core/random.h"
#include "foundation/random/dependent_chance_provider.h"

namespace Code {
namespace {

List<float> Normalize(const List<float>& weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    return weights.Select([sum](float weight) { return sum > 0 ? weight / sum : 0; });
}

// Shares of 0.2, 0 and 0.8 with a draw of 0.5 give index 2. If rounding keeps the sum below the
// draw, the last share above 0 wins.
int PickIndex(const List<float>& shares, float draw) {
    int picked = shares.Count() - 1;
    float reached = 0;
    for (int i = 0; i < shares.Count(); ++i) {
        if (shares[i] <= 0) continue;
        picked = i;
        reached += shares[i];
        if (reached >= draw) break;
    }
    return picked;
}

}  // namespace

REGISTER_SERVICE(SystemRandom, IRandom);
REGISTER_SERVICE(DependentRandom, IDependentRandom);

float SystemRandom::GetValue() {
    return Random::Value();
}

bool DependentRandom::Roll(const std::string& key, float chance) {
    int& misses = GetHistory(key, 1).First();
    const float weight = WeightOf(chance, misses);
    // A draw can be exactly 0, which would let a chance of 0 succeed without the second test.
    const bool success = _random.GetValue() <= weight && weight > 0;
    misses = success ? 0 : misses + 1;
    return success;
}

int DependentRandom::Roll(const std::string& key, const List<float>& chances) {
    List<int>& misses = GetHistory(key, chances.Count());
    List<float> weights = Normalize(chances);
    // The growth upsets the sum of 1, hence the second Normalize below.
    for (int i = 0; i < weights.Count(); ++i) weights[i] = WeightOf(weights[i], misses[i]);

    const int result = PickIndex(Normalize(weights), _random.GetValue());
    for (int i = 0; i < misses.Count(); ++i) misses[i] = i == result ? 0 : misses[i] + 1;
    return result;
}

List<int>& DependentRandom::GetHistory(const std::string& key, int outcomes) {
    List<int>& history = _rollHistoryContainer.HistoryStorage[key];
    history.Resize(outcomes);
    return history;
}

float DependentRandom::WeightOf(float chance, int misses) const {
    return _dependentChanceProvider.GetDependentChance(chance) * static_cast<float>(misses + 1);
}

}  // namespace Code
