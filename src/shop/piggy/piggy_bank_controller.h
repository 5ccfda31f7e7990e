#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class LevelEndRewardController;
class PiggyBankCardView;
class PiggyBankWinButtonView;
class PlayerDataController;
class PopupShower;
class PopupStateMachine;
class SceneObjectContainer;
class ScriptableEventsFactory;
class TimeProvider;
enum class LaunchSource;
enum class PiggyBankAction;
enum class WindowShowPosition;

/// The piggy bank takes a share of the coins won in levels during a weekly window, and can be broken once in each.
/// This keeps its record and its card in the gallery; `PiggyBankState` is its window.
class PiggyBankController : public Service {
public:
    /// A new period has begun.
    Event<> OnReset;
    /// Its window opens over the lose screen (true), and has closed again (false).
    Event<bool> OnOverLoseScreen;

    void Initialize();
    std::string GetEndTimer() const;
    /// Records that the piggy has been broken. Its window grants the coins.
    void SetPurchased();
    /// Where the lose screen keeps the piggy's button while the piggy collects and holds coins, or none once the
    /// screen has gone.
    void SetLoseScreenParent(Handle<Node> parent);

private:
    bool ShowsOnLoseScreen() const;
    int SecondsLeft() const;
    void CheckPiggy();
    bool UpdatePeriod();
    void SetEnd();
    void Reset();

    Promise<> SpawnCard();
    void RemoveCard();
    void UpdateCard();

    void AddCoinsToPiggy(int amount);
    void Report(PiggyBankAction action) const;

    void ShowMainView(WindowShowPosition windowShowPosition);
    /// Full, and its window not yet shown for it.
    bool JustFilled() const;
    void ShowIfJustFilled();
    Promise<> OpenMainView(LaunchSource source);
    Promise<> SpawnLoseButton();
    void RemoveLoseButton();

    SceneObjectContainer& _sceneObjects = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    PlayerDataController& _playerData = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    LevelEndRewardController& _levelRewards = Inject();
    PopupShower& _popups = Inject();
    PopupStateMachine& _popupStateMachine = Inject();
    TimeProvider& _time = Inject();

    bool _active = false;
    bool _spawning = false;
    bool _inPopup = false;
    Handle<PiggyBankCardView> _cardView;
    Handle<Node> _loseScreenParent;
    Handle<PiggyBankWinButtonView> _loseButton;
};

}  // namespace Code
