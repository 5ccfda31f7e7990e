#pragma once

#include "foundation/prelude.h"

namespace Code {

class PopupShower;
enum class OfferViewReason;

namespace OfferUtils {

inline constexpr int NoPriority = -1;

/// The priority that analytics reports: it only counts when the offer's popup had a rival in the queue.
int GetOfferPriority(OfferViewReason reason, const PopupShower& popupShower, const std::string& remoteId,
                     int offerPriority);

}  // namespace OfferUtils

}  // namespace Code
