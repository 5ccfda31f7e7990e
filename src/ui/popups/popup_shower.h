#pragma once

#include <optional>

#include "content/configs/view_kinds.h"
#include "content/configs/window_show_position.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class GameStateMachine;
class PlayerDataController;
class TimeProvider;
class TutorialController;

enum class PopupShowResult {
    Continue,           // the popup is done; show the next
    PopupChangedState,  // it moved the game elsewhere; drop the rest
};

/// A feature's wish to show a popup.
struct PopupData {
    WindowShowPosition Position{};
    /// Shows the popup, and resolves when it is done.
    Engine::Function<Promise<PopupShowResult>(WindowShowPosition)> Function{};
    PopupViewType Type{};
    /// Seconds that must pass after it was last shown.
    int Cooldown = 0;
    int Priority = 0;
    /// The key of its last-shown time.
    std::string StringID{};
    std::string RemoteID{};
    Engine::Function<int()> EventEndTimestampFunc{};
    /// When what it announces ends, on the game clock, or 0 for nothing that ends. Of two that rank alike the sooner
    /// comes first, so that a player who plays a level or two hears first of what is about to go.
    int EndsAt = 0;
    /// Whether it would open a window, asked as its turn comes; one that would not is run at once, with no wait for
    /// what flies into the bars. Left empty, it may.
    Engine::Function<bool()> Opens{};

    /// Within one kind, the lesser comes first: the event that ends earlier, or else the higher priority, and of equal
    /// priorities the one that ends sooner.
    std::strong_ordering CompareTo(const PopupData& other) const;
};

/// Shows the popups that are due at a point of the game, one after another. Features answer `OnPositionTriggered`
/// with `Enqueue`; a request that is not shown then is dropped. What is due outside a level is held back once a level
/// starts loading: it would stand over the level, and whatever it opened in turn with it.
class PopupShower : public Service {
public:
    Event<WindowShowPosition> OnPositionTriggered;
    /// True while a chain of popups runs; the menu ignores taps meanwhile.
    bool ShowingPopups = false;
    bool IsForcedEventWindowShown = false;
    /// Whether the menu's controls ignore taps now: while popups are on show, or a transition or an entrance blocks
    /// the menu. A control that starts a level or opens a screen asks first, so that none opens under a popup.
    bool HoldsMenu() const;
    /// Awaited before each popup of a chain that may open a window; the screen below uses it to hold the popup back
    /// until what it is playing has played, so that no window's dim falls over it: the gallery's flights into its
    /// bars, the book's page ticking off a won level. The current screen sets it and clears it as it is left; it
    /// must resolve however that screen ends, or the chain and the menu stay held.
    Engine::Function<Promise<>(PopupViewType)> BeforePopup;

    void Enqueue(const PopupData& data) { _pendingPopups.Add(data); }
    /// Resolves when the chain ends. While one is running, that one is returned and nobody is asked.
    Promise<PopupShowResult> TryShowPopup(WindowShowPosition position);
    /// Goes to the end of the chain, past every cooldown and limit.
    Promise<PopupShowResult> ShowOutOfTrigger(const PopupData& data);
    void TriggerPosition(WindowShowPosition position) { OnPositionTriggered.Raise(position); }
    /// Asks the screen of that point to run its popups again as soon as it is idle: something it shows a popup for
    /// has come while it was already open, such as an event that ended with gifts unpaid.
    void RequestPosition(WindowShowPosition position) {
        if (!_requestedPositions.Contains(position)) _requestedPositions.Add(position);
    }
    /// Whether that point was asked for since it last ran; the request is spent.
    bool TakeRequest(WindowShowPosition position) { return _requestedPositions.Remove(position); }
    /// Whether the running chain shows a popup of that kind now.
    bool IsShowing(PopupViewType type) const { return _showing == type; }
    /// The ordered candidates of the last trigger that had any, shown or not.
    const List<PopupData>& PopupsOnThisTrigger() const { return _previousPopups; }
    /// Forgets when the popup was last shown.
    void ClearPopupsForId(const std::string& id);

    /// The points that a level asks for itself, whose popups may stand over it.
    static bool IsLevelPosition(WindowShowPosition position);

    /// Events share a few slots in the gallery, which come back with each level.
    static bool IsEventPopupLimited(const PopupData& data);
    bool TryReserveEventPopupSlot();
    void ResetEventPopupsLimit();
    void MarkForcedEventWindowShown() { IsForcedEventWindowShown = true; }

private:
    void ProcessPendingPopups();
    List<PopupData> Sorted(const List<PopupData>& requests) const;
    Promise<PopupShowResult> StartChain();
    Promise<> RunChain();
    Promise<PopupShowResult> ShowPopupInternal(PopupData popup);
    /// Whether a popup due at that point must not open now, for a level is loading or running.
    bool IsHeldBack(WindowShowPosition position) const;

    TutorialController& _tutorials = Inject();
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    TimeProvider& _time = Inject();
    // Asked for when needed, so that the queue does not build the game's machine before its turn.
    IFactory<GameStateMachine>& _game = Inject();

    List<PopupData> _pendingPopups;
    List<PopupData> _previousPopups;
    List<PopupData> _popupsQueue;
    List<WindowShowPosition> _requestedPositions;
    int _eventPopupsCount = 0;
    Promise<PopupShowResult> _currentChainPromise;
    std::optional<PopupViewType> _showing;
};

}  // namespace Code
