#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

class FrozenEffectView;

enum class TimerState { Default, LowTime, Frozen };

/// The clock of a timed level. It stands in the hearts' place, and is switched off in other levels.
class GameTimerView : public Behaviour {
public:
    void Build(Handle<FrozenEffectView> frost);

    /// In seconds; at `minTimer` and below it turns red. `freezePercent` is the share of a freeze that is left.
    void SetTimer(int current, bool frozen, int minTimer, float freezePercent);
    /// Until the first move, and again after a hint, the clock stands still, and breathes.
    void SetWaiting(bool waiting);
    /// A mistake has taken `seconds` off: the clock flashes red and shakes, and a tag with the seconds lost hangs on
    /// its corner and drifts off, so that its jump reads as the price paid.
    void FlashPenalty(int seconds);

private:
    void OnDisable() override;
    void ShowState();
    void EndPenalty();

    Handle<Kit::Plate> _plate;
    Handle<Kit::Plate> _cost;
    Handle<Node> _snowflake;
    Handle<FrozenEffectView> _frost;
    Tween _flash;
    Tween _shake;
    Vector2 _costRest;
    int _lastSetSeconds = 0;
    TimerState _currentState = TimerState::Frozen;
    bool _waiting = false;
};

}  // namespace Code
