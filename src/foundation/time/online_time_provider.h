#pragma once

#include "engine/core/date_time.h"
#include "foundation/injection/service.h"

namespace Code {

struct OnlineTimeResult {
    bool Success = false;
    std::string Error;
    /// -1 on success.
    int ErrorResponseCode = 0;
    DateTime OnlineDateTimeUtc;

    static OnlineTimeResult FromTime(DateTime utc) { return {true, {}, -1, utc}; }
    static OnlineTimeResult FromError(std::string error, int code) { return {false, std::move(error), code, {}}; }
};

/// Reads UTC from the "Date" header of the site in the setting "onlineTimeUrl". With none set, the device answers.
class OnlineTimeProvider : public Service {
public:
    static constexpr int DefaultTimeoutSeconds = 10;

    /// Never rejects. Joins a request that is under way.
    Promise<OnlineTimeResult> GetOnlineTime();

    /// The address as it is when it is absolute (a scheme, and a host for the web's schemes); otherwise the error is
    /// logged and there is none.
    static std::optional<std::string> UrlToUri(std::string_view url);
    /// Reads "Sun, 06 Nov 1994 08:49:37 GMT" by position.
    static std::optional<DateTime> ParseDate(std::string_view header);

private:
    Promise<OnlineTimeResult> _promise;
};

}  // namespace Code
