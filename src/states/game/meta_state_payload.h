#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

namespace Code {

class BookEvent;
class CommonEvent;
class CommonKeysEvent;
class DiggingEvent;
class LinesEvent;
class PassEvent;
class TournamentEvent;
class TravelEvent;
struct LevelCollection;

NAMED_ENUM(MetaStateType, MyWorks, Gallery, Badges, TutorialLevel, Calendar, SkinShop, Stories, Collections, GameLoad,
           CommonEvent, Rewards, BookEvent, PassEvent, DiggingEvent, TravelEvent, TournamentEvent, CommonKeysEvent,
           FirstIncompleteLevel, LinesEvent);

NAMED_ENUM(BadgesViewState, Story, Collections);

/// How the calendar was reached, for analytics.
NAMED_ENUM(CalendarScreenEnterOption, Banner, BottomMenu, ExitDailyLevel, WinDailyLevel, Badges, MyWorks);

/// What the calendar opens on. A date left at its default is not set.
struct CalendarStateData {
    DateTime SelectedMonth;
    DateTime SelectedDay;
    /// The day has just been completed for the first time.
    bool NeedAnimate = false;
};

/// Which screen of the menu to open. Of the events, only the one that matches `Type` is read.
struct MetaStatePayload {
    MetaStateType Type = MetaStateType::MyWorks;

    Ref<Code::CommonEvent> CommonEvent;
    Ref<Code::CommonKeysEvent> CommonKeysEvent;
    Ref<Code::BookEvent> BookEvent;
    Ref<Code::PassEvent> PassEvent;
    Ref<Code::DiggingEvent> DiggingEvent;
    Ref<Code::TravelEvent> TravelEvent;
    Ref<Code::LinesEvent> LinesEvent;
    Ref<Code::TournamentEvent> TournamentEvent;

    Code::BadgesViewState BadgesViewState = Code::BadgesViewState::Story;
    CalendarScreenEnterOption CalendarEnterOption = CalendarScreenEnterOption::Banner;
    Ref<Code::CalendarStateData> CalendarStateData;
    Ref<LevelCollection> Collection;
    bool CollectionsPreserveScroll = false;

    bool WasLevelCompletion = false;
    /// The level just completed had been completed before.
    bool WasRestartCompletion = false;
    /// Shows the lava event's progress first.
    bool ShowLavaAnimation = false;
};

/// A screen of the menu flies a won level's coins into its own bar; an event's window comes in over the fading win with
/// a bar of its own, and so the win pays them on its own counter first.
constexpr bool FliesWinCoinsItself(MetaStateType type) {
    switch (type) {
        case MetaStateType::Gallery:
        case MetaStateType::Calendar:
        case MetaStateType::Collections:
        case MetaStateType::Stories:
        case MetaStateType::MyWorks: return true;
        default: return false;
    }
}

}  // namespace Code
