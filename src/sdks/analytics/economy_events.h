#pragma once

#include "foundation/prelude.h"

namespace Code {

class ICurrency;
enum class BoosterType;

enum class EnergyEnterType { GalleryPanel, LevelEnter, LevelRestart };
enum class EnergyResultType { Open, Soft, Ad };
enum class BankExitType { Close, Rewarded, Buy };
enum class PiggyBankAction { top_up, available, open, top_up_error };

enum class BankEnterType {
    MainMenu,
    Game,
    FromNoHearts,
    FromHint,
    FromSpawn,
    SkinsShop,
    FromStories,
    FromCollections,
    FromCalendar,
    TravelEvent,
    Gallery,
    BookEventEarlyAccess,
    EnergyRestore,
};

/// The analytics events that follow the player's goods and the popups that sell them.
class EconomyEvents {
public:
    /// Raised with the amount after every tracked change of coins, tickets or granted time.
    static Event<int>& OnCurrencyTransaction();

    static void SendTrackCoins(std::string_view place, int amount);
    static void SendTrackTickets(std::string_view place, int amount);
    static void SendTrackInfiniteHeartsTime(std::string_view place, int seconds);
    static void SendTrackMultipleGoldenTilesTime(std::string_view place, int seconds);
    static void SendVirtualResourceTransaction(int amount);
    static void SendTicketUsed(std::string_view place);
    static void SendBoosterGain(BoosterType boosterType, int value, std::string_view reason);
    /// Marks the player, once, as one who met the configured conditions on the coin economy.
    static void SetLifeForMoneyBalance();
    static void SendPickaxeConsumables(std::string_view source, int value, int balance);
    static void SendPassEventPointsConsumables(std::string_view source, int value, int balance);

    static void SkinPurchase(std::string_view name, bool isShop, bool byCoins, int unlockLevel);
    static void StoryPurchase(std::string_view name, bool byCoins, int unlockAmount);
    static void SendCollectionPurchased(std::string_view collectionName, std::string_view buyType, int conditionAmount);

    static void SendRemoteRewardClaimed(std::string_view rewardId, std::string_view rewards);
    static void SendReturnBonusClaim(int bonusGroup, int daysAbsent);
    static void SendUserDataRestored(int localTotalComplete, int remoteTotalComplete);
    static void SendBadgeReceived(int badgeCount, std::string_view badgeName, std::string_view badgeMonth,
                                  std::string_view allBadges);
    static void SendPiggyBank(PiggyBankAction action, int coinsAmount, int timeLeftMinutes, int piggyBankCounter);
    static void SendUnlimitedLives(bool start, int counter);

    static void SendEnergyPopup(EnergyEnterType energyEnterType, EnergyResultType energyResultType);
    static void SendBankPopup(BankEnterType bankEnterType, BankExitType bankExitType, bool isOpen);
    /// A button that offers a rewarded ad has come into view.
    static void SendAdOpportunity();
    static void SendBannerLoaded();

    /// One reward as its type spells it, "Coins:100".
    static std::string RewardToString(const ICurrency& reward);
    /// The long form, "coins:100/booster:1".
    static std::string RewardsToString(const List<Ref<ICurrency>>& rewards);
    /// The short form, "C_500/T_3/bH_2".
    static std::string GetStringFromRewards(const List<Ref<ICurrency>>& rewards);
};

}  // namespace Code
