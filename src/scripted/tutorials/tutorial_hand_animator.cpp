#include "scripted/tutorials/tutorial_hand_animator.h"

namespace Code {

REGISTER_SERVICE(TutorialHandAnimator);

Promise<> TutorialHandAnimator::Initialize() {
    // UNFINISHED: load the hand
    return Promise<>::Resolved();
}

}  // namespace Code
