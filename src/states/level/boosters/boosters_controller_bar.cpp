// What the bar shows.

#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/sound_clip.h"
#include "ecs/level_context.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/widgets/animation_window.h"
#include "ui/widgets/fly_animation_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {
namespace {

// In canvas units, as the coins' flights are, so that a flight looks the same in a window of any size.
constexpr float IconUnitsPerSecond = 2436;
constexpr float MinBend = 300;
constexpr float MaxBend = 400;
// Bought in the menu, the boosters hang where they came from for as long as the coins of the purchase do before they
// go, so that the player sees what was bought.
constexpr float MenuHold = 0.7f;
constexpr float HoldSpread = 160;

// How many more levels each condition of that kind asks for.
List<int> LevelsLeft(const BoosterConfigData& booster, const PlayerModel& model) {
    List<int> left;
    for (const auto& condition : booster.Conditions) {
        if (const auto levels = condition.As<AnyLevelsCompleted>()) {
            left.Add(levels->LevelsCompleted - model.NonRestartCompleteCount);
        }
    }
    return left;
}

}  // namespace

Handle<BoostersView> BoostersController::Bar() const {
    return _scene.TryGetObject<BoostersView>();
}

Handle<BoosterButtonView> BoostersController::TryGetButton(BoosterType type) const {
    const auto bar = Bar();
    return bar ? bar->TryGetBoosterView(type) : nullptr;
}

Sprite BoostersController::TryGetBoosterSprite(BoosterType type) const {
    return _configs.BoostersConfig->SpriteOf(type);
}

void BoostersController::SpawnBoosterViews(LevelGameplayType gameplayType) {
    _lifeDefenseExplained = false;
    const auto bar = Bar();
    List<BoosterType> locked;
    for (const ActiveBoosterData& entry : _configs.BoostersConfig->ActiveBoosters) {
        if ((static_cast<int>(gameplayType) & ~static_cast<int>(entry.Gameplay)) != 0) continue;
        if (IsBoosterLocked(entry.Booster)) {
            locked.Add(entry.Booster);
        } else {
            bar->SpawnBoosterView(entry.Booster);
        }
    }
    for (const BoosterType type : locked) bar->SpawnBoosterView(type);
    bar->RebuildLayout();
}

void BoostersController::EnableDefaultViewsState() {
    Bar()->SetDefaultBoostersState();
}

void BoostersController::InitViews() {
    _lastHadAds = _lasSent = false;
    UpdateViewsInternal(true);
}

void BoostersController::InitBoostersPrice() {
    for (const BoosterType type : BoosterUtils::AllTypes) ShowPrice(type);
}

void BoostersController::ShowPrice(BoosterType type) {
    const Ref<ICurrency> price = GetBoosterPrice(type);
    if (price.As<AdPrice>()) return;
    _currencies.GetViewData(price).Then(this, [this, type](const CurrencyViewData& data) {
        if (const auto button = TryGetButton(type)) button->SetCurrency(data.Amount, data.Sprite);
    });
    ShowPayablePrices();
}

// By the counter, so that coins still flying in from the bank do not make a price payable before they have landed.
void BoostersController::ShowPayablePrices() {
    const int shown = _coins.GetShownCoins();
    for (const BoosterType type : BoosterUtils::AllTypes) {
        const auto button = TryGetButton(type);
        if (!button) continue;
        const Ref<ICurrency> price = GetBoosterPrice(type);
        if (price.As<Coins>()) button->SetPayable(shown >= price->Amount());
    }
}

void BoostersController::SubscribeTickets() {
    _tickets.OnUpdate.Connect(this, &BoostersController::OnTicketsUpdate);
    _coins.OnShownUpdate.Connect(this, [this](int) { ShowPayablePrices(); });
}

void BoostersController::UnsubscribeTickets() {
    _tickets.OnUpdate.Disconnect(this);
    _coins.OnShownUpdate.Disconnect(this);
}

void BoostersController::UpdateViewsInternal(bool init) {
    const auto bar = Bar();
    if (!bar) return;
    for (const BoosterType type : BoosterUtils::AllTypes) UpdateBoosterView(true, type, init);
    bar->RebuildLayout();
    ReportAdOpportunity();
}

void BoostersController::UpdateSingleView(bool instant, BoosterType type, bool init) {
    const auto bar = Bar();
    if (!bar) return;
    UpdateBoosterView(instant, type, init);
    bar->RebuildLayout();
}

int BoostersController::AmountOf(BoosterType type) const {
    const int held = _playerData.Model().BoostersAmount[type] - BoosterUtils::DataOf(type).Reserved;
    return type == BoosterType::Magnet && IsMagnetPullDue() ? std::max(0, held - 1) : held;
}

void BoostersController::UpdateBoosterView(bool instant, BoosterType type, bool init) {
    BoosterData& data = BoosterUtils::DataOf(type);
    data.Locked = IsBoosterLocked(type);
    if (data.Locked) SetBoosterLockedText(type);
    Bar()->SetupBoosterView(type, {.Icon = TryGetBoosterSprite(type),
                                   .Amount = AmountOf(type),
                                   .IsInstant = instant,
                                   .IsEnabled = BoosterCurrencyProcessor::ActiveBoosters().Contains(type),
                                   .IsLocked = data.Locked || data.TutorialLocked,
                                   .IsRewardedAd = IsBoosterAdPrice(type),
                                   .HasTickets = _playerData.HasTickets(),
                                   .Init = init});
}

void BoostersController::ReportAdOpportunity() {
    const auto offersAd = [this](BoosterType type) {
        const auto button = TryGetButton(type);
        return button && button->RewardedNoTickets && _playerData.Model().BoostersAmount[type] < 1;
    };
    const bool hasAds = !_addingReward && std::ranges::any_of(BoosterUtils::AllTypes, offersAd);
    const bool isSteady = std::exchange(_lastHadAds, hasAds) == hasAds;
    if (!hasAds || (isSteady && std::exchange(_lasSent, true))) return;
    AnalyticsFacade::SendAdOpportunity();
}

void BoostersController::SetAdButtonActive(BoosterType type, bool isReady) {
    if (const auto button = TryGetButton(type)) button->ToggleAdColor(isReady);
}

void BoostersController::PunchViewAmount(BoosterType type) {
    if (const auto button = TryGetButton(type)) button->PunchAmount();
}

void BoostersController::SetBoosterLockedText(BoosterType type) {
    const int left = LevelsLeft(ConfigOf(type), _playerData.Model()).GetOr(0);
    const char* term = left < 1    ? BoostersView::ComingSoonTerm
                       : left == 1 ? BoostersView::UnlockInLevelTerm
                                   : BoostersView::UnlockInLevelsTerm;
    BoosterUtils::DataOf(type).LockedText = Localization::TranslateCount(term, left);
}

bool BoostersController::CheckLockedBooster(BoosterType type) {
    if (!IsBoosterLocked(type)) return false;
    SetBoosterLockedText(type);
    ShowText(type, BoosterUtils::DataOf(type).LockedText);
    return true;
}

void BoostersController::SetTutorialLocked() {
    for (const BoosterType type : BoosterUtils::AllTypes) {
        BoosterUtils::DataOf(type).TutorialLocked = false;
        const auto button = TryGetButton(type);
        if (!button || !ConfigOf(type).HasTutorial) continue;
        BoosterUtils::DataOf(type).TutorialLocked = IsBoosterTutorialLocked(type);
        // A tutorial played already does not open a booster that the player's levels have not reached.
        const bool isLocked = IsBoosterTutorialLocked(type) || BoosterUtils::DataOf(type).Locked;
        button->ToggleLocked(isLocked);
        if (!isLocked) continue;
        button->ToggleAmount(false, true);
        button->ToggleAutoPlate(false, true);
    }
}

void BoostersController::HoldForTutorialGift(BoosterType type) {
    BoosterUtils::DataOf(type).TutorialLocked = true;
    const auto button = TryGetButton(type);
    if (!button) return;
    button->ToggleLocked(true);
    button->ToggleAmount(false, true);
    button->ToggleAutoPlate(false, true);
}

bool BoostersController::IsBoosterTutorialLocked(BoosterType type) const {
    const BoosterConfigData& config = ConfigOf(type);
    const PlayerModel& model = _playerData.Model();
    if (!config.HasTutorial || model.CompletedTutorials.Contains(config.TutorialID)) return false;
    // In the level where it opens, and in a later one when its lesson, held back, is to present it there: the lesson
    // would otherwise open a button that the player has already seen open.
    return IsBoosterLocked(type) || LevelsLeft(config, model).Contains(0) || _lessons.IsDue(config.TutorialID);
}

void BoostersController::ShowTutorialGiftLanded(BoosterType type, float countAfter) {
    if (const auto button = TryGetButton(type)) button->ShowOpenUnderGift(countAfter);
}

void BoostersController::SetTutorialUnlocked(BoosterType type) {
    BoosterUtils::DataOf(type).TutorialLocked = false;
    if (type == BoosterType::LifeDefense) PutShieldOnHearts();
    const auto button = TryGetButton(type);
    if (!button) return;
    button->ToggleLocked(false);
    button->ToggleAmount(true, false);
    button->ToggleAutoPlate(true, true);
}

// The hearts bar puts the shield on as the level's flag for it comes; the flag came at the level's start, while the
// shield's button waited for its lesson, and comes again as the lesson opens the button.
void BoostersController::PutShieldOnHearts() {
    if (!_level.hasLevelProgress() || !_level.isShieldDefenceActive()) return;
    _level.isShieldDefenceActive(false);
    _level.isShieldDefenceActive(true);
}

std::optional<Vector2> BoostersController::ViewportPointAbove(BoosterType type, float offsetY) const {
    const auto button = TryGetButton(type);
    const auto camera = _scene.TryGetObject<MetaCameraView>();
    if (!button || !camera) return {};
    return camera->PictureCamera().WorldToViewportPoint(button->Self().Position() + Vector2(0, offsetY));
}

// A word about a booster stands over its own button and points at it, where the player who tapped it looks, coming in
// and standing as long as every message over the level does. It stays while the button moves out of the row to arm, as
// the price of one just bought does, and goes with the bar.
void BoostersController::ShowText(BoosterType type, std::string_view text, float scale, float offsetY) {
    const auto window = _scene.TryGetObject<FloatingTextWindow>();
    const auto button = TryGetButton(type);
    if (!window || !button) return;
    // A word raised further than a booster's usual one stands that much higher over its button.
    const auto raised = ViewportPointAbove(type, offsetY);
    const auto usual = ViewportPointAbove(type, TextOffsetY);
    const float raise = raised && usual ? raised->y - usual->y : 0;
    // The counts' badges stand out above the buttons' tops, the same in every button of the row.
    window->ShowTipAt(button->Self(), text, scale, &Bar()->Self(), raise, true, &button->CountBadge());
}

Promise<> BoostersController::AnimateBooster(Ref<BoosterCurrency> reward, Vector2 start, bool isMainMenu) {
    const BoosterType type = CurrencyProcessor::GetBoosterType(reward);
    const int amount = reward->Amount();
    const auto button = TryGetButton(type);
    // In a level they land on their button; in the menu, which has no booster bar, on the gallery's tab, where the
    // next level starts.
    const auto menu = _scene.TryGetObject<BottomPanelView>();
    const bool hasTarget = isMainMenu ? static_cast<bool>(menu) : static_cast<bool>(button);
    if (!_scene.TryGetObject<AnimationWindow>() || amount <= 0 || !hasTarget) co_return;

    BoosterUtils::ReserveBooster(type, amount);
    const Vector2 target =
        isMainMenu
            ? menu->GalleryButton->Self().Position()
            : _scene.TryGetObject<MetaCameraView>()->PictureCamera().WorldToScreenPoint(button->Self().Position());
    const int icons = std::min(amount, MaxAnimations);
    const int perIcon = RoundToInt(static_cast<float>(amount) / icons);
    Tweens::DelayedCall(this, SoundDelay, [this] { _audio.PlaySfxClip(SoundType::CoinGain); });

    List<Promise<>> flights;
    for (int i = 0; i < icons; ++i) flights.Add(FlyIcon(type, perIcon, start, target, isMainMenu ? MenuHold : 0));
    co_await Promises::All(flights);
    BoosterUtils::ReserveBooster(type, -std::max(0, amount - icons * perIcon));
}

Promise<> BoostersController::FlyIcon(BoosterType type, int amount, Vector2 start, Vector2 target, float hold) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    const auto icon = window->GetBoosterView();
    icon->SetImage(TryGetBoosterSprite(type));
    const float pixelsPerUnit = window->RootScale().y;
    // Those that pop up first stand apart, so that each of a bundle's boosters is seen.
    if (hold > 0) start += Random::InsideUnitCircle() * HoldSpread * pixelsPerUnit;
    icon->Self().SetPosition(start);
    const Vector2 bend = start + Random::InsideUnitCircle() * Random::Range(MinBend, MaxBend) * pixelsPerUnit;
    const auto place = [=](float t) { icon->Self().SetPosition(Bezier::QuadraticLerp(start, bend, target, t)); };
    icon->Self().SetLocalScale(hold > 0 ? 0.0f : 1.0f);
    if (hold > 0) {
        // It pops up where it was bought, and then flies.
        co_await Tweens::Scale(icon->Self(), 1, hold / 2).SetEase(Ease::OutBack);
        co_await Tweens::DelayedCall(icon, hold / 2);
    }
    co_await Tweens::Value(icon, 0.0f, 1.0f, Distance(start, target) / pixelsPerUnit / IconUnitsPerSecond, place)
        .SetEase(Ease::Linear);
    BoosterUtils::ReserveBooster(type, -amount);
    ObjectPool::Recycle(icon);
}

}  // namespace Code
