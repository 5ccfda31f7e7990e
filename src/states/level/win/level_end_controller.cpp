#include "states/level/win/level_end_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/gift.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/win_screen_animation_config.h"
#include "ecs/level_context.h"
#include "ecs/rules/arrow_moves.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "events/keys/common_keys_event.h"
#include "events/quests/secret_levels_listener.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/tween_extensions.h"
#include "levels/data_utils.h"
#include "levels/level_complete_listener.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "playerdata/goods/coins_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "states/game/level_screen.h"
#include "states/level/floating_text_field_controller.h"
#include "states/level/win/level_end_buttons_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "states/level/win/motivation_controller.h"
#include "states/level/win/win_next_level_select_panel_helper.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/kit/theme.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/containers.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/travel/event_energy_view_controller.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {
namespace {

constexpr float WinFlightsSpeed = 3;
constexpr float FloatingTextsFadeDuration = 0.25f;

}  // namespace

REGISTER_SERVICE(LevelEndController);

GameplayWinView& LevelEndController::WinView() const {
    return *_scene.TryGetObject<GameplayWinView>();
}

Promise<> LevelEndController::ProcessLevelEnd(bool fast) {
    RecordWin();
    if (fast) return Promise<>::Resolved();

    _isProcessing = true;
    _isStreakLeftToThePress = false;
    _presentation.Renew();
    _scene.TryGetObject<CongratulationsView>()->OnParticlePlay.Connect(_presentation, [this] {
        HapticsController::PlayHaptic(HapticType::Light);
        _audio.PlayFireworksSound();
    });
    _pictureZoom = _pictureGlide = Promise<>::Resolved();
    _motivation.OnWinBubbleShows.Connect(_presentation, [this](Rect bubble) {
        _pictureZoom.Then(_presentation, [this, bubble] { KeepPictureUnder(bubble); });
    });
    WinView().Reset();
    _coins.SetView(CoinsViewPosition::WinScreen, WinView().CoinsBarView);
    WinView().CoinsBarView->SetActiveCoinsCanvas(false);
    FadeOutHud();
    _audio.PlaySfxClip(SoundType::StageWin);

    _buttons.SetButtonsRewards();
    FillRewardsPanel();
    _scaleParticlesWithCamera =
        _configs.WinScreenAnimationConfig->ScaleParticlesWithCamera && _level.LevelType() != LevelType::Story;
    FillCarousel();
    WinView().SetupBotPanelOffset(_buttons.HasTwoButtons(), WinView().CardsScrollWinView->PendingViews > 1);
    return Present();
}

void LevelEndController::RecordWin() {
    const LevelProgressPayload level = DataUtils::RunningLevel(_level);
    _countsAsCompletedLevel = _levels.IsLevelCompleted(level) && !_level.isCountsAsNewLevel();
    _buttons.Initialize(_levels.GetTutorialLevelInfo(level.LevelId), _countsAsCompletedLevel);
    // The completion reports the golden tiles that the rewards have counted.
    _rewards.CalculateAndGiveRewards(_countsAsCompletedLevel, level.LevelType);
    _completion.CompleteLevel(_level.LevelData(), level, _level.LevelProgress(),
                              _level.HeartsMax() == _level.HeartsRemaining(), _level.isInfiniteHearts(), true);
    if (level.LevelType == LevelType::Calendar && !_countsAsCompletedLevel) CheckMonthCompleted();
}

void LevelEndController::CheckMonthCompleted() {
    const auto month = _calendar.GetMonthProgress(_calendar.GetLevelDate(_level.LevelId()));
    if (month.Total > 0 && month.Completed == month.Total) OnMonthCompleted.Raise();
}

void LevelEndController::FadeOutHud() {
    // The arrows still in the air hurry off as the camera draws back; those that still have far to go land before the
    // headline comes (`LandFlights`).
    EcsExtensions::SetArrowAnimationSpeedMultiplier(WinFlightsSpeed);
    // So do the texts that rise from the board, as the golden tiles' "+1", which would otherwise float on over the
    // picture into the win.
    _floatingTexts.FadeAway(FloatingTextsFadeDuration);
    // A story's steps stay for its last win, whose tick is the last thing they show.
    _scene.TryGetObject<GameplayBarsView>()->FadeOut(FadeOutDuration, _level.LevelType() == LevelType::Story);
    _scene.TryGetObject<InGameOverlayTopPanelView>()->FadeOut(FadeOutDuration);
    TweenExtensions::ToggleCanvas(_scene.TryGetObject<GameplayGradientsView>()->CanvasGroup, false, FadeOutDuration);
    _scene.TryGetObject<BoostersView>()->FadeOut();
}

void LevelEndController::FillRewardsPanel() {
    using TextSpriteIds::GetSpriteText;
    WinScreenRewardsPanelView& panel = *WinView().WinScreenRewardsPanelView;
    const int coins = _rewards.AddCoins;
    const int gold = _rewards.CalculateGoldAmount();
    const int points = _rewards.AddPassEventPoints;

    // The card lists what the level paid. Where the multiplying offer stands, the rows of what it multiplies, the coins
    // and the pass points but never an event's goods, keep room for what it brings, and count on to it once taken, so
    // that they read what the player gets.
    const bool offered = _buttons.GetWinButtonsState() == WinButtonsState::RewardExit;
    // A new player's first win brings the coins they started with, which the level's counter held back while it was
    // learnt: the card names them under what the level paid, and they fly from there into the counter.
    _welcomeGift = _screen.TakeWelcomeGift();
    _welcomeGiftRow = _levelCoinsRow = _passPointsRow = nullptr;
    if (coins + gold > 0) {
        // A secret picture pays far more than a level of the gallery, and its row says why. The row keeps its title
        // whatever else the card lists, golden tiles that pour their coins into it included.
        const std::string source = _level.LevelType() == LevelType::Secret ? "win.secret_reward" : "win.level_reward";
        _levelCoinsRow = panel.AddPanel(GetSpriteText(TextSpriteID::Coin), coins, gold, false, source);
        if (offered) _levelCoinsRow->KeepRoomFor(coins + gold + _rewards.MultipliedCoinsReward);
    }
    // Tiles that paid coins count up under their own name and then pour their coins into the total, counting down to
    // 0, after which the row says that they were added there; tiles that went to a pass are claimed beside the coins,
    // under the same name.
    if (gold > 0 || points > 0) {
        const auto tiles = panel.AddPanel(_rewards.GoldenTileSpriteText(), points > 0 ? points : gold, 0, gold > 0,
                                          _rewards.GoldenTilesTitleTerm());
        if (gold > 0) tiles->SetEmptiedTerm("win.golden_tiles_added");
        if (points > 0) _passPointsRow = tiles;
        if (_passPointsRow && offered) _passPointsRow->KeepRoomFor(points + _rewards.MultipliedPassEventReward);
    }
    if (_welcomeGift > 0) {
        _welcomeGiftRow = panel.AddPanel(GetSpriteText(TextSpriteID::Coin), _welcomeGift, 0, false, "win.welcome_gift");
    }
    if (_rewards.AddPickaxes > 0) {
        panel.AddPanel(GetSpriteText(TextSpriteID::Pickaxe), _rewards.AddPickaxes, 0, false, "win.pickaxes");
    }
    // The keys go to their event rather than into the claim, and their row is titled with it, as no other row is.
    if (_level.hasCommonKeysEvent()) {
        const Ref<CommonKeysEvent> keys = _level.CommonKeysEvent();
        const std::string title = keys && !keys->Data->TitleTerm.empty() ? keys->Data->TitleTerm : "win.keys";
        panel.AddPanel(GetSpriteText(TextSpriteID::Key), _level.HeartsRemaining(), 0, false, title);
    }
}

void LevelEndController::CountOnToMultipliedRewards() {
    if (_levelCoinsRow)
        _levelCoinsRow->CountOnTo(_rewards.AddCoins + _rewards.CalculateGoldAmount() + _rewards.MultipliedCoinsReward);
    if (_passPointsRow) _passPointsRow->CountOnTo(_rewards.AddPassEventPoints + _rewards.MultipliedPassEventReward);
}

void LevelEndController::FillCarousel() {
    CardsScrollWinView& carousel = *WinView().CardsScrollWinView;
    TweenExtensions::ToggleCanvas(carousel.CanvasGroup, false);
    carousel.PendingViews = 0;
    OnAnimationsStart.Raise();

    const bool questsAreOver =
        _secretLevels.GetSecretLevelState() == SecretLevelStatus::Completed && _level.LevelType() != LevelType::Secret;
    if (!questsAreOver || !_suggestions.TryCreatePanel()) return _secretLevels.SetupInWinScreen();
    if (_buttons.IsRewardedButtonActive()) _suggestions.SayItClaims(WinView().WinScreenButtonsView->PlainReward());
}

Promise<> LevelEndController::ShowDailyStreakReward() {
    if (!_secretLevels.TryConsumeDailyStreakReward()) return Promise<>::Resolved();
    return _claimWindow.ShowRewardView({_configs.LevelRewardConfig->DailyStreakReward}, Screen::Size() / 2.0f,
                                       GiftSize::Big, false);
}

Promise<> LevelEndController::TellFailedAd(int coins, Owner visit) {
    WinScreenButtonsView& buttons = *WinView().WinScreenButtonsView;
    const Vector2 start = buttons.PlainRewardCenter();
    const Rect offer = buttons.OfferPlace();
    buttons.Leave();
    co_await _coinsAnimation.AnimateCoinsIntoWinScreen(coins, start).While(visit);
    // The note reads as the page's own text, where the buttons stood.
    if (const auto note = _scene.TryGetObject<FloatingTextWindow>()) {
        note->ShowText(0.5f, offer.Min.y + offer.Height() / 2, RewardedAdsController::PaidFailureNote(coins),
                       FloatingTextWindow::ScaleFor(Theme::Body.Size));
    }
    co_await Tweens::DelayedCall(this, FloatingTextWindow::TextSeconds()).ToPromise().While(visit);
}

Promise<> LevelEndController::PayHeldCoinsOnWinScreen(Vector2 start, Owner visit) {
    const int held = _coinsAnimation.StoredAmount();
    if (held <= 0) co_return;
    WinView().WinScreenButtonsView->Leave();
    WinView().CoinsBarView->SetActiveCoinsCanvas(true);
    co_await _coinsAnimation.AnimateHeldCoinsIntoWinScreen(held, start).While(visit);
    // The last coin lands in the frame that would take the win away: the counter stands a moment at its full amount,
    // so that it is read before the window comes.
    co_await Tweens::DelayedCall(this, CountedCoinsHold).ToPromise().While(visit);
}

void LevelEndController::Tick() {
    if (!_isProcessing) return;
    if (const auto view = _scene.TryGetObject<GameplayWinView>()) view->CardsScrollWinView->Tick();
}

void LevelEndController::Unsubscribe() {
    _presentation.End();
    _buttons.Unsubscribe();
}

Promise<> LevelEndController::HideWinAnimation() {
    // The bubble of praise leaves with the screen's words, before the menu shows through.
    _motivation.CloseMotivation(GameplayWinView::WordsLeave);
    const auto view = _scene.TryGetObject<GameplayWinView>();
    return view ? view->HideWinAnimation() : Promise<>::Resolved();
}

void LevelEndController::Cleanup() {
    _coins.SetView(CoinsViewPosition::WinScreen, nullptr);
    _presentation.End();
    _buttons.Dispose();
    _isProcessing = false;
    OnCleanUp.Raise();

    _motivation.CloseMotivation();
    _secretLevels.SetWinScreenVisible(false);
    _eventEnergyView.Dispose();
    CloseLevelScreen();
    if (const auto canvases = _scene.TryGetObject<CanvasContainer>()) canvases->GameCanvas->SetMode(RenderMode::Camera);
    if (const auto flights = _scene.TryGetObject<AnimationWindow>()) flights->SetOverLevel(false);
    EcsExtensions::SetArrowAnimationSpeedMultiplier(1);
}

void LevelEndController::CloseLevelScreen() {
    const auto win = _scene.TryGetObject<GameplayWinView>();
    const auto boosters = _scene.TryGetObject<BoostersView>();
    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    const auto gradients = _scene.TryGetObject<GameplayGradientsView>();
    if (!win || !boosters || !bars || !gradients) return;

    _suggestions.Dispose();
    win->ToggleWinPanel(false);
    win->CardsScrollWinView->Cleanup();
    win->ToggleCongratsText(false);
    win->ToggleWinAnimPanels(false);
    win->Disable();
    boosters->ToggleButtons(false);
    boosters->Disable();
    bars->HeartsBarView->Dispose();
    bars->InitMainViews(false);
    bars->Disable();
    TweenExtensions::ToggleCanvas(gradients->CanvasGroup, false);
    gradients->Disable();
}

}  // namespace Code
