/*
 * Takes a won level from its last move to the next screen. Enter notes how the level stood and
 * starts the win sequence, which opens the choices as the buttons come, or leaves at once when the
 * end is fast or the level has no picture. The way to the menu runs from ContinueExit through
 * LeaveToMenu to GoToMenu, with a payload that names the screen to open. Flags set on the way out
 * tell Exit whether a level or the menu follows, so they have to be right before the state
 * changes. Waits and connections are tied to _visit, which lasts from Enter to Exit.
 */
#include "states/level/win/level_end_state.h"

#include <utility>

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/new_start_config.h"
#include "ecs/easter_baskets_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/level_state.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "events/lava/lava_event_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/cloud/remote_saver.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/level_start_controller.h"
#include "states/level/win/level_end_anim_utils.h"
#include "states/level/win/level_end_buttons_controller.h"
#include "states/level/win/level_end_controller.h"
#include "states/level/win/level_win_animation_controller.h"
#include "states/level/win/win_next_level_select_panel_helper.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/containers.h"
#include "views/events/keys/restore_keys_button_controller.h"
#include "views/level/mechanics/easter_basket_level_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/level_image_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"

namespace Code {
namespace {

void AimAtOwnScreen(MetaStatePayload& menu, const LevelContext& level, bool isFirstWin) {
    // With no default case, a compiler can warn of a new level type that has been given no screen.
    // COUNT and values outside the enumeration end at the throw.
    switch (level.LevelType()) {
        case LevelType::Main:
        case LevelType::Secret: menu.Type = MetaStateType::Gallery; return;
        case LevelType::Story: menu.Type = MetaStateType::Stories; return;
        case LevelType::Calendar:
            menu.Type = MetaStateType::Calendar;
            menu.CalendarEnterOption = CalendarScreenEnterOption::WinDailyLevel;
            menu.CalendarStateData = New<CalendarStateData>();
            menu.CalendarStateData->SelectedDay = level.LevelCalendarDateTime();
            menu.CalendarStateData->NeedAnimate = isFirstWin;
            return;
        case LevelType::Collections:
            menu.Type = MetaStateType::Collections;
            menu.Collection = level.CurrentCollection();
            menu.CollectionsPreserveScroll = true;
            return;
        case LevelType::CommonEvent:
            menu.Type = MetaStateType::CommonEvent;
            menu.CommonEvent = level.CommonEvent();
            return;
        case LevelType::BookEvent:
            menu.Type = MetaStateType::BookEvent;
            menu.BookEvent = level.BookEvent();
            return;
        case LevelType::TravelEvent:
            menu.Type = MetaStateType::TravelEvent;
            menu.TravelEvent = level.TravelEvent();
            return;
        case LevelType::CommonKeysEvent:
            menu.Type = MetaStateType::CommonKeysEvent;
            menu.CommonKeysEvent = level.CommonKeysEvent();
            return;
        case LevelType::COUNT: break;
    }
    throw std::out_of_range("LevelType");
}

bool HasPlaceForPicture(LevelType level, const MetaStatePayload& menu) {
    // The level's type is not enough, since the menu may have been sent elsewhere: a calendar
    // level that opens a book event has no card to fly to. A secret level opens the gallery, yet
    // its picture does not fly there either.
    return (level == LevelType::Main && menu.Type == MetaStateType::Gallery) ||
           (level == LevelType::Calendar && menu.Type == MetaStateType::Calendar) ||
           (level == LevelType::Collections && menu.Type == MetaStateType::Collections);
}

}  // namespace

REGISTER_SERVICE(LevelEndState);

void LevelEndState::Enter(LevelEndPayload payload) {
    _visit.Renew();
    _banner.SetTmpBannerBlock(true);
    _playerData.Model().ContinueLevelId = nullptr;
    _level.isLevelOver(true);
    // These outlive a visit. A _transitionedToNextLevel left over from an earlier win, for one,
    // would make Exit drop the win screen without its fade.
    _buttonPressed = _transitionedToNextLevel = _nextLevelIsTutorial = _buttonsLeftForAd = false;
    _gameplayWinView = _scene.TryGetObject<GameplayWinView>();

    if (EcsExtensions::IsCommonKeysEvent(_level)) _restoreKeysButton.Hide();
    if (_level.isEasterEggs()) DisposeBaskets();

    // Kept as they stood on entering, for use at the very end: Exit knows a newly passed lesson by
    // its not being completed here, and GoToMenu flies the picture only if the level was not.
    _isAlreadyCompleted = _levels.IsLevelCompleted(DataUtils::RunningLevel(_level));
    _tutorialInfo = _levels.GetTutorialLevelInfo(_level.LevelId());
    _isPremiumLevel = _premiumLevels.IsPremiumLevel(_level.LevelId());

    // Not waited for, so the copy loads while the win plays. If it is still missing on the way
    // out, PlacePictureCopy does nothing and the flight, handed an empty view, does not take
    // place.
    PreparePictureCopy();
    RunWinSequence(payload.IsFastEnd);
}

void LevelEndState::Exit() {
    _visit.End();
    _banner.SetTmpBannerBlock(false);
    _levelEnd.StopVideoLoop();
    _levelEnd.Unsubscribe();

    const bool wasNewTutorial = _tutorialInfo.IsTutorial && !_tutorialInfo.IsCompleted;
    const bool leavesForLevel = _nextLevelIsTutorial || _suggestions.SelectedLevel || _transitionedToNextLevel;
    // The fade below is for a win that leads into the menu with its screen still standing. A level
    // that comes next, a newly passed lesson or a missing win screen has Cleanup run at once.
    if (wasNewTutorial || leavesForLevel || !_gameplayWinView) {
        // The last lesson's win is torn down at once as every lesson's is, yet it leads into the menu as other wins
        // do: the screen as it stands fades away above the menu rather than going in a cut.
        if (wasNewTutorial && !leavesForLevel && _gameplayWinView) {
            Engine::Drawable::HoldPicture(0, GameplayWinView::HideDuration);
        }
        return _levelEnd.Cleanup();
    }

    // The win screen stays for a moment, and fades away above the menu; what the menu sets flying into its bars
    // meanwhile, such as the coins just won, flies in front of it.
    _scene.TryGetObject<CanvasContainer>()->GameCanvas->SetMode(RenderMode::Overlay);
    if (const auto flights = _scene.TryGetObject<AnimationWindow>()) flights->SetOverLevel(true);
    _gameplayWinView->ToggleWinAnimPanels(true);
    if (const auto confetti = _scene.TryGetObject<CongratulationsView>()) GameplayWinView::FadeAboveMenu(*confetti);
    // Cleanup waits for the fade to end, or it would cut it short. It is tied to the controller
    // rather than to the visit, which is over by now.
    _levelEnd.HideWinAnimation().Then(&_levelEnd, &LevelEndController::Cleanup);
}

void LevelEndState::DisposeBaskets() {
    for (const auto basket : _baskets.GetGroup(EasterBasketsMatcher::EasterBasketView).GetEntities()) {
        basket->EasterBasketView()->Dispose();
        basket->RemoveEasterBasketView();
    }
}

Promise<> LevelEndState::PreparePictureCopy() {
    // Spawned once and then kept for later wins. It stays hidden until GoToMenu finds that the
    // menu has a place for it.
    if (!_levelImageWinView) {
        const auto original = co_await _assets.LoadTemplate<LevelImageWinView>();
        const auto overlays = _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform;
        _levelImageWinView = ObjectPool::CreatePoolAndSpawn(original, overlays);
    }
    _levelImageWinView->SetActive(false);
}

Promise<> LevelEndState::RunWinSequence(bool isFastEnd) {
    // The choices hold from the moment the buttons come, so that a button answers as soon as it can be pressed, while
    // what comes after it still plays.
    _choicesBound = false;
    _openReported = false;
    // Connected before the sequence starts, since the buttons may come while it is still playing
    // and their signal would go unheard.
    _buttons.OnButtonsToggle.Connect(_visit, [this] { BindChoices(); });
    co_await _levelEnd.ProcessLevelEnd(isFastEnd).While(_visit);

    ReportOpen();
    // There is no choice to wait for in these cases, so the win leaves by the plain way out, with
    // no multiplied reward.
    if (isFastEnd || !_level.LevelData()->MainSprite) {
        co_await ContinueExit(false);
    } else {
        BindChoices();
        _suggestions.OnEndLevelAnimations();
    }
}

void LevelEndState::SaveAndUpload() {
    if (!_tutorialInfo.IsTutorial) _remoteSaver.ForceSaveAndSendRemoteSave();
}

void LevelEndState::ReportOpen() {
    // Reads the old flag and sets it in one step, so that later calls in the same visit report
    // nothing.
    if (std::exchange(_openReported, true)) return;
    if (_buttons.IsRewardedButtonActive()) AnalyticsFacade::SendAdOpportunity();
    _analytics.SendResultWindow(ResultWindowAction::open, false, {}, false);
}

void LevelEndState::ReportClose(ResultWindowAction action, bool rewardTaken) {
    // A button pressed as soon as it came can close the window before its sequence has ended and said it opened.
    ReportOpen();
    _analytics.SendResultWindow(action, rewardTaken, _suggestions.SuggestionLevels, true);
}

Promise<> LevelEndState::LeaveToMenu(bool rewardTaken) {
    // The way out is taken: its buttons go at once, rather than stand again on the win behind an ad that comes first.
    if (_gameplayWinView) _gameplayWinView->WinScreenButtonsView->Leave();
    // The order matters: the closing is reported before the ad, so it has been sent even if the
    // visit ends while the ad is up.
    co_await ShowDueStreakReward();
    ReportClose(ResultWindowAction::close_gallery, rewardTaken);
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelEndContinue).While(_visit);
}

Promise<> LevelEndState::ContinueExit(bool rewardTaken) {
    // An event's window does not fly the won coins itself, so they are paid here. This has to come
    // before LeaveToMenu, which takes away the buttons that the coins set off from.
    if (_gameplayWinView && LeadsToEventWindow()) {
        const WinScreenButtonsView& buttons = *_gameplayWinView->WinScreenButtonsView;
        const Vector2 start = rewardTaken ? buttons.OfferCenter() : buttons.PlainRewardCenter();
        co_await _levelEnd.PayHeldCoinsOnWinScreen(start, _visit).While(_visit);
    }
    co_await LeaveToMenu(rewardTaken);

    const Ref<MetaStatePayload> payload = CreateMenuPayload();
    // Set before the lesson is started, because Exit reads it. It holds while a lesson is left to
    // pass or, with the new start enabled, until a first normal level has been completed.
    _nextLevelIsTutorial = !_levels.GetFirstIncompleteTutorialLevel().empty() ||
                           (_configs.NewStartConfig->Enabled && !_playerData.Model().CompletedAtLeastOneNormalLevel);
    if (!_nextLevelIsTutorial) co_return GoToMenu(payload);

    // The start may be refused. The flag is then taken back, or Exit would take the way to the
    // menu for one to a level. After a start, or once the visit has ended, the callback leaves the
    // state machine alone.
    _levelStart.PlayNextTutorialLevel([this, payload, visit = Owner(_visit)](bool started) {
        if (started || !visit.IsAlive()) return;
        _nextLevelIsTutorial = false;
        GoToMenu(payload);
    });
}

void LevelEndState::GoToMenu(Ref<MetaStatePayload> payload) {
    // A book event overrides the screen chosen by the level's type. It is applied before the test
    // for the picture's place, which reads the type set here.
    if (_level.hasBookEvent() && _level.BookEvent()) {
        payload->Type = MetaStateType::BookEvent;
        payload->BookEvent = _level.BookEvent();
    }
    // The picture flies on a first win, and not when the lava animation is to be shown. The flight
    // is handed over before the menu is entered, so that it is ready for the menu's screens to
    // take up.
    if (HasPlaceForPicture(_level.LevelType(), *payload) && !_isAlreadyCompleted && !payload->ShowLavaAnimation) {
        _pictureFlight.SetCompletedLevel(_level.LevelId(), _levelImageWinView, _level.LevelType(),
                                         _level.isEnteredFromMyWorks());
        PlacePictureCopy();
    }
    _game.Enter<MetaGameState>(payload);
}

bool LevelEndState::LeadsToEventWindow() {
    if (_level.hasBookEvent() && _level.BookEvent()) return true;
    // This payload is made just to learn which screen it names, and is then dropped. The book
    // event is asked about separately above, since GoToMenu applies it after the payload is made;
    // the two tests have to stay alike.
    return !FliesWinCoinsItself(CreateMenuPayload()->Type);
}

Ref<MetaStatePayload> LevelEndState::CreateMenuPayload() {
    const auto payload = New<MetaStatePayload>();
    payload->WasLevelCompletion = true;
    payload->WasRestartCompletion = _isAlreadyCompleted;
    payload->ShowLavaAnimation = !_isAlreadyCompleted && _lava.IsNeedWinAnim();
    AimAtOwnScreen(*payload, _level, !_isAlreadyCompleted);
    return payload;
}

void LevelEndState::PlacePictureCopy() {
    if (!_levelImageWinView) return;
    // The copy is kept between wins, and a flight leaves it moved and resized, so it is reset
    // before being laid over the level's picture. The next flight starts from the place and size
    // given here.
    _levelImageWinView->Reset();
    _levelImageWinView->SetActive(true);
    const Rect place = LevelEndAnimUtils::PictureRectIn(_levelImageWinView->Self(), *_level.LevelBgImage());
    _levelImageWinView->SetSprite(_level.LevelData()->MainSprite, place.Center(), place.Size);
}

}  // namespace Code
