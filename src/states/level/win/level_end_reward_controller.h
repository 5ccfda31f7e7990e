#pragma once

#include "foundation/injection/service.h"

namespace Code {

class CoinsAnimationController;
class ConfigsProvider;
class CurrencyProcessor;
class EventsObserver;
class GameVariables;
class ICurrency;
class LevelContext;
class LevelUtilsProvider;
class PlayerDataController;
enum class LevelType;
struct LevelData;

/// What the win screen offers for an ad or a ticket.
struct MultipliedReward {
    int Multiplier = 1;
    /// The coins already granted.
    int Summed = 0;
    /// The coins in all, once the offer is taken.
    int Visual = 0;
};

/// Decides what a won level pays, and grants it. The amounts stand until the next win.
class LevelEndRewardController : public Service {
public:
    /// With the amount of the level's own reward.
    Event<int> OnCoinsReward;

    int AddCoins = 0;
    /// The golden tiles that pay coins: none when they paid points of a pass.
    int AddGolden = 0;
    int AddPickaxes = 0;
    int AddPassEventPoints = 0;
    /// What the multiplying offer adds.
    int MultipliedCoinsReward = 0;
    int MultipliedPassEventReward = 0;

    void CalculateAndGiveRewards(bool isAlreadyCompleted, LevelType levelType);
    /// The coins for `AddGolden`.
    int CalculateGoldAmount() const;
    /// The inline picture of the level's golden tiles.
    std::string GoldenTileSpriteText() const;
    /// What the win's golden tiles row is titled: the tiles themselves, or what they paid where that is not one coin or
    /// one step of a pass for each tile.
    std::string GoldenTilesTitleTerm() const;
    Ref<ICurrency> GetReward(LevelType levelType) const;
    int GetRewardMultiplier(bool isPremium) const;
    MultipliedReward CalculateMultiplied(bool isPremium);

    int GetPickaxesReward() const;
    int GetPickaxesReward(int difficulty) const;
    void GivePickaxes(int amount);
    int GiveLinesPickaxes(const LevelData& levelData);
    int GetPassEventPointsReward(int goldenTilesCount) const;
    int GetTilesCount(LevelType levelType) const;
    void AddRatingEventsPoints(int tileCount);

private:
    int CountGoldenTiles() const;
    void GiveCoins(LevelType levelType);

    LevelContext& _level = Inject();
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currencies = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    LevelUtilsProvider& _levels = Inject();
    EventsObserver& _events = Inject();
    GameVariables& _variables = Inject();
    /// Those that the last win counted, before any multiplier.
    int _goldenTiles = 0;
};

}  // namespace Code
