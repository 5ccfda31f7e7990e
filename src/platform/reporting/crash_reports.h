#pragma once

#include <string_view>

/// Collects errors for diagnosis, each with the keys and the user id that were set at the time. Nothing is recorded
/// until collection is enabled; what comes earlier waits in memory.
namespace Platform::CrashReports {

void EnableCollection();
void SetUserId(std::string_view userId);
void SetCustomKey(std::string_view key, std::string_view value);
/// A line of context for later reports.
void Log(std::string_view line);
void Report(std::string_view error);

}  // namespace Platform::CrashReports
