/*
 * Reports a line unless either tag occurs anywhere in it; the match is case-sensitive, so a tag
 * spelled differently is still reported.
 */
#include "ui/splash/native_log_listener.h"

#include "sdks/services/crash_reporting.h"

namespace Code::IosNSLogListener {

void OnNativeLogReceivedError(const std::string& message) {
    const auto mentions = [&](const char* tag) { return message.find(tag) != std::string::npos; };
    if (!mentions("[Achievements]") && !mentions("[Remote Saves Fetch]")) CrashReporting::LogAndReport(message);
}

}  // namespace Code::IosNSLogListener
