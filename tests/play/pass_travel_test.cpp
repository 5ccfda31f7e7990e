
#include "content/configs/ad_placements.h"
#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/travel_energy_config.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "events/events_observer.h"
#include "events/pass/pass_event.h"
#include "events/pass/pass_event_data.h"
#include "events/travel/travel_event.h"
#include "events/travel/travel_event_data.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "play/event_play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "states/level/golden_tile_skin_controller.h"
#include "ui/kit/buttons.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/fly_animation_view.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"
#include "views/events/pass/pass_event_card_view.h"
#include "views/events/pass/pass_event_item_view.h"
#include "views/events/pass/pass_event_main_view.h"
#include "views/events/travel/infinite_energy_offer_popup_view.h"
#include "views/events/travel/travel_event_main_view.h"
#include "views/events/travel/travel_level_view.h"
#include "views/level/lose/event_energy_main_view.h"

using namespace Code;

namespace {

class PassTravelTest : public EventPlayTest {
protected:
    static int Now() { return Container::Current()->Resolve<TimeProvider>()->GetTimeStamp(); }

    /// Every stage reached and left to the end, which then comes and is claimed; `quitsMidFlight` quits as the goods
    /// fly from the end window and launches again.
    void ClaimEveryStageAtTheEnd(bool quitsMidFlight) {
        KeepOnly({"golden_meadow"});
        StartAt(45, Wednesday);
        DismissPopups();
        const Ref<PassEvent> pass = Running<PassEvent>();
        pass->AddPoints(pass->Threshold(pass->Data->Stages.Count() - 1), "");
        int coins = 0;
        for (int stage = 0; stage < pass->Data->Stages.Count(); ++stage) coins += CoinsIn(pass->GetRewards(stage));
        const int coinsBefore = Model().Coins;
        const auto goods = [this] { return std::tuple(Model().Coins, Model().Tickets, Model().BoostersAmount); };

        Do("skip " + std::to_string(3 * SecondsPerDay));
        ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("PassEventPopupView/Claim"); }, 5))
            << "the end window comes without leaving the gallery";
        const Json texts = Do("screen")["texts"];
        EXPECT_NE(texts.dump().find("You reached these gifts"), std::string::npos);
        EXPECT_NE(std::ranges::find(texts, Json(std::to_string(coins))), texts.end())
            << "the coins of every stage, summed";
        // They are paid once the window has shown, before its Claim.
        EXPECT_TRUE(Driver().WaitUntil([&] { return Model().Coins - coinsBefore == coins; }, 3));
        const auto paid = goods();
        Press("PassEventPopupView/Claim");
        if (quitsMidFlight) {
            Do("wait 0.3");
            Relaunch();
            DismissPopups();
            EXPECT_FALSE(CanPress("PassEventPopupView/Claim")) << "the end window does not come again";
        } else {
            EXPECT_FALSE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 3))
                << "no claim window opens the goods again";
            DismissPopups();
            EXPECT_EQ(Container::Current()->Resolve<CoinsController>()->GetShownCoins(), Model().Coins)
                << "the coins landed on their counter";
        }
        EXPECT_TRUE(goods() == paid) << "nothing is paid twice";
        // The pass is recorded completed with its grant, however soon the game is quit after.
        EXPECT_TRUE(Model().CompletedEvents.Contains("golden_meadow"));
        EXPECT_EQ(Model().CompletedGameEventIds.GetOr(pass->Data->id), 1);
    }

    /// Leaves the window once its entry has played out, since the back key waits for that, and opens it again.
    void Reopen(const std::string& remoteId) {
        DismissPopups();
        Do("back");
        DismissPopups();
        OpenCard(remoteId);
        Do("wait 2");
    }

    /// Opens the pass's window from its start popup on that day.
    Ref<PassEvent> OpenThePass(Day day) {
        KeepOnly({"golden_meadow"});
        StartAt(45, day);
        Press("PassEventPopupView/Play");
        DismissPopups();
        EXPECT_EQ(Substate(), "PassEventMainState");
        return Running<PassEvent>();
    }

    /// The pass of a player back in the gallery on that day, with the stages up to this one reached.
    Ref<PassEvent> StartWithStagesReached(Day day, int stage) {
        KeepOnly({"golden_meadow"});
        StartAt(45, day);
        DismissPopups();
        const Ref<PassEvent> pass = Running<PassEvent>();
        pass->AddPoints(pass->Threshold(stage), "");
        return pass;
    }

    /// Opens the journey from its start popup on that day, with no other event about.
    Ref<TravelEvent> OpenTheJourney(Day day = Thursday) {
        KeepOnly({"sunny_islands"});
        StartAt(55, day);
        Press("EventPopupView/Play");
        DismissPopups();
        return Running<TravelEvent>();
    }
    static TravelEnergyConfig& EnergyConfig() {
        return *Container::Current()->Resolve<ConfigsProvider>()->TravelEnergyConfig;
    }

    /// Opens the journey from its start popup on that day, with its first stage played and not yet paid.
    Ref<TravelEvent> StartWithTheFirstStageFinished(Day day) {
        const Ref<TravelEvent> travel = OpenTheJourney(day);
        TravelEventProgress& progress = *travel->Progress();
        for (const std::string& level : travel->Data->Stages[0].Levels) progress.CompletedLevels.Add(level);
        progress.CurrentStage = 1;
        progress.ShowStageCompletion = true;
        return travel;
    }
};

TEST_F(PassTravelTest, ThePassIsClaimedStageByStageFromItsCardToItsLastGift) {
    const Ref<PassEvent> pass = OpenThePass(Tuesday);
    const List<PassEventStage>& stages = pass->Data->Stages;
    int coins = 0;
    for (const PassEventStage& stage : stages) coins += CoinsIn(stage.FreeRewards.Rewards);
    pass->AddPoints(pass->Threshold(stages.Count() - 1), "");
    EXPECT_TRUE(pass->IsEventCompleted());
    const int before = Model().Coins;
    Reopen("golden_meadow");
    // The track fills a line a second up to the last stage, and only then scrolls by hand.
    Do("wait 22");
    for (int swipe = 0; swipe < 10; ++swipe) Do("drag 225 500 225 900");

    for (int round = 0; round < 80 && pass->Progress()->ClaimedFree.Count() < stages.Count(); ++round) {
        if (CanPress("PassEventItemView/Claim")) {
            Do("press PassEventItemView/Claim");
            DismissPopups();
        } else {
            Do("drag 225 700 225 460");
            Do("wait 0.5");
        }
    }
    EXPECT_EQ(pass->Progress()->ClaimedFree.Count(), stages.Count());
    EXPECT_EQ(Model().Coins, before + coins);
    EXPECT_FALSE(pass->HasUnclaimedRewards());

    Relaunch();
    DismissPopups();
    EXPECT_EQ(Model().Coins, before + coins);
    EXPECT_FALSE(Shows("PassEventPopupView"));
}

// Before its gift is claimed, a stage that adds a bonus for a video or a ticket wears a tag that says so, and only
// such a stage; once claimed, the bonus's own button stands in the tag's place.
TEST_F(PassTravelTest, AStageWithABonusSaysSoUntilItsGiftIsClaimed) {
    const Ref<PassEvent> pass = OpenThePass(Tuesday);
    const List<PassEventStage>& stages = pass->Data->Stages;
    const auto rows = [] {
        List<Handle<PassEventItemView>> found = Node::World().GetAllInChildren<PassEventItemView>();
        return found;
    };
    const auto tagged = [](const Handle<PassEventItemView>& row) {
        const Handle<Node> tag = row->Self().Find("Bonus");
        return tag && tag->ActiveInHierarchy();
    };
    ASSERT_EQ(rows().Count(), stages.Count());
    int bonuses = 0;
    for (int i = 0; i < stages.Count(); ++i) {
        const bool hasBonus = stages[i].FreeRewards.HasAdRewards();
        bonuses += hasBonus ? 1 : 0;
        EXPECT_EQ(tagged(rows()[i]), hasBonus && !pass->Progress()->ClaimedFree.Contains(i)) << "stage " << i;
    }
    EXPECT_GT(bonuses, 0) << "the meadow's rules promise some";

    const int first = [&] {
        for (int i = 0; i < stages.Count(); ++i) {
            if (stages[i].FreeRewards.HasAdRewards()) return i;
        }
        return -1;
    }();
    pass->AddPoints(pass->Threshold(first), "");
    Reopen("golden_meadow");
    Do("wait 8");
    for (int round = 0; round < 40 && !pass->Progress()->ClaimedFree.Contains(first); ++round) {
        if (CanPress("PassEventItemView/Claim")) {
            Do("press PassEventItemView/Claim");
            DismissPopups();
        } else {
            Do("drag 225 700 225 460");
            Do("wait 0.5");
        }
    }
    ASSERT_TRUE(pass->Progress()->ClaimedFree.Contains(first));
    EXPECT_FALSE(tagged(rows()[first]));
}

// The pass has no levels of its own: its window's way on is the gallery's play button, as it is.
TEST_F(PassTravelTest, ThePassWindowPlaysTheNextLevelForItsPoints) {
    OpenThePass(Tuesday);
    ExpectToPlayAsTheGallery("PassEventMainView/Play");
}

// While the window opens, with its info of a first visit over it, a reached stage's gift waits to be claimed.
TEST_F(PassTravelTest, AStageIsClaimedOnlyOnceTheWindowHasOpened) {
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, 4);
    OpenCard("golden_meadow");
    if (CanPress("PassEventItemView/Claim")) Do("press PassEventItemView/Claim");
    Do("wait 1");
    EXPECT_TRUE(pass->Progress()->ClaimedFree.IsEmpty());
    EXPECT_FALSE(Shows("ClaimRewardView"));

    // Once open, the way out of its info and popups takes the gifts as a player would.
    DismissPopups();
    ASSERT_EQ(Substate(), "PassEventMainState");
    EXPECT_FALSE(pass->Progress()->ClaimedFree.IsEmpty());
}

// A first visit's rules open with the window, though stages were reached before it: the track fills their rows once
// the rules are read, rather than keeping them waiting.
TEST_F(PassTravelTest, AFirstVisitsRulesOpenWithTheWindowAndTheStagesReachedFillOnceTheyAreRead) {
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, 4);
    const int seen = pass->Progress()->SeenReward;
    ASSERT_LT(seen, 4);
    OpenCard("golden_meadow");
    EXPECT_TRUE(Shows("EventInfoView")) << "the rules wait for the track to fill";
    const Node& content = *Node::World().GetInChildren<PassEventMainView>()->ScrollRect()->Content;
    const float atRules = content.AnchoredPosition().y;
    Do("wait 6");
    EXPECT_EQ(content.AnchoredPosition().y, atRules) << "the track fills behind the rules";
    // Announced as the window opened, the stages count as seen though their rows have not filled yet.
    EXPECT_EQ(pass->Progress()->SeenReward, 4);
    Press("EventInfoView/Continue");
    Do("wait 6");
    EXPECT_NE(content.AnchoredPosition().y, atRules) << "the track ran on to the stage under way";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

// A step whose term the pass's asset leaves empty, as a patch may, keeps the rules' own words for it, beside the
// asset's own for the others.
TEST_F(PassTravelTest, ARulesStepLeftEmptyByTheAssetKeepsTheRulesOwnWords) {
    StartWithStagesReached(Tuesday, 0);
    PassEventData& data = *Running<PassEvent>()->Data;
    data.Info1Term = "golden_meadow.title";
    data.Info2Term.clear();
    OpenCard("golden_meadow");
    Do("await EventInfoView/Continue");
    const Json texts = Do("screen")["texts"];
    const auto shows = [&texts](std::string_view term) {
        return std::ranges::count(texts, Json(Localization::Translate(term)));
    };
    EXPECT_EQ(shows("pass_event.info2"), 1);
    EXPECT_EQ(shows("pass_event.info1"), 0) << "the asset's own term stands in the first step";
}

// Once the rules are read, the Claim of a row the track is carrying up pays as it shows: its good flies to its counter
// and is counted, while the track runs on to the stage under way.
TEST_F(PassTravelTest, AStageIsClaimedWhileTheTrackRunsOnToTheStageUnderWay) {
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, 4);
    OpenCard("golden_meadow");
    Press("EventInfoView/Continue");
    Do("wait 1.5");
    const Node& content = *Node::World().GetInChildren<PassEventMainView>()->ScrollRect()->Content;
    const float midRun = content.AnchoredPosition().y;
    const int coins = Model().Coins;
    // The Claim of a row of coins, so that the counter has something to catch up with.
    std::string claim;
    int coinRow = -1;
    const Json track = Do("screen");
    for (const Json& button : track["buttons"]) {
        const std::string text = button["text"];
        if (button["name"] == "PassEventRewardItemView/Reward" && !text.empty() && text[0] >= '1' && text[0] <= '9')
            coinRow = button["y"];
        // In a short row the Claim stands a little lower than the reward, under the row's bonus tag.
        const bool inCoinRow = coinRow >= 0 && std::abs(button["y"].get<int>() - coinRow) < 30;
        if (button["name"] == "PassEventItemView/Claim" && inCoinRow && claim.empty())
            claim = ToString(button["x"].get<int>()) + " " + ToString(coinRow);
    }
    ASSERT_FALSE(claim.empty()) << "a reached stage of coins offers its Claim";
    Do("tap " + claim);

    ASSERT_EQ(pass->Progress()->ClaimedFree.Count(), 1);
    const int stage = *pass->Progress()->ClaimedFree.begin();
    EXPECT_GT(CoinsIn(pass->GetRewards(stage)), 0);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(pass->GetRewards(stage)));
    Do("wait 5");
    EXPECT_NE(content.AnchoredPosition().y, midRun) << "the track ran on to the stage under way";
    EXPECT_EQ(pass->Progress()->SeenReward, 4);
    EXPECT_EQ(pass->Progress()->ClaimedFree.Count(), 1);
    std::string shown;
    const Json bars = Do("screen");
    for (const Json& button : bars["buttons"]) {
        if (button["name"] == "CoinsBarView/Coins") shown = button["text"];
    }
    EXPECT_EQ(shown, ToString(Model().Coins)) << "the counter caught up with what the stage paid";
}

// The player may leave while the track runs on: the stages it has announced are not announced again, and the next
// visit opens on the stage under way rather than running the same stages a second time.
TEST_F(PassTravelTest, LeavingWhileTheTrackRunsOnLeavesItsStagesSeen) {
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, 1);
    OpenCard("golden_meadow");
    Press("EventInfoView/Continue");
    Do("wait 2");
    int reached = 1;
    // Play goes last: it leaves for a level.
    for (const char* leave : {"back", "press TopPanelView/Back", "press PassEventMainView/Play"}) {
        SCOPED_TRACE(leave);
        reached += 3;
        pass->AddPoints(pass->Threshold(reached) - pass->Progress()->Points, "");
        Reopen("golden_meadow");
        ASSERT_EQ(Substate(), "PassEventMainState");
        ASSERT_FALSE(MetaGameInputBlocker::IsInputBlocked()) << "the track is still on its way, in the player's hands";
        Do(leave);
        Do("wait 0.5");
        EXPECT_NE(Substate(), "PassEventMainState");
        EXPECT_EQ(pass->Progress()->SeenReward, reached);
    }
}

// The track opens on the stage under way; gifts reached before it and not claimed yet wait above the view, and a
// pointer beside the bar glides the track up to the first of them. It shows only while such a gift is above.
TEST_F(PassTravelTest, AButtonLeadsUpToTheFirstGiftLeftUnclaimedAboveTheTrack) {
    constexpr int claimed = 2, reached = 4;
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, reached);
    for (int stage = 0; stage < claimed; ++stage) pass->Progress()->ClaimedFree.Add(stage);
    OpenCard("golden_meadow");
    Do("wait 1");
    Press("EventInfoView/Continue");
    Do("wait 6");
    const ScrollRect& track = *Node::World().GetInChildren<PassEventMainView>()->ScrollRect();
    ASSERT_GT(track.Content->AnchoredPosition().y, 0) << "the first stages are above the view";
    // It only points the way, saying how many gifts wait up there (both, in this window): the green Claim on a stage's
    // card is what pays.
    const Handle<Node> window = Node::World().GetInChildren<PassEventMainView>()->Self();
    const auto pointer = window->Find("EarlierGifts")->Get<Kit::PushButton>();
    EXPECT_EQ(pointer->Caption->Text(), Localization::TranslateCount("pass_event.gifts_above", reached - claimed));
    EXPECT_NE(pointer->Face->Color, Theme::Green.Face);
    Press("PassEventMainView/EarlierGifts");
    Do("wait 1");
    const List<Node*> rows = track.Content->Children().Where([](const Node* row) { return row->ActiveSelf(); });
    const float top = -rows[claimed]->AnchoredPosition().y - rows[claimed]->Height() / 2;
    EXPECT_FLOAT_EQ(track.Content->AnchoredPosition().y, top) << "the first gift left stands at the top";
    EXPECT_FALSE(CanPress("PassEventMainView/EarlierGifts"));

    // Once those are claimed, the track scrolled down again leaves nothing above to lead to.
    for (int round = 0; round < 5 && CanPress("PassEventItemView/Claim"); ++round) {
        Press("PassEventItemView/Claim");
        Do("wait 2");
        DismissPopups();
    }
    ASSERT_TRUE(pass->Progress()->ClaimedFree.Contains(reached - 1));
    Do("drag 225 700 225 300");
    Do("wait 1");
    ASSERT_GT(track.Content->AnchoredPosition().y, top);
    EXPECT_FALSE(CanPress("PassEventMainView/EarlierGifts"));
}

TEST_F(PassTravelTest, AStagesGiftBubbleClosesOnceTheTrackCarriesItOutOfView) {
    OpenThePass(Tuesday);
    const auto openBubbles = [] {
        const auto bubbles = Node::World().GetAllInChildren<CalendarGiftInfoView>();
        return std::ranges::count_if(bubbles, [](const auto& bubble) { return bubble->Opened; });
    };

    // A stage not reached yet with several rewards lists them in a bubble over its gift.
    // Well inside the track, so that the bubble over it has room.
    const auto isGift = [](const Json& button) {
        return button["name"] == "PassEventRewardItemView/Reward" && button["text"] == "" && button["y"] < 650;
    };
    Json buttons = Do("screen")["buttons"];
    for (int swipe = 0; swipe < 5 && std::ranges::none_of(buttons, isGift); ++swipe) {
        Do("drag 225 700 225 560");
        Do("wait 1");
        buttons = Do("screen")["buttons"];
    }
    const auto gift = std::ranges::find_if(buttons, isGift);
    ASSERT_NE(gift, buttons.end());
    Do(Format("tap {0} {1}", (*gift)["x"].get<int>(), (*gift)["y"].get<int>()));
    Do("wait 0.5");
    ASSERT_EQ(openBubbles(), 1);
    Do("wait 1");
    EXPECT_EQ(openBubbles(), 1) << "it stays while its row is in view";

    // The track glides on with no finger down, as after a flick, and takes the row past the top.
    const auto view = Node::World().GetInChildren<PassEventMainView>();
    Node& content = *view->ScrollRect()->Content;
    content.SetAnchoredY(content.AnchoredPosition().y + view->ScrollRect()->Self().Height());
    Do("wait 0.5");
    EXPECT_EQ(openBubbles(), 0);
}

TEST_F(PassTravelTest, AnAdvertWatchedAfterTheWindowClosedPaysItsStageOnce) {
    const Ref<PassEvent> pass = OpenThePass(Tuesday);
    const List<PassEventStage>& stages = pass->Data->Stages;
    const auto withAd =
        std::ranges::find_if(stages, [](const PassEventStage& stage) { return stage.FreeRewards.HasAdRewards(); });
    ASSERT_NE(withAd, stages.end());
    const int stage = static_cast<int>(withAd - stages.begin());
    pass->AddPoints(pass->Threshold(stage), "");
    PassEventProgress& progress = *pass->Progress();
    for (int earlier = 0; earlier < stage; ++earlier) progress.ClaimedFree.Add(earlier);
    Reopen("golden_meadow");
    Do("wait 4");
    DismissPopups();  // which takes the stage's free reward too
    if (!progress.ClaimedFree.Contains(stage)) Press("PassEventItemView/Claim");
    DismissPopups();
    ASSERT_TRUE(progress.ClaimedFree.Contains(stage));

    Model().Tickets = 0;
    const int coins = Model().Coins;
    Do("ads reward");
    Press("PassEventItemView/Ad");
    // The advert itself takes the back key, so the window is closed under it as its back key would close it.
    Container::Current()->Resolve<ExitViewMediator>()->OnBack.Raise();
    Do("wait 0.2");
    ASSERT_EQ(Substate(), "GalleryState") << "the window closes while the advert plays";
    Do("wait 5");
    DismissPopups();
    EXPECT_TRUE(progress.ClaimedRewardedFree.Contains(stage));
    const int paid = coins + CoinsIn(withAd->FreeRewards.AdRewards);
    EXPECT_EQ(Model().Coins, paid);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    OpenCard("golden_meadow");
    DismissPopups();
    EXPECT_FALSE(CanPress("PassEventItemView/Ad")) << "the stage's advert reward is taken";
    EXPECT_EQ(Model().Coins, paid);
}

// Opened while no advert can be shown, the window offers a stage's advert reward as soon as one can.
TEST_F(PassTravelTest, AnAdvertRewardGreyAtTheWindowsOpeningComesBackOnceAnAdvertCanBeShown) {
    const Ref<PassEvent> pass = OpenThePass(Tuesday);
    const List<PassEventStage>& stages = pass->Data->Stages;
    const auto withAd =
        std::ranges::find_if(stages, [](const PassEventStage& stage) { return stage.FreeRewards.HasAdRewards(); });
    ASSERT_NE(withAd, stages.end());
    const int stage = static_cast<int>(withAd - stages.begin());
    pass->AddPoints(pass->Threshold(stage), "");
    PassEventProgress& progress = *pass->Progress();
    for (int earlier = 0; earlier <= stage; ++earlier) progress.ClaimedFree.Add(earlier);
    Model().Tickets = 0;
    // The adverts' cool-down after their cap, which ends with no advert loading anew.
    Model().RewardedAdsCooldown = Now() + 30;
    Reopen("golden_meadow");
    DismissPopups();
    ASSERT_FALSE(CanPress("PassEventItemView/Ad")) << "no advert can be shown yet";

    Do("wait 32");
    ASSERT_TRUE(Container::Current()->Resolve<RewardedAdsController>()->AdReady(RewardedPlacementType::PassEventStage));
    EXPECT_TRUE(CanPress("PassEventItemView/Ad"));
}

TEST_F(PassTravelTest, ThePassClosesWhenItExpiresUnderItsWindowAndPaysWhatIsLeftOnce) {
    const Ref<PassEvent> pass = OpenThePass(Thursday);
    pass->AddPoints(pass->Threshold(1), "");
    const int before = Model().Coins;
    const int due = CoinsIn(pass->GetRewards(0)) + CoinsIn(pass->GetRewards(1));

    Do("skip 43200");
    Do("wait 6");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_EQ(Model().Coins, before + due);
    EXPECT_TRUE(Model().CompletedEvents.Contains("golden_meadow"));
    Relaunch();
    DismissPopups();
    EXPECT_EQ(Model().Coins, before + due);
}

// Every stage's gifts are left to the end: the window that pays them comes by itself over the open gallery, speaks of
// them as gifts and shows one card for each good, summed over the stages. Its Claim pays each good once and sends it
// from its card, with no claim window showing the goods again; quitting while they fly pays nothing more.
TEST_F(PassTravelTest, ThePassEndWindowPaysEachGoodItShowsOnceFromItsCardsWithNoClaimWindow) {
    ClaimEveryStageAtTheEnd(false);
}

TEST_F(PassTravelTest, QuittingAsThePassEndWindowsGoodsFlyPaysThemOnce) {
    ClaimEveryStageAtTheEnd(true);
}

// Only the first stage's coins are left: the window that pays them speaks of one gift.
TEST_F(PassTravelTest, ThePassEndWindowOverOneGiftSpeaksOfIt) {
    StartWithStagesReached(Wednesday, 0);
    Do("skip " + std::to_string(3 * SecondsPerDay));
    Driver().WaitUntil([this] { return CanPress("PassEventPopupView/Claim"); }, 10);
    const std::string texts = Do("screen")["texts"].dump();
    EXPECT_NE(texts.find("You reached this gift before the meadow closed. It is yours!"), std::string::npos) << texts;
}

TEST_F(PassTravelTest, ThePassEndingDuringALevelPaysWhatIsLeftOnceBackInTheGallery) {
    const Ref<PassEvent> pass = StartWithStagesReached(Thursday, 1);
    const int due = CoinsIn(pass->GetRewards(0)) + CoinsIn(pass->GetRewards(1));

    Press("GalleryView/Play");
    Do("wait 3");
    Do("skip 43200");
    Do("wait 3");
    const int before = Model().Coins;
    WinAndReturn();
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    const int paid = Model().Coins;
    EXPECT_GE(paid - before, due) << "the end popup pays the reached stages, beside the level's own coins";
    EXPECT_TRUE(Model().CompletedEvents.Contains("golden_meadow"));
    EXPECT_FALSE(Running<PassEvent>());
    Relaunch();
    DismissPopups();
    EXPECT_EQ(Model().Coins, paid);
}

// The stages left at the end are claimed before the gallery comes back, so no end popup is due: the pass still goes
// recorded as completed, once.
TEST_F(PassTravelTest, APassWhoseLeftStagesAreClaimedBeforeTheGalleryIsStillRecordedCompletedOnce) {
    const Ref<PassEvent> pass = StartWithStagesReached(Thursday, 1);
    Press("GalleryView/Play");
    Do("wait 3");
    Do("skip 43200");
    Do("wait 3");
    ASSERT_TRUE(pass->NeedToCleanup);
    ASSERT_TRUE(pass->Progress()->HasUnclaimedRewardsTimeout);
    for (int stage = 0; stage < pass->Data->Stages.Count(); ++stage) pass->Progress()->ClaimedFree.Add(stage);
    WinAndReturn();
    Do("wait 3");
    EXPECT_FALSE(Shows("PassEventPopupView")) << "no end popup with nothing in it";
    DismissPopups();
    EXPECT_FALSE(Running<PassEvent>());
    EXPECT_TRUE(Model().CompletedEvents.Contains("golden_meadow"));
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(pass->Data->id), 1);
}

// The golden tiles wear a pass's look only while it runs, also when it ends with nothing left to pay and so shows no
// end popup.
TEST_F(PassTravelTest, APassEndingWithNothingToPayGivesTheGoldenTilesTheirOwnLookBack) {
    KeepOnly({"golden_meadow"});
    StartAt(45, Thursday);
    DismissPopups();
    const Ref<PassEvent> pass = Running<PassEvent>();
    GoldenTileSkinController& skins = *Container::Current()->Resolve<GoldenTileSkinController>();
    const std::string ownLook = skins.ActiveSkin;
    pass->Data->GoldenTileSkinID = "golden_tile_meadow";
    // Started again, as after a cloud save, the pass puts its look on.
    Container::Current()->Resolve<EventsObserver>()->RefreshEventsAfterRemoteSave();
    ASSERT_EQ(skins.ActiveSkin, "golden_tile_meadow");

    Do("skip 43200");
    Do("wait 3");
    ASSERT_FALSE(Running<PassEvent>());
    EXPECT_FALSE(Model().CompletedEvents.Contains("golden_meadow")) << "it ended without its end popup";
    EXPECT_EQ(skins.ActiveSkin, ownLook);
}

// Once ended, the pass takes points from no reward list: a plain grant of them is dropped, and a gift that offers
// them with a fallback pays the fallback. What was reached at the end is what the end popup pays.
TEST_F(PassTravelTest, AnEndedPassTakesNoPointsFromAnyReward) {
    const Ref<PassEvent> pass = StartWithStagesReached(Thursday, 0);
    Press("GalleryView/Play");
    Do("wait 3");
    Do("skip 43200");
    Do("wait 3");
    ASSERT_TRUE(pass->NeedToCleanup);
    ASSERT_TRUE(pass->Progress()->HasUnclaimedRewardsTimeout);
    const int points = pass->Progress()->Points;
    const int coins = Model().Coins;

    CurrencyProcessor& currency = *Container::Current()->Resolve<CurrencyProcessor>();
    const auto plain = New<EventPoints>(EventDataType::PassEvent, pass->Threshold(2));
    const auto safe = New<SafeReward>(New<EventPoints>(EventDataType::PassEvent, 5), New<Coins>(50));
    for (const Ref<ICurrency>& reward : List<Ref<ICurrency>>{plain, safe}) {
        reward->SetPlace("test");
        currency.Add(reward);
    }
    EXPECT_EQ(pass->Progress()->Points, points);
    EXPECT_EQ(safe->RewardType(), RewardType::Coins);
    EXPECT_EQ(Model().Coins, coins + 50);
}

// The pass's card counts the stages as its window does: the stage beside its timer, named as one, is the one the window
// shows, a star with a word for the start before the first stage is reached, and the last stage's once every one is.
TEST_F(PassTravelTest, ThePassCardShowsTheStageThatItsWindowShows) {
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, 0);
    const int last = pass->Data->Stages.Count() - 1;
    for (const int reached : {-1, 0, 1, 4, last}) {
        SCOPED_TRACE(testing::Message() << "reached up to " << reached);
        pass->Progress()->Points = reached < 0 ? 0 : pass->Threshold(reached);
        pass->AddPoints(0, "");
        OpenCard("golden_meadow");
        DismissPopups();
        ASSERT_EQ(Substate(), "PassEventMainState");
        const int shown = pass->Progress()->SeenStage;
        EXPECT_EQ(shown, reached == last ? last : reached + 1) << "the window's stage";
        Do("back");
        DismissPopups();
        const auto card = Node::World().GetInChildren<PassEventCardView>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->StageShown(), shown == 0 ? "Start" : Format("Stage {0}", shown));
    }
}

// Narrowed to share the carousel's first page, the pass's card keeps its stage, two digits long or the star and its
// word before the first stage, in every language, clear of its picture's disc, on a phone's window and on a 3:4 one.
TEST_F(PassTravelTest, ThePassCardsStageKeepsClearOfItsPicture) {
    KeepOnly({"golden_meadow", "wheel"});
    StartAt(60, Tuesday);
    DismissPopups();
    const auto card = Node::World().GetInChildren<PassEventCardView>();
    ASSERT_TRUE(card);
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(size.x, size.y);
        Do("wait 1");
        // The narrowest card of the carousel is the one that shares its page with the small widgets.
        float room = TopCardView::CardWidth;
        for (const auto& each : Node::World().GetAllInChildren<ITopPanelGalleryView>()) {
            if (each->Self().ActiveInHierarchy() && each->Type() != CardViewType::MiniWidgets)
                room = std::min(room, each->Self().Width());
        }
        ASSERT_LT(room, TopCardView::CardWidth) << "a card is narrowed";
        for (const char* language : {"English", "French", "German", "Spanish", "Portuguese", "Russian"}) {
            for (const int shown : {0, 12}) {
                SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << language << " stage " << shown);
                Localization::SetLanguage(language);
                card->SetStage(shown);
                card->KeepWithin(room);
                Do("wait 0.1");
                const Rect stage = card->Self().Find("Counter")->WorldRect();
                const Rect disc = card->Self().Find("Hero")->WorldRect();
                const float unit = card->Self().WorldRect().Width() / card->Self().Width();
                EXPECT_GE((disc.Min.x - stage.Max().x) / unit, Theme::Gap - 0.5f) << "the stage reaches the disc";
            }
        }
    }
    Localization::SetLanguage("English");
    card->KeepWithin(TopCardView::CardWidth);
}

// A short window squeezes the map's levels together rather than hide the next stage's place above the current level.
// However many rows a window holds, the track opens with the last stage reached whole at its top, with its reward to
// claim, and the stage played for whole below it.
TEST_F(PassTravelTest, TheTrackOpensOnTheLastStageReachedOnEveryWindow) {
    const Ref<PassEvent> pass = OpenThePass(Tuesday);
    pass->AddPoints(pass->Threshold(5), "");
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(450, 1100), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        Reopen("golden_meadow");
        Do("wait 10");
        const int stage = pass->Progress()->SeenStage;
        ASSERT_GE(stage, 2);
        const ScrollRect& track = *Node::World().GetInChildren<PassEventMainView>()->ScrollRect();
        const List<Node*> rows = track.Content->Children().Where([](const Node* row) { return row->ActiveSelf(); });
        ASSERT_GT(rows.Count(), stage + 1);
        const auto topOf = [&](int row) { return -rows[row]->AnchoredPosition().y - rows[row]->Height() / 2; };
        const float scrolled = track.Content->AnchoredPosition().y, seen = track.Self().Height();
        EXPECT_FLOAT_EQ(scrolled, topOf(stage - 1));
        EXPECT_LE(topOf(stage) + rows[stage]->Height(), scrolled + seen);
    }
}

TEST_F(PassTravelTest, TheNextStagesPlaceAndTheCurrentLevelBothShowOnEveryWindow) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Thursday);
    Press("EventPopupView/Play");
    for (const Vector2Int size : {Vector2Int(450, 1100), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        Reopen("sunny_islands");
        const auto view = Node::World().GetInChildren<TravelEventMainView>();
        ASSERT_TRUE(view);
        const Rect map = view->Self().Find("Map")->WorldRect(), clouds = view->Self().Find("Clouds")->WorldRect();
        const auto items = view->Self().GetAllInChildren<TravelEventMainItemView>();
        const auto first = std::ranges::find_if(items, [](const auto& item) { return item->Index() == 0; });
        ASSERT_NE(first, items.end());
        EXPECT_LE(clouds.Max().y, map.Max().y + 0.5f);
        EXPECT_GE((*first)->LevelView()->Self().WorldRect().Min.y, map.Min.y - 0.5f);
        // Squeezed together, no level's lock or check lies over the number of another.
        for (const auto& item : items) {
            for (const auto& other : items) {
                if (item == other) continue;
                const Handle<Node> number = other->LevelView()->Self().Find("Number");
                if (!number->ActiveInHierarchy()) continue;
                for (const char* mark : {"Lock", "Check"}) {
                    const Handle<Node> node = item->LevelView()->Self().Find(mark);
                    if (!node->ActiveInHierarchy()) continue;
                    EXPECT_FALSE(node->WorldRect().Overlaps(number->WorldRect())) << mark << " of " << item->Index();
                }
            }
        }
    }
}

TEST_F(PassTravelTest, TheJourneyEndsWithItsLastLevelAndPaysEachStageOnce) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Thursday);
    Press("EventPopupView/Play");
    DismissPopups();
    ASSERT_EQ(Substate(), "TravelEventMainState");

    const Ref<TravelEvent> travel = Running<TravelEvent>();
    const List<TravelStage>& stages = travel->Data->Stages;
    Press("TravelEventMainView/Play");
    WinAndReturn();
    EXPECT_EQ(travel->Progress()->CurrentStageLevel, 1);
    ASSERT_EQ(Substate(), "TravelEventMainState");

    // The rest of the journey but its last level, as the level flow would record it.
    TravelEventProgress& progress = *travel->Progress();
    for (int stage = 0; stage < stages.Count(); ++stage) {
        for (const std::string& level : stages[stage].Levels) progress.CompletedLevels.Add(level);
    }
    progress.CompletedLevels.Remove(stages.Last().Levels.Last());
    progress.CurrentStage = stages.Count() - 1;
    progress.CurrentStageLevel = stages.Last().Levels.Count() - 1;
    progress.RewardsClaimed = stages.Count() - 1;
    progress.ShowLevelCompletion = false;
    const int before = Model().Coins;
    Reopen("sunny_islands");

    Press("TravelEventMainView/Play");
    WinAndReturn();
    DismissPopups();
    EXPECT_EQ(progress.CurrentStage, stages.Count());
    EXPECT_EQ(progress.RewardsClaimed, stages.Count());
    EXPECT_TRUE(Model().CompletedEvents.Contains("sunny_islands"));
    EXPECT_FALSE(travel->CleanupComplete) << "a journey done before its end is not wound down";
    EXPECT_GE(Model().Coins, before + CoinsIn(stages.Last().Rewards));
    const int paid = Model().Coins;

    Relaunch();
    DismissPopups();
    OpenCard("sunny_islands");
    DismissPopups();
    EXPECT_EQ(Model().Coins, paid);
    EXPECT_FALSE(CanPress("TravelEventMainView/Play"));
    // The finished journey says so where its play button stood, over the way back to the gallery.
    const Json texts = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(texts, Json(Localization::Translate(travel->Data->FinalRewardTerm))), texts.end());
    Press("TravelEventMainView/Done");
    Do("wait 1.5");
    EXPECT_EQ(Substate(), "GalleryState");
}

// A save that holds a journey paid to its end and not recorded done, as one from before the record came with the
// payment, has it recorded at launch: its window does not wait on its last island for a completion that nothing will
// show.
TEST_F(PassTravelTest, AJourneyPaidToItsEndButNotRecordedIsRecordedDoneAtLaunch) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    const List<TravelStage>& stages = travel->Data->Stages;
    TravelEventProgress& progress = *travel->Progress();
    for (const TravelStage& stage : stages) {
        for (const std::string& level : stage.Levels) progress.CompletedLevels.Add(level);
    }
    progress.CurrentStage = progress.RewardsClaimed = stages.Count();
    progress.CurrentStageLevel = 0;
    progress.ShowLevelCompletion = progress.ShowStageCompletion = false;
    ASSERT_FALSE(Model().CompletedEvents.Contains("sunny_islands"));
    Container::Current()->Resolve<PlayerDataController>()->Save(true);
    const int coins = Model().Coins;
    Relaunch();
    EXPECT_TRUE(Model().CompletedEvents.Contains("sunny_islands"));
    DismissPopups();
    OpenCard("sunny_islands");
    Do("wait 2");

    ASSERT_EQ(Substate(), "TravelEventMainState");
    EXPECT_EQ(Model().Coins, coins) << "nothing is paid again";
    EXPECT_FALSE(CanPress("TravelEventMainView/Play"));
    Press("TravelEventMainView/Done");
    Do("wait 1.5");
    EXPECT_EQ(Substate(), "GalleryState");
}

// A journey that ended with a stage unpaid opens its window to pay it; paid, the window says that the journey is over
// where its Play and its timer stood, over the way back to the gallery.
TEST_F(PassTravelTest, AnEndedJourneysWindowPaysItsStageOnAMapThatSaysItIsOver) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Friday);
    Do("back");
    DismissPopups();
    Do("skip 43200");
    Do("wait 4");
    DismissPopups();
    ASSERT_EQ(Running<TravelEvent>(), travel);

    // Tapped by hand, so that the window is watched from its first frame.
    const Handle<EventCardView> card =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>()->GetView(
            "sunny_islands");
    ASSERT_TRUE(card);
    ShowInCarousel(card->Self());
    Driver().Tap(card->Self().WorldRect().Center());
    // The stage's gift is paid on a map that opens already saying the journey is over, with no timer, energy bar or
    // Play, and whose stage's last island stays in sight all the while.
    const auto island = [](int stage, int level) {
        for (const Handle<TravelLevelView>& view : Node::World().GetAllInChildren<TravelLevelView>()) {
            if (view->IndexStage() == stage && view->IndexLevel() == level) return view;
        }
        return Handle<TravelLevelView>();
    };
    const auto shown = [](const Handle<TravelLevelView>& view) {
        const Handle<CanvasGroup> fade = view->Self().Parent()->Get<CanvasGroup>();
        return !fade || fade->Alpha == 1;
    };
    const auto alpha = [](const Handle<Node>& node) {
        const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
        return group ? group->Alpha : 1.f;
    };
    ASSERT_TRUE(
        Driver().WaitUntil([] { return static_cast<bool>(Node::World().GetInChildren<TravelEventMainView>()); }, 3));
    const Handle<TravelEventMainView> window = Node::World().GetInChildren<TravelEventMainView>();
    const Handle<Node> timer = window->TimerRect();
    const Handle<Node> end = window->Self().Find("Finished");
    ASSERT_TRUE(end);
    const Handle<TravelLevelView> finished = island(0, travel->Data->Stages[0].Levels.Count() - 1);
    ASSERT_TRUE(finished);
    float hidden = 0;
    float energyShown = 0;
    for (int frame = 0; frame < 240 && !CanPress("ClaimRewardView/TapToContinue"); ++frame) {
        if (!shown(finished)) hidden += 1 / 60.f;
        if (window->EnergyContainerRect->ActiveInHierarchy() && alpha(window->EnergyContainerRect) > 0)
            energyShown += 1 / 60.f;
        Driver().Wait(1 / 60.f);
    }
    EXPECT_EQ(hidden, 0) << "the finished island was faded for " << hidden << " s";
    EXPECT_EQ(energyShown, 0) << "the energy bar of a journey over showed for " << energyShown << " s";
    EXPECT_FALSE(timer->ActiveInHierarchy());
    EXPECT_FALSE(window->EnergyContainerRect->ActiveInHierarchy());
    EXPECT_TRUE(end->ActiveInHierarchy());
    EXPECT_EQ(alpha(end), 1);
    const std::string over =
        Format(Localization::Translate("event.ended"), Localization::Translate(travel->Data->TitleTerm));
    const std::string paying = Do("screen")["texts"].dump();
    EXPECT_NE(paying.find(over), std::string::npos) << paying;
    // The clouds over the stage that will not come promise it no more.
    EXPECT_EQ(paying.find(Localization::Translate("travel_event.next_stage")), std::string::npos) << paying;
    EXPECT_NE(paying.find(Localization::Translate("event.time_up")), std::string::npos) << paying;
    // The way to the gallery waits grey until the gift is paid.
    const Handle<Node> doneNode = end->Find("Done");
    ASSERT_TRUE(doneNode);
    const Kit::PushButton& done = *doneNode->Get<Kit::PushButton>();
    EXPECT_EQ(done.Face->Color, Theme::Muted.Face);
    Press("ClaimRewardView/TapToContinue");
    EXPECT_TRUE(shown(finished));
    Press("ClaimRewardView/Claim");
    // Long enough for the stage's islands to have popped in and grown the one to play, had the map opened them so.
    Do("wait 10");
    ASSERT_EQ(Substate(), "TravelEventMainState");
    ASSERT_FALSE(travel->HasUnclaimedRewards());
    EXPECT_FALSE(CanPress("TravelEventMainView/Play"));
    EXPECT_EQ(done.Face->Color, Theme::Green.Face);
    EXPECT_FALSE(timer->ActiveInHierarchy());
    // The next stage will not come: it stays under the clouds, none of its islands shown.
    for (int level = 0; level < travel->Data->Stages[1].Levels.Count(); ++level) {
        const Handle<TravelLevelView> view = island(1, level);
        EXPECT_FALSE(view && view->Self().ActiveInHierarchy()) << level;
    }
    const Handle<Node> clouds = window->Self().Find("Clouds");
    ASSERT_TRUE(clouds);
    EXPECT_TRUE(clouds->ActiveInHierarchy());
    EXPECT_GT(clouds->WorldRect().Min.y, finished->Self().WorldRect().Max().y) << "the clouds lie above the last won";
    // The map is laid out again above the end's words and rests on the journey's end, the last island won: it stands
    // whole and unfaded over them. Its one stage is short enough to be seen whole, from its first island up.
    const Handle<TravelLevelView> first = finished;
    ASSERT_TRUE(end->ActiveInHierarchy());
    const Rect ground = first->Self().Find("Island")->WorldRect();
    const float foot = std::min(first->Self().WorldRect().Min.y, ground.Min.y);
    const float words = end->WorldRect().Max().y;
    EXPECT_GE(foot, words - 0.5f) << "the island runs under the end's words";
    EXPECT_TRUE(shown(first));
    const Handle<TravelLevelView> start = island(0, 0);
    ASSERT_TRUE(start);
    EXPECT_GE(start->Self().Find("Island")->WorldRect().Min.y, words - 0.5f) << "the first island runs under the words";
    EXPECT_TRUE(shown(start));
    const std::string texts = Do("screen")["texts"].dump();
    EXPECT_NE(texts.find(over), std::string::npos) << texts;
    EXPECT_EQ(texts.find("0m 00s"), std::string::npos) << "no timer stands at zero";
    // The words follow the language shown.
    Localization::SetLanguage("German");
    const std::string german = Do("screen")["texts"].dump();
    const std::string overInGerman =
        Format(Localization::Translate("event.ended"), Localization::Translate(travel->Data->TitleTerm));
    Localization::SetLanguage("English");
    EXPECT_NE(german.find(overInGerman), std::string::npos) << german;
    EXPECT_NE(overInGerman, over);
    Press("TravelEventMainView/Done");
    Do("wait 2");
    EXPECT_EQ(Substate(), "GalleryState");
}

// A journey that runs out while its window pays a stage eases into its end once paid: the timer, the energy bar and
// the Play fade out rather than vanish from one frame to the next, and the end's words fade in, before it goes.
TEST_F(PassTravelTest, AJourneyRunningOutAsItsStageIsPaidFadesIntoItsEnd) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Friday);
    Do("back");
    DismissPopups();
    Do("skip " + std::to_string(travel->SecondsLeft() - 20));
    DismissPopups();
    ASSERT_GT(travel->SecondsLeft(), 5);
    OpenCard("sunny_islands");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 5));
    Press("ClaimRewardView/TapToContinue");
    ASSERT_TRUE(Driver().WaitUntil([&] { return travel->SecondsLeft() <= 0; }, 30));
    ASSERT_TRUE(CanPress("ClaimRewardView/Claim"));
    const Handle<TravelEventMainView> window = Node::World().GetInChildren<TravelEventMainView>();
    const Handle<Node> timer = window->TimerRect();
    const Handle<Node> end = window->Self().Find("Finished");
    ASSERT_TRUE(timer->ActiveInHierarchy());
    ASSERT_TRUE(end && !end->ActiveInHierarchy());

    Press("ClaimRewardView/Claim");
    const auto alpha = [](const Handle<Node>& node) {
        const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
        return group ? group->Alpha : 1.f;
    };
    bool timerFades = false;
    bool endFades = false;
    for (int frame = 0; frame < 300 && window->Self().ActiveInHierarchy(); ++frame) {
        timerFades |= timer->ActiveInHierarchy() && alpha(timer) > 0.05f && alpha(timer) < 0.95f;
        endFades |= end->ActiveInHierarchy() && alpha(end) > 0.05f && alpha(end) < 0.95f;
        Driver().Wait(1 / 60.f);
    }
    EXPECT_TRUE(timerFades) << "the timer fades out";
    EXPECT_TRUE(endFades) << "the end's words fade in";
    // Paid, the journey goes, as any that runs out under its window, and leaves nothing faded for the window's next
    // use.
    Do("wait 4");
    EXPECT_EQ(Substate(), "GalleryState");
    ASSERT_TRUE(window);
    for (const Handle<Node>& faded : {timer, window->EnergyContainerRect, end}) EXPECT_EQ(alpha(faded), 1);
}

// The next stage's islands pop in as the finished stage's coins land in their counter, in sight of it, rather than
// after a moment of still sea that waits for the counter as if the screen were about to leave.
TEST_F(PassTravelTest, TheNextStageOpensAsTheStagesCoinsLand) {
    StartWithTheFirstStageFinished(Thursday);
    Reopen("sunny_islands");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 5));
    Press("ClaimRewardView/TapToContinue");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/Claim"); }, 3));
    Press("ClaimRewardView/Claim");
    const Promise<> landed = Container::Current()->Resolve<CoinsAnimationController>()->Landed();
    ASSERT_TRUE(landed.IsPending()) << "the stage's coins are on their way";
    Handle<TravelLevelView> next;
    for (const Handle<TravelLevelView>& island : Node::World().GetAllInChildren<TravelLevelView>()) {
        if (island->IndexStage() == 1 && island->IndexLevel() == 0) next = island;
    }
    ASSERT_TRUE(next);
    ASSERT_EQ(next->Self().LocalScale().x, 0) << "the next stage waits under its clouds";

    int landedAt = -1;
    int frame = 0;
    for (; frame < 300 && next->Self().LocalScale().x == 0; ++frame) {
        if (landedAt < 0 && landed.IsResolved()) landedAt = frame;
        Driver().Wait(1 / 60.f);
    }
    ASSERT_GE(landedAt, 0) << "the island grew before the coins landed, or never";
    EXPECT_LE(frame - landedAt, 3) << "the sea stood still for " << (frame - landedAt) << " frames after the coins";
}

// A stage whose gift holds energy, as the shipped ones do not, pays it into a bar that has room for it.
TEST_F(PassTravelTest, AFinishedStagePaysItsCoinsAndEnergyOnce) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Thursday);
    TravelStage& first = travel->Data->Stages[0];
    first.Rewards.Add(New<EventEnergy>(2));
    TravelEventProgress& progress = *travel->Progress();
    progress.Energy = 2;
    const int coins = Model().Coins;
    Reopen("sunny_islands");
    DismissPopups();
    Do("wait 4");

    EXPECT_EQ(progress.RewardsClaimed, 1);
    EXPECT_FALSE(progress.ShowStageCompletion);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(first.Rewards));
    EXPECT_GE(travel->GetEnergy().first, 4);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    Reopen("sunny_islands");
    DismissPopups();
    EXPECT_EQ(Model().Coins, coins + CoinsIn(first.Rewards));
}

// Energy from a stage paid after the journey ran out is counted at once: the map that says it is over shows no bar for
// it to fly to.
TEST_F(PassTravelTest, EnergyPaidOnAnEndedJourneysMapIsCountedWithoutAFlight) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Friday);
    travel->Data->Stages[0].Rewards.Add(New<EventEnergy>(2));
    Do("back");
    DismissPopups();
    Do("skip 43200");
    Do("wait 4");
    DismissPopups();
    ASSERT_EQ(Running<TravelEvent>(), travel);
    travel->Progress()->Energy = 0;
    OpenCard("sunny_islands");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 5));
    const Handle<TravelEventMainView> window = Node::World().GetInChildren<TravelEventMainView>();
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->EnergyContainerRect->ActiveInHierarchy());
    ASSERT_GT(travel->GetEnergy().second, 2);
    Press("ClaimRewardView/TapToContinue");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/Claim"); }, 3));
    Press("ClaimRewardView/Claim");

    const Sprite energy = EnergyConfig().EnergySprite;
    int flown = 0;
    for (int frame = 0; frame < 240; ++frame) {
        for (const Handle<FlyAnimationView>& view : Node::World().GetAllInChildren<FlyAnimationView>()) {
            const Handle<Image> image = view->Self().GetInChildren<Image>();
            if (view->Self().ActiveInHierarchy() && image && image->Sprite == energy) ++flown;
        }
        Driver().Wait(1 / 60.f);
    }
    EXPECT_EQ(flown, 0) << "energy flew to a bar that is not there";
    EXPECT_EQ(travel->GetEnergy().first, 2);
    EXPECT_FALSE(travel->HasUnclaimedRewards());
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked()) << "the payment has ended";
}

// Granted energy flies into the bar at the pace of the game's other flights on any window: its speed is in the
// screen's layout units, not in the pixels of the window it happens to run in.
TEST_F(PassTravelTest, GrantedEnergyFliesAtTheSamePaceOnAnyWindow) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Thursday);
    travel->Data->Stages[0].Rewards.Add(New<EventEnergy>(1));
    travel->Progress()->Energy = 2;
    Reopen("sunny_islands");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 5));
    Press("ClaimRewardView/TapToContinue");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/Claim"); }, 3));
    Press("ClaimRewardView/Claim");

    const Sprite energy = Container::Current()->Resolve<ConfigsProvider>()->TravelEnergyConfig->EnergySprite;
    const auto flying = [&energy]() -> Handle<FlyAnimationView> {
        for (const Handle<FlyAnimationView>& view : Node::World().GetAllInChildren<FlyAnimationView>()) {
            const Handle<Image> image = view->Self().GetInChildren<Image>();
            if (view->Self().ActiveInHierarchy() && image && image->Sprite == energy) return view;
        }
        return nullptr;
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return static_cast<bool>(flying()); }, 5));
    const Handle<FlyAnimationView> icon = flying();
    const float unit = icon->Self().Parent()->WorldScale().x;
    ASSERT_LT(unit, 0.99f) << "the window is smaller than the layout";
    const Handle<EventEnergyMainView> bar = Node::World().GetInChildren<EventEnergyMainView>();
    ASSERT_TRUE(bar);
    const float expected = glm::distance(icon->Self().Position(), bar->EnergyGroupRect->Position()) / unit / 2436;
    int frames = 0;
    for (; frames < 600 && icon->Self().ActiveInHierarchy(); ++frames) Driver().Wait(1 / 60.f);
    EXPECT_NEAR(static_cast<float>(frames) / 60, expected, 3 / 60.f);
}

TEST_F(PassTravelTest, TheJourneysWindowOnceOpenTakesItsInvitationAway) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    ASSERT_TRUE(Shows("TravelEventMainView"));
    EXPECT_FALSE(travel->Progress()->NeedToShowPopUp);
}

TEST_F(PassTravelTest, WithoutEnergyPlayOpensTheRefillWhichChargesOnlyWhatItGrants) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    TravelEnergyConfig& config = EnergyConfig();
    travel->Progress()->Energy = 0;
    travel->Progress()->EnergyTimestamp = Now();
    travel->Progress()->FreeEnergyClaimedTimestamp = Now();
    Model().Coins = 0;

    Press("TravelEventMainView/Play");
    ASSERT_TRUE(Shows("InfiniteEnergyOfferPopupView"));
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    const auto payable = [](std::string_view name) {
        const auto popups = Node::World().GetAllInChildren<InfiniteEnergyOfferPopupView>();
        return !popups.IsEmpty() && popups[0]->Self().Find(name)->Get<Kit::PushButton>()->IsPayable();
    };
    EXPECT_FALSE(payable("Max")) << "prices beyond the coins are greyed";
    EXPECT_FALSE(payable("One"));
    Do("wait 1");
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        Do("wait 0.1");
        EXPECT_EQ(Do("cramped")["cramped"], Json::array()) << "every offer's words read in " << language;
    }
    Localization::SetLanguage("English");
    Try("press InfiniteEnergyOfferPopupView/Free");
    EXPECT_EQ(travel->GetEnergy().first, 0);

    // Without the coins, the bank opens and nothing changes hands.
    Press("InfiniteEnergyOfferPopupView/One");
    Do("wait 1");
    EXPECT_TRUE(Shows("BankView"));
    EXPECT_EQ(travel->GetEnergy().first, 0);
    Model().Coins = config.OneEnergyPrice->Amount();
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(Shows("InfiniteEnergyOfferPopupView")) << "the back key closes the bank alone";
    EXPECT_TRUE(payable("One")) << "coins got in the bank light the price they pay";
    EXPECT_FALSE(payable("Max"));

    Press("InfiniteEnergyOfferPopupView/One");
    Do("wait 1");
    EXPECT_EQ(travel->GetEnergy().first, 1);
    EXPECT_EQ(Model().Coins, 0);
    EXPECT_FALSE(Shows("InfiniteEnergyOfferPopupView"));
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    // A free energy ready to claim is offered too, instead of a board that stops for want of energy.
    travel->Progress()->Energy = 0;
    travel->Progress()->FreeEnergyClaimedTimestamp = Now() - config.FreeRestoreDuration * 3600;
    Press("TravelEventMainView/Play");
    ASSERT_TRUE(Shows("InfiniteEnergyOfferPopupView"));
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    Press("InfiniteEnergyOfferPopupView/Free");
    Do("wait 1");
    EXPECT_EQ(travel->GetEnergy().first, 1);
    if (Shows("InfiniteEnergyOfferPopupView")) {
        Do("back");
        Do("wait 1");
    }

    // The back key takes the refill popup away first, and the window only at the next press.
    Press("EventEnergyMainView/Energy");
    ASSERT_TRUE(Shows("InfiniteEnergyOfferPopupView"));
    Do("back");
    Do("wait 1");
    EXPECT_FALSE(Shows("InfiniteEnergyOfferPopupView"));
    EXPECT_EQ(Substate(), "TravelEventMainState");
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Substate(), "GalleryState");
}

// Out of energy, Play opens the refill where the player may tap on before it stands: its prices take no tap of such a
// run, and pay once the taps have stopped for a moment.
TEST_F(PassTravelTest, TheEnergyRefillsPricesPayForNoTapOfARunAsItComesUp) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    const TravelEnergyConfig& config = EnergyConfig();
    travel->Progress()->Energy = 0;
    travel->Progress()->EnergyTimestamp = Now();
    Model().Coins = 1000;

    Press("TravelEventMainView/Play");
    ASSERT_TRUE(Shows("InfiniteEnergyOfferPopupView"));
    const auto one = [] {
        const auto popup = Node::World().GetInChildren<InfiniteEnergyOfferPopupView>();
        return ScreenSpace::CenterOf(*popup->OneButtonRect);
    };
    for (int tap = 0; tap < 8; ++tap) {
        Driver().Tap(one());
        Driver().Wait(0.15);
    }
    EXPECT_EQ(travel->GetEnergy().first, 0);
    EXPECT_EQ(Model().Coins, 1000);
    ASSERT_TRUE(Shows("InfiniteEnergyOfferPopupView"));

    Driver().Wait(Kit::QuietTime);
    Driver().Tap(one());
    Do("wait 1");
    EXPECT_EQ(travel->GetEnergy().first, 1) << "a tap after a pause buys";
    EXPECT_EQ(Model().Coins, 1000 - config.OneEnergyPrice->Amount());
}

TEST_F(PassTravelTest, AFullBarsRefillsSayItIsFullWithNoPriceOrPlusAndChargeNothing) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    const TravelEnergyConfig& config = EnergyConfig();
    const int max = travel->GetEnergy().second;
    travel->LoseEnergy();
    travel->Progress()->EnergyTimestamp = Now() - config.RestoreDuration * 60 + 2;
    Model().Coins = 0;
    Press("EventEnergyMainView/Energy");
    ASSERT_TRUE(Shows("InfiniteEnergyOfferPopupView"));
    const auto button = [](std::string_view name) {
        return Node::World()
            .GetAllInChildren<InfiniteEnergyOfferPopupView>()[0]
            ->Self()
            .Find(name)
            ->Get<Kit::PushButton>();
    };
    const auto marked = [&](std::string_view name) {
        const Handle<Node> mark = button(name)->Self().Find("GetMore");
        return mark && mark->ActiveInHierarchy();
    };
    ASSERT_TRUE(marked("Max")) << "a price beyond the coins opens the bank";

    // The last energy comes back while the popup is open: from then on there is nothing to buy.
    Do("wait 3");
    ASSERT_EQ(travel->GetEnergy().first, max);
    for (const std::string_view name : {"Max", "One"}) {
        EXPECT_FALSE(marked(name)) << name;
        EXPECT_FALSE(button(name)->IsPayable()) << name;
        EXPECT_EQ(button(name)->Caption->Text(), Localization::Translate("hearts.full")) << name;
    }
    Press("InfiniteEnergyOfferPopupView/Max");
    Do("wait 1");
    EXPECT_FALSE(Shows("BankView")) << "a full bar opens no bank";
    EXPECT_EQ(travel->GetEnergy().first, max);
}

TEST_F(PassTravelTest, AStartPopupThatOutlivesItsEventLetsTheMenuGoOn) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Friday);
    ASSERT_TRUE(Shows("EventPopupView"));
    Do("skip 43200");
    Do("wait 4");
    EXPECT_FALSE(Shows("EventPopupView"));
    EXPECT_FALSE(Running<TravelEvent>());
    Press("TabMainButton/Rewards");
    EXPECT_EQ(Substate(), "RewardsState");
}

TEST_F(PassTravelTest, APlaceSavedOutsideItsStageIsHeldInsideItAndAnEmptyStagePlaysNothing) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    const List<std::string>& levels = travel->Data->Stages[0].Levels;
    // A cloud save or a patched stage can leave the saved place anywhere.
    const std::vector<std::pair<int, std::string>> places{{99, levels.Last()}, {-3, levels[0]}};
    for (const auto& [saved, expected] : places) {
        SCOPED_TRACE(saved);
        TravelEventProgress& progress = *travel->Progress();
        progress.CurrentStage = 0;
        progress.CurrentStageLevel = saved;
        progress.ShowLevelCompletion = progress.ShowStageCompletion = false;
        Reopen("sunny_islands");
        DismissPopups();
        Press("TravelEventMainView/Play");
        Do("wait 3");
        ASSERT_EQ(Do("screen")["state"], "MainGameState");
        EXPECT_EQ(Do("board")["level"], expected);
        Do("press GameplayBarsView/Exit");
        DismissPopups();
        ASSERT_EQ(Substate(), "TravelEventMainState") << "leaving the level goes back to the journey";
    }

    auto patched = New<TravelEventData>(*travel->Data);
    patched->Stages[0].Levels.Clear();
    travel->Data = patched;
    travel->Progress()->CurrentStage = 0;
    travel->Progress()->CurrentStageLevel = 0;
    travel->Progress()->ShowLevelCompletion = travel->Progress()->ShowStageCompletion = false;
    Reopen("sunny_islands");
    DismissPopups();
    Try("press TravelEventMainView/Play");
    Do("wait 2");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

// Back from a win, the map shows the ship sail on to the next island before it takes a tap: all that while the play
// button keeps its green, as the next level is there to play, but takes no press; it turns ready as the map does, to
// start the next level at the first tap.
TEST_F(PassTravelTest, ThePlayButtonWaitsGreenWhileTheShipSailsOnAndPlaysOnceItHasLanded) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    Press("TravelEventMainView/Play");
    Do("wait 3");
    Do("solve");
    // Claim's coins land on the win before the map comes in.
    const auto arrived = [this] { return Substate() == "TravelEventMainState"; };
    while (!arrived()) {
        ASSERT_TRUE(Driver().WaitUntil([&] { return arrived() || CanPress("WinScreenButtonsView/Claim"); }, 20));
        if (arrived()) break;
        Press("WinScreenButtonsView/Claim");
        Do("wait 0.2");
    }
    const Handle<Node> node = Node::World().GetInChildren<TravelEventMainView>()->Self().Find("Play");
    ASSERT_TRUE(node);
    const Kit::PushButton& play = *node->Get<Kit::PushButton>();
    int waitingFrames = 0;
    while (MetaGameInputBlocker::StateTransitionBlocked() && waitingFrames < 600) {
        EXPECT_EQ(play.Face->Color, Theme::Green.Face) << "grey, as if locked, while the ship sails";
        EXPECT_FALSE(play.IsInteractable()) << "pressable before the ship has landed";
        ++waitingFrames;
        Do("wait 0.016");
    }
    EXPECT_GT(waitingFrames, 30) << "the ship sails on for a while";
    EXPECT_TRUE(play.IsInteractable());
    EXPECT_EQ(play.Face->Color, Theme::Green.Face);
    Press("TravelEventMainView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], travel->Data->Stages[0].Levels[1]);
}

// A journey that runs on its own energy takes no heart to start a level, and its Play wears no heart's price.
TEST_F(PassTravelTest, AJourneyOnItsOwnEnergyStartsALevelForNoHeartAndSaysSo) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    ASSERT_TRUE(travel->IsEventEnergyEnabled());
    ASSERT_TRUE(Container::Current()->Resolve<EnergyController>()->IsEnabled()) << "hearts are in play";
    const Handle<Node> play = Node::World().GetInChildren<TravelEventMainView>()->Self().Find("Play");
    ASSERT_TRUE(play);
    for (const Handle<Label>& label : play->GetAllInChildren<Label>()) {
        EXPECT_FALSE(label->Self().ActiveInHierarchy() && label->Text().starts_with("-")) << label->Text();
    }
    const int hearts = Model().Energy;
    Press("TravelEventMainView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], travel->Data->Stages[0].Levels[0]);
    EXPECT_EQ(Model().Energy, hearts);
}

// A first visit's islands pop in one by one once the rules are read; the play button comes with the first of them, and
// the back key and the bar's back button leave the window while the rest still pop in.
TEST_F(PassTravelTest, WhileAFirstVisitsIslandsPopInPlayAndBothBacksAnswer) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Thursday);
    Press("EventPopupView/Play");
    for (const char* back : {"back", "press TopPanelView/Back"}) {
        SCOPED_TRACE(back);
        if (Substate() == "GalleryState") {
            Running<TravelEvent>()->Progress()->StartInfoShowed = false;
            OpenCard("sunny_islands");
        }
        Do("wait 3");
        ASSERT_TRUE(Shows("EventInfoView"));
        Do("back");
        Do("wait 0.8");
        ASSERT_EQ(Substate(), "TravelEventMainState");
        EXPECT_TRUE(CanPress("TravelEventMainView/Play"));
        Do(back);
        Do("wait 0.5");
        EXPECT_EQ(Substate(), "GalleryState");
        EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    }
}

// Quick taps on a locked level punch the play button afresh each time: the second punch plays as the first did, not
// fighting the first's tail, and the button settles back at its size.
TEST_F(PassTravelTest, EachTapOnALockedLevelPunchesThePlayButtonAfresh) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Thursday);
    Press("EventPopupView/Play");
    DismissPopups();
    Do("wait 2");
    const auto views = Node::World().GetAllInChildren<TravelLevelView>();
    const auto locked = std::ranges::find_if(views, [](const auto& view) {
        return !view->IsCompleted() && !view->IsCurrent() && view->Self().ActiveInHierarchy();
    });
    ASSERT_NE(locked, views.end());
    const Vector2 at = (*locked)->Self().WorldRect().Center();
    const Handle<Node> play = Node::World().GetInChildren<TravelEventMainView>()->PlayButtonRect;
    Driver().Tap(at);
    Do("wait 0.1");
    const float once = play->LocalScale().x;
    ASSERT_GT(once, 1.01f);
    Do("wait 1");
    Driver().Tap(at);
    Do("wait 0.3");
    Driver().Tap(at);
    Do("wait 0.1");
    EXPECT_NEAR(play->LocalScale().x, once, 0.005f);
    Do("wait 1");
    EXPECT_FLOAT_EQ(play->LocalScale().x, 1);
}

// Played again from the map, a level won before is a replay: its win neither skips the level the journey stands at nor
// counts as a new one.
TEST_F(PassTravelTest, ALevelWonAgainFromTheMapLeavesTheJourneyWhereItWas) {
    const Ref<TravelEvent> travel = OpenTheJourney();
    const std::string first = travel->Data->Stages[0].Levels[0];
    travel->Progress()->CompletedLevels.Add(first);
    travel->Progress()->CurrentStageLevel = 1;
    Reopen("sunny_islands");
    DismissPopups();
    const auto views = Node::World().GetAllInChildren<TravelLevelView>();
    const auto won = std::ranges::find_if(views, [](const auto& view) {
        return view->IndexStage() == 0 && view->IndexLevel() == 0 && view->IsCompleted();
    });
    ASSERT_NE(won, views.end());
    Driver().Tap((*won)->Self().WorldRect().Center());
    Press("LevelRestartView/Restart");
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], first);
    const int wins = Model().NonRestartCompleteCount;
    WinAndReturn();
    EXPECT_EQ(travel->Progress()->CurrentStage, 0);
    EXPECT_EQ(travel->Progress()->CurrentStageLevel, 1);
    EXPECT_EQ(Model().NonRestartCompleteCount, wins);

    // A stage patched shorter than the place saved in it: the journey's play starts its last level, won before, and
    // the win takes the journey on to the next stage.
    for (const std::string& level : travel->Data->Stages[0].Levels) travel->Progress()->CompletedLevels.Add(level);
    travel->Progress()->CurrentStageLevel = 99;
    Reopen("sunny_islands");
    DismissPopups();
    Press("TravelEventMainView/Play");
    WinAndReturn();
    EXPECT_EQ(travel->Progress()->CurrentStage, 1);
}

TEST_F(PassTravelTest, AStageCompletionWithNothingLeftToPayOrNoEnergyBarEndsAndFreesTheMenu) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Thursday);
    TravelEventProgress& progress = *travel->Progress();
    // Paid elsewhere already: no claim window, and the stage still opens.
    progress.RewardsClaimed = 1;
    const int coins = Model().Coins;
    Reopen("sunny_islands");
    Do("wait 4");
    EXPECT_FALSE(Shows("ClaimRewardView"));
    EXPECT_FALSE(progress.ShowStageCompletion);
    EXPECT_EQ(Model().Coins, coins);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    // A journey without energy has no bar for the stage's energy to fly into.
    auto plain = New<TravelEventData>(*travel->Data);
    plain->IsEventEnergyEnabled = false;
    travel->Data = plain;
    progress.CurrentStage = 1;
    progress.RewardsClaimed = 0;
    progress.ShowStageCompletion = true;
    Reopen("sunny_islands");
    DismissPopups();
    Do("wait 4");
    EXPECT_EQ(progress.RewardsClaimed, 1);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(travel->Data->Stages[0].Rewards));
    EXPECT_EQ(Substate(), "TravelEventMainState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked()) << "the energy's flight ends at once";

    // A level's completion still to show when no level is left to move on to, as a cloud save can leave it.
    progress.CurrentStage = travel->Data->Stages.Count();
    progress.CurrentStageLevel = 0;
    progress.RewardsClaimed = progress.CurrentStage;
    progress.ShowLevelCompletion = true;
    Reopen("sunny_islands");
    Do("wait 4");
    EXPECT_FALSE(progress.ShowLevelCompletion);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    // The win shown is the journey's last level, the one in focus at the top of the map, not its first.
    const auto items =
        Node::World().GetInChildren<TravelEventMainView>()->Self().GetAllInChildren<TravelEventMainItemView>();
    int focused = -1;
    for (const auto& item : items) {
        if (item->LevelView()->Self().LocalScale().x > 1.1f) focused = item->Index();
    }
    EXPECT_EQ(focused, items.Count() - 1);
    Do("back");
    Do("wait 1");
    EXPECT_EQ(Substate(), "GalleryState");
}

TEST_F(PassTravelTest, TheJourneyClosesWhenItExpiresUnderItsWindow) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Friday);
    Press("EventPopupView/Play");
    DismissPopups();
    ASSERT_EQ(Substate(), "TravelEventMainState");
    Do("skip 43200");
    Do("wait 4");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_FALSE(Running<TravelEvent>());
}

TEST_F(PassTravelTest, AJourneyThatExpiredWithAStageUnpaidGoesOnceItIsPaid) {
    const Ref<TravelEvent> travel = StartWithTheFirstStageFinished(Friday);
    const TravelStage& first = travel->Data->Stages[0];
    TravelEventProgress& progress = *travel->Progress();
    const int coins = Model().Coins;
    Do("back");
    DismissPopups();
    Do("skip 43200");
    Do("wait 4");
    DismissPopups();
    ASSERT_EQ(Running<TravelEvent>(), travel) << "an ended journey waits for its unpaid stage";
    ASSERT_TRUE(travel->NeedToCleanup);

    OpenCard("sunny_islands");
    DismissPopups();
    Do("wait 4");
    EXPECT_EQ(progress.RewardsClaimed, 1);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(first.Rewards));
    Do("back");
    DismissPopups();
    Do("wait 2");
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(Running<TravelEvent>()) << "back in the gallery with nothing left to pay, the journey goes";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_EQ(Model().Coins, coins + CoinsIn(first.Rewards));
    EXPECT_TRUE(Model().CompletedEvents.Contains("sunny_islands")) << "paid in its window, it ends completed";
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(travel->Data->id), 1);
}

TEST_F(PassTravelTest, TheJourneyClosesWhenItExpiresDuringOneOfItsLevels) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Friday);
    Press("EventPopupView/Play");
    DismissPopups();
    Press("TravelEventMainView/Play");
    Do("wait 3");
    Do("skip 43200");
    Do("wait 3");
    WinAndReturn();
    DismissPopups();
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_FALSE(Running<TravelEvent>());
}

// A journey that ended during one of its levels can run again under the same name before the level is left: the
// level then leads to the gallery, not to the window of the journey that has gone.
TEST_F(PassTravelTest, ALevelLeftAfterItsJourneyBeganAgainLeadsToTheGallery) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Friday);
    Press("EventPopupView/Play");
    DismissPopups();
    Press("TravelEventMainView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const Ref<TravelEvent> travel = Running<TravelEvent>();
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 3");
    ASSERT_NE(Running<TravelEvent>(), travel);
    ASSERT_TRUE(Running<TravelEvent>());
    Press("GameplayBarsView/Exit");
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

TEST_F(PassTravelTest, PassStagesOpenAtTheirThresholdsAndTheEndPopupPaysOnce) {
    KeepOnly({"golden_meadow"});
    StartAt(45, Tuesday);
    const Ref<PassEvent> pass = Running<PassEvent>();
    ASSERT_TRUE(pass);
    const int first = pass->Data->Stages[0].PointsToOpen;
    const int second = pass->Threshold(1);

    struct Case {
        int Points, Stage, ToOpen;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{first - 1, 0, 0}, Case{first, 0, 1}, Case{second, 1, 2}}) {
        pass->Progress()->Points = c.Points;
        EXPECT_EQ(pass->GetStageIndex(), c.Stage) << c.Points;
        EXPECT_EQ(pass->GetStagesToOpen(), c.ToOpen) << c.Points;
    }
    pass->Progress()->Points = 0;
    pass->AddPoints(second, "level_completion");
    EXPECT_EQ(pass->Progress()->Stage, 1);
    EXPECT_FALSE(pass->IsEventCompleted());

    // It ends with two stages unclaimed: the end popup pays them, after the welcome back that the days away bring, and
    // only once.
    const int coins = Model().Coins;
    const int due = CoinsIn(pass->GetRewards(0)) + CoinsIn(pass->GetRewards(1));
    Relaunch(3 * SecondsPerDay);
    DismissPopups();
    const int paid = Model().Coins;
    EXPECT_GE(paid - coins, due);
    EXPECT_TRUE(Model().CompletedEvents.Contains("golden_meadow"));
    Relaunch();
    DismissPopups();
    EXPECT_EQ(Model().Coins, paid);
}

TEST_F(PassTravelTest, TravelEnergyComesBackByWholePeriodsAndAZeroPeriodRestoresNothing) {
    KeepOnly({"sunny_islands"});
    StartAt(55, Thursday);
    const Ref<TravelEvent> travel = Running<TravelEvent>();
    ASSERT_TRUE(travel);
    ASSERT_TRUE(travel->IsEventEnergyEnabled());
    TravelEnergyConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->TravelEnergyConfig;
    const int max = config.MaxEnergy;
    EXPECT_EQ(travel->GetEnergy().first, max);

    config.RestoreDuration = 30;
    travel->LoseEnergy();
    travel->LoseEnergy();
    travel->Progress()->Energy = max - 3;
    travel->Progress()->EnergyTimestamp = Now() - 65 * 60;
    Do("wait 1.5");
    EXPECT_EQ(travel->GetEnergy().first, max - 1);
    EXPECT_NEAR(travel->GetEnergyRestoreTimeRemaining(), 25 * 60, 3);

    config.RestoreDuration = 0;
    EXPECT_EQ(travel->GetEnergyRestoreTimeRemaining(), 0);
    Do("wait 1.5");
    EXPECT_EQ(travel->GetEnergy().first, max - 1);

    travel->RestoreEnergy(10, "test");
    EXPECT_EQ(travel->GetEnergy().first, max);
    travel->ActivateInfiniteEnergy(1);
    travel->LoseEnergy();
    EXPECT_EQ(travel->GetEnergy().first, max);
}

// The scheduler may end the pass in the frames between a tap on its card and its window's coming: the window closes
// all the same, and the gallery pays what is left.
TEST_F(PassTravelTest, ThePassEndingAsItsWindowLoadsClosesIt) {
    const Ref<PassEvent> pass = StartWithStagesReached(Tuesday, 1);
    pass->ShowMainView("gallery_banner");
    pass->NeedToCleanup = true;
    pass->BeginCleanup();
    Do("wait 2");
    EXPECT_EQ(Substate(), "GalleryState");
    const auto windows = Node::World().GetAllInChildren<PassEventMainView>();
    EXPECT_TRUE(std::ranges::none_of(windows, [](const auto& window) { return window->Self().ActiveInHierarchy(); }));
    EXPECT_TRUE(Driver().WaitUntil([this] { return CanPress("PassEventPopupView/Claim"); }, 5));
}

}  // namespace
