#pragma once

#include <string>

#include "engine/core/promise.h"

/// Who has installed the game.
namespace Platform::InstallIdentity {

/// The stand-in answers with the setting "tester".
bool IsTester();
/// The identifier that the apps of one publisher share on a device. May reject, and need not answer at all.
Engine::Promise<std::string> GetAppSetId();

}  // namespace Platform::InstallIdentity
