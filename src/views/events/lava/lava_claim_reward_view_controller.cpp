/*
 * Shows one lava prize at a time and completes the caller's promise once its coins are claimed.
 * ShowReward stores the reward and the promise, Open spawns the pooled view and connects its
 * clicks, OnClaimClick pays out, and Dispose recycles the view and resolves. A set _promise means
 * a prize is loading or open, and an emptied _reward means its claim has begun.
 */
#include "views/events/lava/lava_claim_reward_view_controller.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "playerdata/goods/goods.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/lava/lava_claim_reward_view.h"

namespace Code {

REGISTER_SERVICE(LavaClaimRewardViewController);

Promise<> LavaClaimRewardViewController::ShowReward(Ref<Coins> reward, int prizeCount, int sharedPlayers) {
    if (_promise) return _promise;
    _promise = Promise<>::Pending();
    _reward = std::move(reward);
    // Dispose empties the field, so the caller is given this copy, which holds whatever Open has
    // done by then.
    const Promise<> promise = _promise;
    Open(prizeCount, sharedPlayers);
    return promise;
}

Promise<> LavaClaimRewardViewController::Open(int prizeCount, int sharedPlayers) {
    const auto original = co_await _assets.LoadTemplate<LavaClaimRewardView>();
    _view = ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
    _view->Setup(_reward->Amount(), TextSpriteIds::Amount(TextSpriteID::Coin, prizeCount), sharedPlayers);
    const Handle<LavaClaimRewardView> view = _view;
    view->OnOpenClick.Connect(view->CurrentUse(), [view] { view->AnimateOpenChest(); });
    view->OnClaimClick.Connect(view->CurrentUse(), [this] { OnClaimClick(); });
    // The prize lies over the race's window, which must not hear the back key.
    ExitViewMediator::HoldBackKey(_holdsBackKey = true);
    _backKey.OnBack.Connect(view->CurrentUse(), [view] {
        if (!ExitViewMediator::IsPopupActiveOverHold()) view->OnBackKey();
    });
    view->Show();
}

Promise<> LavaClaimRewardViewController::OnClaimClick() {
    const Handle<LavaClaimRewardView> view = _view;
    if (!view || !_reward) co_return;
    // Taking the reward out before the wait makes a second click stop at the check above, so the
    // coins are paid once.
    const Ref<Coins> reward = std::exchange(_reward, nullptr);
    view->Hide();
    co_await _rewardViews.ClaimMenuReward(reward, view->ItemView(), RewardViewType::ClaimRewardView);
    Dispose();
}

void LavaClaimRewardViewController::Dispose() {
    if (const Handle<LavaClaimRewardView> view = std::exchange(_view, nullptr)) {
        view->OnOpenClick.Disconnect(view->CurrentUse());
        view->OnClaimClick.Disconnect(view->CurrentUse());
        ObjectPool::Recycle(view);
    }
    if (std::exchange(_holdsBackKey, false)) ExitViewMediator::HoldBackKey(false);
    _reward = nullptr;
    // Emptied before it resolves, so a caller that at once asks for another reward starts a new
    // one instead of getting this finished promise.
    if (const Promise<> promise = std::exchange(_promise, nullptr)) promise.Resolve();
}

}  // namespace Code
