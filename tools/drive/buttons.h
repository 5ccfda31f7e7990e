#pragma once

#include <optional>
#include <string>

#include "engine/ui/inspector.h"

namespace Drive {

/// The foremost button in reach with this full name, else with this text, else with this name after the slash.
std::optional<Engine::Inspector::ButtonInfo> FindButton(const std::string& wanted);
/// The same without looking at texts, for scripts that must not depend on the language.
std::optional<Engine::Inspector::ButtonInfo> FindButtonNamed(const std::string& wanted);
/// A window that a lesson shows stands behind the lesson's cover, which takes every touch there and closes the window
/// at a tap anywhere, on its OK as beside it: so its OK is in sight but never in reach. Where that OK stands, while the
/// cover is what a touch on it reaches; none while no such window is up.
std::optional<Engine::Vector2> LessonWindowOk();

}  // namespace Drive
