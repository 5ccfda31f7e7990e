/*
 * Asks a web server for its headers and turns the date among them into a UTC result.
 * GetOnlineTime() checks the configured address, sends the request and passes the response to
 * ReadAnswer(), which leaves the text to ParseDate(). A failure on the way becomes a result with
 * an error text and a code, so callers test Success. The promise kept in the object lets callers
 * who arrive during a request share its answer.
 */
#include "foundation/time/online_time_provider.h"

#include "engine/core/time.h"
#include "platform/build_settings.h"
#include "platform/http.h"
#include "platform/stand_in.h"

namespace Code {
namespace {

int NumberAt(std::string_view text, size_t start, size_t digits) {
    int number = 0;
    // The low four bits of an ASCII digit are its value: '3' is 0x33 and gives 3. A space, 0x20,
    // gives 0, so a day padded as " 6" reads as 6. Text that is too short makes at() throw, which
    // ParseDate() catches.
    for (size_t i = 0; i < digits; ++i) number = number * 10 + (text.at(start + i) & 0xF);
    return number;
}

/// Told apart by the sum of the codes of the abbreviation's second and third letters; anything else is January.
int MonthOf(char second, char third) {
    // The sums have to stay distinct, or the switch does not compile. "Mar" gives 97 + 114 = 211
    // and "Apr" 112 + 114 = 226, while "Jan" gives 97 + 110 = 207, which has no case and falls to
    // the default.
    switch (second + third) {
        case 'e' + 'b': return 2;
        case 'e' + 'c': return 12;
        case 'a' + 'r': return 3;
        case 'e' + 'p': return 9;
        case 'c' + 't': return 10;
        case 'a' + 'y': return 5;
        case 'u' + 'g': return 8;
        case 'u' + 'l': return 7;
        case 'p' + 'r': return 4;
        case 'u' + 'n': return 6;
        case 'o' + 'v': return 11;
        default: return 1;
    }
}

bool IsAbsoluteUri(std::string_view url) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Without the cast, bytes above 0x7F would be negative where char is signed, and would be
    // refused as control characters.
    if (std::ranges::any_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; })) {
        return false;
    }
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isLetter(url[0])) return false;
    const std::string_view scheme = url.substr(0, colon);
    const bool isSchemeText = std::ranges::all_of(
        scheme, [&](char c) { return isLetter(c) || isDigit(c) || c == '+' || c == '-' || c == '.'; });
    const std::string_view rest = url.substr(colon + 1);
    if (!isSchemeText || rest.empty()) return false;

    const std::string lower = ToLower(scheme);
    const bool needsHost = lower == "http" || lower == "https";
    if (!rest.starts_with("//")) return !needsHost;
    // For "//host:80/a" this takes "host:80". With no delimiter, npos - 2 is still longer than the
    // text, so the whole rest is the host.
    std::string_view host = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (const size_t user = host.find('@'); user != std::string_view::npos) host.remove_prefix(user + 1);
    // A host that ends in ']' is a bare IPv6 literal such as "[::1]", whose last colon does not
    // start a port.
    if (const size_t port = host.rfind(':'); port != std::string_view::npos && !host.ends_with(']')) {
        if (!std::ranges::all_of(host.substr(port + 1), isDigit)) return false;
        host = host.substr(0, port);
    }
    return !host.empty() || !needsHost;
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

    // Only a pending promise is shared. Once it has settled, the next call sends a new request, so
    // an old time is not handed out again.
    if (!_promise.IsPending()) {
        const std::optional<std::string> uri = UrlToUri(url);
        if (!uri) return Promise<OnlineTimeResult>::Resolved(OnlineTimeResult::FromError("No address to ask", 0));
        _promise = Platform::Http::Send({.Url = *uri, .Method = "HEAD", .TimeoutSeconds = DefaultTimeoutSeconds})
                       .Then(this, &ReadAnswer);
    }
    return _promise;
}

std::optional<std::string> OnlineTimeProvider::UrlToUri(std::string_view url) {
    if (IsAbsoluteUri(url)) return std::string(url);
    Log::Error(Format("Could not create URI from URL: {0}", url));
    return std::nullopt;
}

std::optional<DateTime> OnlineTimeProvider::ParseDate(std::string_view header) {
    try {
        // In "Sun, 06 Nov 1994 08:49:37 GMT" the day starts at 5, the month's second and third
        // letters are at 9 and 10, the year starts at 12, and the hour, minute and second at 17,
        // 20 and 23.
        const int hour = NumberAt(header, 17, 2);
        const int minute = NumberAt(header, 20, 2);
        const int second = NumberAt(header, 23, 2);
        // Thrown inside the try, so that a bad time of day ends like a short header: logged, with
        // no date returned. A leap second, written as 60, is refused too.
        if (hour > 23 || minute > 59 || second > 59) throw std::out_of_range("no such time of day");
        return DateTime(NumberAt(header, 12, 4), MonthOf(header.at(9), header.at(10)), NumberAt(header, 5, 2), hour,
                        minute, second);
    } catch (const std::exception& exception) {
        Log::Error(Format("Error while parsing date: {0}", exception.what()));
        return std::nullopt;
    }
}

}  // namespace Code
