#pragma once

#include "scripted/condition.h"

namespace Code::Scripted {

/// No tutorial step plays or waits to play. A step that asks for it gives way to the others: it is armed after them,
/// so that on a trigger they share it is checked once theirs have been queued.
struct NoTutorialActive : IConditionData {};

}  // namespace Code::Scripted
