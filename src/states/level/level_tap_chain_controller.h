#pragma once

#include "content/configs/tap_chain_data.h"
#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class BoostersController;
class ConfigsProvider;
class CurrencyProcessor;
class GameStatsService;
class ICurrency;
class InputContext;
class LevelContext;
class LevelTapChainBarView;
class LevelUtilsProvider;
class MergeStateMachine;
class PlayerDataController;
class PremiumLevelsHelper;
class SceneObjectContainer;
class TapChainAnimator;
class TapChainCells;
class TutorialController;
struct ChainAnimation;
struct GameConfig;

namespace TapChainUtils {
/// The configured chain for this kind of level.
const TapChainData& GetChains(const GameConfig& config, bool isPremium, bool timerMode);
}  // namespace TapChainUtils

/// Runs the combo bar. Each opened cell fills it, a wrong move empties it, and a full bar pays its step's reward.
/// Rewards are granted at once; their animations wait in line until the level is being played.
class LevelTapChainController : public Service, public ITickable {
public:
    Event<> OnChainFilled;

    void Init();
    void Tick() override;
    void Dispose();

    /// Whether the chain runs in the level being played, and so places the timer cells that it is given.
    bool IsRunning() const { return !_disposed; }
    /// Does nothing in a level without a chain.
    void ClaimTimerCellReward(const TimerCellReward& reward);
    /// Plays all waiting animations, leaving the bar's fill alone.
    Promise<> AnimateChain(bool hideIcon);

    /// The running level shows no combo bar: a replay, a level the bar waits for, or before the tutorial's end.
    bool IsOffForLevel() const;

private:
    LevelTapChain GetTapChain(int index) const;
    const TapChainData& Chain() const;

    void OnCellUnlocked();
    void OnArrowFail();
    void CompleteStep();
    void CheckChainLockedBooster();
    void ReportMaxComboIfChanged();

    void ClaimReward(const Ref<ITapChainReward>& reward);
    void ClaimGood(const Ref<ICurrency>& good);
    void Enqueue(const ChainAnimation& animation);

    Promise<> AnimateRewards();
    void SetAnimating(bool isAnimating);
    /// The level does not finish while a reward's animation plays or waits to play.
    void HoldLevelFinish();
    void UpdateProgressBar(bool instant);
    void SetBarRewardIcon(int index, bool instant);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    LevelContext& _level = Inject();
    InputContext& _input = Inject();
    SceneObjectContainer& _scene = Inject();
    MergeStateMachine& _machine = Inject();
    LevelUtilsProvider& _levels = Inject();
    PremiumLevelsHelper& _premiumLevels = Inject();
    CurrencyProcessor& _currency = Inject();
    BoostersController& _boosters = Inject();
    TutorialController& _tutorial = Inject();
    AnalyticsFacade& _analytics = Inject();
    GameStatsService& _gameStats = Inject();
    TapChainCells& _specialCells = Inject();
    TapChainAnimator& _animator = Inject();

    Handle<LevelTapChainBarView> _bar;
    List<Ref<ChainAnimation>> _animateChain;
    /// Lasts as long as the chain runs in a level.
    Lifetime _run;
    bool _disposed = true;
    bool _animateProcess = false;
    bool _isPremium = false;
};

}  // namespace Code
