/*
 * Carries a medal's claim from the tap to the payment, and runs the info window and the gift
 * bubble of the same cards. A claim blocks input, fills the reward window from _rewardsMap, and
 * waits for its button; the button pays what lies in _views, saves, and gives input back when the
 * flights have ended. LastClaimedRewards is an index and CompletedStages a count, so a stage waits
 * for its claim while LastClaimedRewards + 1 is less than CompletedStages. Each path that gives up
 * has to unblock input, or the tab stays locked.
 */
#include "content/assets/game_assets.h"
#include "content/configs/achievements_config.h"
#include "content/configs/configs_provider.h"
#include "events/achievements/achievement_progress.h"
#include "events/achievements/achievements_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/popup_click_detection.h"
#include "foundation/pools/object_pool.h"
#include "meta/rewards/rewards_state.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/feature_events.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/windows/containers.h"

namespace Code {

void RewardsState::OnClaimClick(Handle<AchievementItemView> view) {
    if (_inputBlocked) return;
    BlockInput();
    ClaimRewards(view->AchievementId());
}

void RewardsState::ClaimRewards(const std::string& achievementId) {
    // Input was blocked by OnClaimClick, so giving up here and below has to release it.
    if (achievementId.empty()) return UnblockInput();
    // The window is spawned at the first claim and kept in the member; later claims fill the same
    // one again.
    if (!_achievementsRewardView) {
        const auto overlays = _scene.TryGetObject<SpawnOverlaysContainer>();
        _achievementsRewardView =
            ObjectPool::CreatePoolAndSpawn<AchievementsRewardView>(overlays ? overlays->RectTransform : nullptr);
        if (!_achievementsRewardView) return UnblockInput();
        _achievementsRewardView->Disable();
    }
    ShowRewardView(achievementId);
}

void RewardsState::ShowRewardView(const std::string& achievementId) {
    if (!_rewardsMap.ContainsKey(achievementId)) return UnblockInput();
    // The window offers the stage after the last one claimed, even when the card still shows the one before it.
    AchievementRewardData reward = _rewardsMap.At(achievementId);
    if (const Ref<AchievementProgress> progress = _playerData.Model().AchievementsProgress.GetOr(achievementId)) {
        const int next = progress->LastClaimedRewards + 1;
        // With LastClaimedRewards at -1 and two stages complete, next is 0 and the window opens.
        // With LastClaimedRewards at 1, next is 2, which isn't below 2, so nothing waits and input
        // is given back.
        if (next >= progress->CompletedStages || !reward.Data->Stages.HasIndex(next)) return UnblockInput();
        // This changes a local copy; the entry in _rewardsMap stays as SetupItem left it.
        reward.OpenedStageIndex = next;
        // When the stage after this one is complete too, its bar is given as just full. With
        // LastClaimedRewards 0 and three stages complete, next is 1, and the progress passed is
        // the Required of stage 2, not the raw count, which may be past it.
        const bool isNextDone = next + 1 < progress->CompletedStages && reward.Data->Stages.HasIndex(next + 1);
        reward.NextStageProgress = isNextDone ? reward.Data->Stages[next + 1].Required : progress->Progress;
    }
    AchievementsRewardView& window = *_achievementsRewardView;
    window.Enable();
    window.OnContinue.Connect(this, &RewardsState::OnRewardContinueClick);
    _rewardViews.SetAchievementRewardView(_achievementsRewardView);

    const auto& visuals = _configs.AchievementsConfig->VisualData;
    const int stage = reward.OpenedStageIndex;
    // VisualData may have fewer entries than there are stages; the window then gets an empty term.
    window.Setup(reward, visuals.HasIndex(stage) ? visuals[stage].TermRewardsWindow : std::string());
    for (const Ref<ICurrency>& good : reward.Data->Stages[stage].Rewards) {
        const Handle<ClaimRewardViewItem> item = window.CreateClaimRewardView();
        // The reward is set at once, without waiting for the view data, because
        // OnRewardContinueClick pays from the items in _views and skips one that has no reward.
        item->Reward = good;
        _views.Add(item);
        _currency.GetViewData(good).Then(item->CurrentUse(),
                                         [item](const CurrencyViewData& data) { item->Setup(data, true, true); });
    }
    window.RebuildLayout();
    window.Show();
    HoldBackKeyForRewardWindow(true);
}

/// Pays the stage that follows the last one claimed, and only while it is complete: the window's button can be
/// reached again before the card is dressed anew, and must not pay twice.
void RewardsState::OnRewardContinueClick(const std::string& achievementId) {
    // Each showing connects the handler once, so it is let go at the first press.
    _achievementsRewardView->OnContinue.Disconnect(this);
    // This isn't awaited: the payment below goes on while the window hides and the card waits its
    // turn.
    AnimateClaimedCard(achievementId);

    const Ref<AchievementProgress> progress = _playerData.Model().AchievementsProgress.GetOr(achievementId);
    // With LastClaimedRewards 0 and two stages complete, the stage paid is 1. A second call finds
    // LastClaimedRewards at 1, gets 2, which isn't below 2, and only closes the window.
    const int stage = progress ? progress->LastClaimedRewards + 1 : 0;
    if (!_rewardsMap.ContainsKey(achievementId) || !progress || stage >= progress->CompletedStages ||
        !_rewardsMap.At(achievementId).Data->Stages.HasIndex(stage)) {
        return CloseRewardWindow();
    }
    const AchievementRewardData& reward = _rewardsMap.At(achievementId);
    // The stage is marked as claimed before anything is paid, so a call that comes during the
    // payment can't find it open. The informers are refreshed after it, since they ask whether a
    // claim is left.
    progress->LastClaimedRewards = stage;
    RefreshInformers();

    List<Promise<>> flights;
    for (const Handle<ClaimRewardViewItem>& item : _views) {
        if (!item || !item->Reward) continue;
        item->Reward->SetPlace(RewardPlace);
        _currency.Add(item->Reward);
        _currency.ReserveAdd(item->Reward);
        flights.Add(_rewardViews.ClaimMenuReward(item->Reward, item, RewardViewType::AchievementRewardView));
    }

    PlayerModel& model = _playerData.Model();
    ++model.ClaimedAchievements;
    // The save doesn't wait for the flights; they only decide when the window goes and input
    // returns.
    _playerData.Save();
    FeatureEvents::SendAchievementReceive(stage, reward.Data->name, achievementId, model.ClaimedAchievements);

    // Finally runs even when a flight fails, so input and the back key come back in either case.
    Promises::All(flights).Finally(this, [this] {
        if (_achievementsRewardView) _achievementsRewardView->Disable();
        RecycleClaimViews();
        UnblockInput();
        HoldBackKeyForRewardWindow(false);
    });
}

/// Once it has hidden, with nothing paid.
void RewardsState::CloseRewardWindow() {
    UnblockInput();
    HoldBackKeyForRewardWindow(false);
    const Handle<AchievementsRewardView> window = _achievementsRewardView;
    // AnimateClaimedCard has already begun the hiding, so the window is disabled and its items
    // recycled only after the time that takes. Input is free from the start.
    Tweens::DelayedCall(this, UiWindow::HideDuration, [this, window] {
        if (window) window->Disable();
        RecycleClaimViews();
    });
}

/// Until the window has paid and gone, the back key is its button's, and the question of leaving stays away: a prize is
/// never left behind it.
void RewardsState::HoldBackKeyForRewardWindow(bool isHeld) {
    // The mediator is told only when the value changes, so Exit and the closing paths may release
    // the key without knowing whether it is held.
    if (std::exchange(_rewardWindowHoldsBackKey, isHeld) != isHeld) ExitViewMediator::HoldBackKey(isHeld);
}

// The id is taken by value, because the coroutine goes on after the caller's string may be gone.
Promise<> RewardsState::AnimateClaimedCard(std::string achievementId) {
    const Handle<AchievementsRewardView> window = _achievementsRewardView;
    if (window) co_await window->Hide();
    // Looked up after the wait, as ClearViews may have emptied the map while the window was
    // hiding.
    const Handle<AchievementItemView> card = _achievementItemViewsMap.GetOr(achievementId);
    if (!card) co_return;
    co_await card->AnimateScale(true);
    co_await card->Wait();
    // The card is dressed anew between the two halves of its scaling, so the change falls at the
    // turn.
    ReInitItemView(achievementId);
    co_await card->AnimateScale(false);
}

void RewardsState::ReInitItemView(const std::string& achievementId) {
    const Ref<AchievementProgress> progress = _playerData.Model().AchievementsProgress.GetOr(achievementId);
    const Handle<AchievementItemView> card = _achievementItemViewsMap.GetOr(achievementId);
    if (!progress || !card || !_rewardsMap.ContainsKey(achievementId)) return;
    // The size isn't reset here: the card is in the middle of AnimateClaimedCard's scaling, and a
    // scale of 1 would make it jump.
    SetupItem(*progress, _rewardsMap.At(achievementId).Data, card, card->IsCenterInfo(), false);
}

// The info window

void RewardsState::OnInfoClick(Handle<AchievementItemView> view) {
    if (_inputBlocked) return;
    BlockInput();
    // A window left from an earlier tap goes back to the pool first, with its handler taken off so
    // that its next user doesn't call this state.
    if (_achievementsInfoView) {
        _achievementsInfoView->OnOkClick.Disconnect(this);
        ObjectPool::Recycle(std::exchange(_achievementsInfoView, nullptr));
    }
    const std::string& id = view->AchievementId();
    const Ref<AchievementData> data = _gameAssets.Achievements.GetOr(id);
    const auto overlays = _scene.TryGetObject<SpawnOverlaysContainer>();
    _achievementsInfoView =
        ObjectPool::CreatePoolAndSpawn<AchievementsInfoView>(overlays ? overlays->RectTransform : nullptr);
    if (!_achievementsInfoView || !data || data->Stages.IsEmpty()) return UnblockInput();
    _achievementsInfoView->OnOkClick.Connect(this, &RewardsState::OnCloseAchievementsInfoView);

    const Ref<AchievementProgress> progress = _playerData.Model().AchievementsProgress.GetOr(id);
    const int stages = data->Stages.Count();
    const int last = progress ? progress->LastClaimedRewards : -1;
    // With three stages, an index of 2 means that the last one is claimed and nothing is left to
    // work for.
    if (progress && last >= stages - 1) {
        _achievementsInfoView->SetupFinal(view->StageIcon(), data->Name);
    } else {
        const bool firstClaimed = progress && last >= 0;
        const int shown = progress ? std::clamp(last, 0, stages - 1) : 0;
        // Before any claim both indices are 0. With three stages and index 0 claimed, shown is 0
        // and next is 1: the icon won beside the one to come.
        const int next = firstClaimed ? std::clamp(shown + 1, 0, stages - 1) : shown;
        int value = progress ? progress->Progress : 0;
        // That stage is complete already, and waits for its claim.
        if (progress && last < progress->CompletedStages && progress->CompletedStages > next) {
            value = data->Stages[next].Required;
        }
        const auto& visuals = _configs.AchievementsConfig->VisualData;
        _achievementsInfoView->Setup(
            data->SpriteRefs.GetOr(shown), data->Stages[next], data->SpriteRefs.GetOr(next), value, data->Name,
            data->Description, visuals.HasIndex(next) ? visuals[next].TermInfoWindow : std::string(), firstClaimed);
    }
    _achievementsInfoView->Enable();
    _achievementsInfoView->Show();
}

void RewardsState::OnCloseAchievementsInfoView() {
    UnblockInput();
    // The member is emptied before the hiding starts, so a second close finds nothing and a new
    // tap can spawn its own window while this one fades.
    const Handle<AchievementsInfoView> window = std::exchange(_achievementsInfoView, nullptr);
    if (!window) return;
    window->OnOkClick.Disconnect(this);
    window->Hide().Then(window, [window] {
        window->Disable();
        ObjectPool::Recycle(window);
    });
}

// The gift bubble

void RewardsState::OnGiftInfoClick(Handle<AchievementItemView> view) {
    HideInfo();
    // Zero means that no click detector is registered. The old one is removed first, or its tap
    // would close the new bubble.
    if (_popupId != 0) PopupClickDetection::Remove(std::exchange(_popupId, 0));
    _activeGiftInfoView = view->SpawnGiftInfo();
    _popupId = PopupClickDetection::Add(_visit, [this] { HideInfo(); });
    _activeGiftInfoView->Clear();
    for (const Ref<ICurrency>& good : view->Stage().Rewards) {
        const Handle<CalendarGifItem> item = _activeGiftInfoView->GetView();
        _currency.GetViewData(good).Then(item->CurrentUse(),
                                         [item](const CurrencyViewData& data) { item->Setup(data); });
    }
    // The body keeps inside the screen by where the medal stands, in however many columns, in a short last row too.
    _activeGiftInfoView->Show(false, true);
    _activeGiftInfoView->KeepOnScreen();
}

}  // namespace Code
