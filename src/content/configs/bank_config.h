#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "foundation/utils/gradient_colors.h"
#include "playerdata/goods/currency.h"
#include "scripted/condition.h"

namespace Code {

struct BankItemData {
    Sprite Icon;
    Ref<ICurrency> Reward;
    std::string Title;
    std::string Price;  ///< the product identifier
    Color TopColor;
    GradientColors CenterGradient;

    RECORD(Icon, Reward, Title, Price, TopColor, CenterGradient);
};

/// What the bank and the lose screen's offers hold.
struct BankConfig {
    List<std::string> Bundles;  ///< `BankBundle` ids, in display order
    List<BankItemData> Items;
    bool IsNoHeartsOffersEnabled = false;
    List<std::string> NoHeartsOffers;  ///< `NoHeartsOfferData` ids
    bool RewardedCoinsEnabled = false;
    int RewardedCoinsCount = 0;
    int RewardedCoinsCooldown = 0;  ///< minutes
    Sprite CoinsImage;
    Ref<IConditionData> ShowNotifyCondition;

    RECORD(Bundles, Items, IsNoHeartsOffersEnabled, NoHeartsOffers, RewardedCoinsEnabled, RewardedCoinsCount,
           RewardedCoinsCooldown, CoinsImage, ShowNotifyCondition);

    Sprite RewardedCoinsImage() const { return CoinsImage; }
};

}  // namespace Code
