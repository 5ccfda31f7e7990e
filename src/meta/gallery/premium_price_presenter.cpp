/*
 * Carries the premium price's plates onto the gallery's cards and reports the cards that can take
 * one. The plate's template is loaded through LoadPlate, cards come from the gallery's rows or
 * from the two card events, and a plate is then added, updated or removed on the card itself. No
 * list of plates is kept here: the card holds its own.
 */
#include "meta/gallery/premium_price_presenter.h"

#include "content/assets/asset_provider.h"
#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_item_utils.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "meta/gallery/row_data.h"
#include "playerdata/goods/goods.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/premium_priced_event_panel_view.h"

namespace Code {

REGISTER_SERVICE(PremiumPricePresenter, IPremiumPriceScreens);

Promise<> PremiumPricePresenter::LoadPlate() {
    return _assets.LoadTemplate<PremiumPricedEventPanelView>();
}

Event<Handle<GalleryItemView>>& PremiumPricePresenter::OnPremiumCard() {
    return GalleryItemUtils::OnPremiumSetup();
}

Event<Handle<GalleryItemView>>& PremiumPricePresenter::OnCardRecycled() {
    return GalleryItemUtils::OnRecycle();
}

List<Handle<GalleryItemView>> PremiumPricePresenter::PriceableCards() const {
    List<Handle<GalleryItemView>> cards;
    for (const RowData& row : _gallery.Rows()) {
        for (const Handle<GalleryItemView>& item : row.Views) {
            // A row's list can hold empty handles, so each is tested before use.
            if (item && item->CanAddPricedPanel()) cards.Add(item);
        }
    }
    return cards;
}

int PremiumPricePresenter::ListEnd(const GalleryItemView& card) const {
    return card.ListEndTimestamp;
}

void PremiumPricePresenter::AddPlate(Handle<GalleryItemView> card, Ref<Coins> price, const PremiumPriceFace& face) {
    // Drops any plate the card still has before a new one is spawned.
    card->ClearPricedPanel();
    const auto panel = ObjectPool::CreatePoolAndSpawn<PremiumPricedEventPanelView>(card->Transform());
    // Read before the price is moved into the card below.
    panel->SetCoins(price->Amount());
    panel->SetPayable(face.Payable);
    panel->UpdateTimer(face.Timer);
    panel->ToggleCrown(!card.As<CommonKeysEventItemView>());
    card->SetEventPanel(panel, std::move(price));
}

void PremiumPricePresenter::UpdatePlate(GalleryItemView& card, const PremiumPriceFace& face) {
    const Handle<PremiumPricedEventPanelView> panel = card.PricedPanel();
    // A card that has no plate is left as it is.
    if (!panel) return;
    panel->UpdateTimer(face.Timer);
    panel->SetPayable(face.Payable);
}

void PremiumPricePresenter::RemovePlate(GalleryItemView& card) {
    card.ClearPricedPanel();
}

}  // namespace Code
