#include "states/lines/lines_win_state.h"

#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/continue_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/window_show_position.h"
#include "engine/core/time.h"
#include "events/book/book_event.h"
#include "events/digging/digging_event.h"
#include "events/events_observer.h"
#include "events/lines/lines_event.h"
#include "events/pass/pass_event.h"
#include "events/quests/secret_levels_listener.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/utils/tween_extensions.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_complete_listener.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_reveal.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/cloud/remote_saver.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/level_events.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/level/level_start_controller.h"
#include "states/level/win/level_end_anim_utils.h"
#include "states/level/win/level_end_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "states/level/win/win_next_level_select_panel_helper.h"
#include "states/lines/lines_game_state.h"
#include "ui/audio/audio_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/containers.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/book/book_event_win_button_view.h"
#include "views/events/digging/digging_event_win_button_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/lines_board_card.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {

REGISTER_SERVICE(LinesWinState);

namespace {

constexpr float BarsFadeDuration = 0.4f;

}  // namespace

void LinesWinState::Enter() {
    const int version = ++_enterVersion;
    _visit.Renew();
    _buttonPressed = false;
    _leavingToMenu = false;
    _banner.SetTmpBannerBlock(true);
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context) return;
    context->IsInputAvailable = context->CanProcessInput = false;
    Run(version).Catch(context, [](const Error& error) { Log::Exception(error); });
}

void LinesWinState::Update() {
    if (_gameplayWinView) _gameplayWinView->CardsScrollWinView->Tick();
}

void LinesWinState::GrantAndRecord() {
    const Ref<FatArrowsContext> context = _container.Context;
    const LinesLevelPayload& payload = *_linesGame.Payload;
    LinesLevelProgress& progress = *context->LevelProgress;
    const bool firstWin = !progress.Completed && !payload.IsReplay;
    _reward = 0;
    if (!progress.Completed) {
        progress.Completed = true;
        if (!payload.IsReplay) {
            const Ref<ICurrency> reward =
                DataUtils::GetLinesLevelDifficulty(*context->LevelData, _configs).WinLevelReward;
            _reward = reward ? reward->Amount() : 0;
        }
    }
    if (_reward > 0) _currency.Add(New<Coins>(_reward, "win_level"));
    // As after an arrow level, the counters keep the balance the level began with from the moment the win is paid:
    // the win's coins are counted on its screen, and fly into the menu's bar as the player leaves it.
    _coinsAnimation.IncreaseAmountForNextAnimation(_reward);
    _linesGame.SendLevelFinish(LevelEndType::Win, _reward);
    if (payload.Event) payload.Event->CompleteLevel(payload.LevelId);

    _pickaxes = 0;
    if (firstWin) {
        for (const Ref<BookEvent>& book : _events.Running<BookEvent>()) book->CountRegularLevelCompleted();
        _pickaxes = _rewards.GiveLinesPickaxes(*context->LevelData);
    }
    const int arrows = context->GameplayData->ArrowCount;
    if (!payload.IsReplay) _rewards.AddRatingEventsPoints(arrows);
    _completion.CompleteLinesLevel(arrows, static_cast<bool>(payload.Event));
    _playerData.Save(true);
}

Promise<> LinesWinState::Run(int version) {
    const Ref<FatArrowsContext> context = _container.Context;
    GrantAndRecord();

    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) bars->FadeOut(BarsFadeDuration);
    // The grounds go with the bars, so that the whole picture shows as it is uncovered.
    if (const auto grounds = _scene.TryGetObject<GameplayGradientsView>()) {
        TweenExtensions::ToggleCanvas(grounds->CanvasGroup, false, BarsFadeDuration);
    }
    if (const auto boosters = _scene.TryGetObject<BoostersView>()) boosters->FadeOut();
    // The won board is seen whole as the camera draws back from it: its card stays under the dots through the move,
    // fading as it ends, and is gone by the time the picture is uncovered over it.
    if (context->BoardCard) context->BoardCard->FadeOut(context->FatArrowsConfig->WinZoomOutDuration, Ease::InQuad);
    _audio.PlaySfxClip(SoundType::StageWin);
    PrepareWinScreen();

    co_await ZoomOut(version);
    if (version != _enterVersion) co_return;
    // The same confetti as an arrow level's win, over the picture as it is uncovered.
    if (const auto confetti = _scene.TryGetObject<CongratulationsView>(); confetti && context->MetaCameraView) {
        confetti->SetUseSmallParticle(false);
        confetti->FitTo(context->MetaCameraView->PictureCamera());
        confetti->Show();
    }
    if (context->BgImage && context->EndAnimationView) {
        const float duration = FatArrowsRevealUtils::AnimatePointsAndGetDuration(
            *context, {0, 0}, *context->BgImage, *context->EndAnimationView, *context->FatArrowsConfig);
        co_await Delay(duration).While(context);
        if (version != _enterVersion) co_return;
    }
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelEnd).While(context);
    if (version != _enterVersion) co_return;
    co_await _popups.TryShowPopup(WindowShowPosition::WinScreenBeforeAnimations).While(context);
    if (version != _enterVersion) co_return;
    co_await ShowWinScreen(version);
}

Promise<> LinesWinState::ZoomOut(int version) {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context->MetaCameraView) co_return;
    const FatArrowsConfig& config = *context->FatArrowsConfig;
    MetaCameraView& camera = *context->MetaCameraView;
    const Rect& level = context->LevelRect;
    float zoom = config.WinZoomOutScale * std::max(level.Width() * config.WinCameraScaleIncrease,
                                                   level.Height() * config.WinCameraScaleIncrease);
    // As on every win, the picture keeps clear of the widget columns beside it, the view widening where they crowd it.
    // Their widgets come only with the win screen, after the picture has been uncovered: it keeps room for those that
    // will come from the start, so that it need not step back as they land, and room for an offer's countdown only
    // where offers will come.
    if (const auto win = _scene.TryGetObject<GameplayWinView>()) {
        const WinWidgetsForecast forecast = _levelEnd.ForecastWidgets();
        zoom = win->CameraSizeClearOfColumns(zoom, DrawnPicture().Width(), forecast.Any(), forecast.Offers > 0);
    }
    const Vector2 size = FatArrowsUtils::CellPositionSize *
                         Vector2(context->GameplayData->LevelWidth, context->GameplayData->LevelHeight);
    const Vector2 target{(size.x - 1) * 0.5f, (size.y - 1) * 0.5f - config.WinPosYModifier * zoom};
    _zoomSequence = Tweens::Sequence(this)
                        .Append(camera.TweenCameraSize(zoom, config.WinZoomOutDuration))
                        .Join(Tweens::Move(camera.PictureCameraTransform(), target, config.WinZoomOutDuration));
    co_await _zoomSequence.ToPromise();
    (void)version;
}

Rect LinesWinState::DrawnPicture() const {
    const Ref<FatArrowsContext> context = _container.Context;
    const Rect drawn = context->BgImage ? context->BgImage->DrawnRect() : Rect();
    return drawn.Width() > 0 ? drawn : context->LevelRect;
}

// The win screen is set up clean as the win begins, so that the coins counter takes over from the bars' as they fade.
// Its headline waits for the win screen itself: by then the camera has drawn back and the wave has run, so the last
// pieces have flown off and the bars have gone, and neither is seen through the headline as it fades in.
void LinesWinState::PrepareWinScreen() {
    _gameplayWinView = _scene.TryGetObject<GameplayWinView>();
    if (!_gameplayWinView) return;
    GameplayWinView& view = *_gameplayWinView;
    view.Enable();
    view.Reset();
    _coins.SetView(CoinsViewPosition::WinScreen, view.CoinsBarView);
    view.CoinsBarView->SetActiveCoinsCanvas(false);
}

Promise<> LinesWinState::ShowWinScreen(int version) {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!_gameplayWinView) co_return;
    GameplayWinView& view = *_gameplayWinView;
    TweenExtensions::ToggleCanvas(view.CardsScrollWinView->CanvasGroup, false);
    view.SetAnimationSpeeds(1);
    view.CardsScrollWinView->PendingViews = 0;
    _levelEnd.NotifyAnimationsStart();

    // The next-level panel offers main levels, and so only after a level that no Lines event owns.
    const bool panelCreated = _secretLevels.GetSecretLevelState() == SecretLevelStatus::Completed &&
                              !_linesGame.Payload->Event &&
                              _nextLevelPanel.TryCreateMainLevelsPanel(_linesGame.Payload->LevelId);
    if (!panelCreated) _secretLevels.SetupInWinScreen();
    _secretLevels.OnSecretLevelStart.Disconnect(this);
    _secretLevels.OnSecretLevelStart.Connect(this, &LinesWinState::OnSecretLevelStart);
    _nextLevelPanel.OnStart.Disconnect(this);
    _nextLevelPanel.OnStart.Connect(this, &LinesWinState::OnNextLevelStart);

    const Ref<ContinueConfig> continueConfig = _configs.ContinueConfig;
    const bool onlyContinue = continueConfig && continueConfig->UseOnlyContinueButton;
    _rewardButtonActive = _reward >= 1 && ConnectionCheckUtil::LastCheckHadInternet() && !onlyContinue;
    _multiplier = _configs.LevelRewardConfig->DefaultRewardMultiplier;
    WinScreenButtonsView& buttons = *view.WinScreenButtonsView;
    buttons.SetMultiplierAndReward(_multiplier, _reward, _reward * _multiplier);
    if (panelCreated && _rewardButtonActive) _nextLevelPanel.SayItClaims(buttons.PlainReward());
    buttons.TogglePremiumClaimBg(false);
    buttons.SetSmallContinueTextColorsForRegular();
    buttons.ToggleTapToContinueText(false);

    WinScreenRewardsPanelView& rewards = *view.WinScreenRewardsPanelView;
    _rewardRow = nullptr;
    if (_reward > 0) {
        _rewardRow =
            rewards.AddPanel(TextSpriteIds::GetSpriteText(TextSpriteID::Coin), _reward, 0, false, "win.level_reward");
        if (_rewardButtonActive) _rewardRow->KeepRoomFor(_reward * _multiplier);
    }
    if (_pickaxes > 0)
        rewards.AddPanel(TextSpriteIds::GetSpriteText(TextSpriteID::Pickaxe), _pickaxes, 0, false, "win.pickaxes");
    view.SetupBotPanelOffset(_rewardButtonActive, view.CardsScrollWinView->PendingViews > 1);
    view.ToggleOffersPanel(false);
    // A story's finale leaves its frame standing on the shared win screen.
    view.StoryAnimationView->SetState(false);
    view.ToggleCongratsText(true);
    view.AnimateCongratsText();
    view.ShowSunburst();
    view.ToggleWinPanel(true);

    co_await view.CardsScrollWinView->AnimateShow().While(context);
    if (version != _enterVersion) co_return;
    if (_reward <= 0 && _pickaxes <= 0) {
        view.CardsScrollWinView->AnimateItems();
    } else {
        co_await rewards.AnimateShow().While(context);
        if (version != _enterVersion) co_return;
        _audio.PlaySfxClip(SoundType::CoinSpawn);
        view.CardsScrollWinView->AnimateItems();
        co_await rewards.AnimateItems().While(context);
        if (version != _enterVersion) co_return;
    }
    // As after an arrow level, the buttons wait for the cards to have told their news and come to rest.
    co_await view.CardsScrollWinView->CatchUp().While(context);
    if (version != _enterVersion) co_return;

    buttons.ToggleTapToContinueText(true);
    buttons.SetHasTickets(_playerData.HasTickets());
    buttons.SetExitButtonTranslation(false);
    if (_rewardButtonActive) {
        buttons.SetCoinsContinueAndExitButtons();
        UpdateAdButton();
        _rewarded.OnRewardedReady.Connect(this, &LinesWinState::UpdateAdButton);
    } else {
        buttons.ToggleContinueExitButton(true);
    }
    buttons.OnContinueExitClick.Connect(this, &LinesWinState::OnContinue);
    buttons.OnContinueExitRewardClick.Connect(this, &LinesWinState::OnContinueWithReward);
    // The back key takes the way out without the offer, as after an arrow level.
    _backKey.OnBack.Connect(_visit, [this] {
        if (!ExitViewMediator::IsPopupActive() && _gameplayWinView)
            _gameplayWinView->WinScreenButtonsView->TakeBackKey();
    });
    BindEventButtons(*view.WinScreenEventButtons);
    _nextLevelPanel.OnEndLevelAnimations();

    co_await _popups.TryShowPopup(WindowShowPosition::WinScreenAfterAnimations).While(context);
    if (version != _enterVersion) co_return;
    if (_rewardButtonActive) {
        const LevelRewardConfig& config = *_configs.LevelRewardConfig;
        co_await buttons.AnimateGetButton(config.DeclineAnimationDelay, config.DeclineAnimationDuration).While(context);
        if (version != _enterVersion) co_return;
    }
    // The widgets join the screen only here, after the picture has stood uncovered, in the room that it kept for them.
    // One that no forecast told of, where the columns have no room for it beside the picture nor under it, has the
    // picture step back between them as it comes in, not before.
    if (context->MetaCameraView) {
        MetaCameraView& meta = *context->MetaCameraView;
        const Camera& camera = meta.PictureCamera();
        const Rect picture = DrawnPicture();
        const float share = view.KeepColumnsOffPicture(
            Rect::Between(camera.WorldToScreenPoint(picture.Min), camera.WorldToScreenPoint(picture.Max())));
        if (share < 1) meta.TweenCameraSizeAbout(picture.Center(), meta.CameraSize() / share, 0.4f);
    }
    view.ToggleOffersPanel(true);
    co_await view.AnimateOffers().While(context);
    if (version != _enterVersion) co_return;
    // After a press, the way that it leads by shows the streak's prize, after any ad that it plays.
    if (!_buttonPressed) co_await _levelEnd.ShowDailyStreakReward().While(context);
}

void LinesWinState::BindEventButtons(const WinScreenEventButtonsContainer& events) {
    const Ref<MetaStatePayload> exit = _linesGame.Payload->ExitPayload;
    if (const auto book = events.BookEventWinButtonView) {
        book->OnClick.Connect(this, "click", [this, exit, event = book->BookEvent] {
            if (!event) return;
            event->SetAfterLevelMetaStatePayload(exit);
            LeaveForEvent(
                New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::BookEvent, .BookEvent = event}));
        });
    }
    if (const auto pass = events.PassEventWinButtonView) {
        pass->OnClick.Connect(this, "click", [this, event = pass->PassEvent] {
            LeaveForEvent(
                New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::PassEvent, .PassEvent = event}));
        });
    }
    if (const auto digging = events.DiggingEventWinButtonView) {
        digging->OnClick.Connect(this, "click", [this, exit, event = digging->DiggingEvent] {
            if (!event) return;
            event->AfterLevelMetaStatePayload = exit;
            LeaveForEvent(
                New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::DiggingEvent, .DiggingEvent = event}));
        });
    }
}

Promise<> LinesWinState::LeaveForEvent(Ref<MetaStatePayload> payload) {
    if (std::exchange(_buttonPressed, true)) co_return;
    const int version = _enterVersion;
    if (_gameplayWinView) {
        const Vector2 start = _gameplayWinView->WinScreenButtonsView->PlainRewardCenter();
        co_await _levelEnd.PayHeldCoinsOnWinScreen(start, _visit).While(_visit);
        if (version != _enterVersion) co_return;
    }
    co_await GoToMetaAsync(std::move(payload));
}

void LinesWinState::UpdateAdButton() {
    if (!_gameplayWinView) return;
    _gameplayWinView->WinScreenButtonsView->ToggleAdButtonAvailable(
        _playerData.HasTickets() || _rewarded.AdReady(RewardedPlacementType::CommonMultiplier));
}

void LinesWinState::OnContinue() {
    if (std::exchange(_buttonPressed, true)) return;
    ExitWin(false);
}

Promise<> LinesWinState::ExitWin(bool rewardTaken) {
    const Ref<MetaStatePayload> exit = _linesGame.Payload->ExitPayload;
    if (_gameplayWinView && exit && !FliesWinCoinsItself(exit->Type)) {
        const WinScreenButtonsView& buttons = *_gameplayWinView->WinScreenButtonsView;
        const Vector2 start = rewardTaken ? buttons.OfferCenter() : buttons.PlainRewardCenter();
        const int version = _enterVersion;
        co_await _levelEnd.PayHeldCoinsOnWinScreen(start, _visit).While(_visit);
        if (version != _enterVersion) co_return;
    }
    co_await GoToMetaAsync(exit);
}

void LinesWinState::OnContinueWithReward(Vector2 position) {
    if (std::exchange(_buttonPressed, true)) return;
    ContinueWithReward(position);
}

Promise<> LinesWinState::ContinueWithReward(Vector2 position) {
    if (!_rewardButtonActive || !ConnectionCheckUtil::LastCheckHadInternet()) co_return co_await ExitWin(false);

    constexpr RewardedPlacementType placement = RewardedPlacementType::CommonMultiplier;
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(placement));
        ticket->PlacementType = placement;
        _currency.Remove(ticket);
        const Ref<FatArrowsContext> context = _container.Context;
        const auto text = _scene.TryGetObject<FloatingTextWindow>();
        if (context && context->MetaCameraView && text) {
            const Vector2 viewport = context->MetaCameraView->PictureCamera().WorldToViewportPoint(position);
            text->ShowTicketUse(viewport.x, viewport.y);
        }
        GrantMultipliedReward();
        co_return co_await ExitWin(true);
    }
    if (_rewarded.AdReady(placement)) {
        const int version = _enterVersion;
        const bool watched = co_await _rewarded.ShowRewardedAd(placement, true);
        if (version != _enterVersion) co_return;
        // The win stays while the player reads that the ad will not come and the plain reward is theirs.
        if (_rewarded.LastAdFailed()) {
            co_await _levelEnd.TellFailedAd(_reward, _visit);
            if (version != _enterVersion) co_return;
        }
        if (watched) GrantMultipliedReward();
        co_return co_await ExitWin(watched);
    }
    _rewarded.ShowFailureNote();
    _gameplayWinView->WinScreenButtonsView->ToggleAdButtonAvailable(false);
    _buttonPressed = false;
}

void LinesWinState::GrantMultipliedReward() {
    _currency.Add(New<Coins>(_reward * (_multiplier - 1), RewardedKey));
    _coinsAnimation.IncreaseAmountForNextAnimation(_reward * (_multiplier - 1));
    _playerData.Save(true);
    // The row says what the level now pays, as the coins set off from the offer.
    if (_rewardRow) _rewardRow->CountOnTo(_reward * _multiplier);
}

Promise<> LinesWinState::OnSecretLevelStart() {
    if (std::exchange(_buttonPressed, true)) co_return;
    const int version = _enterVersion;
    co_await _levelEnd.ShowDailyStreakReward();
    if (version != _enterVersion) co_return;
    _levelStart.PlaySecretLevel("level_end_next_level", true, [this](bool started) {
        if (!started) _buttonPressed = false;
    });
}

void LinesWinState::OnNextLevelStart(Ref<LevelStartData> start) {
    if (std::exchange(_buttonPressed, true)) return;
    StartNextLevel(std::move(start));
}

Promise<> LinesWinState::StartNextLevel(Ref<LevelStartData> start) {
    const int shown = _enterVersion;
    co_await _levelEnd.ShowDailyStreakReward();
    if (shown != _enterVersion) co_return;
    // No ad stands before a level that asks for one of its own, or before a start that will be refused.
    if (_levelStart.StartsWithoutAsking(*start)) {
        const int version = _enterVersion;
        co_await _interstitials.ShowAd(InterstitialPlacementType::WinLevelSelect);
        if (version != _enterVersion) co_return;
    }
    _levelStart.TryPlayLevel(start, [this](bool started) {
        if (!started) _buttonPressed = false;
    });
}

Promise<> LinesWinState::GoToMetaAsync(Ref<MetaStatePayload> payload) {
    _remoteSaver.ForceSaveAndSendRemoteSave();
    const int version = _enterVersion;
    co_await _levelEnd.ShowDailyStreakReward();
    if (version != _enterVersion) co_return;
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelEndContinue);
    if (version != _enterVersion) co_return;
    _leavingToMenu = true;
    _game.Enter<MetaGameState>(payload);
}

void LinesWinState::Exit() {
    ++_enterVersion;
    _visit.End();
    _coins.SetView(CoinsViewPosition::WinScreen, nullptr);
    _zoomSequence.Kill();
    _banner.SetTmpBannerBlock(false);
    _rewarded.OnRewardedReady.Disconnect(this);
    _secretLevels.OnSecretLevelStart.Disconnect(this);
    _nextLevelPanel.OnStart.Disconnect(this);
    _rewardRow = nullptr;
    const Handle<GameplayWinView> view = std::exchange(_gameplayWinView, nullptr);
    if (!view) return;
    view->WinScreenButtonsView->OnContinueExitClick.Disconnect(this);
    view->WinScreenButtonsView->OnContinueExitRewardClick.Disconnect(this);
    const WinScreenEventButtonsContainer& events = *view->WinScreenEventButtons;
    if (const auto book = events.BookEventWinButtonView) book->OnClick.Disconnect(this);
    if (const auto pass = events.PassEventWinButtonView) pass->OnClick.Disconnect(this);
    if (const auto digging = events.DiggingEventWinButtonView) digging->OnClick.Disconnect(this);
    if (!std::exchange(_leavingToMenu, false)) return CloseWinView(*view);
    FadeAwayAboveMenu(view);
}

void LinesWinState::FadeAwayAboveMenu(Handle<GameplayWinView> view) {
    // As after an arrow level, the screen stays for a moment and fades away above the menu, hiding the menu's bars as
    // they settle; the coins that the menu sets flying meanwhile fly in front of it. A copy of the won picture, the
    // cards and the offers stay on it until it has gone.
    const Ref<FatArrowsContext> context = _container.Context;
    const auto canvases = _scene.TryGetObject<CanvasContainer>();
    const auto flights = _scene.TryGetObject<AnimationWindow>();
    if (canvases) canvases->GameCanvas->SetMode(RenderMode::Overlay);
    if (flights) flights->SetOverLevel(true);
    view->ToggleWinAnimPanels(true);
    if (const auto confetti = _scene.TryGetObject<CongratulationsView>()) GameplayWinView::FadeAboveMenu(*confetti);
    // The level's own picture goes with the level as the state is left; the copy stands in its place.
    if (context && context->BgImage && context->LevelData) {
        view->HoldPicture(context->LevelData->MainSprite,
                          LevelEndAnimUtils::PictureRectIn(*view->SpawnContainer, *context->BgImage));
    }
    view->HideWinAnimation().Then(Owner(this), [this, view, canvases, flights, version = _enterVersion] {
        if (canvases) canvases->GameCanvas->SetMode(RenderMode::Camera);
        if (flights) flights->SetOverLevel(false);
        // A win that began meanwhile has the screen now.
        if (view && version == _enterVersion) CloseWinView(*view);
    });
}

void LinesWinState::CloseWinView(GameplayWinView& view) {
    view.ToggleOffersPanel(false);
    _levelEnd.NotifyCleanUp();
    _nextLevelPanel.Dispose();
    _secretLevels.SetWinScreenVisible(false);
    view.CardsScrollWinView->Cleanup();
    view.ToggleWinPanel(false);
    view.ToggleCongratsText(false);
    view.ToggleWinAnimPanels(false);
    view.Reset();
    view.Disable();
}

}  // namespace Code
