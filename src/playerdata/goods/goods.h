#pragma once

#include "content/configs/tap_chain_reward.h"
#include "engine/core/date_time.h"
#include "playerdata/goods/currency.h"

namespace Code {

enum class BoosterType;
enum class EventDataType;
enum class LevelType;
enum class RewardedPlacementType;

/// A good that is a number of something.
class CountedCurrency : public ICurrency {
public:
    int Amount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    DERIVED_RECORD(ICurrency, _amount);

protected:
    CountedCurrency(Code::RewardType rewardType, int amount, std::string_view place)
        : ICurrency(rewardType, place), _amount(amount) {}

private:
    int& AmountField() override { return _amount; }

    int _amount;
};

class Coins : public CountedCurrency {
public:
    explicit Coins(int amount = 0, std::string_view place = {}) : CountedCurrency(RewardType::Coins, amount, place) {}
    TextSpriteID SpriteId() const override;
};

/// A token that is spent in place of watching a rewarded ad.
class Ticket : public CountedCurrency {
public:
    explicit Ticket(int amount = 0, std::string_view place = {}) : CountedCurrency(RewardType::Ticket, amount, place) {}
    TextSpriteID SpriteId() const override;

    /// The ad that a spent ticket stands in for.
    RewardedPlacementType PlacementType{};
    DERIVED_RECORD(CountedCurrency, PlacementType);
};

struct BoosterCurrencyData {
    Code::BoosterType BoosterType{};
    int Amount = 0;
    RECORD(BoosterType, Amount);
};

/// Gives one of its options, drawn at first use among the boosters that the game offers.
class BoosterCurrency : public ICurrency, public ITapChainReward {
public:
    static constexpr int NoOption = -1;

    BoosterCurrency() : ICurrency(RewardType::Booster) {}
    /// Exactly this booster, whether it is offered or not.
    BoosterCurrency(BoosterType type, int amount, std::string_view place = {});

    int Amount() const override { return Data.GetOr(SelectedOption).Amount; }

    List<BoosterCurrencyData> Data;
    DERIVED_RECORD(ICurrency, Data);

    int SelectedOption = NoOption;
    bool Initialized = false;
    /// Keeps the chosen option even when its booster is no longer offered.
    bool Force = false;
};

/// Points of a running pass or tournament, or the pickaxes of a digging event.
class EventPoints : public CountedCurrency {
public:
    explicit EventPoints(EventDataType eventType = {}, int points = 0, std::string_view place = {})
        : CountedCurrency(RewardType::EventPoints, points, place), _eventDataType(eventType) {}

    EventDataType EventType() const { return _eventDataType; }
    void AddPoints(int points) { SetAmount(Amount() + points); }

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("_eventDataType, EventType", _eventDataType, _eventDataType);
        CountedCurrency::VisitFields(visit);
    }

private:
    EventDataType _eventDataType;
};

/// Energy for the running travel event.
class EventEnergy : public CountedCurrency {
public:
    explicit EventEnergy(int amount = 0, std::string_view place = {})
        : CountedCurrency(RewardType::EventEnergy, amount, place) {}
    TextSpriteID SpriteId() const override;
};

/// Hours of unlimited energy in the running travel event.
class EventInfiniteEnergy : public ICurrency {
public:
    explicit EventInfiniteEnergy(int hours = 0) : ICurrency(RewardType::EventInfiniteEnergy), _duration(hours) {}

    int Amount() const override { return _duration; }
    DERIVED_RECORD(ICurrency, _duration);

private:
    int& AmountField() override { return _duration; }

    int _duration;
};

class SkinReward : public ICurrency {
public:
    explicit SkinReward(std::string_view skinId = {}) : ICurrency(RewardType::Skin), _skinId(skinId) {}

    const std::string& SkinId() const { return _skinId; }
    void SetId(std::string_view skinId) { _skinId = skinId; }

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("_skinId, SkinId", _skinId, _skinId);
        ICurrency::VisitFields(visit);
    }

private:
    std::string _skinId;
};

class StoryReward : public ICurrency {
public:
    explicit StoryReward(std::string_view storyId = {}) : ICurrency(RewardType::Story), StoryID(storyId) {}

    std::string StoryID;
    DERIVED_RECORD(ICurrency, StoryID);
};

class CollectionReward : public ICurrency {
public:
    explicit CollectionReward(std::string_view collectionId = {})
        : ICurrency(RewardType::Collection), CollectionID(collectionId) {}

    std::string CollectionID;
    DERIVED_RECORD(ICurrency, CollectionID);
};

class BadgeReward : public ICurrency {
public:
    explicit BadgeReward(std::string_view badgeId = {}, BadgeTier tier = BadgeTier::Tier1)
        : ICurrency(RewardType::Badge), BadgeID(badgeId), Tier(tier) {}

    std::string BadgeID;
    BadgeTier Tier;
    bool IsLeaguesBadge = false;
    DERIVED_RECORD(ICurrency, BadgeID, Tier, IsLeaguesBadge);
};

struct LevelDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    RECORD(Year, Month, Day);

    /// Throws for a day that does not exist.
    DateTime Midnight() const { return {Year, Month, Day}; }
};

/// A badge from the server, which may be dated back.
class RemoteBadgeReward : public ICurrency {
public:
    RemoteBadgeReward() : ICurrency(RewardType::Badge) {}

    /// Year 0 stands for the day of the grant.
    LevelDate Date;
    std::string BadgeID;
    BadgeTier Tier = BadgeTier::Tier1;
    DERIVED_RECORD(ICurrency, Date, BadgeID, Tier);
};

class AchievementProgressReward : public ICurrency {
public:
    AchievementProgressReward() : ICurrency(RewardType::AchievementProgress) {}
    int Amount() const override { return AddProgress; }

    std::string ID;
    int AddProgress = 0;
    DERIVED_RECORD(ICurrency, ID, AddProgress);
};

/// Gives lost progress back: the first `Count` open levels of a list, and those that are named.
class MarkLevelsCompleteReward : public ICurrency {
public:
    MarkLevelsCompleteReward() : ICurrency(RewardType::MarkLevelsComplete) {}

    Code::LevelType LevelType{};
    int Count = 0;
    bool IsNewLevels = false;
    NullableText CommonEventRemoteId;
    List<std::string> Levels;
    List<LevelDate> Dates;
    DERIVED_RECORD(ICurrency, LevelType, Count, IsNewLevels, CommonEventRemoteId, Levels, Dates);
};

/// Reveals the new gallery levels of so many days at once.
class UnlockNewDaysReward : public ICurrency {
public:
    UnlockNewDaysReward() : ICurrency(RewardType::UnlockNewDays) {}
    int Amount() const override { return Days; }

    int Days = 0;
    DERIVED_RECORD(ICurrency, Days);
};

/// A whole player record, which replaces the live one.
class PlayerModelReward : public ICurrency {
public:
    PlayerModelReward() : ICurrency(RewardType::PlayerModel) {}
    int Amount() const override { return 0; }

    std::string SaveJson;
    DERIVED_RECORD(ICurrency, SaveJson);
};

/// A good of an event, with another to give while that event is not running. It looks like the one last chosen.
class SafeReward : public ICurrency {
public:
    explicit SafeReward(Ref<ICurrency> main = nullptr, Ref<ICurrency> fallback = nullptr)
        : ICurrency(RewardType::None), MainReward(std::move(main)), FallbackReward(std::move(fallback)) {}

    int Amount() const override;
    TextSpriteID SpriteId() const override;
    Code::RewardType RewardType() const override;
    const std::string& Place() const override;
    void SetPlace(std::string_view place) override;

    const Ref<ICurrency>& Selected() const { return IsSelectedMain ? MainReward : FallbackReward; }

    Ref<ICurrency> MainReward;
    Ref<ICurrency> FallbackReward;
    DERIVED_RECORD(ICurrency, MainReward, FallbackReward);

    bool IsSelectedMain = true;
};

/// The price of watching one rewarded ad.
class AdPrice : public ICurrency {
public:
    AdPrice() : ICurrency(RewardType::None) {}
    TextSpriteID SpriteId() const override;
};

class FreePrice : public ICurrency {
public:
    FreePrice() : ICurrency(RewardType::None) {}
};

}  // namespace Code
