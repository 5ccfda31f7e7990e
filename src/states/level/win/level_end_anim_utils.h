#pragma once

#include "foundation/prelude.h"

namespace Code {

class InputContext;
class LevelContext;
class LevelImageContext;

/// The waves that run over a finished picture.
// UNFINISHED: the waves; StoryNextState calls this one
namespace LevelEndAnimUtils {
inline float SimpleAnimatePointsAndGetDuration(LevelContext&, LevelImageContext&, InputContext&) {
    return 0;
}
}  // namespace LevelEndAnimUtils

}  // namespace Code
