#pragma once

#include <string_view>

#include "engine/core/date_time.h"

namespace Engine {

/// The day that opens a week on a calendar where a language is spoken: Sunday in the Americas, Monday in Europe.
DayOfWeek FirstDayOfWeek(std::string_view languageCode);

/// Where a date falls in a week that starts as the language's does: 0 for the first column, 6 for the last.
int ColumnInWeek(DayOfWeek day, std::string_view languageCode);

}  // namespace Engine
