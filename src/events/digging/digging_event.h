#pragma once

#include "events/game_event.h"

namespace Code {

struct DiggingEventData;
struct MetaStatePayload;

/// Fields of buried treasure, dug with pickaxes.
// UNFINISHED: the event itself; EventGoodsProcessor calls these members
class DiggingEvent : public IGameEvent {
public:
    Ref<DiggingEventData> Data;
    /// Where the menu goes when the window, opened from the win screen, closes.
    Ref<MetaStatePayload> AfterLevelMetaStatePayload;

    void AddPickaxes(int value, const std::string& source) {}
    void ReservePickaxes(int value) {}
};

}  // namespace Code
