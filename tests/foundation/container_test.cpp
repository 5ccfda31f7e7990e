/*
 * Exercises the service container on small sample services: the order in which it builds and calls
 * them, shared and transient lifetimes, failures to build, scene objects and the main thread
 * queue. Services name what they need through Inject() members, and the container fills these in
 * while it builds them. The reporters append their letter to the shared Calls log, so a test reads
 * the order of calls as a string. Failures come back as null plus logged errors, which TakeErrors
 * hands over and clears, so each check sees just the errors since the one before.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/scenes.h"
#include "foundation/injection/scene_context.h"
#include "foundation/injection/scene_object_container.h"
#include "support/service_test.h"

namespace Code::Sample {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

Static<std::string> Calls;

// Every callback writes the same letter, so the log tells who was called and in what order, but
// not which callback ran. Tests therefore trigger one kind of call at a time.
template <char Name>
struct Reporter : Service, ITickable, IPausable, IDisposable {
    void Tick() override { *Calls += Name; }
    void Pause() override { *Calls += Name; }
    void Unpause() override { *Calls += Name; }
    void Dispose() override { *Calls += Name; }
};

struct Motor;
struct Wheels;
struct Car : Reporter<'c'> {
    // Members are initialised in the order they are declared, so Wheels is built before Motor, and
    // Car is complete only after both. Swapping these two lines would change the strings expected
    // below.
    Wheels& Front = Inject();
    Motor& Drive = Inject();
};
struct Motor : Reporter<'m'> {};
struct Wheels : Reporter<'w'> {};

struct IRule {
    virtual ~IRule() = default;
};
struct Rule : Reporter<'r'>, IRule {};
// Holds a factory instead of a rule, so the test decides when a rule is built and how many there
// are.
struct Referee : Service {
    IFactory<IRule>& Rules = Inject();
};

struct Egg;
struct Hen : Service {
    Egg& Origin = Inject();
};
struct Egg : Service {
    Hen& Origin = Inject();
};
// A cycle that passes through an interface: Chick needs INest, which Nest implements, and Nest
// needs Chick again. The error names the interface that was asked for, not Nest.
struct Chick;
struct INest {
    virtual ~INest() = default;
};
struct Nest : Service, INest {
    Chick& Inside = Inject();
};
struct Chick : Service {
    INest& Home = Inject();
};
// Declared but neither defined nor registered, so no implementation can be found for it.
struct Missing;
struct Needy : Service {
    Missing& Need = Inject();
};
struct IPlan {
    virtual ~IPlan() = default;
};
// Left out of the registrations below on purpose of the test: NeedyPlan cannot be built until an
// instance is bound by hand.
struct Absent : Service {};
struct NeedyPlan : Service, IPlan {
    Absent& Need = Inject();
};
struct Planner : Service {
    IFactory<IPlan>& Plans = Inject();
};

REGISTER_SERVICE(Car);
REGISTER_SERVICE(Motor);
REGISTER_SERVICE(Wheels);
REGISTER_SERVICE(Rule, IRule);
REGISTER_SERVICE(Referee);
REGISTER_SERVICE(Hen);
REGISTER_SERVICE(Egg);
REGISTER_SERVICE(Nest, INest);
REGISTER_SERVICE(Chick);
REGISTER_SERVICE(Needy);
REGISTER_SERVICE(NeedyPlan, IPlan);
REGISTER_SERVICE(Planner);

class ContainerTest : public ServiceTest {
protected:
    // Clears the log first, so that calls made while a test was setting up do not count.
    static std::string CallsDuring(const Action<>& work) {
        Calls->clear();
        work();
        return *Calls;
    }
};

TEST_F(ContainerTest, CallsFollowTheOrderOfBuilding) {
    // Whichever side is evaluated first, Wheels is built first, since it is also the first thing
    // Car asks for.
    EXPECT_EQ(&Get<Car>().Front, &Get<Wheels>());

    // Ticks and disposal follow the order of building, w, m, c, while pausing and unpausing both
    // run in reverse. After the restart nothing ticks, because no service has been asked for
    // again.
    EXPECT_EQ(CallsDuring([] { Loop::Frame(); }), "wmc");
    EXPECT_EQ(CallsDuring([] { Loop::SetFocus(false); }), "cmw");
    EXPECT_EQ(CallsDuring([] { Loop::SetFocus(true); }), "cmw");
    EXPECT_EQ(CallsDuring(RestartServices), "wmc");
    EXPECT_EQ(CallsDuring([] { Loop::Frame(); }), "");
}

TEST_F(ContainerTest, TransientsAreBuiltAnewAndTickUntilDropped) {
    // The policy is set on the interface but also governs requests for the class registered under
    // it.
    Services().RegisterInstantiationPolicy<IRule>(InstantiationPolicy::Transient);
    Ref<Rule> first = Get<Referee>().Rules.Resolve<Rule>();
    const Ref<Rule> second = Get<Referee>().Rules.Resolve<Rule>();
    EXPECT_EQ(CallsDuring([] { Loop::Frame(); }), "rr");

    // Dropping the last reference ends the ticking, so the container must not keep a transient
    // alive itself.
    first = nullptr;
    EXPECT_EQ(CallsDuring([] { Loop::Frame(); }), "r");
}

// A shared service is asked for its policy each time it is resolved, and the answer is remembered; a policy registered
// since holds from then on.
TEST_F(ContainerTest, APolicyRegisteredLaterHoldsForAServiceAlreadyShared) {
    const Ref<Rule> shared = Services().Resolve<Rule>();
    EXPECT_EQ(Services().Resolve<Rule>(), shared);
    Services().RegisterInstantiationPolicy<IRule>(InstantiationPolicy::Transient);
    EXPECT_NE(Services().Resolve<Rule>(), shared);
    // Both results live until the comparison is done, so the second object cannot reuse the
    // address of the first and look equal.
    EXPECT_NE(Services().Resolve<Rule>(), Services().Resolve<Rule>());
}

TEST_F(ContainerTest, AnInterfaceAndItsClassShareOneObject) {
    IRule& byInterface = Get<IRule>();
    // IRule is not the first base of Rule, so the raw addresses may differ; comparing the pointers
    // converts Rule* to IRule* and adjusts for that.
    EXPECT_EQ(&byInterface, &Get<Rule>());
}

TEST_F(ContainerTest, WhatCannotBeBuiltIsExplainedOnceAndResolvesToNull) {
    EXPECT_FALSE(Services().Resolve<Hen>());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[container] Circular dependency found!\nCode::Sample::Hen -> \nCode::Sample::Egg"));
    EXPECT_FALSE(Services().Resolve<Chick>());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[container] Circular dependency found!\nCode::Sample::Chick -> \nCode::Sample::INest"));

    EXPECT_FALSE(Services().Resolve<Needy>());
    // The second request adds no errors: the failure of a shared service is remembered, and the
    // two messages below both come from the first request.
    EXPECT_FALSE(Services().Resolve<Needy>());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[container] No implementation found for Code::Sample::Missing!",
                            "[container] Can't create instantiation info for Code::Sample::Missing: type is invalid\n"
                            "Code::Sample::Needy -> \nCode::Sample::Missing"));

    // A class built anew at each request, as its interface's policy says, is not remembered as failed: once what it
    // lacked is there, the next request builds it.
    Services().RegisterInstantiationPolicy<IPlan>(InstantiationPolicy::Transient);
    EXPECT_FALSE(Get<Planner>().Plans.Resolve<NeedyPlan>());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Code::Sample::NeedyPlan -> \nCode::Sample::Absent")));
    // Absent injects nothing, so it can be constructed outside the container, unlike Car below,
    // whose Inject() members throw there.
    Absent absent;
    Services().BindInstance(absent);
    EXPECT_TRUE(Get<Planner>().Plans.Resolve<NeedyPlan>());

    EXPECT_THROW(Car(), std::logic_error);

    // Once the services have ended, a factory that is still held answers null as well.
    const IFactory<IRule> rules;
    RestartServices();
    EXPECT_FALSE(rules.Resolve<Rule>());
    EXPECT_THAT(TakeErrors(), ElementsAre("[container] No container to build Code::Sample::Rule from"));
}

struct Sign : Behaviour {};
struct Street : SceneContext {
    // Looks up the Sign on its own node; the scene adds Sign before Street, so it is there
    // whenever the context is asked.
    List<Handle<Behaviour>> GetObjects() const override { return {Self().Get<Sign>()}; }
};

TEST_F(ContainerTest, SceneObjectsComeAndGoWithTheirScene) {
    Scenes::Register("Street", [](Node& root) {
        root.Add<Sign>();
        root.Add<Street>();
    });
    Scenes::Register("Field", [](Node&) {});
    const auto& objects = Get<SceneObjectContainer>();

    Scenes::Load("Street");
    EXPECT_TRUE(objects.TryGetObject<Sign>());
    Scenes::Load("Field");
    EXPECT_FALSE(objects.TryGetObject<Sign>());
}

TEST_F(ContainerTest, TheMainThreadQueueSurvivesAnActionThatThrows) {
    // The thread is joined before any frame runs, so both actions are already waiting when the
    // first frame starts.
    std::thread([] {
        MainThreadQueue::ExecuteInUpdate([] { throw std::runtime_error("broken"); });
        MainThreadQueue::ExecuteInUpdate([] {
            *Calls += "first";
            // An action queued while the queue is being run waits for the next frame, which keeps
            // a self-queuing action from holding up the current one.
            MainThreadQueue::ExecuteInUpdate([] { *Calls += "second"; });
        });
    }).join();

    EXPECT_EQ(CallsDuring([] { Loop::Frame(); }), "first");
    EXPECT_EQ(CallsDuring([] { Loop::Frame(); }), "second");
    EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace Code::Sample
