#include "events/book/book_event.h"
#include "events/common/common_event.h"
#include "events/digging/digging_event.h"
#include "events/keys/common_keys_event.h"
#include "events/lines/lines_event.h"
#include "events/pass/pass_event.h"
#include "events/tournament/tournament_event.h"
#include "events/travel/travel_event.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "states/game/meta_game_state.h"
#include "views/events/book/book_event_main_state.h"
#include "views/events/common/common_event_main_state.h"
#include "views/events/digging/digging_event_state.h"
#include "views/events/keys/common_keys_event_main_state.h"
#include "views/events/lines/lines_event_main_state.h"
#include "views/events/pass/pass_event_main_state.h"
#include "views/events/tournament/tournament_event_main_state.h"
#include "views/events/travel/travel_event_main_state.h"

namespace Code {

namespace {

/// Completes the payload with its event's progress record, and opens the window if there is one. An event that has
/// ended opens nothing, even when a new run of it has a record under the same name by now, or while it still owes the
/// player a gift: that is paid by its end window, which comes at the gallery. One whose window is where it pays
/// (`paysInItsWindow`) still opens it while it owes.
template <class Window, class Payload, class Progress>
bool TryOpen(MetaStateMachine& menu, const Dictionary<std::string, Ref<Progress>>& records, Payload payload,
             bool paysInItsWindow = false) {
    if (!payload.Event || !payload.Event->IsRunning()) return false;
    if (payload.Event->NeedToCleanup && !(paysInItsWindow && payload.Event->HasUnclaimedRewards())) return false;
    payload.Progress = records.GetOr(payload.Event->RemoteID);
    if (!payload.Progress) return false;
    menu.Enter<Window>(payload);
    return true;
}

constexpr const char* AfterLevel = "after_level";
constexpr const char* FromWinScreen = "win_screen_icon";

}  // namespace

bool MetaGameState::TryOpenEvent(const MetaStatePayload& payload) {
    const PlayerModel& model = _playerData.Model();
    switch (payload.Type) {
        case MetaStateType::CommonEvent:
            return TryOpen<CommonEventMainState>(
                _menu, model.CommonEventProgress,
                CommonEventPayload{.Event = payload.CommonEvent, .EnterType = AfterLevel});
        case MetaStateType::CommonKeysEvent:
            return TryOpen<CommonKeysEventMainState>(
                _menu, model.CommonKeysEventProgress,
                CommonKeysEventPayload{.Event = payload.CommonKeysEvent, .EnterType = AfterLevel});
        case MetaStateType::BookEvent:
            return TryOpen<BookEventMainState>(
                _menu, model.BookEventsProgress,
                BookEventPayload{.Event = payload.BookEvent,
                                 .AfterLevelCompletion = payload.WasLevelCompletion,
                                 .AfterRestartCompletion = payload.WasRestartCompletion});
        case MetaStateType::PassEvent:
            return TryOpen<PassEventMainState>(
                _menu, model.PassEventsProgress,
                PassEventPayload{.Event = payload.PassEvent, .EnterType = FromWinScreen});
        case MetaStateType::DiggingEvent:
            return TryOpen<DiggingEventState>(
                _menu, model.DiggingEventsProgress,
                DiggingEventPayload{.Event = payload.DiggingEvent, .Source = FromWinScreen});
        case MetaStateType::TravelEvent:
            // A journey has no end popup: the rewards of its sailed stages are paid by its window alone.
            return TryOpen<TravelEventMainState>(_menu, model.TravelEventsProgress,
                                                 TravelEventPayload{.Event = payload.TravelEvent}, true);
        case MetaStateType::TournamentEvent:
            return TryOpen<TournamentEventMainState>(_menu, model.TournamentEventsProgress,
                                                     TournamentEventPayload{.Event = payload.TournamentEvent});
        case MetaStateType::LinesEvent:
            return TryOpen<LinesEventMainState>(_menu, model.LinesEventsProgress,
                                                LinesEventPayload{.Event = payload.LinesEvent});
        default: throw std::out_of_range("Type");
    }
}

}  // namespace Code
