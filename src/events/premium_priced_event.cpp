/*
 * Puts a coin price on premium level cards while the event runs. Starting loads the plate and then
 * waits; the check runs at once and again every second until the startup conditions hold. The
 * price is then built from the player's bracket, and plates go on the cards already in the gallery
 * and on later ones as they are set up. Stopping forgets the bracket and takes the plates off.
 */
#include "events/premium_priced_event.h"

#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "events/premium_price_screens.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, PremiumPricedEventData);
REGISTER_EVENT_KIND(PremiumPricedEvent);

// The first matching range wins. With ranges 0 to 99 and 200 to 299, a balance of 50 gives 0, 500
// gives 1, and 150, in the gap, gives 0.
int PremiumPricedEventData::BracketOf(int coins) const {
    const int index =
        Brackets.FindIndex([&](const auto& bracket) { return bracket.Min <= coins && coins <= bracket.Max; });
    if (index >= 0) return index;
    return !Brackets.IsEmpty() && coins > Brackets.Last().Max ? Brackets.Count() - 1 : 0;
}

void PremiumPricedEvent::OnStarted() {
    if (Data->Brackets.IsEmpty()) return Log::Error("The premium-priced event " + Data->id + " has no brackets");
    _screens.LoadPlate().Then(_run, [this] {
        _isWaiting = true;
        CheckConditionsAndTryToInit();
    });
}

void PremiumPricedEvent::OnStopped() {
    _isWaiting = false;
    _playerData.Model().PremiumPricedEventBracketIndex.Remove(RemoteID);
    RecordCompletion();
    // The member list is emptied before the walk, so a card recycled meanwhile cannot change the
    // list being iterated.
    for (const Handle<GalleryItemView>& item : std::exchange(_pricedItems, {})) {
        if (item) _screens.RemovePlate(*item);
    }
}

void PremiumPricedEvent::OnEverySecond() {
    CheckConditionsAndTryToInit();
}

void PremiumPricedEvent::WriteCountdowns() {
    for (const Handle<GalleryItemView>& item : _pricedItems) {
        if (item) _screens.UpdatePlate(*item, Face(*item));
    }
}

PremiumPriceFace PremiumPricedEvent::Face(const GalleryItemView& card) const {
    return {.Timer = GetTimer(_screens.ListEnd(card)), .Payable = IsPayable()};
}

bool PremiumPricedEvent::IsPayable() const {
    return _price && _playerData.Model().Coins >= _price->Amount();
}

void PremiumPricedEvent::CheckConditionsAndTryToInit() {
    if (!_isWaiting || NeedToCleanup) return;
    if (!ScriptableEventsExtensions::CheckConditions(Data->StartupConditions, _factory)) return;
    // Cleared before the setup so that later ticks return early; a second pass would connect the
    // card handlers twice.
    _isWaiting = false;
    InitFeature();
}

void PremiumPricedEvent::InitFeature() {
    // A base price of 100 with a coefficient of 3 costs 300. The price must exist before any panel
    // is added, because plates and their payable state read it.
    _price = New<Coins>(Data->BasePrice * Data->Brackets[GetBracketIndex()].Coefficient, "premium_level");
    _screens.OnPremiumCard().Connect(_run, [this](Handle<GalleryItemView> item) { AddPanel(item); });
    _screens.OnCardRecycled().Connect(_run, [this](Handle<GalleryItemView> item) { _pricedItems.Remove(item); });
    for (const Handle<GalleryItemView>& item : _screens.PriceableCards()) AddPanel(item);
}

int PremiumPricedEvent::GetBracketIndex() {
    PlayerModel& model = _playerData.Model();
    // TryAdd keeps a bracket already stored for this run, so coins won or spent later do not move
    // the price; only a new entry is saved.
    if (model.PremiumPricedEventBracketIndex.TryAdd(RemoteID, Data->BracketOf(model.Coins))) _playerData.Save();
    const int index = model.PremiumPricedEventBracketIndex.At(RemoteID);
    // A stored index may lie outside the current bracket list, in which case the first bracket
    // applies.
    return Data->Brackets.HasIndex(index) ? index : 0;
}

void PremiumPricedEvent::AddPanel(Handle<GalleryItemView> item) {
    _screens.AddPlate(item, _price, Face(*item));
    // A card set up again gets a new plate but keeps a single entry here.
    if (!_pricedItems.Contains(item)) _pricedItems.Add(item);
}

std::string PremiumPricedEvent::GetTimer(int listEnd) const {
    const int left = SecondsLeft();
    // Shifts the run's remaining time by the gap between the two ends: with 500 seconds left and a
    // list that ends 200 seconds before the run, 300 are shown. A list end of 0 leaves the run's
    // own time.
    const int listLeft = listEnd > 0 ? left - (EndTimestamp() - listEnd) : left;
    return NumberExtensions::ToTimer(std::max(0, std::min(left, listLeft)));
}

}  // namespace Code
