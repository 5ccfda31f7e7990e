/*
 * Maps level kinds to their analytics strings; COUNT has no entry, and Main reads "common" and
 * CommonKeysEvent "keys_event", unlike their enum names.
 */
#include "levels/level_type_names.h"

namespace Code::LevelTypeNames {

const Dictionary<LevelType, std::string> Names = {
    {LevelType::Main, "common"},
    {LevelType::Secret, "secret"},
    {LevelType::Calendar, "calendar"},
    {LevelType::Story, "story"},
    {LevelType::Collections, "collections"},
    {LevelType::CommonEvent, "common_event"},
    {LevelType::BookEvent, "book_event"},
    {LevelType::TravelEvent, "travel_event"},
    {LevelType::CommonKeysEvent, "keys_event"},
};

}  // namespace Code::LevelTypeNames
