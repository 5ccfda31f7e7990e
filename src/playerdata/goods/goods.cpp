/*
 * Registers the classes of goods under the names that JSON uses, and defines the members of goods
 * that need full enum definitions. The SafeReward getters answer from the side last chosen and
 * never choose one themselves.
 */
#include "playerdata/goods/goods.h"

#include "content/configs/ad_placements.h"
#include "content/configs/booster_type.h"
#include "engine/core/serialize.h"
#include "events/event_data_type.h"
#include "levels/level_type.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {
namespace {

/// Saves and the server name a good by its full tag; configs may use the class name alone.
template <class Base, class... Goods>
void RegisterGoods() {
    (RegisterSubtype<Base, Goods>(Format("Code.Rewards.{0}, torvane.core", NameOf<Goods>())), ...);
}

// A new class of good must join this list, or its "$type" cannot be read through ICurrency.
RUN_AT_STARTUP(
    RegisterGoods<ICurrency, Coins, Ticket, BoosterCurrency, EventPoints, EventEnergy, EventInfiniteEnergy, SkinReward,
                  StoryReward, CollectionReward, BadgeReward, RemoteBadgeReward, AchievementProgressReward,
                  MarkLevelsCompleteReward, UnlockNewDaysReward, PlayerModelReward, SafeReward, AdPrice, FreePrice>());
// BoosterCurrency has two bases and is registered for each, so it can also be read where an
// ITapChainReward is expected.
RUN_AT_STARTUP(RegisterGoods<ITapChainReward, BoosterCurrency>());

}  // namespace

TextSpriteID Coins::SpriteId() const {
    return TextSpriteID::Coin;
}

TextSpriteID Ticket::SpriteId() const {
    return TextSpriteID::Ticket;
}

TextSpriteID EventEnergy::SpriteId() const {
    return TextSpriteID::Energy;
}

TextSpriteID AdPrice::SpriteId() const {
    return TextSpriteID::Ad;
}

// Option 0 is chosen from the start, so Amount() gives the amount passed in without a roll.
BoosterCurrency::BoosterCurrency(BoosterType type, int amount, std::string_view place)
    : ICurrency(RewardType::Booster, place), Data{{type, amount}}, SelectedOption(0), Initialized(true), Force(true) {}

int SafeReward::Amount() const {
    // With 10 points as main and 50 coins as fallback this gives 10, and 50 once GetSafeReward has
    // found the event not running. An empty side counts as 0.
    return Selected() ? Selected()->Amount() : 0;
}

TextSpriteID SafeReward::SpriteId() const {
    return Selected() ? Selected()->SpriteId() : TextSpriteID::None;
}

RewardType SafeReward::RewardType() const {
    return Selected() ? Selected()->RewardType() : RewardType::None;
}

const std::string& SafeReward::Place() const {
    return MainReward ? MainReward->Place() : ICurrency::Place();
}

void SafeReward::SetPlace(std::string_view place) {
    // Both sides get the place, because the choice may still change and Resolve hands out the
    // inner good, whose own place is then reported.
    if (MainReward) MainReward->SetPlace(place);
    if (FallbackReward) FallbackReward->SetPlace(place);
}

}  // namespace Code
