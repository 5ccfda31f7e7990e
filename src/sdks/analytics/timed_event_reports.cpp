/*
 * Builds parameter blocks about leagues and events for other analytics events to include; nothing
 * is sent from here. The data is read on each call from the event schedule, the player model and
 * the running level's context. When something does not apply, the result is a shorter or empty
 * block, and a dig without a source yields no block at all.
 */
#include "sdks/analytics/timed_event_reports.h"

#include "ecs/level_context.h"
#include "events/book/book_event.h"
#include "events/common/common_event.h"
#include "events/events_observer.h"
#include "events/events_utils.h"
#include "events/keys/common_keys_event.h"
#include "events/leagues/leagues_event_progress.h"
#include "events/travel/travel_event.h"
#include "foundation/time/time_provider.h"
#include "levels/level_type.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_names.h"
#include "sdks/analytics/feature_events.h"

namespace Code {

REGISTER_SERVICE(TimedEventReports);

AnalyticsParameters TimedEventReports::LeagueBlock() const {
    for (const Ref<RuntimeEvent>& event : _events.Events()) {
        // Two statuses must agree: the scheduled event has to be active, and so does the player's
        // own progress in that league. An event without league progress is passed over.
        if (event->Status != RuntimeEventStatus::Active) continue;
        const auto progress = _playerData.Model().LeaguesEventsProgress.GetOr(event->RemoteID);
        if (progress && progress->Status == LeaguesEventStatus::Active) {
            // The first match ends the search, so at most one league is reported even if several
            // are active.
            return {{"league_active", true}, {"league_tier", AnalyticsName(progress->CurrentLeague)}};
        }
    }
    // The tier is left out, not sent empty, when there is no active league.
    return {{"league_active", false}};
}

AnalyticsParameters TimedEventReports::LevelEventBlock() const {
    const auto event = LevelEventData();
    // An empty block lets callers merge the result without asking whether the level belongs to an
    // event.
    if (!event) return {};
    return {{"event_name", event->EventName},
            {"event_num", event->EventNum},
            {"timer", event->Timer},
            {"progress", event->Progress}};
}

std::optional<CommonEventAnalyticsData> TimedEventReports::LevelEventData() const {
    // Each case dereferences the component that belongs to its type, so the level type and the
    // matching event must be set in the context together. A new kind of event level needs its own
    // case here, or it falls to the default and is reported without event parameters.
    switch (_level.LevelType()) {
        case LevelType::CommonEvent: return EventsUtils::GetCommonData(*_level.CommonEvent(), _playerData, _events);
        case LevelType::CommonKeysEvent:
            return EventsUtils::GetCommonData(*_level.CommonKeysEvent(), _playerData, _events);
        case LevelType::BookEvent: return EventsUtils::GetCommonData(*_level.BookEvent(), _playerData, _events);
        case LevelType::TravelEvent: return EventsUtils::GetCommonData(*_level.TravelEvent(), _playerData, _events);
        default: return std::nullopt;
    }
}

std::optional<AnalyticsParameters> TimedEventReports::DiggingBlock(const DiggingEventMainAnalyticsData& data) const {
    if (data.Source.empty()) {
        Log::Error("Source is empty");
        return std::nullopt;
    }
    AnalyticsParameters block{{"source", data.Source},
                              {"field_id", data.FieldId},
                              {"field_size", Format("{0}x{1}", data.FieldSize.x, data.FieldSize.y)},
                              {"excavated_cells", data.ExcavatedCells},
                              {"total_cells", data.TotalCells},
                              {"excavated_treasures", data.ExcavatedTreasures},
                              {"total_treasures", data.TotalTreasures},
                              {"pickaxe_balance", data.PickaxesCount},
                              {"enter_number", data.EnterNumber},
                              {"reward_number", data.ReachRewardCount}};
    const EventActivationData activation = _events.GetEventActivationByRemoteId(data.RemoteId);
    // The time left is added only for an event that is known and running; otherwise the parameter
    // is absent. With an end at second 1000 and the clock at 940, it is 60.
    if (activation.Valid && activation.IsActive)
        block.Set("time_left", activation.EndSeconds - TimeProvider::GetCachedTimestamp());
    return block;
}

bool TimedEventReports::CanBeRepeated(const std::string& remoteId) const {
    const EventActivationData activation = _events.GetEventActivationByRemoteId(remoteId);
    // An id without a valid activation counts as not repeatable.
    return activation.Valid && activation.CanBeRepeated;
}

}  // namespace Code
