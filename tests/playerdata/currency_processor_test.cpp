/*
 * Passes goods through CurrencyProcessor on a launched player record and checks what reaches the
 * model's counters. The fixture launches in its constructor, so a test starts with a loaded
 * record. Goods are built directly or from JSON, and results are read from the model, the shown
 * coins, a signal or the analytics sink.
 */
#include "playerdata/goods/currency_processor.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/configs/booster_type.h"
#include "content/configs/game_config.h"
#include "engine/core/serialize.h"
#include "events/event_data_type.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/booster_currency_processor.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_test.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/analytics/analytics_sink.h"

namespace {

using namespace Code;
using testing::ElementsAre;

class CurrencyProcessorTest : public PlayerDataTest {
protected:
    CurrencyProcessorTest() { Launch(); }

    static CurrencyProcessor& Goods() { return Get<CurrencyProcessor>(); }
    static Ref<ICurrency> Good(std::string_view json) { return FromJson<Ref<ICurrency>>(json); }
};

TEST_F(CurrencyProcessorTest, AReservationOnlyChangesWhatIsShown) {
    const auto prize = New<Coins>(100, "test");
    Goods().Add(prize);
    // The reservation hides the 100 coins already granted: 100 - 100 shows 0, while IsEnough still
    // counts the full 100.
    Goods().ReserveAdd(prize);
    EXPECT_TRUE(Goods().IsEnough(prize));
    EXPECT_EQ(Get<CoinsController>().GetShownCoins(), 0);

    Goods().ReserveRemove(prize);
    // The second release has nothing left to give back, so the display stays at 100.
    Goods().ReserveRemove(prize);
    EXPECT_EQ(Get<CoinsController>().GetShownCoins(), 100);
}

TEST_F(CurrencyProcessorTest, CountersStayInRange) {
    int ticketsUsed = 0;
    Goods().OnTicketUse.Connect(nullptr, [&](RewardedPlacementType, int count) { ticketsUsed = count; });
    Goods().Add(New<Ticket>(2, "test"));
    // Taking 3 from 2 stops at 0, yet the signal carries the 3 asked for, not the 2 that were
    // there.
    Goods().Remove(New<Ticket>(3, "test"));
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_TRUE(Model().WasTickets);
    EXPECT_EQ(ticketsUsed, 3);

    // The second gift would overflow a signed 32-bit sum, so the total has to stop at the maximum.
    for (int gifts = 0; gifts < 2; ++gifts) Goods().Add(New<Coins>(INT32_MAX, "test"));
    EXPECT_EQ(Model().Coins, INT32_MAX);
    EXPECT_THROW(Goods().Add(nullptr), std::out_of_range);
    EXPECT_THROW(Goods().Remove(New<UnlockNewDaysReward>()), std::out_of_range);
}

// The coins and tickets that change hands within a second are reported as one sum, once, however often the
// processor was set up.
TEST_F(CurrencyProcessorTest, TheSecondsTransactionsAreReportedOnceAsOneSum) {
    Goods().Init();
    Goods().Init();
    std::vector<int> reported;
    const auto listening =
        AnalyticsSink::OnSent().Connect(nullptr, [&](const std::string& name, const AnalyticsParameters& data) {
            if (name != AnalyticEventNames::ResourceTransaction) return;
            reported.push_back(nlohmann::json::parse(data.ToJson())["transaction_amount"].get<int>());
        });
    // Amounts are summed without their sign and across both goods: 100 + 30 + 2 = 132.
    Goods().Add(New<Coins>(100, "test"));
    Goods().Remove(New<Coins>(30, "test"));
    Goods().Add(New<Ticket>(2, "test"));
    Engine::Loop::Run(1.5f);
    EXPECT_THAT(reported, ElementsAre(132));
    // The handler refers to the local vector and the sink's signal is not owned by the test, so it
    // must not stay connected.
    listening.Disconnect();
}

TEST_F(CurrencyProcessorTest, ASafeRewardFallsBackWhileItsEventIsNotRunning) {
    // The points are the main reward and the coins the substitute. With no PassEvent running, the
    // 5 points give way to 50 coins, and the reward then names Coins as its type.
    const auto reward = New<SafeReward>(New<EventPoints>(EventDataType::PassEvent, 5), New<Coins>(50));
    reward->SetPlace("test");
    Goods().Add(reward);
    EXPECT_EQ(Model().Coins, 50);
    EXPECT_EQ(reward->RewardType(), RewardType::Coins);
}

TEST_F(CurrencyProcessorTest, ABoosterOptionHoldsWhileItIsOffered) {
    HashSet<BoosterType>& offered = BoosterCurrencyProcessor::ActiveBoosters();
    const auto prize = Good(R"({"$type": "BoosterCurrency", "Data": [
        {"BoosterType": "Hint", "Amount": 2}, {"BoosterType": "Magnet", "Amount": 1}]})");
    offered = {BoosterType::Magnet};
    Goods().Add(prize);
    offered.Add(BoosterType::Hint);
    // Hint is on offer too by now, but the choice made at the first grant stands: 1 + 9 = 10
    // magnets. Once Magnet leaves the set, the next grant switches to Hint and adds 2.
    for (int grants = 0; grants < 9; ++grants) Goods().Add(prize);
    offered.Remove(BoosterType::Magnet);
    Goods().Add(prize);
    // 10 - 3 leaves 7 magnets in slot 2, beside the 2 hints in slot 0.
    Goods().Remove(New<BoosterCurrency>(BoosterType::Magnet, 3));
    EXPECT_THAT(Model().BoostersAmount, ElementsAre(2, 0, 7, 0, 0, 0, 0));
    TakeErrors();  // its use is reported for the running level, and there is none
}

TEST_F(CurrencyProcessorTest, ABoosterThatDoesNotExistIsNeverChosen) {
    const auto bad = Good(R"({"$type": "BoosterCurrency", "Data": [{"BoosterType": 99, "Amount": 1}]})");
    Goods().Add(bad);
    EXPECT_FALSE(Goods().IsEnough(bad));

    // The -1 option is passed over and type 3 is used although no booster is on offer. The error
    // reports that fallback, and slot 3 gets its 1.
    Goods().Add(
        Good(R"({"$type": "BoosterCurrency", "Data": [{"BoosterType": -1}, {"BoosterType": 3, "Amount": 1}]})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("No booster can be selected. avaliable: , will use Bomb"));
    EXPECT_THAT(Model().BoostersAmount, ElementsAre(0, 0, 0, 1, 0, 0, 0));
}

TEST_F(CurrencyProcessorTest, ACollectionGrantedAgainKeepsItsProgress) {
    Goods().Add(New<CollectionReward>("pets"));
    Model().CollectionsProgress.At("pets")->CompletedLevels.Add("cat");
    Goods().Add(New<CollectionReward>("pets"));
    EXPECT_EQ(Model().CollectionsProgress.At("pets")->CompletedLevels.Count(), 1);
}

TEST_F(CurrencyProcessorTest, ABadgeOnlyMovesUp) {
    Goods().Add(New<BadgeReward>("star", BadgeTier::Tier2));
    // Cleared by hand, so that a repeated grant of the same tier would be noticed if it raised the
    // flag again.
    Model().HasUnseenBadges = false;
    Goods().Add(New<BadgeReward>("star", BadgeTier::Tier2));
    EXPECT_FALSE(Model().HasUnseenBadges);

    // The same id updates the badge already held instead of adding a second one. Its date is
    // stored as midnight UTC in seconds: 20120 days * 86400 = 1738368000.
    Goods().Add(Good(R"({"$type": "RemoteBadgeReward", "BadgeID": "star", "Tier": 2,
        "Date": {"Year": 2025, "Month": 2, "Day": 1}})"));
    ASSERT_EQ(Model().GainedBadges.Count(), 1);
    EXPECT_EQ(Model().GainedBadges[0].Timestamp, 1738368000);
    TakeErrors();  // There is no such badge among the assets.
}

// Every good in a row of goods reads its amount under its picture, and a badge, which has no count, its kind, as on the
// window that grants it.
TEST_F(CurrencyProcessorTest, EveryGoodReadsItsAmount) {
    const struct {
        RewardType Type;
        int Amount;
        std::string Label;
    } cases[] = {
        {RewardType::Coins, 1500, "1,500"}, {RewardType::Booster, 2, "x2"},
        {RewardType::Badge, 1, "Badge"},    {RewardType::Skin, 1, "x1"},
        {RewardType::Collection, 3, "3"},   {RewardType::InfiniteHearts, 1800, NumberExtensions::ToTimerShort(1800)}};
    for (const auto& [type, amount, label] : cases) {
        EXPECT_EQ(AmountLabel({.Amount = amount, .RewardType = type}), label) << EnumName(type);
    }
}

TEST_F(CurrencyProcessorTest, MarksTheFirstOpenLevelsAndTheNamedOnes) {
    Get<ConfigsProvider>().GameConfig = New<GameConfig>();
    Get<ConfigsProvider>().GameConfig->NewLevels = {"a", "b", "c", "d", "e", "f"};
    Model().CompletedLevels.Add("a");
    Model().NewLevelHistory.LevelsRevealed = 2;

    // "a" is already complete, so the count of 2 takes "b" and "c", and "e" is added by name while
    // "d" stays open. With 2 levels revealed, 3 more reach as far as "e", the fifth.
    Goods().Add(Good(R"({"$type": "MarkLevelsCompleteReward", "IsNewLevels": true, "Count": 2, "Levels": ["e"]})"));
    EXPECT_THAT(Model().CompletedLevels.ToList(), ElementsAre("a", "b", "c", "e"));
    EXPECT_EQ(Model().NewLevelHistory.CustomAdditionalRevealAmount, 3);
}

}  // namespace
