#include "content/configs/game_config.h"
#include "content/configs/interstitial_ads_config.h"
#include "content/configs/rewarded_ads_config.h"
#include "engine/ui/canvas_group.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/level_utils_provider.h"
#include "platform/ads/local_ads.h"
#include "play/economy_test.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"

namespace Code {
namespace {

constexpr auto Coins = RewardedPlacementType::Coins;
constexpr auto Continue = InterstitialPlacementType::LevelEndContinue;

/// A player far enough on for interstitials, in the gallery of the real game.
class AdPacingTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Configs().RewardedAdsConfig->Placements = {{true, Coins, 2, 600}};
        Configs().InterstitialAdsConfig->Delays = {300};
        Model().NonRestartCompleteCount = 50;
        Get<LevelUtilsProvider>().OnNotRestartComplete.Raise(LevelType::Main);
        Driver().Wait(1);
    }

    static RewardedAdsController& Rewarded() { return Get<RewardedAdsController>(); }
    static InterstitialAdsController& Interstitials() { return Get<InterstitialAdsController>(); }

    bool Watch(const Promise<bool>& show) {
        EXPECT_TRUE(Driver().WaitUntil([&] { return !show.IsPending(); }, 10));
        Driver().Wait(1);
        return show.Result();
    }

    /// Whether the win's buttons are on show.
    static bool ButtonsShow() {
        const auto win = Get<SceneObjectContainer>().TryGetObject<GameplayWinView>();
        return win && win->Self().ActiveInHierarchy() &&
               win->WinScreenButtonsView->Self().Get<CanvasGroup>()->Alpha > 0.05f;
    }

    /// A level won from the gallery, its Next on show, with an interstitial due before the next level.
    void WinWithAnAdBeforeNext() {
        Configs().GameConfig->MainLevelsNextButton = true;
        Sleep(300);
        ASSERT_TRUE(Interstitials().WouldShow(Continue));
        Do("dismiss");
        Do("press GalleryItemView/LevelCard");
        Driver().Wait(3);
        Do("solve");
        Do("await WinScreenButtonsView/Next 20");
        ASSERT_TRUE(ButtonsShow());
    }

    /// The device sleeps, and the game has a second to look at its clock.
    void Sleep(int seconds) {
        Do(Format("skip {0}", seconds));
        Driver().Wait(1.5);
    }
};

TEST_F(AdPacingTest, CapsAndPausesHoldWhileTheDeviceSleeps) {
    EXPECT_FALSE(Interstitials().AdReady(Continue));
    Sleep(300);
    ASSERT_TRUE(Watch(Interstitials().ShowAd(Continue)));
    Sleep(290);
    EXPECT_FALSE(Interstitials().AdReady(Continue));
    Sleep(20);
    EXPECT_TRUE(Interstitials().AdReady(Continue));

    ASSERT_TRUE(Watch(Rewarded().ShowRewardedAd(Coins)));
    Sleep(5);
    ASSERT_TRUE(Rewarded().AdReady(Coins)) << "one view of two";
    ASSERT_TRUE(Watch(Rewarded().ShowRewardedAd(Coins)));
    Sleep(290);
    EXPECT_FALSE(Rewarded().AdReady(Coins));
    EXPECT_FALSE(Interstitials().AdReady(Continue)) << "a rewarded ad holds interstitials back";
    Sleep(20);
    EXPECT_TRUE(Interstitials().AdReady(Continue));
    Sleep(270);
    EXPECT_FALSE(Rewarded().AdReady(Coins));
    Sleep(20);
    EXPECT_TRUE(Rewarded().AdReady(Coins));
    EXPECT_EQ(Model().RewardedPlacements.GetOr(Coins).TimesWatched, 0);
}

// The shipped wait in a level is a minute.
TEST_F(AdPacingTest, AnInLevelInterstitialWaitsForTheLevelToRunAndThenStartsTheWaitAgain) {
    Sleep(300);
    ASSERT_TRUE(Interstitials().AdReady(Continue));
    EXPECT_FALSE(Interstitials().ShowAdWithLevelDelay(Continue).Result()) << "not yet in a level";

    Interstitials().SetInLevelAdDelay(true);
    Driver().Wait(58);
    EXPECT_FALSE(Interstitials().ShowAdWithLevelDelay(Continue).Result());
    Driver().Wait(3);
    ASSERT_TRUE(Watch(Interstitials().ShowAdWithLevelDelay(Continue)));

    Sleep(420);
    ASSERT_TRUE(Interstitials().AdReady(Continue));
    EXPECT_FALSE(Interstitials().ShowAdWithLevelDelay(Continue).Result()) << "the wait starts again after an ad";
    Driver().Wait(60);
    EXPECT_TRUE(Watch(Interstitials().ShowAdWithLevelDelay(Continue)));

    Interstitials().SetInLevelAdDelay(false);
    Sleep(420);
    Driver().Wait(61);
    EXPECT_FALSE(Interstitials().ShowAdWithLevelDelay(Continue).Result()) << "the wait stands still outside a level";
}

// An interstitial asked for as soon as a rewarded ad closes unwatched, as the win screen's way out asks for one, shows:
// the closing ad, though still in front for a frame, does not stand in its way, nor clears it away once it shows.
TEST_F(AdPacingTest, AnInterstitialAskedForAsARewardedAdClosesShows) {
    Sleep(300);
    ASSERT_TRUE(Interstitials().AdReady(Continue));
    Do("ads skip");
    Promise<bool> next;
    bool closed = false;
    Rewarded().ShowRewardedAd(Coins).Then(nullptr, [&](bool) {
        closed = true;
        next = Interstitials().ShowAd(Continue);
    });
    ASSERT_TRUE(Driver().WaitUntil([&] { return closed; }, 10));
    Driver().Wait(0.1);
    EXPECT_TRUE(Platform::LocalAds::Fullscreen()) << "the interstitial is in front";
    EXPECT_TRUE(Watch(next));
}

// The win's Claim goes as it is pressed: when an interstitial comes first, the win it closes over shows no Claim to
// press again while its coins fly on to the menu.
TEST_F(AdPacingTest, AClaimThatAnInterstitialFollowsLeavesTheWinBeforeTheAd) {
    Sleep(300);
    ASSERT_TRUE(Interstitials().AdReady(Continue));
    Do("dismiss");
    Do("press GalleryItemView/LevelCard");
    Driver().Wait(3);
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    // Drawn, though it may take no touch.
    const auto claimShows = [] {
        const auto win = Get<SceneObjectContainer>().TryGetObject<GameplayWinView>();
        return win && win->Self().ActiveInHierarchy() &&
               win->WinScreenButtonsView->Self().Get<CanvasGroup>()->Alpha > 0.05f;
    };
    ASSERT_TRUE(claimShows());
    Do("press WinScreenButtonsView/Claim");
    ASSERT_TRUE(Driver().WaitUntil([] { return Platform::LocalAds::Fullscreen().has_value(); }, 5)) << "no ad came";
    Driver().Wait(0.5);
    EXPECT_FALSE(claimShows()) << "the Claim waits behind the ad";
}

// Next, with an interstitial before the next level, takes the win's buttons away first: the ad never stands over them.
TEST_F(AdPacingTest, ANextLevelThatAnInterstitialPrecedesLeavesTheWinBeforeTheAd) {
    ASSERT_NO_FATAL_FAILURE(WinWithAnAdBeforeNext());
    Do("press WinScreenButtonsView/Next");
    ASSERT_TRUE(Driver().WaitUntil([] { return Platform::LocalAds::Fullscreen().has_value(); }, 5)) << "no ad came";
    Driver().Wait(0.5);
    EXPECT_FALSE(ButtonsShow()) << "the win's buttons stand under the ad";
    EXPECT_TRUE(Driver().WaitUntil([] { return !Platform::LocalAds::Fullscreen().has_value(); }, 10));
    Driver().Wait(3);
    EXPECT_FALSE(ButtonsShow()) << "the win's buttons came back over the next level";
}

// A next level that its ad leads to but that will not start, for want of hearts, gives the win its buttons back once
// the player has closed the hearts' offer: Next answers again.
TEST_F(AdPacingTest, ANextLevelRefusedAfterItsAdGivesTheWinItsButtonsBack) {
    ASSERT_NO_FATAL_FAILURE(WinWithAnAdBeforeNext());
    Model().Energy = 0;
    Do("press WinScreenButtonsView/Next");
    ASSERT_TRUE(Driver().WaitUntil([] { return Platform::LocalAds::Fullscreen().has_value(); }, 5)) << "no ad came";
    ASSERT_TRUE(Driver().WaitUntil([] { return !Platform::LocalAds::Fullscreen().has_value(); }, 10));
    const auto offerShows = [this] { return CanPress("EnergyRestoreView/Close"); };
    ASSERT_TRUE(Driver().WaitUntil(offerShows, 3)) << "no word of the missing hearts";
    Do("press EnergyRestoreView/Close");
    Driver().Wait(1);
    EXPECT_TRUE(ButtonsShow()) << "the win's buttons stayed away";
    ASSERT_TRUE(CanPress("WinScreenButtonsView/Next"));
    Do("press WinScreenButtonsView/Next");
    EXPECT_TRUE(Driver().WaitUntil(offerShows, 3)) << "Next answered no more";
}

}  // namespace
}  // namespace Code
