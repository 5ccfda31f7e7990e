// Triggers for a player who is stuck or making mistakes. What happens during a tutorial step does not count.

#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "foundation/time/time_provider.h"
#include "levels/level_complete_listener.h"
#include "scripted/register_kind.h"
#include "scripted/trigger.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/level/level_initializer.h"

namespace Code::Scripted {

/// Fires after that many seconds in a level without a tap on an arrow.
struct InLevelInactivity : ITriggerData {
    int Seconds = 0;
    RECORD(Seconds);
};

class InLevelInactivityTrigger : public Trigger<InLevelInactivity> {
    void Initialize() override {
        _timer = Data.Seconds;
        _subscription.Renew();
        _levelInitializer.OnLevelEntered.Connect(_subscription, [this] {
            _inGame = true;
            _timer = Data.Seconds;
        });
        _levelCompleteListener.OnLevelComplete.Connect(_subscription, [this] { _inGame = false; });
        _timeProvider.OnEverySecond.Connect(_subscription, [this] { CountDown(); });
        _inputContext.GetGroup(InputMatcher::TutorialArrowClicked).OnEntityAdded.Connect(_subscription, [this] {
            if (!_tutorialController.HasActiveSteps()) _timer = Data.Seconds;
        });
    }
    void Dispose() override { _subscription.End(); }

    void CountDown() {
        if (!_inGame || _tutorialController.HasActiveSteps() || !_levelContext.hasLevelData()) return;
        if (_timer <= 0) return;
        if (--_timer == 0) Invoke();
    }

    InputContext& _inputContext = Inject();
    TimeProvider& _timeProvider = Inject();
    TutorialController& _tutorialController = Inject();
    LevelContext& _levelContext = Inject();
    LevelInitializer& _levelInitializer = Inject();
    LevelCompleteListener& _levelCompleteListener = Inject();
    Lifetime _subscription;
    int _timer = 0;
    bool _inGame = false;
};
REGISTER_SCRIPTED_KIND(InLevelInactivityTrigger);

/// Hears wrong moves until it has fired, and then not until it is subscribed again.
template <class T>
class MistakeTrigger : public Trigger<T> {
protected:
    /// Tells whether this is the mistake to fire on.
    virtual bool CountMistake() = 0;

    void Initialize() override { _wrongMoves.OnEntityAdded.Connect(this, &MistakeTrigger::OnWrongMove); }
    void Dispose() override { _wrongMoves.OnEntityAdded.Disconnect(this); }

private:
    void OnWrongMove() {
        if (_tutorialController.HasActiveSteps() || !CountMistake()) return;
        _wrongMoves.OnEntityAdded.Disconnect(this);
        this->Invoke();
    }

    InputContext& _inputContext = Inject();
    TutorialController& _tutorialController = Inject();
    Group<InputEntity>& _wrongMoves = _inputContext.GetGroup(InputMatcher::WrongMoveRequest);
};

struct WrongMove : ITriggerData {};

class WrongMoveTrigger : public MistakeTrigger<WrongMove> {
    bool CountMistake() override { return true; }
};
REGISTER_SCRIPTED_KIND(WrongMoveTrigger);

/// Fires on that many wrong moves within `Seconds` of the first, which itself never fires.
struct MistakesPerTime : ITriggerData {
    int Seconds = 0;
    int WrongMovesCount = 0;
    RECORD(Seconds, WrongMovesCount);
};

class MistakesPerTimeTrigger : public MistakeTrigger<MistakesPerTime> {
    void Initialize() override {
        MistakeTrigger::Initialize();
        _timeProvider.OnEverySecond.Connect(this, [this] {
            if (_timer <= 0) return;
            if (--_timer == 0) _wrongMovesCounter = 0;
        });
    }
    void Dispose() override {
        MistakeTrigger::Dispose();
        _timeProvider.OnEverySecond.Disconnect(this);
    }

    bool CountMistake() override {
        ++_wrongMovesCounter;
        if (_timer > 0) return _wrongMovesCounter == Data.WrongMovesCount;
        _timer = Data.Seconds;
        return false;
    }

    TimeProvider& _timeProvider = Inject();
    int _timer = 0;
    int _wrongMovesCounter = 0;
};
REGISTER_SCRIPTED_KIND(MistakesPerTimeTrigger);

}  // namespace Code::Scripted
