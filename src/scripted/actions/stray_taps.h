#pragma once

#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Code {

class AudioController;
class TutorialView;

/// A tap that the overlay's blocker takes, beside what a step asks for, is answered all the same: it ticks, what is
/// asked for jumps, and the hand that waits for the tap presses on it again at once.
class StrayTapAnswer {
public:
    /// Until `run` ends. `asked` gives what is asked for, or none while there is nothing to show; `pressAgain` starts
    /// the hand's press anew, and may be empty for a hand that does not wait.
    void Listen(TutorialView& overlay, const Owner& run, AudioController& audio, Function<Handle<Node>()> asked,
                Function<void()> pressAgain);
    /// Puts what jumped back at rest.
    void Settle() { _jump.Complete(); }

private:
    Tween _jump;
};

}  // namespace Code
