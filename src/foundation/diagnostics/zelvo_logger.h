#pragma once

#include <string_view>

/// A log switch that is remembered across launches. The game itself writes straight to the engine log.
namespace Code::ZelvoLogger {

bool LogsEnabled();
void ToggleLogs();
/// Reads the switch on its first call, and writes nothing.
void Log(std::string_view message);
void LogInternal(std::string_view message);

}  // namespace Code::ZelvoLogger
