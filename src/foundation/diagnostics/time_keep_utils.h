#pragma once

#include <string>

/// A stopwatch with named laps, for finding out where loading spends its time.
namespace Code::TimeKeepUtils {

void Clear();
void BeginTrace();
void Start(const std::string& id);
void Stop(const std::string& id);
/// Ends the trace and gives its report: the laps by length, then their raw ticks.
std::string Print();

}  // namespace Code::TimeKeepUtils
