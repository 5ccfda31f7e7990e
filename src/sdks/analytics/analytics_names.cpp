/*
 * Turns enumeration values into their analytics names by using the value as an index into a table,
 * so reordering an enumeration means reordering its table here.
 */
#include "sdks/analytics/analytics_names.h"

#include "engine/core/errors.h"

namespace Code {

std::string_view NameAt(int index, std::initializer_list<std::string_view> names) {
    const int count = static_cast<int>(names.size());
    if (index < 0 || index >= count) Engine::ThrowIndexOutOfRange(index, count);
    // The returned view outlives the table, because the callers here fill the table with string
    // literals.
    return names.begin()[index];
}

std::string_view AnalyticsName(BoosterType boosterType) {
    return NameIn(boosterType, {"hint", "hammer", "magnet", "bomb", "globalhint", "lifedefense", "freeze_time"});
}

std::string_view AnalyticsName(LeagueType league) {
    return NameIn(league, {"bronze", "silver", "gold", "ruby", "emerald", "diamond"});
}

std::string_view AnalyticsName(LevelEndType levelEndType) {
    return NameIn(levelEndType, {"win", "lose", "leave", "game_closed", "lose_time"});
}

}  // namespace Code
