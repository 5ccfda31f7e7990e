/*
 * Ties the overlay's blocker button to one shared jump tween, so that every answered tap restarts
 * the same jump.
 */
#include "scripted/actions/stray_taps.h"

#include "engine/ui/button.h"
#include "scripted/tutorials/tutorial_view.h"
#include "ui/audio/audio_controller.h"

namespace Code {
namespace {

constexpr float Jump = 0.12f;
constexpr float JumpDuration = 0.35f;

}  // namespace

void StrayTapAnswer::Listen(TutorialView& overlay, const Owner& run, AudioController& audio,
                            Function<Handle<Node>()> asked, Function<void()> pressAgain) {
    AudioController* const sound = &audio;
    overlay.BlockerButton->OnClick.Connect(run, [this, sound, asked, pressAgain] {
        const Handle<Node> target = asked();
        if (!target) return;
        sound->PlayArrowTapSound();
        // Ends the running jump first, so that quick taps don't start a new punch from a scale
        // still in motion.
        _jump.Complete();
        _jump = Tweens::PunchScale(target, Jump, JumpDuration);
        if (pressAgain) pressAgain();
    });
}

}  // namespace Code
