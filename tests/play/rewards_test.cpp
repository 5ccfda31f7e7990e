/*
 * Checks how won goods travel from the player's record to the counters on screen. Goods are
 * entered in the record first and held back from the counters, then a claim window or a flight
 * brings the shown amounts up to the recorded ones. The tests therefore compare the balance with
 * the shown coins before, during and after a claim, and look for reserves left over. Further tests
 * cover badge flights, the back key, packages from the server and the bonus for days away, where a
 * relaunch or a second delivery must not pay twice. The last tests repeat the claim inside a
 * level.
 */
#include "content/configs/booster_type.h"
#include "content/configs/game_config.h"
#include "content/configs/return_bonus_config.h"
#include "content/configs/scheduled_collections_config.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "levels/level_type.h"
#include "platform/stand_in.h"
#include "play/board_test.h"
#include "play/economy_test.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/rewards/remote_rewards_controller.h"
#include "playerdata/rewards/return_bonus_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/rewards/reward_view.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/widgets/animation_window.h"

namespace Code {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class RewardsTest : public EconomyTest {
protected:
    // Enters the goods as won and returns the same list, so that it can be passed straight to a
    // window. Add raises the record, and ReserveAdd keeps the counter behind it until the claim.
    // Without the second call the counters would show the goods before they are claimed.
    static List<Ref<ICurrency>> Granted(const List<Ref<ICurrency>>& goods) {
        for (const Ref<ICurrency>& good : goods) {
            good->SetPlace("test");
            Get<CurrencyProcessor>().Add(good);
            Get<CurrencyProcessor>().ReserveAdd(good);
        }
        return goods;
    }

    // The wait comes after the restart, so what the game shows on its own at launch is up before
    // the test looks.
    void Relaunch(double secondsAway) {
        Restart(secondsAway);
        Driver().Wait(8);
    }
};

TEST_F(RewardsTest, TheCounterClimbsAsCoinsLandAndEndsOnTheRecord) {
    // One icon a coin; icons that carry too much; icons that leave a remainder.
    for (const int amount : {7, 30, 50}) {
        const int before = Balance();
        Get<CurrencyProcessor>().Add(New<Coins>(amount, "test"));
        const Promise<> flight = Get<CoinsAnimationController>().AnimateCoins(amount, {200, 300}, true, false, true);
        // The record has already grown, yet the counter must not move before the first icon lands.
        EXPECT_EQ(ShownCoins(), before);

        HashSet<int> steps;
        // The comma expression notes the shown amount at each poll and then gives whether the
        // flight is over, so the set gathers the distinct amounts seen on the way.
        ASSERT_TRUE(Driver().WaitUntil([&] { return steps.Add(ShownCoins()), flight.IsResolved(); }, 3));
        // A counter that jumped straight from the old amount to the new would leave two values at
        // most, so a third proves that it climbed.
        EXPECT_GT(steps.Count(), 2) << amount;
        EXPECT_EQ(ShownCoins(), before + amount);
    }
}

// Flights that take off on the same frame ring one sound of coins between them; each frame that starts flights rings
// its own, however many have rung before.
TEST_F(RewardsTest, EachFrameThatStartsCoinFlightsRingsOnce) {
    // Discards the sounds gathered so far, so the first round counts only its own.
    Driver().TakeSounds();
    const auto coinSounds = [this] {
        int count = 0;
        for (const std::string& sound : Driver().TakeSounds()) count += sound == "sound/coin_gain";
        return count;
    };
    // Flights started on one frame, followed by one more on the next frame.
    for (const int together : {1, 2, 1}) {
        Promise<> last;
        const auto launch = [&] {
            Get<CurrencyProcessor>().Add(New<Coins>(5, "test"));
            // Each launch replaces the promise, so the wait below is for the flight started last.
            last = Get<CoinsAnimationController>().AnimateCoins(5, {200, 300}, true, false, false);
        };
        for (int i = 0; i < together; ++i) launch();
        Driver().RunFrames(1);
        launch();
        ASSERT_TRUE(Driver().WaitUntil([&] { return last.IsResolved(); }, 3)) << together;
        // A flight's sound may come this much after its start, so the count is taken only once the
        // delay has passed.
        Driver().Wait(CurrencyFlightController::SoundDelay);
        EXPECT_EQ(coinSounds(), 2) << "after " << together << " together";
    }
}

TEST_F(RewardsTest, GoodsThatGetNoCardStillReachTheirCounters) {
    const int before = Balance();
    // Eight goods with the coins added below: the hints, the tickets and six lots of 10 coins,
    // which is where the 60 expected at the end comes from.
    List<Ref<ICurrency>> goods{New<BoosterCurrency>(BoosterType::Hint, 2), New<Ticket>(3)};
    while (goods.Count() < 8) goods.Add(New<Coins>(10));
    auto& window = Get<ClaimRewardViewController>();
    const Promise<> closed = window.ShowRewardView(Granted(goods), {0, 0}, GiftSize::Big);
    const auto late = Granted({New<Ticket>(1), New<BoosterCurrency>(BoosterType::Hint, 1)});
    // Goods that come while the window is open join it: the second call returns the first call's
    // promise, and one claim settles both.
    EXPECT_EQ(window.ShowRewardView(late, {0, 0}, GiftSize::Small), closed);

    Driver().Wait(1);
    Press("ClaimRewardView/TapToContinue");
    // Opening the gift only reveals the goods. The counter waits for the claim.
    EXPECT_EQ(ShownCoins(), before);
    Press("ClaimRewardView/Claim");

    EXPECT_TRUE(closed.IsResolved());
    EXPECT_EQ(ShownCoins(), before + 60);
    EXPECT_EQ(Get<TicketsController>().GetShownTickets(), Model().Tickets);
    // A reserve left over would keep the shown count of hints below the recorded one after the
    // window is gone.
    EXPECT_EQ(BoosterUtils::Reserved(BoosterType::Hint), 0);
}

// A window that closes on its claim waits for it: the counter counts the last icons in and stands at its new amount a
// moment before the claim is over, so that the screen that follows does not take the count's end with it.
TEST_F(RewardsTest, AClaimIsOverOnceItsCounterHasStoodAtItsNewAmount) {
    const int before = Balance();
    auto& window = Get<ClaimRewardViewController>();
    const Promise<> closed = window.ShowRewardView(Granted({New<Coins>(200), New<Ticket>(1)}), {0, 0}, GiftSize::Big);
    Driver().Wait(1);
    Press("ClaimRewardView/TapToContinue");
    Do("press ClaimRewardView/Claim");

    ASSERT_TRUE(Driver().WaitUntil([&] { return ShownCoins() == before + 200; }, 3));
    // The tickets of the same prize must have arrived by the time the coins stand at their full
    // amount.
    EXPECT_EQ(Get<TicketsController>().GetShownTickets(), Model().Tickets);
    // Most of the hold passes with the claim still open, and the half second after it is enough
    // for the rest. Together they bound the hold from both sides.
    Driver().Wait(CurrencyFlightController::SettledHold * 0.8f);
    EXPECT_FALSE(closed.IsResolved()) << "the counter is left the moment it reaches its amount";
    EXPECT_TRUE(Driver().WaitUntil([&] { return closed.IsResolved(); }, 0.5));
}

// The window builds the cards a prize needs as it comes, and no more: most prizes hold one or two goods.
TEST_F(RewardsTest, APrizeBuildsOnlyTheCardsItShows) {
    // Counts the cards the window has built, whether or not they are in use at the moment.
    const auto cards = [] {
        return Get<SceneObjectContainer>().TryGetObject<ClaimRewardView>()->RewardViewItems.Count();
    };
    ASSERT_EQ(cards(), 0) << "no prize has come yet";
    // The first prize builds two cards. The second has a single good and the count stays at 2, so
    // cards are kept for the next prize rather than built anew.
    for (const auto& [goods, built] :
         {std::pair{List<Ref<ICurrency>>{New<Coins>(30), New<Ticket>(2)}, 2}, {{New<Coins>(10)}, 2}}) {
        const Promise<> closed = Get<ClaimRewardViewController>().ShowRewardView(Granted(goods), {0, 0}, GiftSize::Big);
        EXPECT_EQ(cards(), built);
        Driver().Wait(1);
        Press("ClaimRewardView/TapToContinue");
        Press("ClaimRewardView/Claim");
        // The claim has to be over before the next round, or its prize would join the window still
        // open.
        EXPECT_TRUE(Driver().WaitUntil([&] { return closed.IsResolved(); }, 5));
    }
}

/// Shows a prize and taps its gift on the first frame that asks for the tap; whether that tap opened it.
bool OpensOnTheFirstTapItAsksFor(Drive::Driver& driver) {
    auto& window = *Container::Current()->Resolve<ClaimRewardViewController>();
    bool opened = false;
    window.OnGiftClicked.Connect(nullptr, [&opened] { opened = true; });
    const auto coins = New<Coins>(10, "test");
    Container::Current()->Resolve<CurrencyProcessor>()->Add(coins);
    Container::Current()->Resolve<CurrencyProcessor>()->ReserveAdd(coins);
    const Promise<> closed = window.ShowRewardView({coins}, {0, 0}, GiftSize::Small);
    // Looks for the exact words on the screen as it is now. It is polled below, so the tap comes
    // as soon as they appear.
    const auto asks = [&driver] {
        const Drive::Json texts = driver.Execute("screen")["texts"];
        return std::find(texts.begin(), texts.end(), "Tap to open") != texts.end();
    };
    if (!driver.WaitUntil(asks, 5)) return false;
    driver.Execute("press ClaimRewardView/TapToContinue");
    window.OnGiftClicked.Disconnect(nullptr);
    // Read with no wait after the tap, so a gift that opens only later counts as not answered. The
    // claim that follows just clears the window away, and its outcome does not change the result.
    const bool answered = opened;
    driver.Execute("press ClaimRewardView/Claim");
    driver.WaitUntil([&] { return closed.IsResolved(); }, 8);
    return answered;
}

// The words that ask for the tap show only when a tap opens the gift: in the menu as the gift comes in, over a level
// once it has settled.
TEST_F(RewardsTest, TheGiftOpensOnTheFirstTapItsWordsAskFor) {
    EXPECT_TRUE(OpensOnTheFirstTapItAsksFor(Driver()));
}

// A league's badge comes with the first place's goods, named beneath its picture as the goods carry their counts.
TEST_F(RewardsTest, ABadgeAmongTheGoodsIsNamed) {
    const auto badge = New<BadgeReward>("league_bronze");
    badge->IsLeaguesBadge = true;
    Get<ClaimRewardViewController>().ShowRewardView(Granted({New<Coins>(300), New<Ticket>(2), badge}), {0, 0},
                                                    GiftSize::Big);
    Driver().Wait(1);
    Press("ClaimRewardView/TapToContinue");
    Driver().Wait(1);
    // Coins show as the bare number and tickets with an x before theirs, while the badge shows a
    // word in place of a count.
    EXPECT_THAT(Do("screen")["texts"], AllOf(Contains("300"), Contains("x2"), Contains("Badge")));
    Press("ClaimRewardView/Claim");
}

/// A reward item that keeps where it was sent.
class RecordedFlight : public IRewardView {
public:
    // Empty until FlyReward is called, which lets a test tell a flight that was never made from
    // one to any position.
    std::optional<Vector2> Target;
    void RecycleView() override {}
    Promise<> FlyReward(Vector2 position, Vector2, float, Handle<Node>, Handle<Node>, FlightCourse) override {
        Target = position;
        return Promise<>::Resolved();
    }
};

// A badge flies to the picture of the tab where the player finds it: the skin shop's, or the Rewards tab where that one
// is hidden.
TEST_F(RewardsTest, ABadgeFliesToTheTabThatHoldsIt) {
    auto& bar = *Get<SceneObjectContainer>().TryGetObject<BottomPanelView>();
    // Placed beside the animation window in the scene. The node holds the component, and the test
    // keeps a reference to it.
    auto& flight =
        Get<SceneObjectContainer>().TryGetObject<AnimationWindow>()->Parent->AddChild("Badge").Add<RecordedFlight>();
    // Exactly one of the two buttons is active in each round, so the badge has one right place to
    // go.
    for (const bool shopShown : {false, true}) {
        bar.RewardsButton->SetIsActive(!shopShown);
        bar.SkinShopButton->SetIsActive(shopShown);
        // Gives the bar time to settle after the change, since the icon's place is read for the
        // flight and for the expectation alike.
        Driver().Wait(0.2);
        const auto badge = Granted({New<BadgeReward>("league_bronze")}).First();
        Get<RewardViewController>().ClaimMenuReward(badge, Handle<IRewardView>(flight), RewardViewType::RemoteRewards);
        const auto& tab = shopShown ? bar.SkinShopButton : bar.RewardsButton;
        ASSERT_TRUE(flight.Target) << shopShown;
        EXPECT_EQ(*flight.Target, ScreenSpace::CenterOf(tab->Icon()->Self())) << shopShown;
        // Cleared so that the second round cannot pass on the target left by the first.
        flight.Target.reset();
    }
}

// A badge claimed from the achievements' window while none is set has no flight to make, and the tab it would have
// gone to does not swell to take in nothing.
TEST_F(RewardsTest, ABadgeWithNoFlightToMakeLeavesItsTabAtItsSize) {
    auto& bar = *Get<SceneObjectContainer>().TryGetObject<BottomPanelView>();
    auto& flight =
        Get<SceneObjectContainer>().TryGetObject<AnimationWindow>()->Parent->AddChild("Badge").Add<RecordedFlight>();
    bar.RewardsButton->SetIsActive(false);
    bar.SkinShopButton->SetIsActive(true);
    Driver().Wait(1);
    const auto& tab = *bar.SkinShopButton;
    // Measured before the claim, so it is the tab's size at rest.
    const float size = tab.Icon()->Self().WorldRect().Width();
    const auto badge = Granted({New<BadgeReward>("league_bronze")}).First();
    Get<RewardViewController>().ClaimMenuReward(badge, Handle<IRewardView>(flight),
                                                RewardViewType::AchievementRewardView);
    // An empty target means FlyReward was not called at all.
    EXPECT_FALSE(flight.Target);
    float widest = size;
    // Follows the icon for 60 frames, one second, and keeps the widest size seen. A swell that had
    // gone back by the end would be missed by a single look afterwards.
    for (int frame = 0; frame < 60; ++frame) {
        Driver().Wait(1 / 60.f);
        widest = std::max(widest, tab.Icon()->Self().WorldRect().Width());
    }
    EXPECT_FLOAT_EQ(widest, size) << "the tab swelled with nothing flown to it";
}

// The back key goes on as a prize's window's one button would, once that takes a tap: it opens the gift, then claims
// what it held, and the question of leaving never opens over it.
TEST_F(RewardsTest, TheBackKeyOpensAndClaimsAPrizeAndClosesARefill) {
    // Presses back once, gives the windows a second to open or close and returns the names of
    // those on show. Each call below is therefore a further press, and their order is part of the
    // test.
    const auto windowsAfterBack = [&] {
        Do("back");
        Driver().Wait(1);
        return Do("screen")["windows"].get<std::vector<std::string>>();
    };
    const int coins = Balance();
    const Promise<> closed =
        Get<ClaimRewardViewController>().ShowRewardView(Granted({New<Coins>(10)}), {0, 0}, GiftSize::Big);
    Driver().Wait(1);
    // The first back opens the gift and leaves the window up. The second, below, claims.
    EXPECT_THAT(windowsAfterBack(), AllOf(Contains("ClaimRewardView"), Not(Contains("ExitView"))));
    ASSERT_TRUE(CanPress("ClaimRewardView/Claim")) << "the gift stayed shut";
    EXPECT_THAT(windowsAfterBack(), Not(Contains("ExitView")));
    Driver().WaitUntil([&] { return closed.IsResolved(); }, 8);
    ASSERT_TRUE(closed.IsResolved()) << "the prize was left unclaimed";
    EXPECT_EQ(ShownCoins(), coins + 10);
    // With no prize on show the back key asks about leaving again, so the window has given the key
    // up.
    EXPECT_THAT(windowsAfterBack(), Contains("ExitView")) << "the back key still held after the window closed";
    Press("ExitView/Close");

    Get<EnergyController>().TryStartLevel();
    // Opens the refill of hearts, and the coins bar then opens the bank over it, which leaves two
    // windows for the back key to close in turn.
    Press("EnergyPanelView/Hearts");
    Press("CoinsBarView/Coins");
    ASSERT_TRUE(Shows("BankView"));
    // One press closes the bank alone, the next the refill, and the third finds nothing left to
    // close and asks about leaving.
    EXPECT_THAT(windowsAfterBack(), AllOf(Contains("EnergyRestoreView"), Not(Contains(AnyOf("BankView", "ExitView")))));
    EXPECT_THAT(windowsAfterBack(), Not(Contains(AnyOf("EnergyRestoreView", "ExitView"))));
    EXPECT_THAT(windowsAfterBack(), Contains("ExitView"));
}

TEST_F(RewardsTest, APackageFromTheServerWaitsAcrossARestartAndIsPaidOnce) {
    const int coins = Balance();
    // A copy, so the counts from before the claim stay as they were while the model changes.
    const List<int> boosters = Model().BoostersAmount;
    // Puts one package in the file the game reads at launch. Its single booster good lists two
    // kinds, so it is paid as two entries.
    ASSERT_TRUE(
        Platform::Files::WriteAtomically(Platform::StandIn::File("rewards.json"), R"({"sorry": {"message": "Sorry!",
        "goods": [{"$type": "Coins", "Amount": 100}, {"$type": "Ticket", "Amount": 1}, {"$type": "BoosterCurrency",
            "Data": [{"BoosterType": "Hint", "Amount": 2}, {"BoosterType": "Hammer", "Amount": 1}]}]}})"));
    Relaunch(0);
    ASSERT_TRUE(Shows("RemoteRewardsView"));
    // A second launch before the claim must neither pay the package nor lose it.
    Relaunch(0);
    EXPECT_EQ(Balance(), coins);

    Press("RemoteRewardsView/Claim");
    // Exactly one report is expected, with the two kinds of booster listed apart as 2 and 1.
    EXPECT_THAT(Reported("remote_reward_claimed", "reward"), ElementsAre("Coins:100/Ticket:1/Booster:2/Booster:1"));
    EXPECT_EQ(ShownCoins(), coins + 100);
    EXPECT_EQ(Model().BoostersAmount[BoosterType::Hint], boosters[BoosterType::Hint] + 2);
    EXPECT_EQ(Model().BoostersAmount[BoosterType::Hammer], boosters[BoosterType::Hammer] + 1);

    // The file has not been removed, so this launch finds the same package again and must know it
    // as already claimed.
    Relaunch(0);
    EXPECT_FALSE(Shows("RemoteRewardsView"));
    EXPECT_EQ(Balance(), coins + 100);
}

TEST_F(RewardsTest, ABadGoodOrARepeatedDeliveryNeverPaysAPackageTwice) {
    const int before = Balance();
    // The 31st of February does not exist, so paying this good fails. It stands between two lots
    // of coins to show that the goods on either side are still paid.
    const auto impossibleDay = New<MarkLevelsCompleteReward>();
    impossibleDay->LevelType = LevelType::Calendar;
    impossibleDay->Dates = {{2026, 2, 31}};
    const auto package = New<RemoteRewardPackage>();
    package->Id = "gift";
    package->Rewards = {New<Coins>(10), impossibleDay, New<Coins>(5)};
    // The same package twice in one delivery, and so under one id.
    Get<RemoteRewardsController>().Receive({package, package});

    Driver().Wait(1);
    Press("RemoteRewardsView/Claim");
    // One error for one bad good: a package paid twice would report it twice.
    EXPECT_EQ(Driver().TakeErrors().size(), 1u);
    EXPECT_TRUE(Model().PendingRemoteRewards.IsEmpty());
    // 10 and 5, the coins before and after the good that fails. Paid twice, they would make 30.
    EXPECT_EQ(ShownCoins(), before + 15);
}

TEST_F(RewardsTest, DaysAwayEarnTheBestTierReachedOnce) {
    constexpr int Day = ReturnBonusController::SecondsInDay;
    const ReturnBonusTier tier = Configs().ReturnBonusConfig->Tiers[1];
    // An hour short of the lowest tier, which must bring nothing.
    Relaunch(Configs().ReturnBonusConfig->Tiers[0].MinAbsenceDays * Day - 3600);
    EXPECT_FALSE(Shows("ClaimRewardView"));

    const int before = Balance();
    // The template keyword is needed because the type of the lambda's parameter is not known until
    // it is called. The tier must hold coins for the amount to be read.
    const int gift = tier.Rewards.FindOr([](const auto& good) { return good.template Is<Coins>(); })->Amount();
    Relaunch(tier.MinAbsenceDays * Day + 3600);
    // The bonus is in the record as soon as the game is up, while the counter waits for the claim.
    // The gain is the second tier's coins alone, with nothing added for the tier below it.
    EXPECT_EQ(Balance(), before + gift);
    EXPECT_EQ(ShownCoins(), before);
    Press("ClaimRewardView/TapToContinue");
    Press("ClaimRewardView/Claim");
    EXPECT_EQ(ShownCoins(), before + gift);

    // A launch with no time away in between must not pay the bonus again.
    Relaunch(0);
    EXPECT_EQ(Balance(), before + gift);
}

TEST_F(RewardsTest, ALongAbsenceBringsBackSetsThatEndedMeanwhileIfTheyAreOpenToThePlayer) {
    constexpr int Day = ReturnBonusController::SecondsInDay;
    const int now = Get<TimeProvider>().GetTimeStamp();
    // Adds to the live config a collection whose end lies the given number of days in the past.
    const auto endedSet = [&](const char* id, int daysAgo) {
        const auto event = New<EventData>();
        event->GameEventId = id;
        event->EventType = EventDataType::Collection;
        const auto activation = New<DateActivationData>();
        activation->DateTimePicker.EndDate.TimeStamp = now - daysAgo * Day;
        event->Activation = activation;
        Configs().ScheduledCollectionsConfig->Events.Add(event);
    };
    endedSet("collection_kitchen", 3);
    endedSet("collection_night_sky", 2);  // still locked at twenty wins
    endedSet("collection_music", 20);     // ended before the player left
    // Leaves the return bonus as the one popup in the order, so no other can come up in its place.
    Configs().GameConfig->PopupsOrder = {PopupViewType::ReturnBonus};
    Model().NonRestartCompleteCount = 20;

    const ReturnBonusTier tier = Configs().ReturnBonusConfig->Tiers.Last();
    // Makes the absence by setting the last save back, an hour past the highest tier's days, with
    // no relaunch.
    Model().LastSavedTimestamp = now - (tier.MinAbsenceDays * Day + 3600);
    auto& bonus = Get<ReturnBonusController>();
    bonus.CheckAbsence();
    // The set that ended last comes first, although it was added second. The locked one is listed
    // too: whether a set is open to the player is settled later, when the bonus is given, as the
    // checks on the acquired collections show.
    EXPECT_THAT(Model().ReturnBonusPendingCollections, ElementsAre("collection_night_sky", "collection_kitchen"));
    bonus.Initialize();

    const int before = Balance();
    Get<PopupShower>().TryShowPopup(WindowShowPosition::GalleryEntered);
    Driver().Wait(2);
    ASSERT_TRUE(Shows("ClaimRewardView"));
    EXPECT_TRUE(Model().AcquiredCollections.Contains("collection_kitchen"));
    EXPECT_FALSE(Model().AcquiredCollections.Contains("collection_night_sky"));
    Press("ClaimRewardView/TapToContinue");
    Press("ClaimRewardView/Claim");
    EXPECT_EQ(ShownCoins(), Balance());
    EXPECT_GT(Balance(), before);
    // Cleared once the bonus is claimed, so the same absence is not left to be paid again.
    EXPECT_EQ(Model().ReturnBonusPendingAbsenceSeconds, 0);
}

using LevelRewardsTest = BoardTest;

// Runs the same check as in the menu, but with the prize shown over a level in play.
TEST_F(LevelRewardsTest, TheGiftOpensOnTheFirstTapItsWordsAskFor) {
    Play({">>^"});
    EXPECT_TRUE(OpensOnTheFirstTapItAsksFor(Driver()));
}

TEST_F(LevelRewardsTest, AClaimInsideALevelEndsAfterItsFlights) {
    Play({">>^"});
    Container& services = *Container::Current();
    const auto booster = New<BoosterCurrency>(BoosterType::Hint, 2, "test");
    services.Resolve<CurrencyProcessor>()->Add(booster);
    services.Resolve<CurrencyProcessor>()->ReserveAdd(booster);
    const auto window = services.Resolve<ClaimRewardViewController>();
    const auto finished = Promise<>::Pending();
    // The lambda keeps its own copy of the promise. Copies share one state, so resolving it is
    // seen through the one outside.
    window->OnAdWatched.Connect(nullptr, [finished] { finished.Resolve(); });

    // The second time, the card comes back from its flight and the window from above the lose screen.
    for (const bool isFromLoseScreen : {true, false}) {
        // The booster was entered and reserved once, yet it is shown in both rounds, so the second
        // must cope with a reserve already used up.
        const Promise<> closed = window->ShowRewardView(booster, {}, isFromLoseScreen);
        Do("wait 1");
        Do("press ClaimRewardView/Claim");
        // Straight after the press the reward is still in flight, and the window's promise must
        // wait for it to land.
        EXPECT_TRUE(closed.IsPending());
        EXPECT_TRUE(Driver().WaitUntil([&] { return closed.IsResolved(); }, 8));
    }
    EXPECT_TRUE(finished.IsResolved());
    // Nothing is left held back after two claims of the one booster.
    EXPECT_EQ(BoosterUtils::Reserved(BoosterType::Hint), 0);
}

}  // namespace
}  // namespace Code
