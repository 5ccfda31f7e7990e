/*
 * Turns rewards into the compact texts used by economy events. RewardToString and RewardsToString
 * keep one piece per reward, while GetStringFromRewards sums equal kinds and uses short names.
 * They all resolve boosters through GivenOption, so a drawn option's type or amount takes the
 * place of the reward's general one.
 */
#include <map>

#include "content/configs/booster_type.h"
#include "playerdata/goods/goods.h"
#include "sdks/analytics/economy_events.h"

namespace Code {
namespace {

std::string ShortName(RewardType type) {
    if (type == RewardType::Coins) return "C";
    return type == RewardType::Ticket ? "T" : ToLower(EnumName(type));
}

std::string ShortName(BoosterType type) {
    // Only the first letter of the type's name survives, so booster types need different initials
    // to be told apart in the text.
    return "b" + EnumName(type).substr(0, 1);
}

template <class Type>
void AddTotals(List<std::string>& pieces, const std::map<Type, int>& totals) {
    for (const auto& [type, total] : totals) {
        // Kinds that add up to zero are left out of the text.
        if (total != 0) pieces.Add(Format("{0}_{1}", ShortName(type), total));
    }
}

/// The option a booster gives: the one drawn, or, while a booster of the config has drawn none, its only one.
const BoosterCurrencyData* GivenOption(const ICurrency& reward) {
    const auto* booster = dynamic_cast<const BoosterCurrency*>(&reward);
    if (!booster) return nullptr;
    // The result points into the booster's own data, so it must not be used after the reward is
    // gone. A booster with several options and none drawn yields null, and callers then treat it
    // like any other reward.
    if (booster->Data.HasIndex(booster->SelectedOption)) return &booster->Data[booster->SelectedOption];
    return booster->Data.Count() == 1 ? &booster->Data[0] : nullptr;
}

}  // namespace

std::string EconomyEvents::RewardToString(const ICurrency& reward) {
    const BoosterCurrencyData* option = GivenOption(reward);
    return Format("{0}:{1}", reward.RewardType(), option ? option->Amount : reward.Amount());
}

std::string EconomyEvents::RewardsToString(const List<Ref<ICurrency>>& rewards) {
    return Join(rewards.Select([](const Ref<ICurrency>& reward) { return ToLower(RewardToString(*reward)); }), "/");
}

std::string EconomyEvents::GetStringFromRewards(const List<Ref<ICurrency>>& rewards) {
    // Ordered maps make the text independent of the order of the rewards: kinds follow their enum
    // order. Coins of 50 and 30 merge into "C_80".
    std::map<RewardType, int> goods;
    std::map<BoosterType, int> boosters;
    for (const Ref<ICurrency>& reward : rewards) {
        if (const BoosterCurrencyData* option = GivenOption(*reward)) {
            boosters[option->BoosterType] += option->Amount;
        } else {
            goods[reward->RewardType()] += reward->Amount();
        }
    }
    List<std::string> pieces;
    // Goods are written before boosters, and both share one list so that a single join places the
    // separators.
    AddTotals(pieces, goods);
    AddTotals(pieces, boosters);
    return Join(pieces, "/");
}

}  // namespace Code
