#pragma once

#include "events/book/book_event_data.h"
#include "events/game_event.h"

namespace Code {

struct MetaStatePayload;

/// A book whose pages are levels with a mechanic of their own.
// UNFINISHED: the event itself; the level flow reads its data
class BookEvent : public IGameEvent {
public:
    Ref<BookEventData> Data;
    /// Where the menu goes when the window, opened from the win screen, closes.
    Ref<MetaStatePayload> AfterLevelMetaStatePayload;

    Ref<EventDataModel> Model() const override { return Data; }
    void Initialize() override {}
    void BeginCleanup() override { CleanupComplete = true; }
    void Dispose(bool) override {}
};

}  // namespace Code
