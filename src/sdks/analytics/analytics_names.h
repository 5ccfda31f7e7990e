#pragma once

#include <initializer_list>
#include <string_view>

namespace Code {

enum class BoosterType;
enum class LeagueType;
enum class LevelEndType;

/// The name that analytics gives to a value of an enumeration, from a table in the order of its values.
/// Throws for a value outside the table.
std::string_view NameAt(int index, std::initializer_list<std::string_view> names);

template <class Enum>
std::string_view NameIn(Enum value, std::initializer_list<std::string_view> names) {
    return NameAt(static_cast<int>(value), names);
}

std::string_view AnalyticsName(BoosterType boosterType);
std::string_view AnalyticsName(LeagueType league);
std::string_view AnalyticsName(LevelEndType levelEndType);

}  // namespace Code
