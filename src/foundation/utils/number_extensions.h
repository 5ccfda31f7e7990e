#pragma once

#include <string>
#include <string_view>

/// Durations as the player reads them, in the current language.
namespace Code::NumberExtensions {

constexpr int OneHourInSeconds = 3600;
constexpr int OneDayInSeconds = 86400;

/// The two largest units: "5m 03s", "2h 05m", "1d 02h".
std::string ToTimer(int seconds);
/// Its largest unit alone, for a place too narrow for `ToTimer`: "45s", "5m", "2h", "3d".
std::string ToTimerLargestUnit(int seconds);
/// "45s", "2m 5s".
std::string ToTimerShortest(int seconds);
/// "1 min 30 sec", "2 min".
std::string ToTimerShort(int seconds);
/// Minutes rounded up, 59 at most: "2m".
std::string ToTimerMinutes(int seconds);
/// "30m", "1h 30m"; 23 hours at most.
std::string ToTimerHoursMinutes(int seconds, bool skipZeroMinutes = false);
/// For a sentence, in words: "30 minutes", "2 hours", "1 hour and 30 minutes". Russian takes the accusative, as after
/// "через".
std::string ToDurationInWords(int seconds);
/// "05:03".
std::string ToTimerWithoutSymbols(int seconds);
/// "25:01:01".
std::string ToTimerHMS(int seconds);

}  // namespace Code::NumberExtensions
