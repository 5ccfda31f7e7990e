#pragma once

#include "engine/core/log.h"

/// Notes for developers. Only the errors reach the log.
namespace Code::DebugUtils {

inline void Log(std::string_view) {}
inline void LogDev(std::string_view) {}

inline void LogError(std::string_view log) {
    Engine::Log::Error(log);
}

}  // namespace Code::DebugUtils
