#include "foundation/time/online_time_provider.h"

#include "engine/core/time.h"
#include "platform/build_settings.h"
#include "platform/http.h"
#include "platform/stand_in.h"

namespace Code {
namespace {

int NumberAt(std::string_view text, size_t start, size_t digits) {
    int number = 0;
    for (size_t i = 0; i < digits; ++i) number = number * 10 + (text.at(start + i) & 0xF);
    return number;
}

int MonthOf(std::string_view abbreviation) {
    const size_t position = std::string_view("JanFebMarAprMayJunJulAugSepOctNovDec").find(abbreviation);
    return position == std::string_view::npos ? 1 : static_cast<int>(position / 3) + 1;
}

OnlineTimeResult ReadAnswer(const Platform::HttpResponse& response) {
    if (!response.Succeeded()) return OnlineTimeResult::FromError(response.Error, response.Status);

    const std::string header = response.Header("Date");
    if (header.empty()) {
        return OnlineTimeResult::FromError("Couldn't find 'Date' response header value!", response.Status);
    }
    if (const std::optional<DateTime> date = OnlineTimeProvider::ParseDate(header)) {
        return OnlineTimeResult::FromTime(*date);
    }
    return OnlineTimeResult::FromError("Couldn't parse 'Date' response header value\n " + header, response.Status);
}

OnlineTimeResult AnswerLocally() {
    if (Platform::StandIn::IsFailing()) return OnlineTimeResult::FromError("No connection", 0);
    return OnlineTimeResult::FromTime(DateTime::FromUnix(TruncateToInt(Clock::UtcSeconds())));
}

}  // namespace

REGISTER_SERVICE(OnlineTimeProvider);

Promise<OnlineTimeResult> OnlineTimeProvider::GetOnlineTime() {
    const std::string url = Platform::BuildSettings::Get("onlineTimeUrl");
    if (url.empty()) return Promise<OnlineTimeResult>::Resolved(AnswerLocally());

    if (!_promise.IsPending()) {
        _promise = Platform::Http::Send({.Url = url, .Method = "HEAD", .TimeoutSeconds = DefaultTimeoutSeconds})
                       .Then(this, &ReadAnswer);
    }
    return _promise;
}

std::optional<DateTime> OnlineTimeProvider::ParseDate(std::string_view header) {
    try {
        const int hour = NumberAt(header, 17, 2);
        const int minute = NumberAt(header, 20, 2);
        const int second = NumberAt(header, 23, 2);
        if (hour > 23 || minute > 59 || second > 59) throw std::out_of_range("no such time of day");
        return DateTime(NumberAt(header, 12, 4), MonthOf(header.substr(8, 3)), NumberAt(header, 5, 2), hour, minute,
                        second);
    } catch (const std::exception& exception) {
        Log::Error(Format("Error while parsing date: {0}", exception.what()));
        return std::nullopt;
    }
}

}  // namespace Code
