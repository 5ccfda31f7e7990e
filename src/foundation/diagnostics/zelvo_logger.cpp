/*
 * Keeps an on/off flag in memory and stores each toggle in the platform's preferences as 1 or 0.
 */
#include "foundation/diagnostics/zelvo_logger.h"

#include "foundation/prelude.h"
#include "platform/preferences.h"

namespace Code::ZelvoLogger {
namespace {

constexpr const char* ZelvoLogsEnabled = "zelvo_logs_enabled";

Static<bool> Enabled(true);
Static<bool> Initialized(false);

}  // namespace

bool LogsEnabled() {
    return *Enabled;
}

void ToggleLogs() {
    *Enabled = !*Enabled;
    Platform::Preferences::SetInt(ZelvoLogsEnabled, *Enabled ? 1 : 0);
}

void Log(std::string_view) {
    // The exchange gives back the old value, so the preference is read on the first call alone;
    // with none stored, the switch is on.
    if (!std::exchange(*Initialized, true)) *Enabled = Platform::Preferences::GetInt(ZelvoLogsEnabled, 1) == 1;
}

void LogInternal(std::string_view message) {
    Engine::Log::Info(message);
}

}  // namespace Code::ZelvoLogger
