#pragma once

#include <string>

namespace Code::IosNSLogListener {

/// For a platform that hands over the error lines of its own log: each is reported as an exception, but for the
/// routine complaints of the game services.
void OnNativeLogReceivedError(const std::string& message);

}  // namespace Code::IosNSLogListener
