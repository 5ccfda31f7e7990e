/*
 * Runs the ad controllers against a local ad service, on a clock and frame loop that the tests
 * move by hand. A test changes config or player data, calls Start so that the mediation is up and
 * the first ads load, then shows ads through Watch and passes time through Skip.
 * LocalAds::SetEnding decides beforehand how a shown ad ends. The outcome is read from the show's
 * promise, the player model's counters and the events that TakeSent hands over and clears. The
 * layout tests measure the placeholder while it is on screen, in two window shapes.
 */
#include "content/configs/banner_ads_config.h"
#include "content/configs/interstitial_ads_config.h"
#include "content/configs/rewarded_ads_config.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "foundation/utils/strings_utils.h"
#include "platform/ads/local_ads.h"
#include "platform/preferences.h"
#include "platform/reporting/attribution.h"
#include "sdks/ads/ad_revenue_counter.h"
#include "sdks/ads/applovin_initializer.h"
#include "sdks/ads/banner_ads_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/sdk_test.h"
#include "sdks/stand_ins/ad_placeholder_view.h"
#include "ui/kit/cards.h"
#include "ui/kit/theme.h"

namespace Code {
namespace {

using namespace Platform;
using LocalAds::Ending;

constexpr auto Coins = RewardedPlacementType::Coins;
constexpr auto NoHearts = RewardedPlacementType::NoHearts;
constexpr auto Continue = InterstitialPlacementType::LevelEndContinue;

class AdsTest : public SdkTest {
protected:
    // With 50 levels completed, interstitials and the banner may show. The new-player test lowers
    // the count to 14, where neither does.
    AdsTest() { Model().NonRestartCompleteCount = 50; }

    // Config that must govern the first load has to be written before this call, since the 0.3 s
    // of frames at its end already let ads load. The banner takes longer: its tests run another
    // 1.5 s.
    static void Start() {
        Finish(Get<ApplovinInitializer>().Initialize());
        Loop::Run(0.3f);
    }

    /// Also waits for the next ad to load.
    static bool Watch(const Promise<bool>& show) {
        const bool result = Finish(show);
        Loop::Run(0.2f);
        return result;
    }

    // Jumps the clock, then runs just over a second of frames so that periodic checks notice the
    // new time. Count on a second or so beyond the number asked for; the tests leave margins for
    // it.
    static void Skip(int seconds) {
        Clock::Skip(seconds);
        Loop::Run(1.1f);
    }

    /// Shows the stand-in's part of that name in a phone's window and in a 3:4 one in turn, and hands it to `check`
    /// with the window's size and its pixels to a unit of the canvas.
    static void InEachWindow(const std::string& name, const std::function<void(Node&, Vector2, float)>& check) {
        const Handle<AdPlaceholderView> view = Node::World().GetInChildren<AdPlaceholderView>();
        // A failed ASSERT leaves only this helper, not the test that called it, so `check` may not
        // have run when the caller goes on.
        ASSERT_TRUE(view);
        const Handle<Node> part = view->Self().Find(name);
        ASSERT_TRUE(part);
        for (const Vector2 window : {Vector2(450, 974), Vector2(750, 1000)}) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
            Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
            // The new size has to reach the canvas and its layout before anything is measured, or
            // `check` would read the rectangles of the previous window.
            Loop::Frame();
            Layout::Refresh(view->Self());
            ASSERT_TRUE(part->ActiveInHierarchy());
            // World rectangles are in pixels and Theme sizes in canvas units, so `check`
            // multiplies the latter by this ratio. A view 375 units wide in the 750 pixel window
            // would give 2.
            check(*part, window, window.x / view->Self().Width());
        }
    }

    // Zero or less means that the common pause between interstitials is over.
    static int SecondsToWait() { return Interstitials().DelayTimestamp() - Get<TimeProvider>().GetTimeStamp(); }
    static RewardedAdsController& Rewarded() { return Get<RewardedAdsController>(); }
    static InterstitialAdsController& Interstitials() { return Get<InterstitialAdsController>(); }
    // This and the next accessor return the provider's own config object, not a copy, so what a
    // test writes is what the controllers read.
    static RewardedAdsConfig& RewardedConfig() { return *Get<ConfigsProvider>().RewardedAdsConfig; }
    static InterstitialAdsConfig& InterstitialConfig() { return *Get<ConfigsProvider>().InterstitialAdsConfig; }
};

TEST_F(AdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    Start();
    // A rewarded ending follows each of the others, which shows that a skipped or failed ad does
    // not block the next one.
    for (const Ending ending : {Ending::Skip, Ending::Reward, Ending::Fail, Ending::Reward}) {
        LocalAds::SetEnding(ending);
        ASSERT_TRUE(Rewarded().AdReady(Coins));
        const Promise<bool> show = Rewarded().ShowRewardedAd(Coins);
        // While the first ad is still up, a second request is answered with false at once, without
        // a frame being run.
        EXPECT_FALSE(Rewarded().ShowRewardedAd(Coins).Result());
        EXPECT_EQ(Watch(show), ending == Ending::Reward);
        // A failed ad is reported as canceled too, just as a skipped one is.
        EXPECT_THAT(TakeSent().back().second, testing::HasSubstr(ending == Ending::Reward ? "watched" : "canceled"));
    }
    EXPECT_EQ(Model().RewardedWatchedTotal, 2);
}

TEST_F(AdsTest, RewardedCapsCountAcrossSecondsAndEndWithTheirCooldowns) {
    RewardedConfig().TotalMaxViews = 3;
    RewardedConfig().TotalCooldownSeconds = 600;
    // Coins may be watched twice per 1200 s and NoHearts nine times per 60 s, under a common cap
    // of three views per 600 s. Stories has no entry and so is not ready.
    RewardedConfig().Placements = {{true, Coins, 2, 1200}, {true, NoHearts, 9, 60}};
    Start();
    EXPECT_FALSE(Rewarded().AdReady(RewardedPlacementType::Stories));

    Watch(Rewarded().ShowRewardedAd(Coins));
    EXPECT_TRUE(Rewarded().AdReady(Coins));
    Watch(Rewarded().ShowRewardedAd(Coins));
    EXPECT_FALSE(Rewarded().AdReady(Coins));
    // This third view fills the common cap. At 590 s NoHearts is still held back although eight of
    // its own views are left; at about 610 s the common cooldown is over, but Coins waits for its
    // own.
    Watch(Rewarded().ShowRewardedAd(NoHearts));
    Skip(590);
    EXPECT_FALSE(Rewarded().AdReady(NoHearts));
    Skip(20);
    EXPECT_TRUE(Rewarded().AdReady(NoHearts));
    EXPECT_FALSE(Rewarded().AdReady(Coins));
    Skip(600);
    // Past 1200 s the count for Coins starts afresh: after this view one of its two is left, so it
    // is still ready.
    Watch(Rewarded().ShowRewardedAd(Coins));
    EXPECT_TRUE(Rewarded().AdReady(Coins));
}

// One that cannot show fails as the rewarded ad would have, so that the player is told the ad will not come.
TEST_F(AdsTest, AnInterstitialStandsInForAMissingRewardedAd) {
    RewardedConfig().ReplaceWithInterIfRevenueLarger = true;
    RewardedConfig().StartWithConditions = true;
    // The interstitial takes the rewarded ad's place here even with no level condition set.
    RewardedConfig().LevelCondition = nullptr;
    Start();
    for (const Ending ending : {Ending::Reward, Ending::Fail, Ending::Reward}) {
        LocalAds::SetEnding(ending);
        ASSERT_TRUE(Rewarded().AdReady(Coins));
        EXPECT_EQ(Watch(Rewarded().ShowRewardedAd(Coins, true)), ending == Ending::Reward);
        EXPECT_EQ(Rewarded().LastAdFailed(), ending == Ending::Fail);
    }
    // The two ads seen to the end count as interstitials although they paid the reward, and the
    // rewarded total stays at 0.
    EXPECT_EQ(Model().InterstitialWatched, 2);
    EXPECT_EQ(Model().RewardedWatchedTotal, 0);
}

TEST_F(AdsTest, InterstitialsFollowTheChainOfPausesAndGiveWayToRewardedAds) {
    InterstitialConfig().Delays = {30, 60, 90};
    InterstitialConfig().RewardedAdDelay = 200;
    Start();
    // Each number is the wait expected after that round's ad, so the first round begins by sitting
    // out the wait already running after Start. The chain goes 30, 60, 90 and then repeats its
    // last pause.
    for (const int pause : {30, 60, 90, 90}) {
        EXPECT_FALSE(Interstitials().ShowAd(Continue).Result());
        Skip(SecondsToWait());
        // The end of the pause does not open each placement: LevelExit stays closed while Continue
        // can show.
        EXPECT_FALSE(Interstitials().AdReady(InterstitialPlacementType::LevelExit));
        ASSERT_TRUE(Watch(Interstitials().ShowAd(Continue)));
        EXPECT_NEAR(SecondsToWait(), pause, 1);
    }
    Watch(Rewarded().ShowRewardedAd(Coins));
    // A rewarded view puts its own delay of 200 in place of the 90 left by the last interstitial.
    EXPECT_NEAR(SecondsToWait(), 200, 1);
}

TEST_F(AdsTest, AnExtendedEntryKeepsItsPausesInTheSaveAndHandsThemOverWhenSwitchedOff) {
    InterstitialConfig().UseExtendedInterstitialsSettings = true;
    // The entry's pauses for Continue, 100 and then 200, go before its general pause of 500.
    InterstitialConfig().ExtendedInterstitialAds = {{.DelaysResetCooldown = 600,
                                                     .ActivePlacements = {Continue},
                                                     .Delays = {500},
                                                     .PlacementDelays = {{Continue, {100, 200}}}}};
    Start();
    for (const int pause : {100, 200}) {
        ASSERT_TRUE(Watch(Interstitials().ShowAd(Continue)));
        // While the entry is in force the common timestamp holds nothing back; the placement's own
        // pause does, as the checks at 10 s before its end and at its end show.
        EXPECT_LE(SecondsToWait(), 0);
        Skip(pause - 10);
        EXPECT_FALSE(Interstitials().AdReady(Continue));
        Skip(10);
    }
    InterstitialConfig().UseExtendedInterstitialsSettings = false;
    Loop::Run(1.1f);
    // On switching off, the common pause takes over what is left of the entry's 500 s: about 200
    // have gone since the second ad, which leaves 300. The wider tolerance covers the seconds
    // spent running frames.
    EXPECT_NEAR(SecondsToWait(), 300, 5);
    EXPECT_EQ(Model().ExtendedIntersPlacementsDelaysIndex, -1);
}

TEST_F(AdsTest, FailedLoadsStepDownTheTiersAndTheUnitThatLoadsIsShown) {
    InterstitialConfig().UseSeveralAdUnits = true;
    // Failing has to be set before Start, or the first load would succeed within its 0.3 s.
    StandIn::SetFailing(true);
    Start();
    Loop::Run(2.2f);
    StandIn::SetFailing(false);
    Loop::Run(3);
    // The service working again does not bring an ad by itself. The next try comes in its own
    // time, so there is nothing after 3 s and an ad by 4.5 s.
    EXPECT_FALSE(Interstitials().GetLoadedAdInfo());
    Loop::Run(1.5f);
    EXPECT_EQ(Interstitials().GetLoadedAdInfo().value().AdUnitIdentifier, "interstitial_main");
    EXPECT_TRUE(Watch(Interstitials().ShowInterstitial("test")));
    // Once an ad has been shown, loading begins again from the high tier instead of staying at the
    // one that last worked.
    EXPECT_EQ(Interstitials().GetLoadedAdInfo().value().AdUnitIdentifier, "interstitial_high");
}

TEST_F(AdsTest, AnInterstitialThatHasGoneStaleIsLoadedAgain) {
    Start();
    // Shows the ad past the controller, which still counts on it. The controller's own show then
    // fails at once and leads to a new load, ready 0.2 s later.
    AdMediation::Show(AdMediation::AdFormat::Rewarded, "interstitial", "elsewhere");
    EXPECT_FALSE(Interstitials().ShowInterstitial("test").Result());
    Loop::Run(0.2f);
    EXPECT_TRUE(Interstitials().InterReadyInMax());
}

TEST_F(AdsTest, TheBannerShowsOnceLoadedAndYieldsToPopupsAndPatches) {
    Start();
    auto& banner = Get<BannerAdsController>();
    banner.SetCanShowBanner(true);
    // Allowed but not yet loaded, the banner takes no height, so a screen reserves no room for it
    // until there is something to show.
    EXPECT_EQ(banner.GetBannerPixelHeight(), 0);
    Loop::Run(1.5f);
    EXPECT_TRUE(LocalAds::IsBannerVisible());
    EXPECT_EQ(banner.GetBannerPixelHeight(), 180);

    // The block acts at once, with no frame in between, whereas the config switch below is noticed
    // only after about a second of frames.
    banner.SetTmpBannerBlock(true);
    EXPECT_FALSE(LocalAds::IsBannerVisible());
    banner.SetTmpBannerBlock(false);
    EXPECT_TRUE(LocalAds::IsBannerVisible());
    Get<ConfigsProvider>().BannerAdsConfig->IsEnabled = false;
    Loop::Run(1.1f);
    EXPECT_FALSE(LocalAds::IsBannerVisible());
}

// Until an ad loads, the banner's stand-in shows the slot of a phone banner in the middle of the strip, inside the
// column on a wide window too, and nothing in it reads but its mark.
TEST_F(AdsTest, TheBannerSlotKeepsAPhoneBannersSizeInTheColumn) {
    Start();
    Get<BannerAdsController>().SetCanShowBanner(true);
    Loop::Run(1.5f);
    ASSERT_TRUE(LocalAds::IsBannerVisible());
    InEachWindow("Slot", [](Node& slot, Vector2 window, float unit) {
        const Rect shown = slot.WorldRect();
        // A phone banner is 320 by 50, a ratio of 6.4.
        EXPECT_NEAR(shown.Size.x / shown.Size.y, 320.f / 50, 0.05f);
        EXPECT_NEAR(shown.Center().x, window.x / 2, 1);
        EXPECT_LE(shown.Size.x, Theme::ContentWidth * unit + 1);
        EXPECT_LE(shown.Size.y, LocalAds::BannerPixels * unit);
        // A finished card, as a served banner is, not a frame on the ground: a filled face, marked as an ad, with a
        // headline and a line beside the mark.
        const Handle<Kit::Plate> card = slot.Get<Kit::Plate>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Face->Color.A, 1);
        List<std::string> texts;
        for (const Handle<Label>& label : slot.GetAllInChildren<Label>()) texts.Add(std::string(label->Text()));
        EXPECT_TRUE(texts.Contains("Ad"));
        EXPECT_EQ(texts.Count(), 3);
        // Its words keep to the type scale in every language, and the line under the headline stands clear of the
        // info glyph at its end.
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            // The name filter keeps labels of other views out of this test's verdict.
            if (label.Name.starts_with("AdPlaceholderView")) ADD_FAILURE() << label.Language << " " << label.Text;
        }
        const Handle<Node> info = slot.Find("Info");
        ASSERT_TRUE(info);
        int lines = 0;
        for (const Handle<Label>& label : slot.GetAllInChildren<Label>()) {
            if (label->Term() != "ads.house_line") continue;
            ++lines;
            EXPECT_GE(info->WorldRect().Min.x - label->Self().WorldRect().Max().x, Theme::Gap * unit - 0.5f);
        }
        // Without this count the gap above would go unchecked, and the test would still pass, if
        // no label used that term.
        EXPECT_EQ(lines, 1);
    });
}

// A full-screen ad's close stands in its own corner, below the band where the game's top bar has its buttons, so that
// a tap meant for the game's settings does not close the ad, nor a late tap on the close open the settings.
TEST_F(AdsTest, AFullscreenAdsCloseStandsBelowTheGamesTopBar) {
    Start();
    LocalAds::SetEnding(Ending::Reward);
    const Promise<bool> show = Rewarded().ShowRewardedAd(Coins);
    Loop::Run(0.3f);
    InEachWindow("Skip", [](Node& close, Vector2 window, float unit) {
        // World y grows upwards, so the close's top edge must lie no higher than the bar's lower
        // edge, TopBarHeight units under the window's top.
        EXPECT_LE(close.WorldRect().Max().y, window.y - Theme::TopBarHeight * unit);
        EXPECT_GE(close.WorldRect().Size.x, Theme::TouchSize * unit - 1);
    });
    // The close was measured with the show still pending; this lets the ad end before the test
    // does.
    Watch(show);
}

TEST_F(AdsTest, TheShippedAdsLeaveNewPlayersAloneAndOfferEveryReward) {
    Model().NonRestartCompleteCount = 14;
    Start();
    Get<BannerAdsController>().SetCanShowBanner(true);
    // After an hour without an ad, the low level count is what should be holding the banner and
    // the interstitials back, rather than a pause not yet over.
    Skip(3600);
    Loop::Run(1);
    EXPECT_FALSE(LocalAds::IsBannerVisible());
    for (const auto placement : EnumValues<InterstitialPlacementType>())
        EXPECT_FALSE(Interstitials().AdReady(placement));
    for (const auto placement : EnumValues<RewardedPlacementType>()) {
        // The rewarded placements have no such threshold: at 14 levels each is ready, save the one
        // marked as not used.
        EXPECT_EQ(Rewarded().AdReady(placement), placement != RewardedPlacementType::NoMoves_NOT_USED)
            << EnumName(placement);
    }
    EXPECT_TRUE(Watch(Rewarded().ShowRewardedAd(RewardedPlacementType::GlobalHintField)));
}

TEST_F(AdsTest, MediationTestNamesAreKeptPerFormatReportedOnChangeAndDroppedWhenEmpty) {
    ApplovinInitializer::SetBannerABGroup("b1");
    ApplovinInitializer::SetInterABGroup("i1");
    // The list goes by format, interstitial first, and not by the order in which the groups were
    // set.
    EXPECT_EQ(ApplovinInitializer::CurrentABGroups(),
              (List<TestInfo>{TestInfo{"AL:inter", "i1"}, TestInfo{"AL:banner", "b1"}}));
    EXPECT_EQ(TakeSent().size(), 2u);

    ApplovinInitializer::SetInterABGroup("i1");
    // Setting the same group again sends nothing, so a repeated callback does not repeat the
    // event.
    EXPECT_TRUE(TakeSent().empty());

    ApplovinInitializer::SetInterABGroup("");
    EXPECT_EQ(ApplovinInitializer::CurrentABGroups(), (List<TestInfo>{TestInfo{"AL:banner", "b1"}}));
    // The removal names the format and the group that was dropped, joined by a colon; the banner's
    // stored group is left alone.
    EXPECT_THAT(TakeSent(), testing::ElementsAre(
                                testing::Pair("ab_group", R"({"action":"remove","ab_group_name":"AL:inter:i1"})")));
    EXPECT_EQ(Platform::Preferences::GetString("applovin_current_ab_group_banner"), "b1");
}

TEST_F(AdsTest, APaidImpressionIsReportedAsThreeEventsAndToAttribution) {
    Platform::Attribution::Start({.AdditionalData = "{}"});
    // Drops whatever has been sent so far, so that only the impression's events are compared.
    TakeSent();
    Get<AdRevenueCounter>().TrackAdImpression("unit", {"unit", "BANNER", "network", "creative", 0.25});

    Names sent;
    for (const auto& [name, parameters] : TakeSent()) sent.push_back(name);
    EXPECT_THAT(sent, testing::IsSupersetOf({"ad_impression", "purchase", "custom_ad_impression"}));
    const std::vector<Json> reports = Journal("attribution", "ad_revenue");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["network"], "network");
    EXPECT_EQ(reports[0]["mediation"], "AppLovin MAX");
    EXPECT_EQ(reports[0]["currency"], "USD");
    EXPECT_EQ(reports[0]["amount"], 0.25);
}

}  // namespace
}  // namespace Code
