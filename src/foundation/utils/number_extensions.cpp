/*
 * Turns a length in seconds into localized text by cutting it into whole units with integer
 * division and joining each number to a translated unit name. Amount makes one such piece,
 * TwoUnits joins two of them, and Timer picks which two by the size of the input. The public
 * functions differ in the units, padding and limits they choose, and the two colon formats at the
 * end use no translated units.
 */
#include "foundation/utils/number_extensions.h"

#include "engine/text/localization.h"
#include "foundation/prelude.h"

namespace Code::NumberExtensions {
namespace {

using Localization::Translate;

constexpr const char* DayShortestKey = "UI/day_shortest";
constexpr const char* HourShortestKey = "UI/hour_shortest";
constexpr const char* MinuteShortestKey = "UI/minute_shortest";
constexpr const char* SecondShortestKey = "UI/second_shortest";
constexpr const char* MinuteShortKey = "UI/minute_short";
constexpr const char* SecondShortKey = "UI/second_short";

int WholeMinutes(int seconds) {
    return seconds / 60;
}

int WholeHours(int seconds) {
    return seconds / OneHourInSeconds;
}

// The style shapes the number alone: "D2" pads it to two digits, so 3 becomes 03.
std::string Amount(int amount, const char* unitKey, std::string_view style = {}) {
    return ToString(amount, style) + Translate(unitKey);
}

std::string TwoUnits(int large, const char* largeKey, int small, const char* smallKey, std::string_view between) {
    return Amount(large, largeKey) + std::string(between) + Amount(small, smallKey, "D2");
}

std::string Timer(int seconds, std::string_view between) {
    if (seconds < OneHourInSeconds) {
        return TwoUnits(WholeMinutes(seconds), MinuteShortestKey, seconds % 60, SecondShortestKey, between);
    }
    // Exactly one day still counts in hours, so 86400 gives 24 hours and 00 minutes. Past that,
    // 90000 gives 1 day and 01 hours, from 25 % 24.
    if (seconds <= OneDayInSeconds) {
        return TwoUnits(WholeHours(seconds), HourShortestKey, WholeMinutes(seconds) % 60, MinuteShortestKey, between);
    }
    return TwoUnits(seconds / OneDayInSeconds, DayShortestKey, WholeHours(seconds) % 24, HourShortestKey, between);
}

}  // namespace

std::string ToTimer(int seconds) {
    return Timer(seconds, " ");
}

std::string ToTimerLargestUnit(int seconds) {
    if (seconds < 60) return Amount(seconds, SecondShortestKey);
    if (seconds < OneHourInSeconds) return Amount(WholeMinutes(seconds), MinuteShortestKey);
    if (seconds <= OneDayInSeconds) return Amount(WholeHours(seconds), HourShortestKey);
    return Amount(seconds / OneDayInSeconds, DayShortestKey);
}

std::string ToTimerShortest(int seconds) {
    const std::string rest = Amount(seconds % 60, SecondShortestKey);
    return seconds < 60 ? rest : Amount(WholeMinutes(seconds), MinuteShortestKey) + " " + rest;
}

std::string ToTimerShort(int seconds) {
    std::string rest = Format("{0:D2} {1}", seconds % 60, Translate(SecondShortKey));
    // Zero has to leave here as 00 seconds, since the whole-minute test below would turn it into 0
    // minutes.
    if (seconds <= 0) return rest;
    const std::string minutes = Format("{0} {1}", WholeMinutes(seconds), Translate(MinuteShortKey));
    return seconds % 60 == 0 ? minutes : minutes + " " + rest;
}

std::string ToTimerMinutes(int seconds) {
    // Adding 59 before the division rounds up: 61 becomes 120 / 60 = 2, while 0 stays 0. The cap
    // is applied first, so 3600 is cut to 3540 and gives 3599 / 60 = 59.
    return Amount(WholeMinutes(std::min(seconds, 59 * 60) + 59), MinuteShortestKey);
}

std::string ToTimerHoursMinutes(int seconds, bool skipZeroMinutes) {
    const int minutes = WholeMinutes(seconds) % 60;
    if (seconds < OneHourInSeconds) return Amount(minutes, MinuteShortestKey);
    const std::string hours = Amount(std::min(WholeHours(seconds), 23), HourShortestKey);
    return minutes == 0 && skipZeroMinutes ? hours : hours + " " + Amount(minutes, MinuteShortestKey);
}

std::string ToDurationInWords(int seconds) {
    const int hours = WholeHours(seconds), minutes = WholeMinutes(seconds) % 60;
    const std::string minuteWords = Localization::TranslateCount("UI/minutes_in_words", minutes);
    // Under an hour the minutes stand alone, even when there are 0 of them.
    if (hours == 0) return minuteWords;
    const std::string hourWords = Localization::TranslateCount("UI/hours_in_words", hours);
    return minutes == 0 ? hourWords : Format(Translate("UI/hours_and_minutes"), hourWords, minuteWords);
}

std::string ToTimerWithoutSymbols(int seconds) {
    // Minutes do not wrap at the hour: 3661 gives 61:01.
    return Format("{0:D2}:{1:D2}", WholeMinutes(seconds), seconds % 60);
}

std::string ToTimerHMS(int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", WholeHours(seconds), WholeMinutes(seconds) % 60, seconds % 60);
}

}  // namespace Code::NumberExtensions
