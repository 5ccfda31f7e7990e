// What a tap on the bar does.

#include "states/level/boosters/boosters_controller.h"

#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "ecs/features/boosters/hint_systems.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/ecs_utils.h"
#include "engine/text/localization.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/level_progress.h"
#include "scripted/scriptable_events_extensions.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {

REGISTER_SERVICE(BoostersController);

BoostersController::BoostersController() {
    BoosterUtils::OnBoosterModify().Connect(this, &BoostersController::UpdateViews);
    BoosterUtils::OnBoosterModify().Connect(this, &BoostersController::FollowShieldStock);
}

void BoostersController::FollowShieldStock() {
    if (!_level.hasLevelProgress()) return;
    _level.isShieldDefenceActive(IsBoosterUnlockedAndHasAmount(BoosterType::LifeDefense));
}

void BoostersController::SetActiveBoosters() {
    HashSet<BoosterType>& active = BoosterCurrencyProcessor::ActiveBoosters();
    active.Clear();
    for (const ActiveBoosterData& entry : _configs.BoostersConfig->ActiveBoosters) active.Add(entry.Booster);
}

void BoostersController::Subscribe() {
    const auto bar = Bar();
    bar->OnBoosterClick.Connect(this, &BoostersController::UseBooster);
    bar->OnMagnetSideClick.Connect(this, &BoostersController::MagnetSideClicked);
    bar->OnCancelButton.Connect(this, &BoostersController::CancelBoosterUse);
    // A magnet armed in a lesson never keeps its card hidden past the step, whether the step brought it in or not.
    _lessons.OnOverlayClosed.Connect(this, [this] {
        if (const auto shown = Bar()) shown->ShowHeldMagnetCard();
    });
}

void BoostersController::Unsubscribe() {
    _lessons.OnOverlayClosed.Disconnect(this);
    const auto bar = Bar();
    if (!bar) return;
    bar->OnBoosterClick.Disconnect(this);
    bar->OnMagnetSideClick.Disconnect(this);
    bar->OnCancelButton.Disconnect(this);
}

void BoostersController::UseBooster(BoosterType type) {
    if (IsBoosterUseBlockedByOtherBooster() || IsRefused(type)) {
        if (const auto button = TryGetButton(type)) button->AnimateRefusal();
        // The magnet's faint picture says that its last pull still works; a tap on it says until when.
        if (type == BoosterType::Magnet && IsRefused(type))
            ShowText(type, Localization::Translate(BoostersView::MagnetBusyTerm));
        return;
    }
    if (CheckLockedBooster(type)) return;
    if (type == BoosterType::LifeDefense) return UseLifeDefense();
    if (WatchBoosterAd(type) || !TrySpendBooster(type)) return;
    RaiseRequest(type);
    NotifyBoosterUsed(type);
}

bool BoostersController::IsBoosterUseBlockedByOtherBooster() const {
    return _input.isHintBoosterIsAnimating() || _input.isProcessHammerBooster() || _input.isProcessMagnetBooster() ||
           _input.isProcessMagnetBoosterUi() || _input.isProcessBombBooster() || _input.isProcessGlobalHintBooster() ||
           _input.isGlobalHintBoosterAnimating() || _input.isGlobalHintActive();
}

// These two go on working while other boosters may be used, and cannot run twice.
bool BoostersController::IsRefused(BoosterType type) const {
    if (type == BoosterType::Magnet) return !EcsUtils::ActiveMagnetGroup(_cells).IsEmpty();
    return type == BoosterType::Freeze && (_input.isFreezeBoosterUsed() || _input.hasTimerFreeze());
}

void BoostersController::RaiseRequest(BoosterType type) {
    // A booster armed to act on an arrow of the player's choosing takes the last hint's mark off: it no longer points
    // at what the player is about to do.
    if (type == BoosterType::Hammer || type == BoosterType::Bomb || type == BoosterType::Magnet ||
        type == BoosterType::GlobalHint) {
        HideLastHintMark(_input, _cells);
    }
    switch (type) {
        case BoosterType::Hint: _input.isHintBoosterUsed(true); break;
        case BoosterType::Hammer: _input.isProcessHammerBooster(true); break;
        case BoosterType::Bomb: _input.isProcessBombBooster(true); break;
        case BoosterType::Freeze: _input.isFreezeBoosterUsed(true); break;
        case BoosterType::Magnet:
            _input.isProcessMagnetBooster(true);
            _input.isProcessMagnetBoosterUi(true);
            // Armed in a lesson, whose hand may need the card moved to have room under it, the magnet lands alone: the
            // lesson brings its card in where it belongs, and its step's end at the latest.
            if (_lessons.HasActiveSteps()) {
                if (const auto bar = Bar()) bar->HoldMagnetCard();
            }
            CheckArrowDirectionsForMagnet();
            break;
        case BoosterType::GlobalHint:
            _input.isProcessGlobalHintBooster(true);
            _input.isProcessGlobalHintBoosterZoom(true);
            break;
        default: break;
    }
}

// One message at a time: a lesson that the same wrong move brings speaks alone, and the shield's word waits for the
// next heart lost.
void BoostersController::ExplainLifeDefense() {
    constexpr BoosterType Shield = BoosterType::LifeDefense;
    if (_lifeDefenseExplained || !TryGetButton(Shield) || IsBoosterLocked(Shield) || !HasBooster(Shield)) return;
    if (_lessons.HasActiveSteps()) return;
    _lifeDefenseExplained = true;
    ShowLifeDefenseHint();
}

void BoostersController::ShowLifeDefenseHint() {
    const BoosterConfigData& shield = ConfigOf(BoosterType::LifeDefense);
    ShowText(BoosterType::LifeDefense, Localization::Translate(BoostersView::LifeDefenseTerm),
             shield.LifeDefenseHintTextScale, shield.LifeDefenseHintTextOffsetY);
}

// The shield acts by itself, so a tap only explains it or buys one.
void BoostersController::UseLifeDefense() {
    constexpr BoosterType Shield = BoosterType::LifeDefense;
    if (HasBooster(Shield)) {
        ShowLifeDefenseHint();
    } else if (!WatchBoosterAd(Shield)) {
        TrySpendBooster(Shield);
    }
}

void BoostersController::CheckArrowDirectionsForMagnet() {
    using Cell = LevelImageMatcher;
    const auto covered = Cell::AllOf(Cell::DataArrow, Cell::ArrowDirection, Cell::Color32, Cell::GridPosition)
                             .NoneOf(Cell::UnlockedArrow, Cell::EasterEggBasketIndex, Cell::ArrowFlying, Cell::Cleanup);
    HashSet<ArrowDirection> directions;
    for (const auto arrow : _cells.GetGroup(covered)) directions.Add(arrow->ArrowDirection());
    Bar()->SetValidMagnetButtons(directions);
}

void BoostersController::MagnetSideClicked(MagnetSide side) {
    if (!_input.isProcessMagnetBoosterUi()) return;
    _input.ReplaceProcessMagnetSideClicked(_input.isProcessMagnetBooster() ? side : MagnetSide::None);
    _input.isProcessMagnetBoosterUi(false);
    // The button goes home with the count that the pull leaves.
    UpdateSingleView(true, BoosterType::Magnet, false);

    const float seconds = ConfigOf(BoosterType::Magnet).MagnetDelayBeforeUnlock;
    _input.CreateEntity()->ReplaceTimer(seconds, seconds)->isMagnetDelay(true);
}

// A side is picked, and the magnet is taken once the bar has slid home: on its way it already counts as spent.
bool BoostersController::IsMagnetPullDue() const {
    return _input.hasProcessMagnetSideClicked() && _input.ProcessMagnetSideClicked() != MagnetSide::None &&
           _input.isProcessMagnetBooster() && !_input.isFreeMagnetBooster();
}

bool BoostersController::TryUseFreeMagnet() {
    if (IsBoosterUseBlockedByOtherBooster() || IsRefused(BoosterType::Magnet)) return false;
    _input.isFreeMagnetBooster(true);
    _input.isProcessMagnetBooster(true);
    _input.ReplaceProcessMagnetSideClicked(GetFreeMagnetSide());
    NotifyBoosterUsed(BoosterType::Magnet);
    _analytics.SendBoosterUse(BoosterType::Magnet);
    return true;
}

MagnetSide BoostersController::GetFreeMagnetSide() const {
    for (const MagnetSide side : {MagnetSide::Up, MagnetSide::Down, MagnetSide::Left, MagnetSide::Right}) {
        if (!_level.LevelProgress()->UsedMagnetSides.Contains(side)) return side;
    }
    return MagnetSide::Up;
}

void BoostersController::CancelBoosterUse() {
    if (_cancelLocked) return;
    _input.isProcessHammerBooster(false);
    _input.isProcessBombBooster(false);
    if (!_input.isProcessMagnetBooster()) return;
    _input.isProcessMagnetBooster(false);
    _input.isProcessMagnetBoosterUi(false);
    _input.isFreeMagnetBooster(false);
    if (!_input.hasProcessMagnetSideClicked()) return;
    _input.RemoveProcessMagnetSideClicked();
    UpdateSingleView(true, BoosterType::Magnet, false);
}

void BoostersController::Spend(BoosterType type) {
    _currencies.Remove(BoosterUtils::DefaultPrices()[type]);
}

bool BoostersController::IsBoosterLocked(BoosterType type) const {
    return !BoosterCurrencyProcessor::ActiveBoosters().Contains(type) ||
           !ScriptableEventsExtensions::CheckConditions(ConfigOf(type).Conditions, _conditions);
}

bool BoostersController::HasBooster(BoosterType type) const {
    return _currencies.IsEnough(BoosterUtils::DefaultPrices()[type]);
}

bool BoostersController::IsBoosterUnlockedAndHasAmount(BoosterType type) const {
    return !IsBoosterLocked(type) && HasBooster(type);
}

const BoosterConfigData& BoostersController::ConfigOf(BoosterType type) const {
    return _configs.BoostersConfig->DataOf(type);
}

const List<Vector2Int>& BoostersController::GetDeltaPattern() const {
    return ConfigOf(BoosterType::Bomb).BombData.DeltaPattern;
}

float BoostersController::GetBombDelay() const {
    return ConfigOf(BoosterType::Bomb).BombData.Delay;
}

float BoostersController::GetMagnetDelay() const {
    return ConfigOf(BoosterType::Magnet).MagnetUnlockDelay;
}

float BoostersController::GetMagnetZoomOutDuration() const {
    return ConfigOf(BoosterType::Magnet).MagnetZoomOutCameraDuration;
}

}  // namespace Code
