#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "content/configs/events_config.h"
#include "content/configs/game_config.h"
#include "ecs/level_context.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "events/common/common_event.h"
#include "events/common/common_event_progress.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event.h"
#include "events/premium_priced_event.h"
#include "events/schedule/event_data.h"
#include "events/timed_event.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/utils/number_extensions.h"
#include "levels/level_start_data.h"
#include "levels/premium_levels_helper.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency.h"
#include "playerdata/model/level_progress.h"
#include "scripted/conditions/any_levels_completed.h"
#include "states/level/level_start_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/buttons.h"
#include "ui/rewards/claim_reward_view.h"
#include "views/events/common/common_event_gallery_item_view.h"
#include "views/events/common/common_event_header_view.h"
#include "views/events/event_claim_rewards_view.h"
#include "views/events/keys/common_keys_keys_panel_view.h"
#include "views/events/keys/common_keys_view_controller.h"
#include "views/events/premium_priced_event_panel_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/level_tap_chain_bar_view.h"
#include "views/level/lose/energy_panel_view.h"
#include "views/level/lose/energy_restore_view.h"

using namespace Code;

namespace {

class CommonEventsTest : public EventPlayTest {
protected:
    void TapFirstLevel() {
        Do("wait 0.5");
        const Json buttons = Do("screen")["buttons"];
        std::pair first{INT32_MAX, 0};
        for (const Json& button : buttons) {
            if (!button["name"].get<std::string>().ends_with("/LevelCard")) continue;
            first = std::min(first, {button["y"].get<int>(), button["x"].get<int>()});
        }
        Do(Format("tap {0} {1}", first.second, first.first));
    }

    /// Opens the keys event's first level on a Thursday.
    void OpenTheFirstKeysLevel() {
        KeepOnly({"safari_secrets"});
        StartAt(30, Thursday);
        Press("EventPopupView/Play");
        DismissPopups();
        TapFirstLevel();
        Do("wait 3");
    }

    void LoseAHeartInTheFirstKeysLevel() {
        OpenTheFirstKeysLevel();
        Do("blunder 1");
        Do("wait 1");
    }

    /// Records wins as the level flow does.
    static void MarkWon(int count) {
        const auto event = Running<CommonEvent>();
        for (int i = 0; i < count; ++i) event->Progress()->CompletedLevels.Add(event->LevelIds()[i]);
    }

    static void MarkWonWithKeys(int first, int count, int keys) {
        const auto event = Running<CommonKeysEvent>();
        for (int i = first; i < first + count; ++i) event->SetLevelKeys(event->LevelIds()[i], keys);
    }

    /// Scrolls the gallery until a premium level's price is in reach.
    bool ScrollToAPrice() {
        for (int turns = 0; turns < 20 && !CanPress("Price"); ++turns) {
            Do("wheel 225 600 -2");
            Do("wait 0.5");
        }
        return CanPress("Price");
    }

    /// Every event window has its info, which names the event and goes at a tap; the grid also says what it asks in
    /// words over its pictures, and that one is tapped to play it, as it has no play button.
    void ExpectToSayWhatItAsks(const std::string& remoteId, Day day, bool inWords) {
        KeepOnly({remoteId});
        StartAt(22, day);
        DismissPopups();
        OpenCard(remoteId);
        DismissPopups();
        ASSERT_TRUE(Shows("CommonEventHeaderView"));
        const CommonEventData& data = *Running<CommonEvent>()->Data;
        const Json texts = Do("screen")["texts"];
        EXPECT_EQ(std::ranges::count(texts, Json(Localization::Translate(data.DescriptionTerm))), inWords ? 1 : 0);
        EXPECT_EQ(std::ranges::count(texts, Json(Localization::Translate("common_event.hint"))), inWords ? 1 : 0);

        Press("CommonEventHeaderView/Info");
        Do("await EventInfoView/Continue");
        const Json info = Do("screen")["texts"];
        EXPECT_EQ(std::ranges::count(info, Json(Localization::Translate(data.TitleTerm))), 2)
            << "over the window's own";
        Press("EventInfoView/Continue");
        Do("wait 1");
        EXPECT_FALSE(Shows("EventInfoView"));
        EXPECT_TRUE(CanPress("CommonEventHeaderView/Info"));
    }

    void Reopen(const std::string& remoteId) {
        Do("back");
        DismissPopups();
        OpenCard(remoteId);
    }
};

TEST_F(CommonEventsTest, TheGridIsPlayedFromItsPopupToItsLastGift) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    Press("EventPopupView/Play");
    Do("wait 1");
    Press("Gift2");
    Do("wait 0.5");
    TapFirstLevel();
    WinAndReturn();
    ASSERT_TRUE(Shows("CommonEventHeaderView"));
    EXPECT_EQ(Running<CommonEvent>()->CompletedLevelCount(), 1);
    // The window counts the pictures found, against the counts under its gifts.
    const auto showsFound = [this](int found) {
        const Json texts = Do("screen")["texts"];
        return std::ranges::count(texts, Json(Format("{0}/{1}", found, Running<CommonEvent>()->GetLevelCount()))) == 1;
    };
    EXPECT_TRUE(showsFound(1));

    MarkWon(3);
    Relaunch();
    DismissPopups();
    OpenCard("coral_reef");
    EXPECT_TRUE(showsFound(3));
    const Ref<CommonEventData> data = Running<CommonEvent>()->Data;
    const int coins = Model().Coins;
    // A gift reached says under it that it waits for a tap, and takes the tap there too.
    EXPECT_TRUE(CanPress("CalendarRewardsProgressView/Claim1"));
    EXPECT_FALSE(CanPress("CalendarRewardsProgressView/Claim2"));
    Press("Claim1");
    DismissPopups();
    EXPECT_FALSE(CanPress("CalendarRewardsProgressView/Claim1"));
    Press("Gift1");
    EXPECT_EQ(Model().Coins, coins + CoinsIn(data->SmallRewards));

    MarkWon(data->LevelsUsed);
    Reopen("coral_reef");
    Do("wait 3");
    DismissPopups();
    Press("TabMainButton/Gallery");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    OpenCard("coral_reef");
    EXPECT_EQ(Model().Coins,
              coins + CoinsIn(data->SmallRewards) + CoinsIn(data->MediumRewards) + CoinsIn(data->BigRewards));
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(data->id), 1);

    Relaunch(7 * SecondsPerDay);
    Do("wait 4");
    ASSERT_TRUE(Running<CommonEvent>());
    EXPECT_EQ(Running<CommonEvent>()->CompletedLevelCount(), 0);
    EXPECT_FALSE(Running<CommonEvent>()->IsMarkedCompleted());
}

// A window opened from the gallery slides in over it, and neither it nor the menu takes a tap until it stands. Its way
// back slides it off whole, over the gallery that stands beneath it again.
TEST_F(CommonEventsTest, TheWindowSlidesInOverTheGalleryAndOffAgain) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    const auto window = [] {
        for (const auto& view : Node::World().GetAllInChildren<CommonEventHeaderView>())
            if (view->Self().ActiveInHierarchy()) return view;
        return Handle<CommonEventHeaderView>();
    };
    const auto cards = [] {
        return std::ranges::count_if(Node::World().GetAllInChildren<CommonEventGalleryItemView>(),
                                     [](const auto& card) { return card->Self().ActiveInHierarchy(); });
    };
    Press("EventPopupView/Play");
    ASSERT_TRUE(Driver().WaitUntil([&] { return static_cast<bool>(window()); }, 5));
    // Once the popup that opened it has gone from over the tabs.
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("TabMainButton/Gallery"); }, 1));
    EXPECT_GT(window()->Self().AnchoredPosition().x, 0) << "it comes in from the side";
    EXPECT_FALSE(CanPress("CommonEventHeaderView/Info"));
    Do("press TabMainButton/Gallery");
    EXPECT_NE(Substate(), "GalleryState") << "the menu waits for it to stand";
    Do("wait 0.5");
    EXPECT_EQ(window()->Self().AnchoredPosition().x, 0);
    DismissPopups();
    ASSERT_TRUE(CanPress("CommonEventHeaderView/Info"));
    const auto shown = cards();
    ASSERT_GT(shown, 0);

    Do("back");
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_TRUE(Shows("GalleryView"));
    ASSERT_TRUE(window());
    EXPECT_GT(window()->Self().AnchoredPosition().x, 0) << "it leaves the way it came";
    EXPECT_EQ(cards(), shown) << "with its grid on it";
    Do("wait 0.5");
    EXPECT_FALSE(Shows("CommonEventHeaderView"));
    EXPECT_EQ(cards(), 0);
}

// The grid comes back from a win with the win playing on the won level's card, and on it alone: its picture shrinks
// and is uncovered. The keys map's card rather stands won, in colour, from its first frame, and its picture springs
// once, and its counter reads the keys left to spend from its first frame, while the won keys fly in. Either way the
// card then stands won and may be played again, and a later visit plays nothing.
class WonCardTest : public CommonEventsTest, public testing::WithParamInterface<std::string> {};

TEST_P(WonCardTest, TheWonLevelsCardShowsTheWinOnce) {
    const std::string id = GetParam();
    const bool isKeys = id == "safari_secrets";
    KeepOnly({id});
    StartAt(isKeys ? 30 : 10, isKeys ? Thursday : Monday);
    Press("EventPopupView/Play");
    DismissPopups();
    TapFirstLevel();
    Do("wait 3");
    const std::string won = Do("board")["level"];
    // With no ad to watch and no ticket, no premium level can start; the won level may still be played again.
    Model().Tickets = 0;
    Model().RewardedAdsCooldown = std::numeric_limits<int>::max();
    Do("solve");
    for (int tries = 0; tries < 40 && Do("screen")["state"] != "MetaGameState"; ++tries) {
        Do("wait 0.2");
        for (const std::string button : {"Home", "Continue", "Claim", "Close"}) {
            if (Try("press " + button)["ok"] == true) break;
        }
    }
    // Claim comes late in the loop's budget and the win holds a moment after it, so the menu may still be on its way.
    ASSERT_TRUE(Driver().WaitUntil([&] { return Do("screen")["state"] == "MetaGameState"; }, 5));

    // The smallest and largest each card's picture gets, by level, over the time the win takes to play, and whether
    // the won card ever showed other than won; and, by frame, what the keys counter reads.
    struct Seen {
        float Least = 1, Most = 1;
        bool EverUnwon = false;
    };
    std::string left, cost;
    std::vector<std::string> readings;
    if (isKeys) {
        const auto event = Running<CommonKeysEvent>();
        cost = Format("/{0}", event->Data->Stages[event->NextStage()].KeysToComplete);
        left = Format("{0}{1}", event->GetRemainKeys(), cost);
    }
    const auto watch = [&] {
        std::map<std::string, Seen> seen;
        for (int frame = 0; frame < 60; ++frame) {
            if (isKeys) {
                const std::vector<std::string> texts = Do("screen")["texts"];
                const auto counter = std::ranges::find_if(texts, [&](const std::string& line) {
                    return line.ends_with(cost) && line.size() > cost.size() &&
                           std::isdigit(static_cast<unsigned char>(line[0]));
                });
                readings.push_back(counter == texts.end() ? "" : *counter);
            }
            for (const auto& card : Node::World().GetAllInChildren<CommonEventGalleryItemView>()) {
                if (!card->Self().ActiveInHierarchy() || card->LevelId.empty() || !card->LevelData) continue;
                Seen& one = seen[card->LevelId];
                const float scale = card->LevelIconRect->LocalScale().x;
                one.Least = std::min(one.Least, scale);
                one.Most = std::max(one.Most, scale);
                one.EverUnwon |= card->LevelId == won && card->State() != LevelState::Completed;
            }
            Do("wait 0.05");
        }
        return seen;
    };
    std::map<std::string, Seen> seen = watch();
    ASSERT_TRUE(seen.contains(won));
    if (isKeys) {
        ASSERT_FALSE(readings.empty());
        EXPECT_EQ(readings.front(), left) << "the counter reads the keys left to spend from the first frame";
        EXPECT_TRUE(std::ranges::all_of(readings, [&](const std::string& one) { return one == left; }))
            << "and never counts the flying keys up";
        EXPECT_FALSE(seen[won].EverUnwon) << "the won picture stays won";
        EXPECT_EQ(seen[won].Least, 1);
        EXPECT_GT(seen[won].Most, 1.1f) << "it springs";
    } else {
        EXPECT_TRUE(seen[won].EverUnwon) << "the win plays out from the picture as it was started";
        EXPECT_LT(seen[won].Least, 0.6f) << "it shrinks";
    }
    EXPECT_GT(seen.size(), 3u);
    for (const auto& [level, one] : seen) {
        if (level != won) EXPECT_TRUE(one.Least == 1 && one.Most == 1) << level;
    }
    Handle<CommonEventGalleryItemView> card;
    for (const auto& one : Node::World().GetAllInChildren<CommonEventGalleryItemView>()) {
        if (one->Self().ActiveInHierarchy() && one->LevelId == won) card = one;
    }
    ASSERT_TRUE(card);
    EXPECT_EQ(card->State(), LevelState::Completed);
    EXPECT_TRUE(card->Button->IsInteractable()) << "the won level may be played again";

    Reopen(id);
    for (const auto& [level, one] : watch()) EXPECT_TRUE(one.Least == 1 && one.Most == 1) << level;
}

INSTANTIATE_TEST_SUITE_P(Events, WonCardTest, testing::Values("coral_reef", "safari_secrets"));

// For a player with no tickets, a picture that a video opens says so on its card before the first tap starts the video,
// and its card goes by its own name, so that pressing a level card always starts a level.
TEST_F(CommonEventsTest, WithoutTicketsAVideoCardAsksToWatchTheVideo) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    Press("EventPopupView/Play");
    Do("wait 1");
    ASSERT_EQ(Model().Tickets, 0);
    const auto premium = Container::Current()->Resolve<PremiumLevelsHelper>();
    int videoCards = 0;
    for (const auto& card : Node::World().GetAllInChildren<CommonEventGalleryItemView>()) {
        if (!card->Self().ActiveInHierarchy() || card->LevelId.empty()) continue;
        const bool isVideo = premium->IsPremiumLevel(card->LevelId);
        videoCards += isVideo;
        EXPECT_EQ(card->Button->Self().Name, isVideo ? "PremiumCard" : "LevelCard") << card->LevelId;
    }
    ASSERT_GT(videoCards, 0);
    const Json buttons = Do("screen")["buttons"];
    const auto video = std::ranges::find(buttons, Json("CommonEventGalleryItemView/PremiumCard"),
                                         [](const Json& button) { return button["name"]; });
    ASSERT_NE(video, buttons.end());
    // The one tap starts the video at once, so the card names the video.
    EXPECT_EQ((*video)["text"], Localization::Translate("gallery_item.watch"));

    Press("CommonEventGalleryItemView/LevelCard");
    Do("wait 2");
    EXPECT_EQ(Try("board")["ok"], true) << "a level card starts its level at once";
}

// The video a locked picture asks for is watched to its end by a patient player, and the picture is then played;
// closed early, it unlocks nothing and the card only starts it again.
TEST_F(CommonEventsTest, APatientPlayerWatchesTheVideoOfALockedPictureThroughAndPlaysIt) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    Press("EventPopupView/Play");
    Do("wait 1");
    Press("CommonEventGalleryItemView/PremiumCard");
    Do("advance 1");
    const auto premium = Container::Current()->Resolve<PremiumLevelsHelper>();
    const auto& won = Running<CommonEvent>()->Progress()->CompletedLevels;
    ASSERT_EQ(won.Count(), 1);
    for (const std::string& level : won) EXPECT_TRUE(premium->IsPremiumLevel(level)) << level;
}

TEST_F(CommonEventsTest, AnExpiredEventPaysOnceEvenIfTheGameQuitsUnderItsPopup) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    const Ref<CommonEventData> data = Running<CommonEvent>()->Data;
    MarkWon(data->MediumCompleteLevels);
    const int coins = Model().Coins;

    Relaunch(2 * SecondsPerDay);
    if (!Shows("EventClaimRewardsView")) {
        OpenCard("coral_reef");
        Do("back");
        Do("wait 2");
    }
    ASSERT_TRUE(Shows("EventClaimRewardsView"));

    Relaunch();
    EXPECT_EQ(Model().Coins, coins + CoinsIn(data->SmallRewards) + CoinsIn(data->MediumRewards));
    EXPECT_FALSE(Running<CommonEvent>());
    EXPECT_TRUE(Model().CommonEventProgress.IsEmpty());
}

TEST_F(CommonEventsTest, EndingUnderAPopupAWindowOrALevelLeavesTheMenuFree) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    for (const std::string place : {"popup", "window", "level"}) {
        SCOPED_TRACE(place);
        if (place != "popup") {
            Do("skip " + std::to_string(5 * SecondsPerDay));
            Do("wait 5");
            OpenCard("coral_reef");
        }
        if (place == "level") TapFirstLevel();
        Do("wait 2");
        Do("skip " + std::to_string(2 * SecondsPerDay));
        Do("wait 3");
        if (place == "level") WinAndReturn();

        EXPECT_FALSE(Running<CommonEvent>());
        EXPECT_FALSE(Shows("EventPopupView"));
        DismissPopups();
        EXPECT_EQ(Substate(), "GalleryState");
        EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    }
}

TEST_F(CommonEventsTest, AnExpiredEventWhoseGiftIsClaimedInItsWindowGoesAtTheNextVisitOfTheGallery) {
    struct Case {
        std::string RemoteId;
        int Levels;
        Day Start;
        std::string Claim;
    };
    for (const Case& test :
         {Case{"coral_reef", 10, Tuesday, "Gift1"}, Case{"safari_secrets", 30, Thursday, "Unlock"}}) {
        SCOPED_TRACE(test.RemoteId);
        KeepOnly({test.RemoteId});
        StartAt(test.Levels, test.Start);
        DismissPopups();
        const bool isKeys = test.RemoteId == "safari_secrets";
        if (isKeys) {
            MarkWonWithKeys(0, 4, 3);
        } else {
            MarkWon(Running<CommonEvent>()->Data->SmallCompleteLevels);
        }
        const List<Ref<ICurrency>> due =
            isKeys ? Running<CommonKeysEvent>()->Data->Stages[0].Rewards : Running<CommonEvent>()->Data->SmallRewards;
        const int coins = Model().Coins;

        OpenCard(test.RemoteId);
        DismissPopups();
        Do("skip " + std::to_string(2 * SecondsPerDay));
        Do("wait 2");
        Press(test.Claim);
        DismissPopups();
        EXPECT_EQ(Model().Coins, coins + CoinsIn(due));
        EXPECT_TRUE(Running<TimedEvent>()) << "it waits while its window is open";

        Do("back");
        DismissPopups();
        EXPECT_FALSE(Running<TimedEvent>());
        EXPECT_FALSE(Shows("EventClaimRewardsView"));
        EXPECT_EQ(Model().Coins, coins + CoinsIn(due));
        EXPECT_EQ(Substate(), "GalleryState");
    }
}

// A keys event's end popup pays its next lock, a surprise: the gift looks as the window promised it, on the popup and
// in the claim window that opens it.
TEST_F(CommonEventsTest, AnEndedKeysEventsGiftKeepsItsPictureFromItsWindowToTheClaimThatOpensIt) {
    KeepOnly({"safari_secrets"});
    StartAt(30, Thursday);
    DismissPopups();
    MarkWonWithKeys(0, 4, 3);
    const GiftSize promised = Running<CommonKeysEvent>()->Data->Stages[0].GiftType;
    const Sprite gift = Container::Current()->Resolve<ConfigsProvider>()->GameConfig->GiftData.GetOr(promised).BigIcon;
    const auto wears = [&gift](const Node& window) {
        for (const Handle<Image>& image : window.GetAllInChildren<Image>()) {
            if (image->Self().ActiveInHierarchy() && image->Sprite == gift) return true;
        }
        return false;
    };

    Do("skip " + std::to_string(2 * SecondsPerDay));
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("EventClaimRewardsView/Claim"); }, 5));
    EXPECT_TRUE(wears(Node::World().GetInChildren<EventClaimRewardsView>()->Self()));
    Press("EventClaimRewardsView/Claim");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("ClaimRewardView/TapToContinue"); }, 5));
    EXPECT_TRUE(wears(Node::World().GetInChildren<ClaimRewardView>()->Self()));
    DismissPopups();
}

// What a common event still owes at its end is known: its end popup shows the goods of every due tier, added up, with
// their amounts, where a bare gift said nothing of them, and they fly from there to their counters.
TEST_F(CommonEventsTest, AnEndedCommonEventShowsTheGoodsItOwesOnItsEndPopup) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    DismissPopups();
    const Ref<CommonEventData> data = Running<CommonEvent>()->Data;
    MarkWon(data->MediumCompleteLevels);
    const int owed = CoinsIn(data->SmallRewards) + CoinsIn(data->MediumRewards);
    ASSERT_GT(owed, 0);
    const int coins = Model().Coins;

    Do("skip " + std::to_string(2 * SecondsPerDay));
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("EventClaimRewardsView/Claim"); }, 5));
    const Node& popup = Node::World().GetInChildren<EventClaimRewardsView>()->Self();
    const List<Handle<Label>> labels = popup.GetAllInChildren<Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [owed](const Handle<Label>& label) {
        return label->Self().ActiveInHierarchy() && label->Text() == std::to_string(owed);
    })) << "the owed coins stand on the popup with their amount";

    Press("EventClaimRewardsView/Claim");
    Do("wait 3");
    EXPECT_FALSE(Shows("ClaimRewardView")) << "no gift is left to open";
    EXPECT_EQ(Model().Coins, coins + owed);
    EXPECT_FALSE(Running<CommonEvent>());
}

TEST_F(CommonEventsTest, AnEndPopupTakesATapMadeWhileItComesUp) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    DismissPopups();
    MarkWon(Running<CommonEvent>()->Data->SmallCompleteLevels);
    const int paid = Model().Coins + CoinsIn(Running<CommonEvent>()->Data->SmallRewards);

    Do("skip " + std::to_string(2 * SecondsPerDay));
    ASSERT_TRUE(Driver().WaitUntil([this] { return Shows("EventClaimRewardsView"); }, 5));
    Do("wait 0.15");
    Do("press EventClaimRewardsView/Claim");
    EXPECT_TRUE(Driver().WaitUntil([this] { return !Shows("EventClaimRewardsView"); }, 2));
    EXPECT_EQ(Model().Coins, paid);
}

TEST_F(CommonEventsTest, AnEndPopupWithNothingToShowCompletesTheEventAndFreesTheMenu) {
    KeepOnly({"safari_secrets"});
    StartAt(30, Thursday);
    DismissPopups();
    const auto event = Running<CommonKeysEvent>();
    MarkWonWithKeys(0, 4, 3);
    event->Data->Stages[0].Rewards.Clear();

    Do("skip " + std::to_string(2 * SecondsPerDay));
    Press("EventClaimRewardsView/Claim");
    Do("wait 2");

    EXPECT_FALSE(Running<CommonKeysEvent>());
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(event->Data->id), 1);
    EXPECT_FALSE(Shows("EventClaimRewardsView"));
    EXPECT_FALSE(Shows("ClaimRewardView"));
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_EQ(Substate(), "GalleryState");
}

TEST_F(CommonEventsTest, AnEventWithoutLevelsOpensOnAnEmptyGridAndReportsNoProgress) {
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    DismissPopups();
    Running<CommonEvent>()->Data->LevelsUsed = 0;
    Do("events");

    OpenCard("coral_reef");
    DismissPopups();
    ASSERT_TRUE(Shows("CommonEventHeaderView"));
    // No card of a level at all, whether it would play, replay or first ask for a video.
    EXPECT_FALSE(Node::World().GetAllInChildren<CommonEventGalleryItemView>().Any(
        [](const Handle<CommonEventGalleryItemView>& card) {
            return card->Self().ActiveInHierarchy() && !card->LevelId.empty();
        }));
    const Json events = Do("events")["events"];
    const auto enter =
        std::ranges::find(events, Json("event_screen_enter"), [](const Json& sent) { return sent["name"]; });
    ASSERT_NE(enter, events.end());
    EXPECT_EQ((*enter)["params"]["progress"], 0);
}

TEST_F(CommonEventsTest, TheRoadClaimsItsGiftsOnTheWayAndEndsTheEventOnce) {
    KeepOnly({"sugar_sprint"});
    StartAt(22, Sunday);
    Press("EventPopupView/Play");
    Do("wait 3");
    DismissPopups();
    const Ref<CommonEventData> data = Running<CommonEvent>()->Data;

    MarkWon(data->SmallCompleteLevels);
    Reopen("sugar_sprint");
    DismissPopups();
    EXPECT_TRUE(Running<CommonEvent>()->IsClaimed(0));

    MarkWon(data->LevelsUsed - 1);
    Reopen("sugar_sprint");
    Press("PlayLevel");
    WinAndReturn();
    const int coins = Model().Coins;
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");

    Relaunch();
    EXPECT_FALSE(Running<CommonEvent>());
    EXPECT_EQ(Model().Coins, coins);
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(data->id), 1);
}

// The medium gift's threshold is the last level: winning it pays both gifts in that visit, and the event ends there.
TEST_F(CommonEventsTest, TheRoadsLastLevelPaysEveryGiftItReachesAtOnce) {
    KeepOnly({"sugar_sprint"});
    StartAt(22, Sunday);
    Press("EventPopupView/Play");
    Do("wait 3");
    DismissPopups();
    const Ref<CommonEvent> event = Running<CommonEvent>();
    const Ref<CommonEventData> data = event->Data;
    data->MediumCompleteLevels = event->GetLevelCount();
    MarkWon(event->GetLevelCount() - 1);
    event->Progress()->ClaimedRewards = {true, false, false};
    Reopen("sugar_sprint");
    const int coins = Model().Coins;
    Press("PlayLevel");
    WinAndReturn();
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(Running<CommonEvent>()) << "it ended in this visit";
    EXPECT_GE(Model().Coins - coins, CoinsIn(data->MediumRewards) + CoinsIn(data->BigRewards));
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(data->id), 1);
}

TEST_F(CommonEventsTest, TheGridSaysWhatItAsksInItsWindowAndItsInfo) {
    ExpectToSayWhatItAsks("coral_reef", Monday, true);
}

TEST_F(CommonEventsTest, TheRoadSaysWhatItAsksInItsInfo) {
    ExpectToSayWhatItAsks("sugar_sprint", Sunday, false);
}

// The road's rules come up by themselves the first time its window opens, while it slides in over the gallery, and
// never again but from its "i".
TEST_F(CommonEventsTest, TheRoadShowsItsRulesOnItsFirstVisitOnly) {
    KeepOnly({"sugar_sprint"});
    StartAt(22, Sunday);
    DismissPopups();
    ASSERT_FALSE(Shows("CommonEventHeaderView")) << "the start popup was closed, not played";
    OpenCard("sugar_sprint");
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("EventInfoView"); }, 3));
    Press("EventInfoView/Continue");
    Do("wait 1");
    EXPECT_FALSE(Shows("EventInfoView"));
    EXPECT_TRUE(Running<CommonEvent>()->Progress()->HintWindowSeen);

    Reopen("sugar_sprint");
    Do("wait 2");
    EXPECT_TRUE(Shows("CommonEventHeaderView"));
    EXPECT_FALSE(Shows("EventInfoView"));
}

TEST_F(CommonEventsTest, TheRoadOffersOnlyTheLevelsItUses) {
    KeepOnly({"sugar_sprint"});
    StartAt(22, Sunday);
    DismissPopups();
    CommonEventData& data = *Running<CommonEvent>()->Data;
    ASSERT_GT(data.EventLevels.Count(), 4);
    data.LevelsUsed = 4;
    MarkWon(4);
    Running<CommonEvent>()->Progress()->ClaimedRewards = {true, true, true};

    OpenCard("sugar_sprint");
    DismissPopups();
    Press("PlayLevel");
    Do("wait 1");
    EXPECT_TRUE(Shows("LevelRestartView")) << "the last level it uses is done, and is only played again";
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
}

TEST_F(CommonEventsTest, KeysOpenEachLockOnceAndThenTheChest) {
    OpenTheFirstKeysLevel();
    WinAndReturn();
    Do("wait 2");
    const auto event = Running<CommonKeysEvent>();
    ASSERT_EQ(event->GetRemainKeys(), 3);
    MarkWonWithKeys(0, 1, 1);
    EXPECT_EQ(event->GetRemainKeys(), 3);
    Press("WonCard");
    Do("wait 1");
    Press("Replay");

    Press("Keys");
    Do("wait 1.5");
    Press("Unlock");
    Do("wait 1");
    EXPECT_TRUE(Shows("CommonKeysInfoNoKeysView"));
    DismissPopups();

    int coins = Model().Coins;
    for (int stage = 0; stage < event->Data->Stages.Count(); ++stage) {
        MarkWonWithKeys(stage * 4, 4, stage == 0 ? 2 : 4);
        Reopen("safari_secrets");
        Press("Unlock");
        Try("press Unlock");
        DismissPopups();
        coins += CoinsIn(event->Data->Stages[stage].Rewards);
        EXPECT_EQ(event->Progress()->LastClaimedStage, stage);
        EXPECT_EQ(Model().Coins, coins);
    }
    EXPECT_FALSE(CanPress("Keys"));
}

TEST_F(CommonEventsTest, TheKeysWindowReportsItsEventByTheNameOfItsAsset) {
    KeepOnly({"safari_secrets"});
    StartAt(30, Thursday);
    DismissPopups();
    // An asset may name an id of its own: analytics still know the event by its asset.
    Running<CommonKeysEvent>()->Data->id = "safari";
    Driver().TakeEvents();
    OpenCard("safari_secrets");
    Do("wait 1");

    std::vector<std::string> names;
    for (const Json& event : Driver().TakeEvents()) {
        if (event["name"] == "keys_event" || event["name"] == "event_screen_enter")
            names.push_back(event["params"]["event_name"]);
    }
    EXPECT_THAT(names, testing::ElementsAre("KeysSafariSecrets", "KeysSafariSecrets"));
}

TEST_F(CommonEventsTest, AnExpiredKeysEventPaysItsDueLockAndTakesItsPremiumLevelsBack) {
    KeepOnly({"safari_secrets"});
    StartAt(30, Thursday);
    DismissPopups();
    MarkWonWithKeys(0, 4, 3);
    Relaunch();
    const auto event = Running<CommonKeysEvent>();
    const auto premium = Container::Current()->Resolve<PremiumLevelsHelper>();
    const auto isPremium = [&](const std::string& levelId) { return premium->IsPremiumLevel(levelId); };
    EXPECT_TRUE(event->LevelIds().Any(isPremium));

    DismissPopups();
    OpenCard("safari_secrets");
    DismissPopups();
    const int coins = Model().Coins;
    Do("skip " + std::to_string(2 * SecondsPerDay));
    Do("wait 2");
    Do("back");
    DismissPopups();

    EXPECT_EQ(Model().Coins, coins + CoinsIn(event->Data->Stages[0].Rewards));
    EXPECT_FALSE(Running<CommonKeysEvent>());
    EXPECT_FALSE(event->LevelIds().Any(isPremium));
}

TEST_F(CommonEventsTest, ALostKeyIsBoughtBackInTheLevel) {
    LoseAHeartInTheFirstKeysLevel();
    ASSERT_EQ(Do("board")["hearts"], 2);

    Model().Tickets = 1;
    Do("wait 2");
    Press("RestoreKey");
    Do("wait 2");
    EXPECT_EQ(Do("board")["hearts"], 3);
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_FALSE(CanPress("RestoreKey"));
}

// The plus that buys a key back is worn by the keys panel in the top row: as big as a touch, it stands over nothing of
// the board, nor over the way out or the coins beside it, on a phone and on a wide window.
class KeysPlusTest : public CommonEventsTest, public testing::WithParamInterface<Vector2Int> {};

TEST_P(KeysPlusTest, StandsInTheTopRowClearOfTheBoard) {
    Options.Width = GetParam().x;
    Options.Height = GetParam().y;
    LoseAHeartInTheFirstKeysLevel();
    Do("wait 1");
    ASSERT_TRUE(CanPress("RestoreKey"));
    ASSERT_EQ(Vector2Int(Screen::Size()), GetParam());

    const auto onScreen = [](const Node& node) {
        const Vector2 a = ScreenSpace::FromLocal(node, node.LocalRect().Min);
        const Vector2 b = ScreenSpace::FromLocal(node, node.LocalRect().Max());
        return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
    };
    const SceneObjectContainer& scene = *Container::Current()->Resolve<SceneObjectContainer>();
    const Node& plus = *Container::Current()->Resolve<CommonKeysViewController>()->KeysPanel->PlusSlot();
    const Rect touch = onScreen(*plus.Find("RestoreKey"));
    const float units = touch.Width() / CommonKeysKeysPanelView::PlusRoom;
    EXPECT_NEAR(touch.Height(), CommonKeysKeysPanelView::PlusRoom * units, 0.5f);

    EXPECT_GE(touch.Min.y, scene.TryGetObject<GameplayGradientsView>()->ScreenTopGround())
        << "it stands over the board";
    const auto bars = scene.TryGetObject<GameplayBarsView>();
    EXPECT_FALSE(touch.Overlaps(onScreen(bars->CoinsBarView->Self())));
    EXPECT_FALSE(touch.Overlaps(onScreen(*bars->Self().Find("Exit"))));
    const Node& keys = *Container::Current()->Resolve<CommonKeysViewController>()->KeysPanel->GetKeyRectTransform(2);
    EXPECT_FALSE(touch.Overlaps(onScreen(keys))) << "it stands beside the keys";
}

INSTANTIATE_TEST_SUITE_P(CommonEventsTest, KeysPlusTest, testing::Values(Vector2Int(450, 974), Vector2Int(750, 1000)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

// A panel out of step with the keys leaves no slot to fly to: the key still counts, and no flight is awaited.
TEST_F(CommonEventsTest, AKeyBoughtWithNoEmptySlotLeavesNoFlightAwaited) {
    LoseAHeartInTheFirstKeysLevel();
    ASSERT_EQ(Do("board")["hearts"], 2);
    CommonKeysKeysPanelView& panel = *Container::Current()->Resolve<CommonKeysViewController>()->KeysPanel;
    panel.RestoreKey(panel.GetFirstEmptyKeyIndex());

    Model().Tickets = 1;
    Do("wait 2");
    Press("RestoreKey");
    Do("wait 2");
    EXPECT_EQ(Do("board")["hearts"], 3);
    EXPECT_FALSE(Container::Current()->Resolve<LevelContext>()->isRewardedKeysAnimating());
}

TEST_F(CommonEventsTest, PremiumLevelsCostCoinsOnlyWhileThePricesRun) {
    KeepOnly({"midweek_prices"});
    StartAt(30, Thursday);
    DismissPopups();
    ASSERT_TRUE(ScrollToAPrice());

    Do("skip " + std::to_string(SecondsPerDay));
    Do("wait 2");
    EXPECT_FALSE(CanPress("Price"));
    EXPECT_TRUE(Model().PremiumPricedEventBracketIndex.IsEmpty());

    Do("skip " + std::to_string(5 * SecondsPerDay));
    Do("wait 5");
    const int coins = Model().Coins = 1000;
    Press("Price");
    Do("wait 2");
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_LT(Model().Coins, coins);
}

TEST_F(CommonEventsTest, ThePricesReachThePremiumLevelsOfTheGridAndKeysEvents) {
    KeepOnly({"midweek_prices", "coral_reef"});
    StartAt(30, Wednesday);
    DismissPopups();
    OpenCard("coral_reef");
    DismissPopups();
    EXPECT_TRUE(ScrollToAPrice());
    // The prices run on for a day after the event, whose levels go with it: a price in its list counts to its end.
    ASSERT_GT(Running<PremiumPricedEvent>()->SecondsLeft(), Running<CommonEvent>()->SecondsLeft() + 3600);
    Do("wait 1");
    const std::string left = NumberExtensions::ToTimer(Running<CommonEvent>()->SecondsLeft());
    const List<Handle<PremiumPricedEventPanelView>> prices =
        Node::World().GetAllInChildren<PremiumPricedEventPanelView>().Where([](const auto& price) {
            return price->Self().Parent() && price->Self().Parent()->template Get<CommonEventGalleryItemView>();
        });
    ASSERT_FALSE(prices.IsEmpty());
    for (const auto& price : prices) {
        const List<Handle<Label>> labels = price->Self().GetAllInChildren<Label>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const auto& label) { return label->Text() == left; })) << left;
    }

    // The keys event's premium level stands in its second stage.
    KeepOnly({"midweek_prices", "safari_secrets"});
    Relaunch(SecondsPerDay);
    DismissPopups();
    MarkWonWithKeys(0, 4, 3);
    OpenCard("safari_secrets");
    DismissPopups();
    EXPECT_FALSE(CanPress("Price"));
    Press("Unlock");
    DismissPopups();
    EXPECT_TRUE(ScrollToAPrice());
}

TEST_F(CommonEventsTest, PricesThatCannotStartOrHaveEndedPutNoPriceOnALevel) {
    KeepOnly({"midweek_prices"});
    StartAt(30, Wednesday);
    DismissPopups();
    ASSERT_TRUE(ScrollToAPrice());
    EventsObserver& observer = *Container::Current()->Resolve<EventsObserver>();
    // Held, as a level or a payload may hold an event after its end.
    const Ref<PremiumPricedEvent> prices = Running<PremiumPricedEvent>();
    PremiumPricedEventData& data = *prices->Data;

    const List<PremiumPriceBracket> brackets = std::exchange(data.Brackets, {});
    Model().PremiumPricedEventBracketIndex.Clear();
    observer.RefreshEventsAfterRemoteSave();
    Do("wait 2");
    EXPECT_FALSE(CanPress("Price"));
    EXPECT_FALSE(Model().PremiumPricedEventBracketIndex.ContainsKey("midweek_prices"));
    EXPECT_THAT(Do("errors")["errors"].dump(), testing::HasSubstr("has no brackets"));

    // Conditions that do not hold yet keep the prices waiting, and a run switched off stops the wait.
    data.Brackets = brackets;
    const auto later = New<AnyLevelsCompleted>();
    later->LevelsCompleted = 40;
    data.StartupConditions = {later};
    observer.RefreshEventsAfterRemoteSave();
    Do("wait 2");
    EXPECT_FALSE(CanPress("Price"));
    const auto configs = Container::Current()->Resolve<ConfigsProvider>();
    (*configs->EventsConfig->Events.Find([](const auto& record) {
        return record->EventRefKey == "midweek_prices";
    }))->IsActive = false;
    Do("wait 2");
    EXPECT_FALSE(Running<PremiumPricedEvent>());
    Model().NonRestartCompleteCount = 40;
    Do("wait 3");
    EXPECT_FALSE(CanPress("Price"));
    data.StartupConditions.Clear();
}

}  // namespace

// An event's window has no hearts in its bar: the more-hearts window's own stand beside the coins, clear of the bar's
// buttons, and the hearts taken there show that they came, where no counter is drawn.
class EventHeartsTest : public CommonEventsTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(EventHeartsTest, TakenOverAnEventsWindowTheyShowAndStandClearOfItsButtons) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    KeepOnly({"coral_reef"});
    StartAt(10, Monday);
    Press("EventPopupView/Play");
    Do("wait 1");
    DismissPopups();
    Model().Energy = 0;
    Model().EnergyFreeClaimed = false;
    TapFirstLevel();
    Do("wait 1");
    ASSERT_TRUE(Shows("EnergyRestoreView"));
    Handle<Node> pill;
    for (const Handle<EnergyRestoreView>& view : Node::World().GetAllInChildren<EnergyRestoreView>()) {
        if (view->Self().ActiveInHierarchy()) pill = view->EnergyPanelView->Self();
    }
    ASSERT_TRUE(pill);
    const Rect hearts = pill->WorldRect();
    const SceneObjectContainer& scene = *Container::Current()->Resolve<SceneObjectContainer>();
    const auto buttons = scene.TryGetObject<TopPanelView>()->Self().GetAllInChildren<Kit::PushButton>();
    for (const Handle<Kit::PushButton>& button : buttons) {
        if (!CanvasWalk::IsOnShow(button->Self())) continue;
        EXPECT_FALSE(hearts.Overlaps(button->Self().WorldRect())) << button->Self().Name;
    }
    Do("press EnergyRestoreItemView/Price");
    Do("wait 0.3");
    const std::vector<std::string> texts = Do("screen")["texts"];
    const std::string came = Format("+{0}", Container::Current()->Resolve<ConfigsProvider>()->EnergyConfig->MaxEnergy);
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) { return text.starts_with(came); }))
        << "the stock's worth of hearts that came";
}

INSTANTIATE_TEST_SUITE_P(Windows, EventHeartsTest, testing::Values(std::pair{450, 974}, std::pair{750, 1000}));

// A timed level's clock stands still until the first move: the combo bar says so, until that move.
TEST_F(CommonEventsTest, ATimedLevelsClockSaysItStartsOnTheFirstMove) {
    KeepOnly({"sugar_sprint"});
    StartAt(22, Sunday);
    Press("EventPopupView/Play");
    Do("wait 3");
    DismissPopups();
    Reopen("sugar_sprint");
    Press("PlayLevel");
    Do("wait 3");
    const std::string note = Localization::Translate("level.timer_waits");
    const auto shows = [&] {
        const Json texts = Do("screen")["texts"];
        return std::find(texts.begin(), texts.end(), Json(note)) != texts.end();
    };
    ASSERT_EQ(Substate(), "GameplayState");
    EXPECT_TRUE(shows()) << Do("screen")["texts"].dump();
    // A freeze's countdown, which stands beside the clock while it runs, does not share the bar with the note.
    Press("BoosterButtonView/Freeze");
    Do("wait 0.5");
    ASSERT_TRUE(Container::Current()->Resolve<LevelContext>()->LevelProgress()->TimerStarted == false);
    EXPECT_FALSE(shows()) << "the note stands beside a running freeze";
    Do("solve 1");
    Do("wait 0.5");
    EXPECT_FALSE(shows());
}

// Boosters used before the first move fill the combo bar, which the note gives way to at once; the clock still
// waits for that move.
TEST_F(CommonEventsTest, ATimedLevelsComboBarShowsWhatBoostersFilledBeforeTheFirstMove) {
    KeepOnly({"sugar_sprint"});
    StartAt(22, Sunday);
    Press("EventPopupView/Play");
    Do("wait 3");
    DismissPopups();
    Reopen("sugar_sprint");
    Model().BoostersAmount[int(BoosterType::Bomb)] = 5;
    Press("PlayLevel");
    Do("wait 3");
    const std::string note = Localization::Translate("level.timer_waits");
    const auto shows = [&](const std::string& text) {
        const Json texts = Do("screen")["texts"];
        return std::find(texts.begin(), texts.end(), Json(text)) != texts.end();
    };
    ASSERT_EQ(Substate(), "GameplayState");
    ASSERT_TRUE(shows(note));
    const size_t closed = Do("board")["cells"].size();
    Press("BoosterButtonView/Bomb");
    Do("wait 1");
    const Json cells = Do("board")["cells"];
    const Json& cell = cells[cells.size() / 2];
    Do("tap " + cell["px"].dump() + " " + cell["py"].dump());
    Do("wait 2");
    ASSERT_LT(Do("board")["cells"].size(), closed) << "the bomb opened cells";
    EXPECT_FALSE(shows(note));
    EXPECT_TRUE(shows(Localization::Translate("level.combo")));
    const LevelProgress& progress = *Container::Current()->Resolve<LevelContext>()->LevelProgress();
    EXPECT_FALSE(progress.TimerStarted);
    EXPECT_EQ(progress.TimeSpent, 0);
    // The blast filled a step and went on into the next, which the bar shows once the step's reward has flown.
    ASSERT_GT(progress.ChainIndex, 0);
    ASSERT_GT(progress.TapChainAmount, 0);
    Do("wait 3");
    const auto bars = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayBarsView>();
    EXPECT_GT(bars->LevelTapChainBar->Progress(), 0);
}

// A level lost after its event has gone, with nothing left owed, is not begun again: the restart leads to the gallery.
TEST_F(CommonEventsTest, ARestartAfterTheEventHasGoneLeadsToTheGalleryInsteadOfItsLevel) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    DismissPopups();
    OpenCard("coral_reef");
    DismissPopups();
    TapFirstLevel();
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const Ref<CommonEvent> event = Running<CommonEvent>();
    Do("skip " + std::to_string(2 * SecondsPerDay));
    Do("wait 3");
    ASSERT_FALSE(Running<CommonEvent>());
    // A level picked on a win's panel as the event goes has no advert shown before the way home.
    LevelStartData next{.Type = LevelType::CommonEvent, .CommonEvent = event};
    next.LevelId = Container::Current()->Resolve<LevelContext>()->LevelId();
    EXPECT_FALSE(Container::Current()->Resolve<LevelStartController>()->StartsWithoutAsking(next));
    // With no heart left, a start would ask for a refill; a way home asks for none and says what it does.
    Model().Energy = 0;
    Do("blunder");
    Do("wait 2");
    Press("NoHeartsView/GiveUp");
    Do("wait 1");
    const Json panel = Do("screen");
    for (const Json& button : panel["buttons"]) {
        if (button["name"] == "NoHeartsRestartView/Restart") {
            EXPECT_EQ(button["text"], Localization::Translate("restart.home"));
        }
    }
    const std::string costTerm = Container::Current()->Resolve<ConfigsProvider>()->EnergyConfig->RestartTerm;
    const std::string cost = Format(Localization::Translate(costTerm), "");
    for (const std::string text : panel["texts"]) EXPECT_FALSE(text.starts_with(cost)) << text;
    Do("events");
    Press("NoHeartsRestartView/Restart");
    Do("wait 3");
    EXPECT_FALSE(Shows("EnergyRestoreView"));
    // The attempt is reported lost, as any restart reports it.
    List<std::string> finishes;
    const Json reports = Do("events");
    for (const Json& report : reports["events"]) {
        if (report["name"] == "level_finish") finishes.Add(report["params"]["result"]);
    }
    EXPECT_EQ(finishes, List<std::string>{"lose"});
    DismissPopups();
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_EQ(Model().Energy, 0);
}

// A finished picture's window, asked from its event's window, goes with it when the event ends: no picture of an
// event that has gone is offered again over the gallery.
TEST_F(CommonEventsTest, AFinishedPicturesWindowGoesWithItsEventsWindowWhenTheEventEnds) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    DismissPopups();
    MarkWon(1);
    OpenCard("coral_reef");
    DismissPopups();
    Press("CommonEventGalleryItemView/WonCard");
    Do("wait 1.5");
    ASSERT_TRUE(Shows("LevelRestartView"));
    Do("skip " + std::to_string(2 * SecondsPerDay));
    Do("wait 3");
    ASSERT_FALSE(Running<CommonEvent>());
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(Shows("LevelRestartView"));
    EXPECT_FALSE(CanPress("LevelRestartView/Restart"));
}

// The gallery that an ending event leaves under the skin shop waits for the shop before its popups, and leaves the
// shop its own way out meanwhile: its Back closes it, and the settings beneath close to a gallery that takes taps.
TEST_F(CommonEventsTest, AnEventThatEndsUnderTheSkinShopLeavesTheShopItsBackButton) {
    KeepOnly({"coral_reef"});
    StartAt(10, Tuesday);
    DismissPopups();
    OpenCard("coral_reef");
    DismissPopups();
    Press("TopPanelView/Settings");
    Press("SettingsView/Skins");
    Do("wait 1");
    ASSERT_TRUE(Shows("SkinShopView"));
    Do("skip " + std::to_string(2 * SecondsPerDay));
    Do("wait 3");
    ASSERT_FALSE(Running<CommonEvent>());
    ASSERT_EQ(Substate(), "GalleryState");
    ASSERT_TRUE(Shows("SkinShopView"));

    Press("TopPanelView/Back");
    Do("wait 1");
    EXPECT_FALSE(Shows("SkinShopView"));
    Press("SettingsView/Close");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}
