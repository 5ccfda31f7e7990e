/*
 * Holds the reserved count of each booster type and the event that announces changes.
 */
#include "states/level/boosters/booster_utils.h"

#include "playerdata/goods/counter.h"

namespace Code {

namespace {

Static<Event<>> BoosterModified;
Static<Dictionary<BoosterType, int>> Reservations;

}  // namespace

Event<>& BoosterUtils::OnBoosterModify() {
    return *BoosterModified;
}

void BoosterUtils::InvokeBoosterModify() {
    BoosterModified->Raise();
}

void BoosterUtils::ReserveBooster(BoosterType type, int amount) {
    Reservations->Set(type, ChangedCounter(Reserved(type), amount));
    // Raised after the count is stored, so a handler that calls Reserved reads the new one.
    InvokeBoosterModify();
}

int BoosterUtils::Reserved(BoosterType type) {
    return Reservations->GetOr(type);
}

}  // namespace Code
