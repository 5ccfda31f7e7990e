/*
 * Checks rolls whose chance grows with every miss, with the random source replaced by a fixed draw
 * so that outcomes can be predicted. The provider turns a nominal chance into a lower base chance,
 * and the roller starts from that and keeps its progress under a string key.
 */
#include "foundation/random/dependent_random.h"

#include "foundation/random/dependent_chance_provider.h"
#include "support/service_test.h"

namespace Code {
namespace {

struct FixedDraw : IRandom {
    float Value = 0;
    float GetValue() override { return Value; }
};

class DependentRandomTest : public ServiceTest {
protected:
    // Binds the draw before asking for the roller, so that a roller built here receives it.
    IDependentRandom& RollerDrawing(float value) {
        _draw.Value = value;
        Services().BindInstance<IRandom>(_draw);
        return Get<IDependentRandom>();
    }

private:
    FixedDraw _draw;
};

TEST_F(DependentRandomTest, BaseChancesRiseThroughTheTunedOnes) {
    auto& chances = Get<CachedDependentChanceProvider>();
    const std::pair<float, float> rows[] = {
        {-1, 0}, {0.005f, 0.00003f}, {0.2525f, 0.08325371f}, {0.5f, 0.2990682f}, {0.99f, 0.9884632f}, {2, 1}};
    for (const auto& [nominal, base] : rows) EXPECT_FLOAT_EQ(chances.GetDependentChance(nominal), base) << nominal;

    for (float steps = 0; steps < 200; ++steps) {
        EXPECT_LT(chances.GetDependentChance(steps / 200), chances.GetDependentChance((steps + 1) / 200)) << steps;
    }
}

TEST_F(DependentRandomTest, EveryMissRaisesTheChanceAndASuccessResetsIt) {
    IDependentRandom& roller = RollerDrawing(0.2f);
    std::string outcomes;
    for (int roll = 0; roll < 6; ++roll) outcomes += roller.Roll("drop", 0.25f) ? 'x' : '.';
    // A draw of 0.2 would always beat a plain 0.25. The base chance is lower, so two rolls miss
    // before the raised chance passes 0.2, and the success starts the count again.
    EXPECT_EQ(outcomes, "..x..x");
}

TEST_F(DependentRandomTest, AnImpossibleOutcomeIsPickedOnlyWhenAllAre) {
    // The two extremes: 0 must not stop at a leading zero weight, and a draw just above 1 must not
    // run past the last possible entry. With all weights zero the last index is the answer.
    for (const float draw : {0.0f, 1.0001f}) {
        IDependentRandom& roller = RollerDrawing(draw);
        EXPECT_EQ(roller.Roll("wheel", {0, 3, 0}), 1);
        EXPECT_EQ(roller.Roll("wheel", {0, 0, 0}), 2);
    }
}

}  // namespace
}  // namespace Code
