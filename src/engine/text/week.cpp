#include "engine/text/week.h"

#include <algorithm>
#include <array>

namespace Engine {

DayOfWeek FirstDayOfWeek(std::string_view languageCode) {
    // Our Portuguese is Brazil's, whose weeks start on Sunday, as Hebrew, Hindi and Thai calendars do. Spanish weeks
    // start on Monday, as Spain's do, though some of our Spanish words are Latin America's.
    constexpr std::array<std::string_view, 5> SundayFirst{"en", "pt", "he", "hi", "th"};
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    return std::ranges::find(SundayFirst, language) != SundayFirst.end() ? DayOfWeek::Sunday : DayOfWeek::Monday;
}

int ColumnInWeek(DayOfWeek day, std::string_view languageCode) {
    return (static_cast<int>(day) - static_cast<int>(FirstDayOfWeek(languageCode)) + 7) % 7;
}

}  // namespace Engine
