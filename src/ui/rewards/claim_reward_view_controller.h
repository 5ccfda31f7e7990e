#pragma once

#include "content/configs/gift.h"
#include "foundation/injection/service.h"

namespace Code {

class ICurrency;

/// Shows granted goods in the claim window.
// UNFINISHED: the window; it must release the goods' reservations
class ClaimRewardViewController : public Service {
public:
    Promise<> ShowRewardView(const List<Ref<ICurrency>>& currency, Vector2 screenPosition, GiftSize giftSize,
                             bool bigCoins) {
        return Promise<>::Resolved();
    }
};

}  // namespace Code
