/*
 * Keeps at most one tiles rush card in the gallery and sends the popup machine to the road or to
 * the rewards. Spawning crosses an asset load, so the gallery and the card are looked at again
 * after it, and the card's face is asked for only then. ShowCard fills the card and hands its
 * reward on to ShowRewardIcon.
 */
#include "views/events/tiles_rush/tiles_rush_presenter.h"

#include "content/assets/asset_provider.h"
#include "content/configs/tile_rush_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_view.h"
#include "meta/popup_state_machine.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/reward_view_controller.h"
#include "views/events/tiles_rush/tile_rush_card_view.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"
#include "views/events/tiles_rush/tiles_rush_main_state.h"
#include "views/events/tiles_rush/tiles_rush_reward_state.h"

namespace Code {

REGISTER_SERVICE(TilesRushPresenter, ITilesRushScreens);

Promise<> TilesRushPresenter::SpawnCard(Function<TilesRushCardFace()> face) {
    if (_isCardSpawning) co_return;
    RemoveCard();
    if (!_scene.TryGetObject<GalleryView>()) co_return;

    // Raised only across the load, when a second call returns at the top. It is lowered before the
    // checks below, so that leaving there does not block the next spawn.
    _isCardSpawning = true;
    const auto original = co_await _assets.LoadTemplate<TileRushCardView>();
    _isCardSpawning = false;
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery || _card) co_return;

    _card = ObjectPool::CreatePoolAndSpawn(original, gallery->WidgetContent);
    _card->OnClick.Connect(_card->CurrentUse(), [this] {
        if (!_popups.HoldsMenu()) OnCardClick.Raise();
    });
    _rewardViews.SetTileRushRewardParent(_card->RewardParentRect);
    const TilesRushCardFace shown = face();
    _card->UpdateTime(shown.Time);
    ShowCard(shown);
    gallery->AddTopScrollView(_card);
    OnCardSpawned.Raise();
}

void TilesRushPresenter::RemoveCard() {
    // The field is emptied first, and the card goes back to its pool even when the gallery is
    // already gone.
    const Handle<TileRushCardView> card = std::exchange(_card, nullptr);
    if (!card) return;
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->RemoveTopScrollView(card);
    ObjectPool::Recycle(card);
}

void TilesRushPresenter::ShowCard(const TilesRushCardFace& face) {
    // The face may carry no reward; the card then keeps what it showed.
    if (!_card || !face.Reward) return;
    _card->Setup(face.Rewards, face.Index, face.Reward->Tiles, face.Progress);
    ShowRewardIcon(*face.Reward, _card->RewardView);
}

void TilesRushPresenter::SetCardTime(const std::string& time) {
    if (_card) _card->UpdateTime(time);
}

void TilesRushPresenter::ZoomToCard() {
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->ZoomToTilesRushView();
}

void TilesRushPresenter::ShowRewardIcon(const TileRushReward& reward, Handle<TileRushRewardItemView> icon) {
    // A single good shows its own picture; none or several show a gift of the reward's size, so
    // the first good below is sure to exist.
    if (reward.Rewards.Count() != 1) return icon->Setup(reward.GiftSize);
    _currency.GetViewData(reward.Rewards[0]).Then(icon->CurrentUse(), [icon](const CurrencyViewData& data) {
        icon->Setup(data);
    });
}

void TilesRushPresenter::OpenRoad() {
    _popupMachine.Enter<TilesRushMainState>();
}

void TilesRushPresenter::OpenRewards(Promise<PopupShowResult> done) {
    _popupMachine.Enter<TilesRushRewardState>(done);
}

}  // namespace Code
