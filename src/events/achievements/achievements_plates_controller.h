#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AchievementPlateView;
class AchievementPlateViewsContainer;
class AchievementsController;
class CoinsAnimationController;
class HeartsAnimationController;
class TicketsAnimationController;
class ConfigsProvider;
class GameAssets;
class PlayerDataController;
class SceneObjectContainer;
struct AchievementData;
struct AchievementProgress;
struct PlateRoom;

/// Shows, as a tab opens, a plate for each achievement whose progress changed since it was last shown.
class AchievementsPlatesController : public Service {
public:
    /// The menu opens the rewards tab.
    Event<> OnAchievementPlateClick;

    /// The most that a popup waits for the plates to go first: a few plates drop, count and leave in five seconds or
    /// so. Those still standing then make way for it, and those with something left to count come back after it.
    static constexpr float LongestTurn = 5;
    /// What a plate that makes way takes to fade where it stands, and less than the plates wait before they come back,
    /// so that the popup is up by then.
    static constexpr float MakeWayBeforePopup = 0.15f;

    /// A tab that lays out what the player has just won and then shows its popups, as the gallery after a win does,
    /// passes `settled` to keep the plates back until that is over, or until it gives them their turn before a popup.
    void ShowAchievementPlates(Promise<> settled = {});
    /// For a popup that the tab is about to open, which would cover the plates held back until it is over: they drop
    /// now instead, and the promise resolves once they have gone, at once when none waits, and after a few seconds
    /// at the most.
    Promise<> TakeTurnBeforePopup();
    void DisposePlateViews();
    /// The stage that the next plate starts at, while one is left to show.
    static bool TryGetAchievementStageIndex(const AchievementData& achievementData, const AchievementProgress& progress,
                                            int& index);

private:
    void OnAchievementPlate() { OnAchievementPlateClick.Raise(); }
    /// How often a plate kept back by a popup looks again, in seconds.
    static constexpr float PopupGlance = 0.1f;
    /// The most that the popup waits on for a plate standing on a stage it has just reached: its stand and the swap
    /// of its medal.
    static constexpr float LongestReachedStand = 2;

    Promise<> FlightsLanded();
    bool IsPopupUp() const;
    PlateRoom RoomForPlate(const AchievementPlateViewsContainer& container) const;
    /// Plates that stand make way for what flies into the top bar.
    void WatchFlights(bool watch);
    void MakeWayForFlight();
    /// Plates that stand when a popup comes up make way for it, and come back once it has closed. A tap while they
    /// hold the menu back hurries them away, so that what waits for them follows at once.
    Promise<> WatchPopups(int round);
    void PutBackUnseen();
    /// Whether a finger touched the screen in this frame.
    static bool TapBegan();

    SceneObjectContainer& _scene = Inject();
    AchievementsController& _achievementsController = Inject();
    PlayerDataController& _playerDataController = Inject();
    ConfigsProvider& _configsProvider = Inject();
    GameAssets& _gameAssets = Inject();
    CoinsAnimationController& _coinsFlight = Inject();
    TicketsAnimationController& _ticketsFlight = Inject();
    HeartsAnimationController& _heartsFlight = Inject();

    /// The plates on screen.
    List<std::string> _achievementsToShow;
    struct ShownPlate {
        std::string Id;
        Handle<AchievementPlateView> View;
    };
    /// The plates made for the ids on screen, by id.
    List<ShownPlate> _plates;
    /// What the tab's plates wait for before the flights into the bar.
    Promise<> _tabSettled;
    /// Resolves as the tab gives its plates their turn ahead of a popup; the popups' chain then waits for them.
    Promise<> _turnBeforePopup;
    /// Resolves once the plates of the tab's entry have gone.
    Promise<> _gone;
    /// A chain of popups waits for the plates to go first, and opens nothing meanwhile.
    bool _chainWaits = false;
    /// Counts the shows and disposals, so that a drop still waiting for its turn knows when its plates are gone.
    int _round = 0;
};

}  // namespace Code
