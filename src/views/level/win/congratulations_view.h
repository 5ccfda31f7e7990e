#pragma once

#include "ui/view.h"

namespace Code {

/// The fireworks of a win.
// UNFINISHED: the view itself
class CongratulationsView : public Behaviour {};

}  // namespace Code
