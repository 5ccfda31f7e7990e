/*
 * Checks how promises settle, chain, fail and join, with Loop::Frame and Loop::Run moving time on
 * for those that wait for it.
 */
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PromiseTest = EngineTest;

TEST_F(PromiseTest, SettlesOnceAndContinuesAtOnceInOrder) {
    const auto promise = Promise<int>::Pending();
    List<int> seen;
    promise.Then(nullptr, [&](int value) { return Promise<int>::Resolved(seen.Add(value) + 1); })
        .Then(nullptr, [&](int value) { seen.Add(value); });
    promise.Then(nullptr, [&] { seen.Add(3); });
    promise.Resolve(1);
    promise.Resolve(9);
    promise.Reject("late");
    promise.Then(nullptr, [&](int value) { seen.Add(value); });

    // The first handler adds 1 and passes on 2, which its chained handler adds before the second
    // handler adds 3. The later Resolve and Reject change nothing, and a handler added after
    // settling runs at once with 1.
    EXPECT_EQ(seen, (List{1, 2, 3, 1}));
}

TEST_F(PromiseTest, AFailureSkipsToTheHandlerAndIsLoggedOnlyWithoutOne) {
    const auto failing = []() -> Promise<int> {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    const Promise<int> mended = failing().Then(nullptr, [](int) { return 1; }).Catch(nullptr, [](const Error& error) {
        return error.Message() == "broken" ? 2 : 3;
    });
    Loop::Frame();
    EXPECT_EQ(mended.Result(), 2);
    EXPECT_TRUE(TakeErrors().IsEmpty());

    // With no Catch at the end of the chain, the failure goes to the log.
    failing().Then(nullptr, [] {});
    Loop::Frame();
    EXPECT_EQ(TakeErrors(), List<std::string>{"broken"});
}

TEST_F(PromiseTest, JoinsAndSequences) {
    const auto a = Promise<int>::Pending(), b = Promise<int>::Pending();
    const auto both = Promises::Collect<int>({a, b});
    b.Resolve(2);
    EXPECT_TRUE(both.IsPending());
    a.Resolve(1);
    // The results stand in the order of the inputs, though b was resolved first.
    EXPECT_EQ(both.Result(), (List{1, 2}));

    EXPECT_TRUE(Promises::All({}).IsResolved());
    // One failure settles the whole, even while another promise is still pending.
    EXPECT_THROW(Promises::All({Promise<>::Pending(), Promise<>::Rejected("no")}).Result(), std::runtime_error);

    const Promise<> sequence = Promises::Sequence(nullptr, {NextFrame, NextFrame});
    Loop::Frame();
    EXPECT_TRUE(sequence.IsPending());
    Loop::Frame();
    EXPECT_TRUE(sequence.IsResolved());
}

// At half scale, a scaled delay of 1 s takes 2 s of running time.
TEST_F(PromiseTest, OnlyScaledDelaysFollowTheTimeScale) {
    Time::SetScale(0.5f);
    const Promise<> scaled = Delay(1), unscaled = Delay(1, TimeMode::Unscaled);
    Loop::Run(1);
    EXPECT_TRUE(unscaled.IsResolved());
    EXPECT_TRUE(scaled.IsPending());
    Loop::Run(1);
    EXPECT_TRUE(scaled.IsResolved());
}

}  // namespace
}  // namespace Engine
