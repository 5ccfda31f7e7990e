#pragma once

#include "app/launch_options.h"

namespace Code {

/// Runs the game in a window, in real time, until it is closed.
void Play(const LaunchOptions& options);

}  // namespace Code
