#pragma once

#include "foundation/prelude.h"
#include "playerdata/model/nullable_text.h"

namespace Code {

enum class TextSpriteID;

NAMED_ENUM(RewardType, None, Booster, Coins, Ticket, Skin, InfiniteHearts, Badge, MultiplyGoldenTiles, Story,
           Collection, MarkLevelsComplete, UnlockNewDays, AchievementProgress, EventPoints = 16, EventEnergy,
           EventInfiniteEnergy, PlayerModel, COUNT);

NAMED_ENUM(BadgeTier, Tier1, Tier2, Tier3);

/// A good: any reward or price. Goods are plain data (see goods.h); `CurrencyProcessor` grants, charges and shows them.
/// In a config a good is written as `{"$type": "Coins", "Amount": 50}`.
class ICurrency {
public:
    virtual ~ICurrency() = 0;

    virtual int Amount() const { return 1; }
    /// The icon that stands for the good inside a label.
    virtual TextSpriteID SpriteId() const { return {}; }
    /// A label for views; the processor goes by the good's class.
    virtual Code::RewardType RewardType() const { return _rewardType; }

    /// Where the good was granted or spent, as the analytics report it.
    virtual const std::string& Place() const { return _place; }
    virtual void SetPlace(std::string_view place) { _place = place; }

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        _place = Place();
        _reported = {Amount(), SpriteId(), RewardType()};
        visit("Amount, Place, SpriteId, RewardType", AmountField(), _place, _reported.SpriteId, _reported.Type);
    }

protected:
    explicit ICurrency(Code::RewardType rewardType, std::string_view place = {})
        : _rewardType(rewardType), _place(place) {}

    /// What the JSON member "Amount" is read into.
    virtual int& AmountField() { return _reported.Amount; }

private:
    /// The getters' values, which are written to JSON for other readers and ignored when read back.
    struct Reported {
        int Amount = 0;
        TextSpriteID SpriteId{};
        Code::RewardType Type{};
    };

    Code::RewardType _rewardType;
    NullableText _place;
    Reported _reported;
};

inline ICurrency::~ICurrency() = default;

/// How an amount of a good reads beside its picture, on every screen: coins as a sum, "1,250", any other good as a
/// count, "x3".
inline std::string AmountText(Code::RewardType type, int amount) {
    return Format(type == Code::RewardType::Coins ? "{0:N0}" : "x{0}", amount);
}

}  // namespace Code
