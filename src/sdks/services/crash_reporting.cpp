/*
 * Passes an error's message to the platform's crash reporter, after logging the error itself in
 * LogAndReport.
 */
#include "sdks/services/crash_reporting.h"

#include "platform/reporting/crash_reports.h"

namespace Code::CrashReporting {

void Report(const Error& error) {
    Platform::CrashReports::Report(error.Message());
}

void LogAndReport(const Error& error) {
    Log::Exception(error);
    Report(error);
}

}  // namespace Code::CrashReporting
