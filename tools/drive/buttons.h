#pragma once

#include <optional>
#include <string>

#include "engine/ui/inspector.h"

namespace Drive {

/// The foremost button in reach with this full name, else with this text, else with this name after the slash.
std::optional<Engine::Inspector::ButtonInfo> FindButton(const std::string& wanted);
/// The same without looking at texts, for scripts that must not depend on the language.
std::optional<Engine::Inspector::ButtonInfo> FindButtonNamed(const std::string& wanted);

}  // namespace Drive
