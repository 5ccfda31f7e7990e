/*
 * Connects the levels of common, book, travel and keys events to the level catalogue. One
 * template, EventLevels, answers for all four: it finds the event in the level payload, looks up
 * that event's saved progress by RemoteID, and leaves to its Rules what counts as done, what a win
 * changes and what to suggest. EventLevelsSource works apart from it, walking the running events
 * to offer unfinished levels. Both read the player model at each call and keep no copy.
 * AddEventLevelKinds files the four kinds and the source.
 */
#include "events/event_level_kinds.h"

#include "events/book/book_event.h"
#include "events/book/book_event_progress.h"
#include "events/common/common_event.h"
#include "events/common/common_event_progress.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event.h"
#include "events/keys/common_keys_event_progress.h"
#include "events/travel/travel_event.h"
#include "events/travel/travel_event_progress.h"
#include "levels/level_kinds.h"
#include "levels/level_utils_provider.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {
namespace {

/// The levels of one kind of event, whose progress holds their records. `Rules` names the event, where the saved
/// record keeps its progress, and what a win changes there.
template <class Rules>
class EventLevels : public Service, public ILevelKind {
public:
    // The pointer leads into the progress object itself, so changes made through it reach the
    // saved record, and it must not be kept beyond that object's life. It is null when the event
    // has no progress.
    Records* FindRecords(const LevelProgressPayload& level) const override {
        const auto progress = Progress(level);
        return progress ? &progress->LevelProgress : nullptr;
    }
    bool IsLevelCompleted(const LevelProgressPayload& level) const override {
        const auto progress = Progress(level);
        return progress && Rules::IsCompleted(*progress, level.LevelId);
    }
    int GetLevelNumber(const LevelProgressPayload& level) const override {
        return (level.*Rules::Owner)->LevelIds().IndexOf(level.LevelId) + 1;
    }
    void MarkLevelComplete(const LevelProgressPayload& level) override {
        if (const auto progress = Progress(level)) Rules::Complete(*progress, level);
    }
    List<std::string> LevelsToSuggest(const LevelProgressPayload& owner) const override {
        return Rules::Suggest(*(owner.*Rules::Owner));
    }

private:
    // Rules::Owner and Rules::Records are pointers to members: one picks the event field of the
    // payload, the other the matching dictionary of the player model. The payload must carry that
    // event, as it is dereferenced here; the result is null when the dictionary holds nothing for
    // its RemoteID.
    auto Progress(const LevelProgressPayload& level) const {
        return (_playerData.Model().*Rules::Records).GetOr((level.*Rules::Owner)->RemoteID);
    }

    PlayerDataController& _playerData = Inject();
};

template <class Progress>
bool HasCompleted(const Progress& progress, const std::string& levelId) {
    return progress.CompletedLevels.Contains(levelId);
}

struct CommonRules {
    static constexpr auto Owner = &LevelProgressPayload::CommonEvent;
    static constexpr auto Records = &PlayerModel::CommonEventProgress;
    static constexpr auto IsCompleted = &HasCompleted<CommonEventProgress>;
    static void Complete(CommonEventProgress& progress, const LevelProgressPayload& level) {
        progress.WasLevelCompletion = true;
        progress.CompletedLevels.Add(level.LevelId);
    }
    // The event's list goes out whole, with no completed level filtered out here.
    static List<std::string> Suggest(const CommonEvent& event) { return event.LevelIds(); }
};

/// A won page moves the book on, and the book shows it done; the win screen suggests none.
struct BookRules {
    static constexpr auto Owner = &LevelProgressPayload::BookEvent;
    static constexpr auto Records = &PlayerModel::BookEventsProgress;
    static constexpr auto IsCompleted = &HasCompleted<BookEventProgress>;
    static void Complete(BookEventProgress& progress, const LevelProgressPayload& level) {
        progress.LastPartViewed = -1;
        progress.ShowLastCompleted = true;
        // Goes up with each call, even for a page already among CompletedLevels, so a win must be
        // reported once.
        ++progress.PagesCompleted;
        progress.CompletedLevels.Add(level.LevelId);
    }
    static List<std::string> Suggest(const BookEvent&) { return {}; }
};

/// Only the current stop is suggested, started or not.
struct TravelRules {
    static constexpr auto Owner = &LevelProgressPayload::TravelEvent;
    static constexpr auto Records = &PlayerModel::TravelEventsProgress;
    static constexpr auto IsCompleted = &HasCompleted<TravelEventProgress>;
    static void Complete(TravelEventProgress& progress, const LevelProgressPayload& level) {
        progress.CompletedLevels.Add(level.LevelId);
        // Comes after the id is stored, so the event's own step runs with this level already among
        // the completed ones.
        level.TravelEvent->CompleteLevel();
    }
    static List<std::string> Suggest(const TravelEvent& event) {
        if (std::string id = event.CurrentLevelId(); !id.empty()) return {std::move(id)};
        return {};
    }
};

/// A level counts as done once it holds its keys; only the opened stages are suggested.
struct KeysRules {
    static constexpr auto Owner = &LevelProgressPayload::CommonKeysEvent;
    static constexpr auto Records = &PlayerModel::CommonKeysEventProgress;
    static bool IsCompleted(const CommonKeysEventProgress& progress, const std::string& levelId) {
        // An entry is enough, whatever value it holds.
        return progress.CompletedLevelsKeys.ContainsKey(levelId);
    }
    static void Complete(CommonKeysEventProgress& progress, const LevelProgressPayload& level) {
        progress.WasLevelCompletion = true;
        level.CommonKeysEvent->SetLevelKeys(level.LevelId, level.Hearts);
    }
    static List<std::string> Suggest(const CommonKeysEvent& event) { return event.OpenedLevelIds(); }
};

using CommonEventLevels = EventLevels<CommonRules>;
using BookEventLevels = EventLevels<BookRules>;
using TravelEventLevels = EventLevels<TravelRules>;
using CommonKeysEventLevels = EventLevels<KeysRules>;

/// The levels left in the running common, keys and travel events, in the order in which the events run.
class EventLevelsSource : public Service, public ILevelSource {
public:
    void AddIncompleteLevels(int amount, List<GetFirstLevelResult>& results) const override {
        const PlayerModel& model = _playerData.Model();
        // The result comes in by value, so the flags set here go onto a copy. A count of 0 or less
        // adds nothing.
        const auto addCopies = [&results](GetFirstLevelResult result, int count) {
            result.Valid = true;
            result.IsIncomplete = true;
            for (int i = 0; i < count; ++i) results.Add(result);
        };
        for (const Ref<RuntimeEvent>& entry : _eventsObserver.Events()) {
            // The limit is tested between events, not within one: with an amount of 3 and events
            // that have 2 and 5 levels left, an empty list ends up with 7 results.
            if (results.Count() >= amount) return;
            if (const auto common = entry->Event.As<CommonEvent>()) {
                addCopies({.LevelType = LevelType::CommonEvent, .CommonEvent = common},
                          CountLevelsLeft(*common, model.CommonEventProgress));
            } else if (const auto keys = entry->Event.As<CommonKeysEvent>()) {
                addCopies({.LevelType = LevelType::CommonKeysEvent, .CommonKeysEvent = keys},
                          keys->IncompleteOpenedLevelsAmount());
            } else if (const auto travel = entry->Event.As<TravelEvent>()) {
                addCopies({.LevelType = LevelType::TravelEvent, .TravelEvent = travel},
                          CountLevelsLeft(*travel, model.TravelEventsProgress));
            }
        }
    }

private:
    // An event of 10 levels with 4 completed has 6 left. One without saved progress counts as 0,
    // so its levels are not offered.
    template <class Progress>
    static int CountLevelsLeft(const IGameEvent& event, const Dictionary<std::string, Ref<Progress>>& records) {
        const Ref<Progress> progress = records.GetOr(event.RemoteID);
        return progress ? event.LevelIds().Count() - progress->CompletedLevels.Count() : 0;
    }

    EventsObserver& _eventsObserver = Inject();
    PlayerDataController& _playerData = Inject();
};

REGISTER_SERVICE(CommonEventLevels);
REGISTER_SERVICE(BookEventLevels);
REGISTER_SERVICE(TravelEventLevels);
REGISTER_SERVICE(CommonKeysEventLevels);
REGISTER_SERVICE(EventLevelsSource);

}  // namespace

// The level type and the rules must name the same event: EventLevels reads only its own event
// field of the payload, so a type paired with other rules would dereference a field meant for
// another kind.
void AddEventLevelKinds(LevelKinds& kinds) {
    kinds.Register<CommonEventLevels>(LevelType::CommonEvent);
    kinds.Register<BookEventLevels>(LevelType::BookEvent);
    kinds.Register<TravelEventLevels>(LevelType::TravelEvent);
    kinds.Register<CommonKeysEventLevels>(LevelType::CommonKeysEvent);
    kinds.AddSource<EventLevelsSource>();
}

}  // namespace Code
