#pragma once

#include "levels/level_type.h"

namespace Code {

class BookEvent;
class CommonEvent;
class CommonKeysEvent;
class TravelEvent;
struct LevelCollection;
struct MonthLevelsData;
struct Story;

/// Names one level and whatever owns it.
struct LevelProgressPayload {
    Code::LevelType LevelType = Code::LevelType::Main;
    std::string LevelId;
    Ref<Code::CommonEvent> CommonEvent;
    Ref<Code::CommonKeysEvent> CommonKeysEvent;
    Ref<Code::BookEvent> BookEvent;
    Ref<Code::TravelEvent> TravelEvent;
    Ref<LevelCollection> Collection;
    Ref<MonthLevelsData> CalendarMonth;
    Ref<Code::Story> Story;
    int StoryIndex = 0;
    /// Left at the end of the level.
    int Hearts = 0;
    bool IsCountsAsNewLevel = false;
};

}  // namespace Code
