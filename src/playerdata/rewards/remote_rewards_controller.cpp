/*
 * Carries server reward packages from receipt to payment. Receive either grants a package at once
 * or adds it to the pending list in the player's record, where it outlives the run. A popup works
 * through that list, opened on entry to the gallery or right after receipt if the player is
 * already there. Each package is paid and taken off the list when claimed, before its animations
 * run, so a broken animation does not cost the player the goods.
 */
#include "playerdata/rewards/remote_rewards_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/pools/object_pool.h"
#include "meta/meta_state_machine.h"
#include "meta/popup_state_machine.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/economy_events.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/remote_rewards_view.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {

class GalleryState;

namespace {

// Decides which goods get a picture in the window; the others are granted without one. For a
// booster only the first option counts, as Receive splits boosters with several options before
// asking.
bool IsShown(const Ref<ICurrency>& good) {
    if (const auto booster = good.As<BoosterCurrency>()) return booster->Data.GetOr(0).Amount > 0;
    return (good.Is<Coins>() || good.Is<Ticket>()) && good->Amount() > 0;
}

/// From the server, several options mean all of them and not a draw.
List<Ref<ICurrency>> WithBoostersSplit(const List<Ref<ICurrency>>& rewards) {
    List<Ref<ICurrency>> split;
    for (const Ref<ICurrency>& reward : rewards) {
        const auto booster = reward.As<BoosterCurrency>();
        // A booster with at most one option passes through as the same object. One with three
        // options becomes three goods, each granted and shown by itself.
        if (!booster || booster->Data.Count() <= 1) {
            split.Add(reward);
            continue;
        }
        for (const BoosterCurrencyData& option : booster->Data) {
            const auto single = New<BoosterCurrency>();
            single->Data = {option};
            split.Add(single);
        }
    }
    return split;
}

std::string Describe(const List<Ref<ICurrency>>& goods) {
    return Join(goods.Select([](const Ref<ICurrency>& good) { return EconomyEvents::RewardToString(*good); }), "/");
}

}  // namespace

REGISTER_SERVICE(RemoteRewardsController);

void RemoteRewardsController::Initialize() {
    _popups.OnPositionTriggered.Connect(this, &RemoteRewardsController::OnPositionTriggered);
}

void RemoteRewardsController::Receive(const List<Ref<RemoteRewardPackage>>& packages) {
    bool isAnyQueued = false;
    for (const Ref<RemoteRewardPackage>& package : packages) {
        // A package sent again while its first copy still waits is skipped. One without an id is
        // never taken for a duplicate.
        if (!package || IsPending(*package)) continue;
        package->Rewards = WithBoostersSplit(package->Rewards);
        // A single good with a picture is enough to queue the whole package; its other goods then
        // wait for the claim too.
        if (_configs.GameConfig->RemoteRewardsWindowEnabled && ResolveGoods(*package).Any(IsShown)) {
            Pending().Add(package);
            isAnyQueued = true;
        } else {
            Grant(*package);
        }
    }
    // One instant write after the loop covers both the goods granted and the packages queued.
    _playerData.Save(true);
    if (isAnyQueued) TryShowNow();
}

List<Ref<RemoteRewardPackage>>& RemoteRewardsController::Pending() const {
    // The list is looked up in the live record on every call, because a cloud save can replace
    // that record between two steps.
    return _playerData.Model().PendingRemoteRewards;
}

bool RemoteRewardsController::IsPending(const RemoteRewardPackage& package) const {
    return !package.Id.empty() && Pending().Any([&](const auto& other) { return other->Id == package.Id; });
}

/// Leaves out whatever stands for no good at all.
List<Ref<ICurrency>> RemoteRewardsController::ResolveGoods(const RemoteRewardPackage& package) {
    List<Ref<ICurrency>> goods;
    for (const Ref<ICurrency>& reward : package.Rewards) {
        // The guard is inside the loop, so a reward that fails to resolve is left out and the rest
        // still go through.
        Guarded([&] {
            const auto safe = reward.As<SafeReward>();
            if (const Ref<ICurrency> good = safe ? _currency.GetSafeReward(safe) : reward) goods.Add(good);
        });
    }
    return goods;
}

/// A good that cannot be granted is logged and skipped, so that the package is never paid twice.
void RemoteRewardsController::Grant(const RemoteRewardPackage& package) {
    for (const Ref<ICurrency>& good : ResolveGoods(package)) {
        good->SetPlace(RewardPlace);
        Guarded([&] { _currency.Add(good); });
    }
}

void RemoteRewardsController::Pay(const Ref<RemoteRewardPackage>& package) {
    Grant(*package);
    // Removal comes before the save, so the written record holds the goods together with the
    // shortened queue.
    Pending().Remove(package);
    _playerData.Save(true);
}

PopupData RemoteRewardsController::MakePopupData() {
    return {.Position = WindowShowPosition::GalleryEntered,
            .Function = [this](WindowShowPosition) { return ShowPopup(); },
            .Type = PopupViewType::RemoteRewards,
            .Priority = _configs.GameConfig->RemoteRewardsPopupPriority,
            .StringID = PopupId};
}

void RemoteRewardsController::OnPositionTriggered(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered || _isShowing || Pending().IsEmpty()) return;
    _popups.Enqueue(MakePopupData());
}

/// When the moment is wrong, the next entry to the gallery shows the queue.
Promise<> RemoteRewardsController::TryShowNow() {
    if (_isShowing || !_metaStateMachine.IsIn<GalleryState>()) co_return;
    // With popups already running, this one joins them, and the input block below is left out.
    if (_popups.ShowingPopups) {
        _popups.ShowOutOfTrigger(MakePopupData());
        co_return;
    }
    const bool isBusy = MetaGameInputBlocker::StateTransitionBlocked() || ExitViewMediator::IsPopupActive() ||
                        _popupStateMachine.IsOpen();
    if (isBusy) co_return;

    // Transitions stay blocked until the popup has finished. The release must name the same
    // source.
    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::GalleryPopups);
    co_await _popups.ShowOutOfTrigger(MakePopupData());
    MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::GalleryPopups);
}

Promise<PopupShowResult> RemoteRewardsController::ShowPopup() {
    // Checked again because the popup may have waited its turn, and an earlier showing may have
    // emptied the queue meanwhile.
    if (!_isShowing && !Pending().IsEmpty()) {
        _isShowing = true;
        // Catching here lets the cleanup below run after a failure as well. A package not yet paid
        // stays in the record for a later showing.
        co_await ShowPackages().Catch(this, [](const Error& error) { Log::Exception(error); });
        ReleaseView();
        _isShowing = false;
    }
    co_return PopupShowResult::Continue;
}

// The loop relies on ShowPackage paying, and so removing, the first package each time; an error
// leaves the loop instead of repeating it.
Promise<> RemoteRewardsController::ShowPackages() {
    const auto original = co_await _assets.LoadTemplate<RemoteRewardsView>();
    const Handle<Node> overlays = _sceneObjects.TryGetObject<SpawnOverlaysContainer>()->RectTransform;
    _view = ObjectPool::CreatePoolAndSpawn(original, overlays);
    // The key is held only once the view is set, since ReleaseView gives it back only when there
    // is a view.
    ExitViewMediator::HoldBackKey(true);
    _view->Self().SetLocalScale(1).Stretch();
    while (!Pending().IsEmpty()) co_await ShowPackage(Pending().First());
}

Promise<> RemoteRewardsController::ShowPackage(Ref<RemoteRewardPackage> package) {
    _view->Setup(package->Message);
    const List<ShownReward> shown = co_await AddItems(package);
    // With nothing to picture there is nothing to click, so the package is paid at once and the
    // queue moves on.
    if (shown.IsEmpty()) co_return Pay(package);

    const auto claimed = Promise<>::Pending();
    _view->OnClaimClick.Connect(this, "claim click", [claimed] { claimed.Resolve(); });
    _view->Show();
    co_await claimed;

    for (const ShownReward& reward : shown) _currency.ReserveAdd(reward.Good);
    Pay(package);
    // The package is already off the list, but the parameter holds its own reference, so it can
    // still be read.
    EconomyEvents::SendRemoteRewardClaimed(package->Id, Describe(ResolveGoods(*package)));

    List<Promise<>> claimTasks = shown.Select([this](const ShownReward& reward) {
        return _flights.ClaimMenuReward(reward.Good, reward.Item, RewardViewType::RemoteRewards);
    });
    // The window hides while the goods fly. The items are cleared only after both have ended,
    // because the flights were given those items.
    claimTasks.Add(_view->Hide());
    co_await Promises::All(claimTasks);
    _view->ClearItems();
}

auto RemoteRewardsController::AddItems(Ref<RemoteRewardPackage> package) -> Promise<List<ShownReward>> {
    List<ShownReward> shown;
    for (const Ref<ICurrency>& good : ResolveGoods(*package).Where(IsShown)) {
        const CurrencyViewData data = co_await _currency.GetViewData(good);
        // Only the picture is dropped; Pay works from the package and not from this list, so the
        // good is still handed to the grant.
        if (data.RewardType == RewardType::None) continue;  // a booster that this build does not know
        shown.Add({good, _view->AddItem(data.Sprite, data.Amount, data.RewardType)});
    }
    co_return shown;
}

void RemoteRewardsController::ReleaseView() {
    // If the template failed to load, there is no view and no held key to give back.
    if (!_view) return;
    ExitViewMediator::HoldBackKey(false);
    // The view goes back to a pool and may be spawned again, so the handler and items must not
    // stay on it.
    _view->OnClaimClick.Disconnect(this);
    _view->ClearItems();
    ObjectPool::Recycle(std::exchange(_view, nullptr));
}

}  // namespace Code
