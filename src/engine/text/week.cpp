#include "engine/text/week.h"

#include <algorithm>
#include <array>

namespace Engine {

DayOfWeek FirstDayOfWeek(std::string_view languageCode) {
    // Our Spanish is Latin America's and our Portuguese Brazil's; Hebrew, Hindi and Thai calendars start on Sunday too.
    constexpr std::array<std::string_view, 6> SundayFirst{"en", "es", "pt", "he", "hi", "th"};
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    return std::ranges::find(SundayFirst, language) != SundayFirst.end() ? DayOfWeek::Sunday : DayOfWeek::Monday;
}

int ColumnInWeek(DayOfWeek day, std::string_view languageCode) {
    return (static_cast<int>(day) - static_cast<int>(FirstDayOfWeek(languageCode)) + 7) % 7;
}

}  // namespace Engine
