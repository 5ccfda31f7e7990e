/*
 * Drives the gallery's card for today's calendar level. Enter opens a visit, subscribes to
 * countdowns and calendar updates, then hides the card or loads the level before showing it. Both
 * that first load and later updates end in Show, which fills the card and re-sorts the top cards
 * if its type changed. Countdowns rewrite only the time text, and a tap starts the level or opens
 * the calendar.
 */
#include "meta/gallery/cards/gallery_daily_card.h"

#include "content/assets/asset_provider.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/gallery/cards/daily_level_widget.h"
#include "meta/gallery/gallery_view.h"
#include "meta/popup_state_machine.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/main_game_state.h"
#include "states/game/meta_game_state.h"
#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(GalleryDailyCard);

void GalleryDailyCard::Enter(Handle<GalleryView> view) {
    _view = view;
    _visit.Renew();
    _timeProvider.OnCountdowns.Connect(_visit, [this] { RefreshTimer(); });
    _calendar.OnUpdate.Connect(_visit, [this] { OnCalendarUpdate(); });

    const std::string today = _calendar.GetTodayLevel();
    // An empty id means there is no level today. The subscriptions above are already in place, so
    // a later update can still bring the card up.
    if (today.empty()) return _view->DisableCalendarWidget();
    ShowWhenLoaded(today);
}

Promise<> GalleryDailyCard::ShowWhenLoaded(std::string levelId) {
    co_await _assets.Load<LevelData>(levelId).While(_visit);
    Show(_calendar.GetLevelMonthTerm(levelId), _calendar.GetLevelDayString(levelId));
}

void GalleryDailyCard::OnCalendarUpdate() {
    if (_calendar.GetTodayLevel().empty()) return _view->DisableCalendarWidget();
    Show(_calendar.GetDailyMonthTerm(), _calendar.GetDailyDay());
}

void GalleryDailyCard::Show(const std::string& monthTerm, const std::string& day) {
    _view->EnableCalendarWidget();
    DailyLevelWidget& card = *_view->CalendarWidget();
    const CardViewType oldType = card.Type();
    // Levels still to complete: a condition of 10 with 7 completed gives 3. The result is zero or
    // less once the condition is met.
    card.SetLevelsCondition(_calendar.GetLevelsCompletedCondition() - _playerData.Model().NonRestartCompleteCount);
    card.SetState(_calendar.IsTodayCompleted(), _calendar.CalendarUnlocked());
    card.SetDateText(monthTerm, day);
    card.OnClick.Connect(_visit, "click", [this] { OnDailyLevelPlayClick(); });
    RefreshTimer();
    if (card.Type() != oldType) _view->SortTopViews();
}

void GalleryDailyCard::RefreshTimer() {
    if (_view && _view->CalendarWidget()) _view->CalendarWidget()->SetTimeText(_calendar.GetTimer());
}

/// The card starts a level or opens the calendar, so it waits, as the grid's cards do, until the menu is let go.
void GalleryDailyCard::OnDailyLevelPlayClick() {
    if (_popups.HoldsMenu() || _popupMachine.IsOpen()) return;
    const Ref<LevelStartData> level = _calendar.GetLevelStartDataForToday();
    // With no level, or with today's already completed, the tap falls through to the calendar.
    if (level && !_calendar.IsTodayCompleted()) {
        _game.Enter<MainGameState>(level);
        return;
    }
    const auto calendar = New<MetaStatePayload>();
    calendar->Type = MetaStateType::Calendar;
    calendar->CalendarEnterOption = CalendarScreenEnterOption::Banner;
    _game.Enter<MetaGameState>(calendar);
}

}  // namespace Code
