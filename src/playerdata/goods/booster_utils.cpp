/*
 * Holds the shared state of the boosters: display data by type, default prices and the event that
 * announces changes. The price goods are built once and handed out as shared references, so a
 * change to one is seen by everyone who uses it. `ReserveBooster` updates the count before it
 * raises the event, so listeners read the new value.
 */
#include "playerdata/goods/booster_utils.h"

#include "playerdata/goods/counter.h"
#include "playerdata/goods/goods.h"

namespace Code {
namespace {

struct Boosters {
    Boosters() {
        // Prices follow the order of `AllTypes`, which must match the enum for an index by type to
        // work. Each has a single option, so a draw can give no other booster.
        for (const BoosterType type : BoosterUtils::AllTypes) Prices.Add(New<BoosterCurrency>())->Data = {{type, 1}};
    }

    List<BoosterData> Data = List<BoosterData>::Filled(BoosterCount);
    List<Ref<BoosterCurrency>> Prices;
    Event<> Modified;
};
Static<Boosters> boosters;

}  // namespace

BoosterData& BoosterUtils::DataOf(BoosterType type) {
    return boosters->Data[type];
}

const List<Ref<BoosterCurrency>>& BoosterUtils::DefaultPrices() {
    return boosters->Prices;
}

Ref<BoosterCurrency> BoosterUtils::GetCustomBoosterData(BoosterType type, int amount) {
    return New<BoosterCurrency>(type, amount);
}

Event<>& BoosterUtils::OnBoosterModify() {
    return boosters->Modified;
}

void BoosterUtils::InvokeBoosterModify() {
    boosters->Modified.Raise();
}

void BoosterUtils::ReserveBooster(BoosterType type, int amount) {
    DataOf(type).Reserved = ChangedCounter(Reserved(type), amount);
    InvokeBoosterModify();
}

int BoosterUtils::Reserved(BoosterType type) {
    return DataOf(type).Reserved;
}

}  // namespace Code
