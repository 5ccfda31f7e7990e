/*
 * Runs one visit to the piggy bank's popup, from loading its view to paying the coins out. Enter
 * ties the subscriptions to a lifetime that Exit ends, and ShowWindow fills the view once its
 * template has loaded. The completion promise lies in the payload and is taken out by whichever
 * ends the visit: Exit resolves it at once, while OnBuyClick holds it until the claim window is
 * done.
 */
#include "shop/piggy/piggy_bank_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/piggy_bank_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "shop/piggy/piggy_bank_controller.h"
#include "shop/piggy/piggy_bank_info_view.h"
#include "shop/piggy/piggy_bank_view.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SERVICE(PiggyBankState);

void PiggyBankState::Enter(PiggyBankPayload payload) {
    _visit.Renew();
    _payload = std::move(payload);
    _banner.SetTmpBannerBlock(true);
    _piggy.OnReset.Connect(_visit, [this] { OnBankReset(); });
    _backKey.OnBack.Connect(_visit, [this] { OnBackButton(); });
    ShowWindow();
}

void PiggyBankState::Exit() {
    _visit.End();
    _banner.SetTmpBannerBlock(false);
    // There is no view yet if the visit ended before its template had loaded. Otherwise it hides
    // and returns to the pool on its own, and Exit does not wait for it.
    if (const Handle<PiggyBankView> view = std::exchange(_view, nullptr)) {
        view->Hide().Then(view, [view] {
            view->Disable();
            ObjectPool::Recycle(view);
        });
    }
    if (const Promise<> complete = std::exchange(_payload.CompletePromise, nullptr)) complete.Resolve();
}

Promise<> PiggyBankState::ShowWindow() {
    const auto original = co_await _assets.LoadTemplate<PiggyBankView>().While(_visit);
    const Handle<Node> parent = IsOverLoseScreen() ? _sceneObjects.TryGetObject<SpawnOverlaysContainer>()->RectTransform
                                                   : _sceneObjects.TryGetObject<SpawnWindowsContainer>()->Transform();
    _view = ObjectPool::CreatePoolAndSpawn(original, parent);
    _view->Enable();
    _view->Show();

    const PiggyBankConfig& config = *_configs.PiggyBankConfig;
    PlayerModel& model = _playerData.Model();
    _view->Setup(config.MaxCoins, config.CoinsToOpen, model.PiggyCoins, model.PreviousPiggyCoins);
    // Stored only after Setup has had the old amount, so that the same growth is not shown twice:
    // from 200 to 350 now, and from 350 on the next opening.
    model.PreviousPiggyCoins = model.PiggyCoins;

    _view->OnHomeClick.Connect(_visit, "home click", [this] { OnHomeClick(); });
    _view->OnInfoClick.Connect(_visit, "info click", [this] { OnInfoClick(); });
    _view->OnBuyClick.Connect(_visit, "buy click", [this] { OnBuyClick(); });
    _time.OnCountdowns.Connect(_visit, "every second", [this] { OnEverySecond(); });
    OnEverySecond();
}

void PiggyBankState::OnEverySecond() {
    if (_view) _view->UpdateTimer(_piggy.GetEndTimer());
}

void PiggyBankState::OnBackButton() {
    if (!MetaGameInputBlocker::IsInputBlocked()) OnHomeClick();
}

Promise<> PiggyBankState::OnInfoClick() {
    if (MetaGameInputBlocker::IsInputBlocked()) return Promise<>::Resolved();
    // Input stays blocked from before the template loads until the card is gone, and Finally lifts
    // the block.
    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::EventHint);
    return ShowInfo().Finally(
        this, [] { MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::EventHint); });
}

Promise<> PiggyBankState::ShowInfo() {
    const auto original = co_await _assets.LoadTemplate<PiggyBankInfoView>();
    const Handle<Node> overlays = _sceneObjects.TryGetObject<SpawnOverlaysContainer>()->RectTransform;
    const Handle<PiggyBankInfoView> info = ObjectPool::CreatePoolAndSpawn(original, overlays);
    // The block keeps OnBackButton quiet, so that a back key here dismisses the card and not the
    // window under it. The connection lasts for this use of the pooled card.
    _backKey.OnBack.Connect(info->CurrentUse(), [info] { info->OnBackKey(); });
    co_await info->Animate();
    ObjectPool::Recycle(info);
}

Promise<> PiggyBankState::OnBuyClick() {
    const PiggyBankConfig& config = *_configs.PiggyBankConfig;
    // What is paid is capped: 1200 held with a maximum of 1000 pays 1000. It is read before
    // SetPurchased marks the piggy as broken.
    const auto coins = New<Coins>(std::min(_playerData.Model().PiggyCoins, config.MaxCoins), "inapp_" + config.Price);
    _piggy.SetPurchased();
    _currency.Add(coins);
    _currency.ReserveAdd(coins);

    // Taken before the machine lets go of this state, so that Exit finds no promise to resolve and
    // the opener waits for the claim window too. The launch source stays in the payload and can
    // still be read afterwards.
    const Promise<> complete = std::exchange(_payload.CompletePromise, nullptr);
    _machine.Dispose();
    co_await _claimWindow.ShowRewardView(coins, {}, IsOverLoseScreen());
    complete.Resolve();
}

}  // namespace Code
