/*
 * Turns presses on the win screen into ways out of the level: to the menu, into an event, or
 * straight into another level. The handlers are tied to the visit, and those that leave pass one
 * shared latch first, so a second press during an ad, a reward window or a fade does nothing.
 * Rewards still due and ads come before the level start or the menu, in that order. A start
 * reports back through a callback, which either keeps the latch closed for good or opens it and
 * brings back the buttons that left for an ad.
 */
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "ecs/level_context.h"
#include "engine/render/camera.h"
#include "events/book/book_event.h"
#include "events/digging/digging_event.h"
#include "events/event_data_type.h"
#include "events/quests/secret_levels_listener.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/network/connection_check_util.h"
#include "levels/level_end_utils.h"
#include "levels/level_start_data.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/level_events.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/level_start_controller.h"
#include "states/level/win/level_end_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "states/level/win/level_end_state.h"
#include "states/level/win/win_next_level_select_panel_helper.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/book/book_event_win_button_view.h"
#include "views/events/digging/digging_event_win_button_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"

namespace Code {

void LevelEndState::BindChoices() {
    // The flag is set on the first call, so calling again connects nothing twice; a doubled
    // handler would run its choice twice per click.
    if (std::exchange(_choicesBound, true)) return;
    _suggestions.OnStart.Connect(_visit, [this](const Ref<LevelStartData>& level) { StartSelectedLevel(level); });
    _secretLevels.OnSecretLevelStart.Connect(_visit, [this] { StartSecretLevel(); });

    WinScreenButtonsView& buttons = *_gameplayWinView->WinScreenButtonsView;
    buttons.OnContinueExitClick.Connect(_visit, [this] { OnContinueExitClick(); });
    buttons.OnContinueExitRewardClick.Connect(_visit, [this](Vector2 at) { OnContinueExitRewardClick(at); });
    buttons.OnContinueNextClick.Connect(_visit, [this] { GoPlayNextMainLevel(); });
    _backKey.OnBack.Connect(_visit, [this] { OnBack(); });

    const WinScreenEventButtonsContainer& events = *_gameplayWinView->WinScreenEventButtons;
    // The event buttons are optional, so each is connected only if it is there.
    if (const auto book = events.BookEventWinButtonView) book->OnClick.Connect(_visit, [this] { OnWinWidgetClick(); });
    if (const auto pass = events.PassEventWinButtonView) {
        pass->OnClick.Connect(_visit, [this] { OnPassEventWinButtonClick(); });
    }
    if (const auto digging = events.DiggingEventWinButtonView) {
        digging->OnClick.Connect(_visit, [this] { OnDiggingEventWinButtonClick(); });
    }
}

// Closes the latch and returns true for the first press, false for those after it. Whoever gets
// true must leave the screen or set `_buttonPressed` back to false, or the screen stops answering.
// StartCallback does so for a refused start, and the rewarded button when it has no ad to show.
bool LevelEndState::TryPress() {
    if (std::exchange(_buttonPressed, true)) return false;
    _levelEnd.LeaveDailyStreakRewardToThePress();
    return true;
}

// Resolves at once when no streak reward is due, so callers can await it unconditionally before
// they start a level.
Promise<> LevelEndState::ShowDueStreakReward() {
    return _levelEnd.ShowDailyStreakReward().While(_visit);
}

void LevelEndState::OnContinueExitClick() {
    if (!TryPress()) return;
    SaveAndUpload();
    ContinueExit(false);
}

// The multiplied reward is paid for with a ticket if the player has one, otherwise with an ad. An
// ad that is not watched to its reward still leads out, with the plain reward.
Promise<> LevelEndState::OnContinueExitRewardClick(Vector2 position) {
    if (!TryPress()) co_return;
    // A level won before counts as a replay unless the level is marked to count as new. Replays,
    // tutorials and play without a connection leave with the plain reward and touch neither ticket
    // nor ad.
    const bool isReplay = _isAlreadyCompleted && !_level.isCountsAsNewLevel();
    if (isReplay || _tutorialInfo.IsTutorial || !ConnectionCheckUtil::LastCheckHadInternet()) {
        co_return co_await ContinueExit(false);
    }

    const RewardedPlacementType placement = LevelEndUtils::GetPlacementType(_isPremiumLevel, _level.LevelType());
    // Stays true on the ticket path, where payment alone earns the reward; only the ad's result
    // can turn it false.
    bool isEarned = true;
    if (_playerData.HasTickets()) {
        PayWithTicket(placement, position);
    } else if (_rewardedAds.AdReady(placement)) {
        isEarned = co_await _rewardedAds.ShowRewardedAd(placement, true).While(_visit);
        // The win stays while the player reads that the ad will not come and the plain reward is theirs.
        if (_rewardedAds.LastAdFailed()) {
            co_await _levelEnd.TellFailedAd(_rewards.AddCoins + _rewards.CalculateGoldAmount(), _visit).While(_visit);
        }
    } else {
        // With no ad ready the player stays here: the offer is switched off and the latch opened
        // again, so that the plain exit can still be pressed.
        _rewardedAds.ShowFailureNote();
        _gameplayWinView->WinScreenButtonsView->ToggleAdButtonAvailable(false);
        _buttonPressed = false;
        co_return;
    }
    if (isEarned) GiveMultipliedReward();
    co_await ContinueExit(isEarned);
}

void LevelEndState::PayWithTicket(RewardedPlacementType placement, Vector2 position) {
    const auto ticket = New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(placement));
    ticket->PlacementType = placement;
    _currencies.Remove(ticket);
    // The press comes as a world position, while the ticket text is placed by viewport fractions,
    // hence the conversion through the picture's camera.
    const Vector2 point = _scene.TryGetObject<MetaCameraView>()->PictureCamera().WorldToViewportPoint(position);
    _scene.TryGetObject<FloatingTextWindow>()->ShowTicketUse(point.x, point.y);
}

// Adds to what the win has already paid rather than replacing it. With 10 coins for the level, 5
// from golden tiles and a multiplied reward of 15, this grants 15 more and the card's row counts
// on to 30.
void LevelEndState::GiveMultipliedReward() {
    _currencies.Add(New<Coins>(_rewards.MultipliedCoinsReward, RewardedKey));
    _coinsAnimation.IncreaseAmountForNextAnimation(_rewards.MultipliedCoinsReward);
    _levelEnd.CountOnToMultipliedRewards();
    if (_rewards.MultipliedPassEventReward > 0) {
        _currencies.Add(New<EventPoints>(EventDataType::PassEvent, _rewards.MultipliedPassEventReward, "ad_reward_x2"));
    }
}

Promise<> LevelEndState::GoPlayNextMainLevel() {
    if (!TryPress()) co_return;
    SaveAndUpload();
    const Ref<LevelStartData> next = FindNextLevel();
    // An empty id means that nothing follows, and the press then becomes a plain exit to the menu.
    if (next->LevelId.empty()) co_return co_await ContinueExit(false);

    co_await ShowDueStreakReward();
    co_await ShowAdBeforeStart(InterstitialPlacementType::LevelEndContinue);
    _levelStart.TryPlayLevel(next, StartCallback(ResultWindowAction::close_next_level));
}

// An ad between the win and the level it leads to comes once the win's buttons have gone, never over them. They come
// back if that level then does not start.
Promise<> LevelEndState::ShowAdBeforeStart(InterstitialPlacementType placement) {
    // Asked before the ad is shown, so that the buttons stay in place when none would come. The
    // flag tells StartCallback that they have left.
    if (_gameplayWinView && _interstitials.WouldShow(placement)) {
        _gameplayWinView->WinScreenButtonsView->Leave();
        _buttonsLeftForAd = true;
    }
    co_await _interstitials.ShowAd(placement).While(_visit);
}

// Fills in the level id for main levels and for collections with a current id. Other types, a
// calendar level for one, keep it empty, which the caller reads as no next level.
Ref<LevelStartData> LevelEndState::FindNextLevel() const {
    const auto next = New<LevelStartData>();
    next->Type = _level.LevelType();
    next->StartSource = "win_continue";
    if (next->Type == LevelType::Collections && _level.hasCurrentCollectionId()) {
        next->Collection = _level.CurrentCollection();
        next->LevelId = _levels.GetNextCollectionsLevel(next->Collection);
    } else if (next->Type == LevelType::Main) {
        next->LevelId = _levels.GetNextMainLevel(_level.LevelId(), !_configs.GameConfig->NextLevelFromCurrent, true);
    }
    return next;
}

// The start data is taken by value because the coroutine still needs it after its waits, when the
// caller's reference may be gone.
Promise<> LevelEndState::StartSelectedLevel(Ref<LevelStartData> startData) {
    if (!TryPress()) co_return;
    co_await ShowDueStreakReward();
    // No ad stands before a level that asks for one of its own, or before a start that will be refused.
    if (_levelStart.StartsWithoutAsking(*startData)) {
        co_await ShowAdBeforeStart(InterstitialPlacementType::WinLevelSelect);
    }
    _levelStart.TryPlayLevel(startData, StartCallback());
}

Promise<> LevelEndState::StartSecretLevel() {
    if (!TryPress()) co_return;
    co_await ShowDueStreakReward();
    _levelStart.PlaySecretLevel("level_end_next_level", true, StartCallback(ResultWindowAction::close_secret_level));
}

Action<bool> LevelEndState::StartCallback(std::optional<ResultWindowAction> action) {
    return [this, action](bool started) {
        // A refused start clears both flags, so the player can choose again; a successful one
        // keeps the latch closed.
        _buttonPressed = _transitionedToNextLevel = started;
        // The exchange stands first in the condition so that the flag is cleared even when the
        // level starts, and a later refusal does not bring back buttons that never left.
        if (std::exchange(_buttonsLeftForAd, false) && !started && _gameplayWinView) {
            _gameplayWinView->WinScreenButtonsView->ComeBack();
        }
        if (started && action) ReportClose(*action);
    };
}

void LevelEndState::OnWinWidgetClick() {
    if (!_gameplayWinView) return;
    // The event is copied into the lambda now, since it runs only after the menu transition, when
    // the button it was read from may be gone.
    LeaveForEvent([book = _gameplayWinView->WinScreenEventButtons->BookEventWinButtonView->BookEvent](auto& payload) {
        book->SetAfterLevelMetaStatePayload(payload);
        payload->Type = MetaStateType::BookEvent;
        payload->BookEvent = book;
    });
}

void LevelEndState::OnPassEventWinButtonClick() {
    if (!_gameplayWinView) return;
    LeaveForEvent([pass = _gameplayWinView->WinScreenEventButtons->PassEventWinButtonView->PassEvent](auto& payload) {
        payload->Type = MetaStateType::PassEvent;
        payload->PassEvent = pass;
    });
}

void LevelEndState::OnDiggingEventWinButtonClick() {
    if (!_gameplayWinView) return;
    const auto digging = _gameplayWinView->WinScreenEventButtons->DiggingEventWinButtonView->DiggingEvent;
    LeaveForEvent([digging](auto& payload) {
        digging->AfterLevelMetaStatePayload = payload;
        payload->Type = MetaStateType::DiggingEvent;
        payload->DiggingEvent = digging;
    });
}

// Back is ignored under a popup, during tutorial steps or without a win view. Otherwise the
// buttons view takes the key, and the latch is left to whatever click follows from it.
void LevelEndState::OnBack() {
    if (ExitViewMediator::IsPopupActive() || _tutorial.HasActiveSteps() || !_gameplayWinView) return;
    _gameplayWinView->WinScreenButtonsView->TakeBackKey();
}

// `aim` points the menu payload at one event. It runs last, on a payload freshly made after the
// transition, so its choice of type and event stands when the state is entered.
Promise<> LevelEndState::LeaveForEvent(Action<const Ref<MetaStatePayload>&> aim) {
    if (!TryPress()) co_return;
    SaveAndUpload();
    if (_gameplayWinView) {
        // Coins still held back are paid while the win screen and its counter are up, starting
        // from the plain reward's place, so this has to come before LeaveToMenu.
        const Vector2 start = _gameplayWinView->WinScreenButtonsView->PlainRewardCenter();
        co_await _levelEnd.PayHeldCoinsOnWinScreen(start, _visit).While(_visit);
    }
    co_await LeaveToMenu(false);
    const Ref<MetaStatePayload> payload = CreateMenuPayload();
    aim(payload);
    _game.Enter<MetaGameState>(payload);
}

}  // namespace Code
