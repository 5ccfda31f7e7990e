/*
 * Counts opened cells toward a combo step, grants the step's reward as soon as it is full, and
 * lets the animation follow later. Cells and wrong moves arrive through the events connected in
 * Init() and change the level's LevelProgress, from which the bar is drawn. CompleteStep() moves
 * the index and claims the reward, which puts an entry in _animateChain; Tick() starts
 * AnimateRewards() for one entry at a time. That list and _animateProcess together decide whether
 * the level is held open. Dispose() ends the run and drops the entries that have not played.
 */
#include "states/level/level_tap_chain_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/new_start_config.h"
#include "content/data/golden_tile_skin.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data_utils.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/services/game_stats_service.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/merge_state_machine.h"
#include "states/level/tap_chain_animator.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(LevelTapChainController);

// A declaration is enough, as the type serves only as the template argument of IsIn() in Tick().
class GameplayState;

namespace {
constexpr std::string_view RewardPlace = "combo_bonus";
}

// A premium level without a premium entry falls back to the regular chain of the same mode:
// TimerModePremium falls back to TimerModeRegular, not to Premium.
const TapChainData& TapChainUtils::GetChains(const GameConfig& config, bool isPremium, bool timerMode) {
    const TapChainType premium = timerMode ? TapChainType::TimerModePremium : TapChainType::Premium;
    const TapChainType regular = timerMode ? TapChainType::TimerModeRegular : TapChainType::Regular;
    return *config.TapChainsDict.At(isPremium && config.TapChainsDict.ContainsKey(premium) ? premium : regular);
}

void LevelTapChainController::Init() {
    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    _bar = bars->LevelTapChainBar;
    _disposed = IsOffForLevel();
    bars->SetComboPanelState(!_disposed);
    // Leaving here keeps both events unconnected, so no cell is counted in a level without a
    // chain.
    if (_disposed) return;

    // Must be set before the bar is drawn below, because Chain() chooses the configured steps by
    // it.
    _isPremium = _premiumLevels.IsPremiumLevel(_level.LevelId());
    _run.Renew();
    _input.GetGroup(InputMatcher::WrongMoveRequest).OnEntityAdded.Connect(_run, [this] { OnArrowFail(); });
    _playerData.OnCellUnlocked.Connect(_run, [this] { OnCellUnlocked(); });

    _bar->SetPremiumState(_isPremium);
    SetBarRewardIcon(_level.LevelProgress()->ChainIndex, true);
    UpdateProgressBar(true);
}

// AnimateRewards() raises _animateProcess before its first wait, so later ticks cannot start a
// second one beside it. Each call plays one entry, and the state and tutorial are checked again
// before the next.
void LevelTapChainController::Tick() {
    const bool isPending = !_animateChain.IsEmpty() && !_animateProcess;
    if (isPending && _machine.IsIn<GameplayState>() && !_tutorial.HasActiveSteps()) AnimateRewards();
}

void LevelTapChainController::Dispose() {
    ReportMaxComboIfChanged();
    // Set before SetAnimating(false), since HoldLevelFinish() would otherwise still count the
    // waiting entries and keep the level from finishing.
    _disposed = true;
    _run.End();
    SetAnimating(false);
    _animator.StopFlights();
    // The goods themselves were granted in ClaimGood(), so dropping an entry loses only its
    // animation; the reserve made there still has to be taken back.
    for (const Ref<ChainAnimation>& dropped : std::exchange(_animateChain, {})) {
        if (dropped->Good) _currency.ReserveRemove(dropped->Good);
    }
}

bool LevelTapChainController::IsOffForLevel() const {
    const PlayerModel& model = _playerData.Model();
    const std::string& id = _level.LevelId();
    // A listed level is refused only until its first completion; after that the checks below
    // decide.
    if (_configs.GameConfig->ChainDisabledLevels.Contains(id) && !model.CompletedLevels.Contains(id)) return true;
    if (_configs.NewStartConfig->Enabled && !model.TutorialLevelsCompleted) return true;
    return _levels.IsLevelCompleted(DataUtils::RunningLevel(_level));
}

const TapChainData& LevelTapChainController::Chain() const {
    if (_level.hasCustomLevelTapChains()) return *_level.CustomLevelTapChains();
    const bool timerMode = _level.GameplayType() == LevelGameplayType::TimerMode;
    return TapChainUtils::GetChains(*_configs.GameConfig, _isPremium, timerMode);
}

LevelTapChain LevelTapChainController::GetTapChain(int index) const {
    return Chain().GetChain(index);
}

void LevelTapChainController::OnCellUnlocked() {
    LevelProgress& progress = *_level.LevelProgress();
    progress.MaxChainTapAmount = std::max(progress.MaxChainTapAmount, ++progress.CurrentChainTapAmount);

    // Read before CompleteStep() moves the index, so the cost is that of the step being filled.
    // With 5 taps and a count of 4, this cell makes 5, pays the step and leaves 0.
    const int taps = GetTapChain(progress.ChainIndex).Taps;
    if (++progress.TapChainAmount >= taps) {
        progress.TapChainAmount -= taps;
        CompleteStep();
    }
    // While a reward plays, AnimateRewards() owns the bar's fill and catches up with the count at
    // its end.
    if (!_animateProcess) UpdateProgressBar(false);
}

void LevelTapChainController::OnArrowFail() {
    ReportMaxComboIfChanged();
    _level.LevelProgress()->BreakCombo();
    UpdateProgressBar(false);
}

void LevelTapChainController::CompleteStep() {
    int& index = _level.LevelProgress()->ChainIndex;
    const LevelTapChain filled = GetTapChain(index++);
    // Runs before the claim because Enqueue() stores the index as the next icon to show. If step 4
    // was filled and step 5 pays a locked booster, the index goes to 6, and 6 is what the entry
    // keeps.
    CheckChainLockedBooster();
    ClaimReward(filled.Reward);
    _analytics.SendComboReward(GetTapChain(index - 1).Taps);
    OnChainFilled.Raise();
}

/// Skips the steps that would pay a booster which the player cannot use yet, but never more than one whole cycle.
void LevelTapChainController::CheckChainLockedBooster() {
    int& index = _level.LevelProgress()->ChainIndex;
    // With 5 single steps, 3 repeating ones and an index of 2, the limit is 8, so steps 2 to 7 are
    // tried. From index 9 it is 12. If all of them are locked, the index stops at the limit and
    // that step is used as it is.
    const int limit = std::max(index, Chain().TapChains.Count()) + Chain().RepeatChains.Count();
    for (; index < limit; ++index) {
        const auto booster = GetTapChain(index).Reward.As<BoosterCurrency>();
        if (!booster || !_boosters.IsBoosterLocked(CurrencyProcessor::GetBoosterType(booster))) return;
    }
}

void LevelTapChainController::ReportMaxComboIfChanged() {
    if (!_level.hasLevelProgress()) return;
    const int combo = _level.LevelProgress()->MaxChainTapAmount;
    // Only a new record is sent and saved, so calling this on each wrong move and again from
    // Dispose() repeats nothing.
    if (combo <= _playerData.Model().BiggestCombo) return;

    _gameStats.RecordComboAchieved(combo);
    _gameStats.RequestUpload();
    _playerData.Model().BiggestCombo = combo;
    _playerData.Save();
}

void LevelTapChainController::ClaimReward(const Ref<ITapChainReward>& reward) {
    if (const auto coins = reward.As<CoinsTapChainReward>()) {
        ClaimGood(New<Coins>(coins->Amount));
    } else if (const auto booster = reward.As<BoosterCurrency>()) {
        ClaimGood(booster);
    } else if (const auto gold = reward.As<GoldenCellReward>()) {
        Enqueue({.Type = ModifierType::Gold, .Placed = _specialCells.PlaceGold(gold->Amount)});
    } else if (const auto timers = reward.As<TimerCellReward>()) {
        ClaimTimerCellReward(*timers);
    } else if (const auto bombs = reward.As<BombCellReward>()) {
        Enqueue({.Type = ModifierType::Bomb, .Placed = _specialCells.PlaceBombs(bombs->Type, bombs->Amount)});
    }
}

void LevelTapChainController::ClaimTimerCellReward(const TimerCellReward& reward) {
    // This is also called from outside the class, when the chain may be off; then no cell is
    // placed and nothing is queued.
    if (!_disposed) Enqueue({.Type = ModifierType::Timer, .Placed = _specialCells.PlaceTimers(reward.Amount)});
}

/// Its counter goes up only when the claim window lets it go.
void LevelTapChainController::ClaimGood(const Ref<ICurrency>& good) {
    // The good belongs to the player from here on, whether or not its animation ever plays. Each
    // ReserveAdd() needs a matching release, which Dispose() makes for entries still in line.
    good->SetPlace(RewardPlace);
    _currency.Add(good);
    _currency.ReserveAdd(good);
    Enqueue({.Good = good});
}

void LevelTapChainController::Enqueue(const ChainAnimation& animation) {
    _animateChain.Add(New<ChainAnimation>(animation))->NextChainIndex = _level.LevelProgress()->ChainIndex;
    // The level waits for it from now on: filled by the last arrow, it would otherwise be dropped by the win, and its
    // coins would land on the win screen's counter without a word.
    HoldLevelFinish();
}

Promise<> LevelTapChainController::AnimateRewards() {
    // Ties the waits below to the run in which they began, even if Init() renews _run later.
    const Owner run = _run;
    SetAnimating(true);
    co_await _bar->SetProgress(false, 1).While(run);

    // Checked again because AnimateChain() may have emptied the list while the bar was filling.
    if (!_animateChain.IsEmpty()) {
        const Ref<ChainAnimation> animation = _animateChain.RemoveFirst();
        // The level cannot finish while this runs, so a failure must not stop it.
        co_await _animator.Play(*animation, true)
            .Catch(this, [](const Error& error) { Log::Exception(error); })
            .While(run);
        _bar->SetProgress(true, 0);
        // Uses the index stored with the entry, not the current one. If steps 2 and 3 fill in
        // quick succession, the entries hold 3 and 4, so the icon of step 3 appears before its own
        // reward plays.
        SetBarRewardIcon(animation->NextChainIndex, false);
        // Cells opened meanwhile, as by the rest of a bomb's blast, count toward the next step: the bar fills to
        // them once the last reward in line has played.
        if (_animateChain.IsEmpty()) UpdateProgressBar(false);
    }
    SetAnimating(false);
}

Promise<> LevelTapChainController::AnimateChain(bool hideIcon) {
    while (!_animateChain.IsEmpty()) {
        const Ref<ChainAnimation> animation = _animateChain.RemoveFirst();
        // The entry has already left the list, so for the last one this lifts the hold before its
        // animation plays, unless AnimateRewards() is also running. The caller has the returned
        // promise to wait on.
        HoldLevelFinish();
        co_await _animator.Play(*animation, hideIcon);
    }
}

void LevelTapChainController::SetAnimating(bool isAnimating) {
    _animateProcess = isAnimating;
    HoldLevelFinish();
}

void LevelTapChainController::HoldLevelFinish() {
    // Worked out afresh from the state, so every change to the list or to _animateProcess during a
    // run has to be followed by this call.
    _input.isActiveComboRewardAnimations(_animateProcess || (!_disposed && !_animateChain.IsEmpty()));
}

void LevelTapChainController::UpdateProgressBar(bool instant) {
    const LevelProgress& progress = *_level.LevelProgress();
    // The lower bound of 1 prevents a division by zero for a step with no taps. A count of 3 out
    // of 12 gives a fill of 0.25.
    const int taps = std::max(1, GetTapChain(progress.ChainIndex).Taps);
    _bar->SetProgress(instant, static_cast<float>(progress.TapChainAmount) / static_cast<float>(taps));
}

void LevelTapChainController::SetBarRewardIcon(int index, bool instant) {
    const Ref<ITapChainReward> reward = GetTapChain(index).Reward;
    if (const auto gold = reward.As<GoldenCellReward>()) {
        _bar->SetCellSprite(ModifierType::Gold, _level.GoldTileSkin()->Combo);
        _bar->SetModifierAmount(gold->Amount);
    } else if (const auto timers = reward.As<TimerCellReward>()) {
        _bar->SetCellSprite(ModifierType::Timer);
        _bar->SetModifierAmount(timers->Amount);
    } else if (const auto bombs = reward.As<BombCellReward>()) {
        _bar->SetCellSprite(ModifierType::Bomb);
        if (bombs->Type == BombCellType::Pumpkin) _bar->SetCellSprite(_configs.MergeViewsConfig->PumpkinBombCellSprite);
        _bar->SetModifierAmount(bombs->Amount);
    } else {
        // Coins and boosters both end up here, and no amount is set for them.
        _bar->SetBoosterSprite();
    }
    _bar->SetBarReward(instant);
}

}  // namespace Code
