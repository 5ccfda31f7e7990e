#include "events/premium_priced_event.h"

#include "content/assets/asset_provider.h"
#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/number_extensions.h"
#include "meta/gallery/gallery_item_utils.h"
#include "meta/gallery/gallery_view_helper.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "views/events/keys/common_keys_event_item_view.h"
#include "views/events/premium_priced_event_panel_view.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, PremiumPricedEventData);
REGISTER_EVENT_KIND(PremiumPricedEvent);

int PremiumPricedEventData::BracketOf(int coins) const {
    const int index =
        Brackets.FindIndex([&](const auto& bracket) { return bracket.Min <= coins && coins <= bracket.Max; });
    if (index >= 0) return index;
    return !Brackets.IsEmpty() && coins > Brackets.Last().Max ? Brackets.Count() - 1 : 0;
}

void PremiumPricedEvent::OnStarted() {
    if (Data->Brackets.IsEmpty()) return Log::Error("The premium-priced event " + Data->id + " has no brackets");
    _assets.LoadTemplate<PremiumPricedEventPanelView>().Then(_run, [this] {
        _isWaiting = true;
        CheckConditionsAndTryToInit();
    });
}

void PremiumPricedEvent::OnStopped() {
    _isWaiting = false;
    _playerData.Model().PremiumPricedEventBracketIndex.Remove(RemoteID);
    RecordCompletion();
    for (const Handle<GalleryItemView>& item : std::exchange(_pricedItems, {})) {
        if (item) item->ClearPricedPanel();
    }
}

void PremiumPricedEvent::OnEverySecond() {
    CheckConditionsAndTryToInit();
    const std::string timer = GetTimer();
    for (const Handle<GalleryItemView>& item : _pricedItems) {
        if (!item || !item->PricedPanel()) continue;
        item->PricedPanel()->UpdateTimer(timer);
        item->PricedPanel()->SetPayable(IsPayable());
    }
}

bool PremiumPricedEvent::IsPayable() const {
    return _price && _playerData.Model().Coins >= _price->Amount();
}

void PremiumPricedEvent::CheckConditionsAndTryToInit() {
    if (!_isWaiting || NeedToCleanup) return;
    if (!ScriptableEventsExtensions::CheckConditions(Data->StartupConditions, _factory)) return;
    _isWaiting = false;
    InitFeature();
}

void PremiumPricedEvent::InitFeature() {
    _price = New<Coins>(Data->BasePrice * Data->Brackets[GetBracketIndex()].Coefficient, "premium_level");
    GalleryItemUtils::OnPremiumSetup().Connect(_run, [this](Handle<GalleryItemView> item) { AddPanel(item); });
    GalleryItemUtils::OnRecycle().Connect(_run, [this](Handle<GalleryItemView> item) { _pricedItems.Remove(item); });
    for (const RowData& row : _gallery.Rows()) {
        for (const Handle<GalleryItemView>& item : row.Views) {
            if (item && item->CanAddPricedPanel()) AddPanel(item);
        }
    }
}

int PremiumPricedEvent::GetBracketIndex() {
    PlayerModel& model = _playerData.Model();
    if (model.PremiumPricedEventBracketIndex.TryAdd(RemoteID, Data->BracketOf(model.Coins))) _playerData.Save();
    const int index = model.PremiumPricedEventBracketIndex.At(RemoteID);
    return Data->Brackets.HasIndex(index) ? index : 0;
}

void PremiumPricedEvent::AddPanel(Handle<GalleryItemView> item) {
    item->ClearPricedPanel();
    const auto panel = ObjectPool::CreatePoolAndSpawn<PremiumPricedEventPanelView>(item->Transform());
    panel->SetCoins(_price->Amount());
    panel->SetPayable(IsPayable());
    panel->UpdateTimer(GetTimer());
    panel->ToggleCrown(!item.As<CommonKeysEventItemView>());
    item->SetEventPanel(panel, _price);
    if (!_pricedItems.Contains(item)) _pricedItems.Add(item);
}

std::string PremiumPricedEvent::GetTimer() const {
    return NumberExtensions::ToTimer(std::max(0, SecondsLeft()));
}

}  // namespace Code
