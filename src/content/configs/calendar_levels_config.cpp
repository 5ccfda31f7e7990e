/*
 * Finds the span of months on offer by picking the earliest and latest years, then the lowest
 * month of the one and the highest of the other.
 */
#include "content/configs/calendar_levels_config.h"

#include <algorithm>

namespace Code {

MinMaxYearData CalendarLevelsConfig::GetMinMaxMonth() const {
    // Years without months are dropped, as std::ranges::min and max need a non-empty range. With
    // 2023 holding 11 and 12, 2024 holding 1 and 2, and 2025 empty, the result is 2023, 11, 2024,
    // 2. The lists need not be sorted.
    const auto offered = Years.Where([](const YearLevelsData& year) { return !year.Months.IsEmpty(); });
    if (offered.IsEmpty()) return {};
    const YearLevelsData first = std::ranges::min(offered, {}, &YearLevelsData::Year);
    const YearLevelsData last = std::ranges::max(offered, {}, &YearLevelsData::Year);
    return {first.Year, std::ranges::min(first.Months, {}, &MonthConfigData::Month).Month, last.Year,
            std::ranges::max(last.Months, {}, &MonthConfigData::Month).Month};
}

}  // namespace Code
