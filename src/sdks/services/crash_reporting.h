#pragma once

#include "foundation/prelude.h"

/// How the game tells the crash reporter of a failure that it survives.
namespace Code::CrashReporting {

void Report(const Error& error);
/// Also writes it to the log, as an exception.
void LogAndReport(const Error& error);

}  // namespace Code::CrashReporting
