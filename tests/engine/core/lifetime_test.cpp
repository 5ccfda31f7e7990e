/*
 * Checks what happens to handles, event handlers, coroutines and late results when the object they
 * belong to goes away. Probe is the node-bound object, whose Calls adds up whatever reached it, so
 * that a sum such as 12 tells which handlers ran; Worker is the shared one, held by Ref.
 * Destroying a node is followed by Loop::Frame wherever a test needs the object to be really gone.
 */
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using LifetimeTest = EngineTest;

struct Probe : Behaviour {
    void Count() { ++Calls; }
    void Add(int amount) { Calls += amount; }
    // The promise is taken by value so that the coroutine holds it while it waits; what follows
    // the wait uses Calls and needs the probe alive.
    Promise<int> Double(Promise<int> input) {
        const int value = co_await input;
        Calls += value;
        co_return value * 2;
    }

    Event<int> OnPoked;
    int Calls = 0;
};

struct Worker : Object {
    Promise<> Work(Promise<> go, Ref<int> done) {
        co_await go;
        *done = Result;
    }
    int Result = 7;
};

Handle<Probe> MakeProbe() {
    return Node::Create("Probe").Add<Probe>();
}

TEST_F(LifetimeTest, AHandleDiesWithItsObjectAndStaysDeadWhenTheSlotIsReused) {
    const Handle<Probe> probe = MakeProbe();
    probe->Self().Destroy();
    Loop::Frame();
    const Handle<Probe> successor = MakeProbe();

    EXPECT_FALSE(probe);
    EXPECT_TRUE(successor);
    // A call through the dead handle throws instead of reaching the successor.
    EXPECT_THROW(probe->Count(), NullReferenceError);
    EXPECT_THROW(*Ref<int>(), NullReferenceError);
}

TEST_F(LifetimeTest, AHandlerIsKnownByOwnerAndMethod) {
    Event<int> event;
    const Handle<Probe> first = MakeProbe(), second = MakeProbe();
    event.Connect(first.Get(), &Probe::Add);
    event.Connect(first.Get(), &Probe::Add);
    event.Connect(first.Get(), &Probe::Count);
    event.Connect(second.Get(), &Probe::Add);
    event.Raise(10);
    event.Disconnect(first, &Probe::Add);
    second->Self().Destroy();
    Loop::Frame();
    event.Raise(100);

    // Add gives 10, held once though connected twice, and Count gives 1 in each of the two raises;
    // held twice, Add would make it 22.
    EXPECT_EQ(first->Calls, 12);
}

TEST_F(LifetimeTest, ALambdaIsOneSubscriptionEachTimeAndANamedOneIsReplaced) {
    Event<int> event;
    const Handle<Probe> first = MakeProbe(), second = MakeProbe();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    event.Connect(first, count);
    event.Connect(first, count);
    for (int i = 0; i < 3; ++i) event.Connect(first, [&calls] { calls += 10; });
    const EventBase::Connection dropped = event.Connect(first, [&calls] { calls += 100; });
    for (const Handle<Probe>& owner : {first, first, second}) {
        event.Connect(owner, "named", [&calls] { calls += 1000; });
    }
    dropped.Disconnect();
    dropped.Disconnect();
    event.Raise(0);
    // The lambda kept in count gives 2, the three connected in the loop 30, and the named ones
    // 2000, as the second connection by first replaces its earlier one.
    EXPECT_EQ(calls, 2 + 30 + 2000) << "a name is one handler for each owner";

    calls = 0;
    event.Disconnect(first, "named");
    EventBase::Connection late;
    {
        Event<> gone;
        late = gone.Connect(nullptr, count);
    }
    // The event has been destroyed by now, and the connection must cope with that.
    late.Disconnect();
    event.Raise(0);
    EXPECT_EQ(calls, 2 + 30 + 1000);
}

TEST_F(LifetimeTest, ARelayAndARaiserStopWithTheEventTheyRaise) {
    Event<int> source;
    auto relayed = std::make_unique<Event<int>>();
    const Handle<Probe> probe = MakeProbe();
    relayed->Connect(probe.Get(), &Probe::Add);
    source.Connect(nullptr, *relayed);
    const Action<const int&> raise = relayed->Raiser();
    source.Raise(1);
    raise(10);
    EXPECT_EQ(probe->Calls, 11);

    // This has to cut both ways into the relayed event: the relay held by source and the separate
    // raise, whose 1000 would show in Calls.
    relayed.reset();
    EXPECT_FALSE(source.HasHandlers()) << "the relay is dropped";
    source.Raise(100);
    raise(1000);
    EXPECT_EQ(probe->Calls, 11);
}

TEST_F(LifetimeTest, HandlersMayConnectDisconnectAndDestroyDuringARaise) {
    auto event = std::make_unique<Event<>>();
    const Handle<Probe> removed = MakeProbe(), added = MakeProbe(), kept = MakeProbe();
    event->Connect(nullptr, [&] {
        event->Disconnect(removed);
        event->Connect(added.Get(), &Probe::Count);
        event->Connect(kept.Get(), &Probe::Count);
        event.reset();
    });
    event->Connect(removed.Get(), &Probe::Count);
    event->Connect(kept.Get(), &Probe::Count);
    event->Raise();

    // The first handler disconnects removed before its turn and connects added too late for the
    // raise under way; kept, connected a second time, is still called once, even though the event
    // was destroyed before its turn.
    EXPECT_EQ((List{removed->Calls, added->Calls, kept->Calls}), (List{0, 0, 1}));
}

TEST_F(LifetimeTest, AnObjectDestroyedInItsOwnCallbackCanFinishTheCall) {
    Probe& probe = *MakeProbe();
    probe.OnPoked.Connect(probe, [&] {
        probe.Self().Destroy();
        // No frame runs between Destroy and these calls, so the node and the probe must still take
        // them.
        probe.Self().SetActive(true).SetLocalPosition({1, 1});
        probe.Count();
    });
    probe.OnPoked.Raise(1);
    EXPECT_EQ(probe.Calls, 1);
}

TEST_F(LifetimeTest, ACoroutineIsCancelledWhenItsObjectDiesWhileItWaits) {
    const auto input = Promise<int>::Pending();
    const Handle<Probe> living = MakeProbe(), dying = MakeProbe();
    const Promise<int> result = living->Double(input);
    List<std::string> steps;
    dying->Double(input)
        .Then(nullptr, [&] { steps.Add("then"); })
        .Catch(nullptr, [&](const Error&) { steps.Add("catch"); })
        .Finally(nullptr, [&] { steps.Add("finally"); });
    dying->Self().Destroy();
    Loop::Frame();
    // The dying probe's coroutine would resume here; cancelled, it runs neither Then nor Catch,
    // but Finally still runs. The living one gives 21 * 2 = 42.
    input.Resolve(21);
    Loop::Frame();

    EXPECT_EQ(result.Result(), 42);
    EXPECT_EQ(steps, List<std::string>{"finally"});
}

TEST_F(LifetimeTest, ASharedObjectLivesUntilItsWorkIsDoneOrAbandoned) {
    const int before = Lifetime::Count();
    const auto go = Promise<>::Pending();
    const auto done = New<int>(0);
    // The caller's Ref to the worker is dropped at the end of this statement, so the waiting
    // coroutine has to keep the worker alive until it has read Result.
    New<Worker>()->Work(go, done);
    Loop::Frame();
    go.Resolve();
    EXPECT_EQ(*done, 7);

    // Nobody is left to resolve the promise awaited here, so dropping the returned promise must
    // free the coroutine and its worker, or the count would stay higher.
    const auto never = [](Worker&) -> Promise<> { co_await Promise<>::Pending(); };
    EXPECT_TRUE(never(*New<Worker>()).IsPending());
    EXPECT_EQ(Lifetime::Count(), before);
}

// What leaks is told by its class: each object under its own, and the lifetimes that belong to no object apart.
TEST_F(LifetimeTest, TheCensusCountsTheLivingByClassAndForgetsTheDead) {
    MakeProbe()->Self().Destroy();
    Loop::Frame();
    const std::map<std::string, int> before = Lifetime::Census();
    const Handle<Probe> probe = MakeProbe();
    const Ref<Worker> worker = New<Worker>();
    // It belongs to no object, so it is counted under the empty name together with the node's
    // current use, which makes the 2 expected there.
    const Lifetime visit;
    std::map<std::string, int> grown = Lifetime::Census();
    for (const auto& [name, count] : before) grown[name] -= count;
    std::erase_if(grown, [](const auto& entry) { return entry.second == 0; });
    // A node has a lifetime of its own and one for its current use.
    const std::map<std::string, int> expected{{"", 2},
                                              {"Engine::(anonymous namespace)::Probe", 1},
                                              {"Engine::(anonymous namespace)::Worker", 1},
                                              {"Engine::Node", 1}};
    EXPECT_EQ(grown, expected);

    probe->Self().Destroy();
    Loop::Frame();
    EXPECT_EQ(Lifetime::Census().at("Engine::Node"), before.at("Engine::Node"));
    EXPECT_EQ(Lifetime::Census().at(""), before.at("") + 1) << "the visit";
    EXPECT_FALSE(Lifetime::Census().contains("Engine::(anonymous namespace)::Probe"));
}

TEST_F(LifetimeTest, ALoadNeverLandsOnTheNextUseOfAPooledView) {
    const Handle<Probe> view = MakeProbe();
    const auto stale = Promise<int>::Pending(), fresh = Promise<int>::Pending();
    stale.Then(view->CurrentUse(), [view](int picture) { view->Add(picture); });
    // This ends the use that stale was bound to, so its 10 must not reach Calls, although the view
    // itself is still alive.
    view->Self().RenewUse();
    fresh.Then(view->CurrentUse(), [view](int picture) { view->Add(picture); });
    fresh.Resolve(1);
    stale.Resolve(10);

    EXPECT_EQ(view->Calls, 1);
}

}  // namespace
}  // namespace Engine
