/*
 * Gives an offer its own priority only when it competes with another popup on the same trigger,
 * and NoPriority in all other cases.
 */
#include "events/offer_utils.h"

#include "sdks/analytics/feature_events.h"
#include "ui/popups/popup_shower.h"

namespace Code {

int OfferUtils::GetOfferPriority(OfferViewReason reason, const PopupShower& popupShower, const std::string& remoteId,
                                 int offerPriority) {
    // The offer's own entry is not its rival, nor is a popup with a cooldown below 1.
    const auto isRival = [&](const PopupData& popup) { return popup.Cooldown >= 1 && popup.RemoteID != remoteId; };
    const bool hasRival = reason == OfferViewReason::PopupTriggered && popupShower.PopupsOnThisTrigger().Any(isRival);
    return hasRival ? offerPriority : NoPriority;
}

}  // namespace Code
