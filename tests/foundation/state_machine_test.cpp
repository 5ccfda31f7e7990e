/*
 * Drives a two-state machine and checks the order in which its states are entered, updated and
 * left. Each state appends to the Story of the shared Lamp service: an opening bracket with a
 * label on entry, a closing bracket on exit, and for On a dot per update. The tests compare the
 * whole string, so a missed, doubled or misplaced call shows.
 */
#include "foundation/states/state_machine.h"

#include "support/service_test.h"

namespace Code {
namespace {

struct ILampState {};
struct Lamp : StateMachine<ILampState> {
    std::string Story;
};

struct Off : Service, ILampState, IState {
    Lamp& Machine = Inject();
    Action<> WhenEntered = [] {};
    Action<> WhenLeft = [] {};

    void Enter() override {
        Machine.Story += "(off";
        WhenEntered();
    }
    void Exit() override {
        Machine.Story += ")";
        WhenLeft();
    }
};

struct On : Service, ILampState, IPayloadedState<int>, IUpdatable {
    Lamp& Machine = Inject();

    void Enter(int watts) override { Machine.Story += Format("({0}", watts); }
    void Update() override { Machine.Story += "."; }
    void Exit() override { Machine.Story += ")"; }
};

REGISTER_SERVICE(Lamp);
REGISTER_SERVICE(Off);
REGISTER_SERVICE(On);

class StateMachineTest : public ServiceTest {
protected:
    Lamp& _lamp = Get<Lamp>();
};

TEST_F(StateMachineTest, BackReturnsWithTheSamePayload) {
    EXPECT_FALSE(_lamp.Back());
    _lamp.Enter<On>(40);
    Loop::Frame();
    _lamp.Enter<Off>();
    Loop::Frame();
    // Back swaps the last two states: the first call re-enters On with its stored 40, the second
    // returns to Off. No frame runs in between, hence no dot after the second 40.
    _lamp.Back();
    _lamp.Back();

    EXPECT_EQ(_lamp.Story, "(40.)(off)(40)(off");
    EXPECT_TRUE(_lamp.IsIn<Off>());
}

TEST_F(StateMachineTest, AStateMayDisposeItsMachineWhileEntering) {
    // Off::Enter is still running when Dispose is called, and the machine must still exit the
    // state exactly once.
    Get<Off>().WhenEntered = [this] { _lamp.Dispose(); };
    _lamp.Enter<Off>();
    Loop::Frame();

    EXPECT_EQ(_lamp.Story, "(off)");
    EXPECT_EQ(_lamp.ActiveStateName(), "");
}

TEST_F(StateMachineTest, EveryEntryIsExitedOnceWhenAnExitMovesTheMachine) {
    // Exit writes its bracket before it calls WhenLeft, so the nested Enter<On>(25) lands after
    // "(off)". The outer Enter<On>(60) must then leave the 25 entry, not Off a second time.
    _lamp.Enter<Off>().WhenLeft = [this] { _lamp.Enter<On>(25); };
    _lamp.Enter<On>(60);

    EXPECT_EQ(_lamp.Story, "(off)(25)(60");
}

}  // namespace
}  // namespace Code
