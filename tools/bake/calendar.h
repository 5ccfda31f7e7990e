#pragma once

#include "engine/core/date_time.h"
#include "levels/level_list.h"

namespace Bake {

struct Bakery;

/// The calendar of daily levels: one level for every day from two months before the bake to twelve months after
/// it. A day's level follows from its date alone, so that a later bake only adds days.
struct Calendar {
    struct Month {
        int Year = 0;
        int Number = 0;  ///< 1 to 12
        std::string Asset;
        std::string Cup;
        std::vector<std::string> Levels;
    };

    std::vector<Month> Months;
    std::vector<LevelRecipe> Levels;

    /// "month_2027_05".
    static std::string MonthId(int year, int month);
    /// "level_day_2027_05_07".
    static std::string LevelId(Engine::DateTime day);
};

/// Deals the pictures of `assets/calendar/pictures.txt` out to the days around `today`.
Calendar ReadCalendar(const Bakery& bakery, Engine::DateTime today);

/// The months' level lists and cups, and "calendar/years", the months for `CalendarLevelsConfig`.
void BakeCalendar(Bakery& bakery, const Calendar& calendar, std::map<std::string, std::string>& lists);

}  // namespace Bake
