/*
 * Gathers popup requests at a point of the game, filters them, and shows the survivors one by one.
 * A trigger lets features fill the pending list; this is sorted, checked against the queue's size,
 * cooldowns and event slots, and moved to the queue. RunChain then empties the queue, while
 * callers share one promise for the whole chain. An active tutorial keeps new chains from
 * starting.
 */
#include "ui/popups/popup_shower.h"

#include <limits>

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/promise_extensions.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "states/game/game_state_machine.h"

namespace Code {
namespace {

Promise<PopupShowResult> NothingToShow() {
    return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
}

}  // namespace

REGISTER_SERVICE(PopupShower);

std::strong_ordering PopupData::CompareTo(const PopupData& other) const {
    const auto hasEnd = [](const PopupData& popup) {
        return popup.Type == PopupViewType::GameEventComplete && popup.EventEndTimestampFunc;
    };
    if (hasEnd(*this) && hasEnd(other)) return EventEndTimestampFunc() <=> other.EventEndTimestampFunc();
    // The operands are swapped so that the higher priority sorts first: 5 comes before 2.
    if (Priority != other.Priority) return other.Priority <=> Priority;
    const auto endsAt = [](const PopupData& popup) {
        // A popup without an end counts as ending last, so 0 does not put it ahead of those that
        // do end.
        return popup.EndsAt != 0 ? popup.EndsAt : std::numeric_limits<int>::max();
    };
    return endsAt(*this) <=> endsAt(other);
}

Promise<PopupShowResult> PopupShower::TryShowPopup(WindowShowPosition position) {
    if (_currentChainPromise) return _currentChainPromise;
    // The request is spent before the features are asked, so one made while they answer survives
    // for another run.
    TakeRequest(position);
    if (!_tutorials.HasActiveSteps()) TriggerPosition(position);
    // The position itself may have started a tutorial.
    if (_tutorials.HasActiveSteps()) return NothingToShow();

    ProcessPendingPopups();
    return StartChain();
}

Promise<PopupShowResult> PopupShower::ShowOutOfTrigger(const PopupData& data) {
    if (_tutorials.HasActiveSteps()) return NothingToShow();
    _popupsQueue.Add(data);
    return StartChain();
}

void PopupShower::ClearPopupsForId(const std::string& id) {
    _playerData.Model().PopupLastShownTimes.Remove(id);
}

bool PopupShower::HoldsMenu() const {
    return ShowingPopups || MetaGameInputBlocker::IsInputBlocked();
}

bool PopupShower::IsLevelPosition(WindowShowPosition position) {
    using enum WindowShowPosition;
    return position == LevelStart || position == GameplayStart || position == WinScreenBeforeAnimations ||
           position == WinScreenAfterAnimations || position == AfterWinScreen || position == BoxOpen;
}

bool PopupShower::IsHeldBack(WindowShowPosition position) const {
    if (IsLevelPosition(position)) return false;
    // With no state machine to be had, nothing is held back.
    const auto game = _game.Resolve<GameStateMachine>();
    return game && game->IsInLevel();
}

bool PopupShower::IsEventPopupLimited(const PopupData& data) {
    using enum PopupViewType;
    return data.Position == WindowShowPosition::GalleryEntered &&
           (data.Type == GameEventStart || data.Type == Offer || data.Type == EventCollection ||
            data.Type == GameEventPush);
}

// The count lasts across triggers until ResetEventPopupsLimit, and its ceiling is the same setting
// that bounds the queue.
bool PopupShower::TryReserveEventPopupSlot() {
    if (_eventPopupsCount >= _configs.GameConfig->MaxPopupsInQueue) return false;
    ++_eventPopupsCount;
    return true;
}

void PopupShower::ResetEventPopupsLimit() {
    _eventPopupsCount = 0;
    IsForcedEventWindowShown = false;
}

void PopupShower::ProcessPendingPopups() {
    if (_pendingPopups.IsEmpty()) return;
    // The pending list is emptied as it is taken, so later requests wait for another pass.
    _previousPopups = Sorted(std::exchange(_pendingPopups, {}));

    // The first gallery of a run can open before the clock's first second has been cached.
    const int cached = TimeProvider::GetCachedTimestamp();
    const int now = cached != 0 ? cached : _time.GetTimeStamp();
    auto& lastShownTimes = _playerData.Model().PopupLastShownTimes;
    for (const PopupData& popup : _previousPopups) {
        // With a maximum of 3, the fourth popup to pass the checks finds the queue full.
        if (_popupsQueue.Count() >= _configs.GameConfig->MaxPopupsInQueue) {
            // What an ended event still owes is not dropped with the rest: its point runs again once the chain is over.
            if (popup.Type == PopupViewType::GameEventComplete) RequestPosition(popup.Position);
            continue;
        }
        // A popup last shown at 1000 with a cooldown of 300 is still skipped at 1300 and passes at
        // 1301. The sum is made in 64 bits so that a long cooldown cannot overflow.
        if (int64_t{lastShownTimes.GetOr(popup.StringID, 0)} + popup.Cooldown >= now) continue;
        // Comes after the cooldown check, so a popup that is still cooling down uses up no slot.
        if (IsEventPopupLimited(popup) && !TryReserveEventPopupSlot()) continue;
        // The time is stamped as the popup joins the queue, not as it opens. A second request with
        // the same StringID in this pass therefore falls within its own cooldown and is skipped.
        lastShownTimes.Set(popup.StringID, now);
        _popupsQueue.Add(popup);
    }
}

// The configured order of kinds decides first, and CompareTo only within a kind. A kind missing
// from PopupsOrder is left out altogether.
List<PopupData> PopupShower::Sorted(const List<PopupData>& requests) const {
    List<PopupData> sorted;
    for (const PopupViewType type : _configs.GameConfig->PopupsOrder) {
        List<PopupData> ofType = requests.Where([type](const PopupData& popup) { return popup.Type == type; });
        ofType.Sort([](const PopupData& a, const PopupData& b) { return a.CompareTo(b) < 0; });
        sorted.AddRange(ofType);
    }
    return sorted;
}

Promise<PopupShowResult> PopupShower::StartChain() {
    if (_currentChainPromise) return _currentChainPromise;
    if (_popupsQueue.IsEmpty()) return NothingToShow();

    // The local copy is what gets returned, because RunChain clears the member when it ends, which
    // may be before this method returns.
    const auto chain = _currentChainPromise = Promise<PopupShowResult>::Pending();
    ShowingPopups = true;
    RunChain();
    return chain;
}

Promise<> PopupShower::RunChain() {
    PopupShowResult result = PopupShowResult::Continue;
    // The queue is looked at afresh each turn, so a popup added by ShowOutOfTrigger during the
    // chain is shown in it too.
    while (result == PopupShowResult::Continue && !_popupsQueue.IsEmpty()) {
        PopupData popup = _popupsQueue.RemoveFirst();
        _showing = popup.Type;
        result = co_await ShowPopupInternal(std::move(popup));
    }
    _showing.reset();
    // Drops what is left when a popup has changed the game's state.
    _popupsQueue.Clear();
    ShowingPopups = false;
    // Resolved last, so that code waiting on the chain finds the queue empty and the menu no
    // longer held by it.
    PromiseExtensions::ResolveAndClear(_currentChainPromise, result);
}

// A popup that fails must not hold the menu for good.
Promise<PopupShowResult> PopupShower::ShowPopupInternal(PopupData popup) {
    try {
        if (BeforePopup && (!popup.Opens || popup.Opens())) co_await BeforePopup(popup.Type);
        // A level was started while the popup waited its turn: neither it nor the rest of its point's popups open.
        if (IsHeldBack(popup.Position)) {
            // Popups of level positions stay queued, and Continue lets the chain go on to them.
            _popupsQueue.RemoveAll([this](const PopupData& queued) { return IsHeldBack(queued.Position); });
            co_return PopupShowResult::Continue;
        }
        co_return co_await popup.Function(popup.Position);
    } catch (...) {
        // A cancellation is passed over in silence and other errors are logged; either way the
        // chain moves on to its next popup.
        if (const Error error = Error::Current(); !error.IsCancellation()) Log::Exception(error);
        co_return PopupShowResult::Continue;
    }
}

}  // namespace Code
