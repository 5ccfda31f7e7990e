/*
 * Connects each kind of achievement to the game events that advance it. `Achievement::Initialize`
 * calls `Subscribe` once the saved progress exists; from then on a handler calls
 * `IncrementProgress` or `AddProgress`, which changes the saved count and checks the current
 * stage. Kinds that add one for a single event share `CountingAchievement`, while the others
 * filter the event, take an amount from it or listen to several sources. Handlers are connected
 * under the achievement's own address, and `Unsubscribe` uses the same address to remove them.
 */
#include "events/achievements/achievement_kinds.h"

#include "events/digging/digging_event.h"
#include "events/quests/secret_levels_listener.h"
#include "events/tournament/tournament_event.h"
#include "events/wheel/wheel_controller.h"
#include "levels/level_complete_listener.h"
#include "levels/level_utils_provider.h"
#include "meta/collections/collections_controller.h"
#include "meta/stories/stories_controller.h"
#include "playerdata/cloud/platform_achievements.h"
#include "playerdata/goods/currency_processor.h"
#include "scripted/register_kind.h"
#include "states/level/win/level_end_controller.h"

namespace Code {
namespace {

/// A kind that adds one for each raise of a single event.
template <class TData, class Source, auto Member>
class CountingAchievement : public Achievement<TData> {
    // `Member` is a pointer to the event inside `Source`, so the choice of event is fixed at
    // compile time. The handler captures `this`, so the achievement must outlive the connection.
    void Subscribe() override {
        (_source.*Member).Connect(this, [this] { this->IncrementProgress(); });
    }
    void Unsubscribe() override { (_source.*Member).Disconnect(this); }

    Source& _source = Inject();
};

// The base does all the work; the three arguments are the record, the service that owns the event
// and the event itself. `CountEarlierProgress` in the controller counts months for the same
// record, so a change to what counts here has to be matched there.
class CalendarMonthCompletedAchievement
    : public CountingAchievement<CalendarMonthCompleted, LevelEndController, &LevelEndController::OnMonthCompleted> {};
REGISTER_SCRIPTED_KIND(CalendarMonthCompletedAchievement);

class DailyQuestsCompletedAchievement : public CountingAchievement<DailyQuestsCompleted, SecretLevelsListener,
                                                                   &SecretLevelsListener::OnAllQuestsCompleted> {};
REGISTER_SCRIPTED_KIND(DailyQuestsCompletedAchievement);

class EventLevelsCompletedAchievement
    : public CountingAchievement<EventLevelsCompleted, LevelCompleteListener,
                                 &LevelCompleteListener::OnLevelThatCountsAsEventLevelComplete> {};
REGISTER_SCRIPTED_KIND(EventLevelsCompletedAchievement);

class LevelXlCompletedAchievement
    : public CountingAchievement<LevelXlCompleted, LevelCompleteListener, &LevelCompleteListener::OnXlLevelComplete> {};
REGISTER_SCRIPTED_KIND(LevelXlCompletedAchievement);

class NoLivesLostAchievement
    : public CountingAchievement<NoLivesLost, LevelCompleteListener, &LevelCompleteListener::OnLevelEndWithMaxHearts> {
};
REGISTER_SCRIPTED_KIND(NoLivesLostAchievement);

class PremiumLevelCompletedAchievement : public CountingAchievement<PremiumLevelCompleted, LevelCompleteListener,
                                                                    &LevelCompleteListener::OnPremiumLevelComplete> {};
REGISTER_SCRIPTED_KIND(PremiumLevelCompletedAchievement);

// Its earlier progress is taken from the saved set of completed secret levels, so this event and
// that set should measure the same thing.
class SecretLevelCompletedAchievement : public CountingAchievement<SecretLevelCompleted, LevelCompleteListener,
                                                                   &LevelCompleteListener::OnSecretLevelComplete> {};
REGISTER_SCRIPTED_KIND(SecretLevelCompletedAchievement);

class WheelUsedAchievement : public CountingAchievement<WheelUsed, WheelController, &WheelController::OnWheelSpeen> {};
REGISTER_SCRIPTED_KIND(WheelUsedAchievement);

/// Collections and stories finished by play, and those finished by levels marked complete from outside it.
class CollectionsAndStoriesCompletedAchievement : public Achievement<CollectionsAndStoriesCompleted> {
    // Four events feed one count. A completion must be raised by only one of the two sources, or
    // it would add two.
    void Subscribe() override {
        _levels.OnCollectionComplete.Connect(this, [this] { IncrementProgress(); });
        _levels.OnStoryCompleted.Connect(this, [this] { IncrementProgress(); });
        _collections.OnCollectionComplete.Connect(this, [this] { IncrementProgress(); });
        _stories.OnStoryCompleted.Connect(this, [this] { IncrementProgress(); });
    }
    // Mirrors `Subscribe` event by event: one connected there and left out here would keep calling
    // the achievement.
    void Unsubscribe() override {
        _levels.OnCollectionComplete.Disconnect(this);
        _levels.OnStoryCompleted.Disconnect(this);
        _collections.OnCollectionComplete.Disconnect(this);
        _stories.OnStoryCompleted.Disconnect(this);
    }

    LevelUtilsProvider& _levels = Inject();
    CollectionsController& _collections = Inject();
    StoriesController& _stories = Inject();
};
REGISTER_SCRIPTED_KIND(CollectionsAndStoriesCompletedAchievement);

class CompleteTagLevelsAchievement : public Achievement<CompleteTagLevels> {
    void Subscribe() override {
        _listener.OnTagLevelComplete.Connect(this, [this](LevelTag tag, const std::string&) {
            // The event covers every tag, so each achievement keeps only its own. Two achievements
            // with different tags can listen side by side, and a level raises the count of just
            // the matching one.
            if (tag == Data.Tag) IncrementProgress();
        });
    }
    void Unsubscribe() override { _listener.OnTagLevelComplete.Disconnect(this); }

    LevelCompleteListener& _listener = Inject();
};
REGISTER_SCRIPTED_KIND(CompleteTagLevelsAchievement);

class GoldenTilesClickedAchievement : public Achievement<GoldenTilesClicked> {
    void Subscribe() override {
        // The whole amount goes in as one change. Seven tiles add 7 and are followed by a single
        // check, so even a large amount completes at most one stage at a time. The event is
        // reached through a static accessor, hence no injected source.
        GoldenTilesEvent::OnGoldenTilesAcquired().Connect(this, [this](int amount) { AddProgress(amount); });
    }
    void Unsubscribe() override { GoldenTilesEvent::OnGoldenTilesAcquired().Disconnect(this); }
};
REGISTER_SCRIPTED_KIND(GoldenTilesClickedAchievement);

class TicketsUsedAchievement : public Achievement<TicketsUsed> {
    void Subscribe() override {
        // The placement is ignored: tickets count by the amount used, wherever they were spent.
        _currency.OnTicketUse.Connect(this, [this](RewardedPlacementType, int amount) { AddProgress(amount); });
    }
    void Unsubscribe() override { _currency.OnTicketUse.Disconnect(this); }

    CurrencyProcessor& _currency = Inject();
};
REGISTER_SCRIPTED_KIND(TicketsUsedAchievement);

class DiggingEventTreasuresRevealedAchievement : public Achievement<DiggingEventTreasuresRevealed> {
    void Subscribe() override {
        // One per raise, as in `CountingAchievement`, which does not fit here because the event
        // comes from a static accessor and not from a member of an injected service.
        DiggingEvent::OnTreasureRevealed().Connect(this, [this] { IncrementProgress(); });
    }
    void Unsubscribe() override { DiggingEvent::OnTreasureRevealed().Disconnect(this); }
};
REGISTER_SCRIPTED_KIND(DiggingEventTreasuresRevealedAchievement);

class TournamentEventsWonAchievement : public Achievement<TournamentEventsWon> {
    void Subscribe() override {
        TournamentEvent::OnEndTournament().Connect(this, [this](int place) {
            // A lower place is better. With the default limit of 3, places 1 to 3 count and place
            // 4 is ignored.
            if (place > Data.MaxPlaceToReach) return;
            // Sent from this handler, so it goes out only while the achievement is subscribed and
            // for a place within the limit. The controller does not subscribe an achievement whose
            // stages were all complete when it was built.
            PlatformAchievements::SendAchievement(PlatformAchievementType::CompleteTournament, 1, _playerData);
            IncrementProgress();
        });
    }
    void Unsubscribe() override { TournamentEvent::OnEndTournament().Disconnect(this); }

    PlayerDataController& _playerData = Inject();
};
REGISTER_SCRIPTED_KIND(TournamentEventsWonAchievement);

}  // namespace
}  // namespace Code
