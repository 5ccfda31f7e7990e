/*
 * Passes a request to quit on to the engine's loop.
 */
#pragma once

#include "engine/scene/loop.h"

namespace Code::ApplicationUtils {

inline void Quit() {
    Engine::Loop::RequestQuit();
}

}  // namespace Code::ApplicationUtils
