/*
 * Drives the daily quests through the running game with scripted commands and checks the outcome
 * in the player's model, on the quests listener and on the screen. The fixture's helpers carry the
 * shared steps: filling the quests, playing the secret level and sleeping past the day's turn.
 * Tests that play through days need them in that order, since the secret level opens on filled
 * quests and the sleep locks it again. The listener notices changes on a check about once a
 * second, which is why waits of 1.1 seconds follow a change. The remaining tests cover the card's
 * layout, its gift bubble, the moment of the turn and the rolling of targets.
 */
#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/new_start_config.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspector.h"
#include "events/quests/daily_quest_progress.h"
#include "events/quests/secret_levels_listener.h"
#include "foundation/injection/container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency.h"
#include "playerdata/model/player_model.h"
#include "ui/kit/theme.h"
#include "ui/popups/popup_shower.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/quests/daily_quests_view.h"

using namespace Code;

namespace {

class QuestsTest : public EventPlayTest {
protected:
    void SetUp() override {
        KeepOnly({});
        StartAt(10, Monday);
    }

    static SecretLevelsListener& Quests() { return *Container::Current()->Resolve<SecretLevelsListener>(); }
    // Hands out the config object the game itself reads, so a test that assigns to it changes the
    // next roll.
    static DailyQuestConfig& Config() { return *Container::Current()->Resolve<ConfigsProvider>()->DailyQuestConfig; }

    /// As if the day's levels had been won elsewhere; the gallery shows it once it is entered again.
    void ReachAllQuests() {
        // Writes the progress straight into the model without playing anything, so the wait that
        // follows is needed for the next second's check to notice it.
        for (const auto& quest : Model().DailyQuestProgress) quest->Current = quest->Target;
        Do("wait 1.1");
        DismissPopups();
        Press("TabMainButton/MyWorks");
        Press("TabMainButton/Gallery");
        Do("wait 1");
    }

    // Needs an open secret level and the menu on screen. It leaves the menu on screen again with
    // its popups dismissed, so calls can follow one another.
    void PlaySecretLevel() {
        DismissPopups();
        ShowInCarousel(Quests().MainScreenCard()->Self());
        Press("DailyQuestsView/Play");
        Do("wait 3");
        // Shows that the card's Play began the secret level and not the gallery's ordinary one.
        EXPECT_EQ(Do("board")["level"], Model().SecretLevelState.CurrentLevel);
        Do("solve");
        // Goes through whatever windows follow the win, for at most 60 rounds of half a second,
        // about 30 seconds. Each round presses the first of the three buttons that answers, and
        // the break leaves the inner loop only, so the state is read again before another press.
        // Running out of rounds is not reported here.
        for (int tries = 0; tries < 60 && Do("screen")["state"] != "MetaGameState"; ++tries) {
            Do("wait 0.5");
            for (const std::string button : {"Claim", "Continue", "Close"}) {
                if (Try("press " + button)["ok"] == true) break;
            }
        }
        DismissPopups();
    }

    /// Whether the gallery's quests card says, over its streak, what a secret picture is.
    bool ExplainsSecret() {
        // A popup left open would add its own texts to the visible ones searched below.
        DismissPopups();
        ShowInCarousel(Quests().MainScreenCard()->Self());
        const std::vector<std::string> texts = Inspector::VisibleTexts();
        return std::ranges::find(texts, Localization::Translate("daily_quests.secret_explained")) != texts.end();
    }

    /// To the first second of the next day.
    void SleepUntilTomorrow() {
        // The turn comes one second after the count reaches zero, so the skip goes one further:
        // with 500 seconds left it skips 501 and the count stands at -1. The wait then lets the
        // check that rolls the day run.
        Do(Format("skip {0}", Quests().GetRemainingSeconds() + 1));
        Do("wait 1.1");
    }
};

TEST_F(QuestsTest, WinningTheDaysQuestsOpensTheSecretLevelAndSevenSuchDaysPayTheStreakOnce) {
    ASSERT_FALSE(Model().DailyQuestProgress.IsEmpty());
    EXPECT_EQ(Model().DailyQuestIndex, 1);
    EXPECT_EQ(Quests().GetSecretLevelState(), SecretLevelStatus::Locked);
    EXPECT_FALSE(ExplainsSecret()) << "the streak's line, while there is no secret picture to offer";

    // Fills the day's quests, as the expectation below confirms, while the menu stays on screen.
    Do("advance 2");
    EXPECT_TRUE(Model().DailyQuestProgress.All([](const auto& quest) { return quest->Current >= quest->Target; }));
    EXPECT_EQ(Quests().GetSecretLevelState(), SecretLevelStatus::Open);
    EXPECT_TRUE(ExplainsSecret()) << "the first secret picture on offer says what it is";

    PlaySecretLevel();
    EXPECT_EQ(Quests().GetSecretLevelState(), SecretLevelStatus::Completed);
    EXPECT_EQ(Model().DailyStreakProgress, 1);

    // A day whose secret level is left unplayed does not count, and breaks nothing.
    SleepUntilTomorrow();
    EXPECT_EQ(Quests().GetSecretLevelState(), SecretLevelStatus::Locked);
    ReachAllQuests();
    EXPECT_EQ(Model().DailyStreakProgress, 1);
    // The secret level is open here, so the missing line comes from the earlier win and not from a
    // locked picture.
    EXPECT_FALSE(ExplainsSecret()) << "a player who has won one knows";

    const int ticketsBefore = Model().Tickets;
    // The variable counts streak days, not calendar days. The first win made the streak 1 and the
    // skipped day left it there, so the first round is the third day played and brings it to 2.
    // Six rounds take it to 7.
    for (int day = 2; day <= 7; ++day) {
        SleepUntilTomorrow();
        ReachAllQuests();
        PlaySecretLevel();
        EXPECT_EQ(Model().DailyStreakProgress, day);
    }
    // The whole gain over six secret levels is 2 tickets, so it comes from the finished streak and
    // not from the single wins.
    EXPECT_EQ(Model().Tickets, ticketsBefore + 2);

    // Still the seventh day: filling the quests again gives the streak's payment a second chance
    // to happen, and it must not.
    ReachAllQuests();
    EXPECT_EQ(Model().Tickets, ticketsBefore + 2) << "paid once";
    SleepUntilTomorrow();
    // The full streak still reads 7 on the day it is paid. It starts over only with the next day's
    // turn.
    EXPECT_EQ(Model().DailyStreakProgress, 0);
}

// The card's secret picture, like the gallery's Play, takes no tap while the menu is held, by the popups on show or by
// a block, so that no level begins under a popup; once the menu is let go it starts.
TEST_F(QuestsTest, TheSecretPictureWaitsUntilTheMenuIsLetGo) {
    Do("advance 2");
    ASSERT_EQ(Quests().GetSecretLevelState(), SecretLevelStatus::Open);
    DismissPopups();
    ShowInCarousel(Quests().MainScreenCard()->Self());
    PopupShower& popups = *Container::Current()->Resolve<PopupShower>();
    // Each entry sets its hold with true and lifts it with false, so the two ways of holding the
    // menu are tried apart from each other.
    const std::pair<std::string_view, std::function<void(bool)>> holds[] = {
        {"popups on show", [&popups](bool held) { popups.ShowingPopups = held; }},
        {"a block",
         [](bool held) { MetaGameInputBlocker::SetTransitionBlocked(held, MetaGameInputBlockSource::EventAnimation); }},
    };
    for (const auto& [name, hold] : holds) {
        hold(true);
        // The answer to the press is left unread, because what counts is whether a level begins.
        Do("press DailyQuestsView/Play");
        Do("wait 0.5");
        // The hold is lifted after half a second, and the screen is read only then, so a tap kept
        // back and played late would still have to show itself before the next round.
        hold(false);
        EXPECT_EQ(Do("screen")["state"], "MetaGameState") << "the secret picture took a tap while held by " << name;
    }
    // The same button now starts the level, which proves that the refusals above came from the
    // holds and not from a button that never works.
    Press("DailyQuestsView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], Model().SecretLevelState.CurrentLevel);
}

TEST_F(QuestsTest, TheStreakHasARowOfItsOwnUnderTheQuestsWithItsGiftClearOfThem) {
    // A failed ASSERT inside the lambda ends only the lambda, and the test goes on to the next
    // card. The trace names the card in the failure's message.
    const auto checkCard = [this](const Node& card, std::string_view where) {
        SCOPED_TRACE(where);
        const Handle<DailyStreakProgressBarView> streak = card.GetInChildren<DailyStreakProgressBarView>();
        ASSERT_TRUE(streak && streak->Self().ActiveInHierarchy());
        const Rect row = streak->Self().WorldRect(), gift = streak->Self().Find("Reward")->WorldRect();
        int items = 0;
        for (const Handle<DailyQuestItemView>& item : card.GetAllInChildren<DailyQuestItemView>()) {
            // Hidden items may keep a place in the layout, so they count neither as overlaps nor
            // towards the total.
            if (!item->Self().ActiveInHierarchy()) continue;
            ++items;
            const Rect quest = item->Self().WorldRect();
            EXPECT_FALSE(quest.Overlaps(row)) << "the streak sits on a quest";
            EXPECT_FALSE(quest.Overlaps(gift)) << "the gift sits on a quest";
        }
        // One active item more than there are quests: three quests make four, the last being the
        // secret picture.
        EXPECT_EQ(items, Model().DailyQuestProgress.Count() + 1) << "the quests and the secret picture";
        // With both opposite corners inside the card, the whole gift is inside it.
        EXPECT_TRUE(card.WorldRect().Contains(gift.Min) && card.WorldRect().Contains(gift.Max()));
    };
    DismissPopups();
    ShowInCarousel(Quests().MainScreenCard()->Self());
    checkCard(Quests().MainScreenCard()->Self(), "in the gallery");

    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    // Cards that are not active are filtered out, so exactly one is left to check.
    const List<Handle<DailyQuestsWinCard>> shown = Node::World().GetAllInChildren<DailyQuestsWinCard>().Where(
        [](const Handle<DailyQuestsWinCard>& card) { return card->Self().ActiveInHierarchy(); });
    ASSERT_EQ(shown.Count(), 1);
    checkCard(shown[0]->Self(), "on the win screen");
}

// The streak's gift tells what it holds, as the calendar's gifts do, on the gallery's card and on the win screen's
// alike: a tap on it opens a bubble over it with the streak's reward, and the next touch closes it and starts nothing.
TEST_F(QuestsTest, TheStreaksGiftShowsWhatItHoldsWhenTapped) {
    // The expected reward is read from the config, so the check follows a change of its amount.
    const Ref<ICurrency> gift = Container::Current()->Resolve<ConfigsProvider>()->LevelRewardConfig->DailyStreakReward;
    const auto check = [&](const Node& card, std::string_view where) {
        SCOPED_TRACE(where);
        // Remembered before the tap and compared after the bubble closes, so a window opened by
        // the closing touch would show as a different substate.
        const std::string screen = Do("screen")["substate"];
        const Handle<CalendarGiftInfoView> bubble = card.GetInChildren<CalendarGiftInfoView>();
        ASSERT_TRUE(bubble);
        EXPECT_FALSE(bubble->Opened);

        Press("DailyStreakProgressBarView/Gift");
        Do("wait 0.5");
        ASSERT_TRUE(bubble->Opened);
        const Handle<Canvas> layer = bubble->Self().Get<Canvas>();
        ASSERT_TRUE(layer);
        EXPECT_GT(layer->PlacedOrder(), card.GetInParents<Canvas>()->PlacedOrder()) << "drawn in front of the card";
        const auto items = bubble->Self().GetAllInChildren<CalendarGifItem>().Where(
            [](const Handle<CalendarGifItem>& item) { return item->Self().ActiveInHierarchy(); });
        EXPECT_EQ(items.Count(), 1) << "the streak pays one good";
        const std::vector<std::string> texts = Inspector::VisibleTexts();
        // An amount of 2 is looked for as the text "x2".
        EXPECT_NE(std::ranges::find(texts, Format("x{0}", gift->Amount())), texts.end()) << "its amount shows";

        Do("tap 10 600");
        Do("wait 0.5");
        EXPECT_FALSE(bubble->Opened);
        EXPECT_EQ(Do("screen")["substate"], screen) << "the closing touch starts nothing";
    };
    DismissPopups();
    const Node& card = Quests().MainScreenCard()->Self();
    ShowInCarousel(card);
    check(card, "in the gallery");

    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    const List<Handle<DailyQuestsWinCard>> shown = Node::World().GetAllInChildren<DailyQuestsWinCard>().Where(
        [](const Handle<DailyQuestsWinCard>& win) { return win->Self().ActiveInHierarchy(); });
    ASSERT_EQ(shown.Count(), 1);
    Do("wait 3");
    check(shown[0]->Self(), "on the win screen");
}

// With the secret picture on offer, the gift's bubble leaves its Play, and every other button on the screen, uncovered.
TEST_F(QuestsTest, TheStreaksGiftBubbleHidesNoButton) {
    Do("advance 2");
    ASSERT_EQ(Quests().GetSecretLevelState(), SecretLevelStatus::Open);
    const auto check = [&](const Node& card, std::string_view where) {
        SCOPED_TRACE(where);
        Press("DailyStreakProgressBarView/Gift");
        Do("wait 0.5");
        const Handle<CalendarGiftInfoView> bubble = card.GetInChildren<CalendarGiftInfoView>();
        ASSERT_TRUE(bubble && bubble->Opened);
        const Rect body = bubble->Self().Find("Body")->WorldRect();
        int buttons = 0;
        for (const Handle<Button>& button : Node::World().GetAllInChildren<Button>()) {
            const Handle<Canvas> canvas = Canvas::Above(button->Self());
            // Only buttons a player could press now are compared: active, interactable and under a
            // canvas that is shown. The gift's own button is left out by name, since the bubble
            // opens over it.
            if (!button->Self().ActiveInHierarchy() || !button->IsInteractable() || !canvas || !canvas->IsShown() ||
                button->Self().Name == "Gift") {
                continue;
            }
            ++buttons;
            EXPECT_FALSE(button->Self().WorldRect().Overlaps(body)) << button->Self().Name;
        }
        // Without this count the loop would pass even if it had found no button to compare.
        EXPECT_GT(buttons, 1);
        // Closes the bubble again, so that it does not take the touch meant for the gallery's
        // Play.
        Do("tap 10 600");
        Do("wait 0.5");
    };
    DismissPopups();
    const Node& card = Quests().MainScreenCard()->Self();
    ShowInCarousel(card);
    check(card, "in the gallery");

    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("wait 3");
    const List<Handle<DailyQuestsWinCard>> shown = Node::World().GetAllInChildren<DailyQuestsWinCard>().Where(
        [](const Handle<DailyQuestsWinCard>& win) { return win->Self().ActiveInHierarchy(); });
    ASSERT_EQ(shown.Count(), 1);
    check(shown[0]->Self(), "on the win screen");
}

// Each quest's caption keeps to the look's smallest text in every language, on its two lines, and so does the streak's
// under them.
TEST_F(QuestsTest, TheQuestsCaptionsAreReadableInEveryLanguage) {
    DismissPopups();
    ShowInCarousel(Quests().MainScreenCard()->Self());
    const Json cramped = Do("cramped")["cramped"];
    // Labels of other parts of the screen may be in the list and are passed over. An empty list
    // passes.
    for (const Json& label : cramped) {
        const std::string name = label["name"];
        EXPECT_FALSE(name.starts_with("DailyQuest") || name.starts_with("DailyStreak")) << label.dump();
    }
}

TEST_F(QuestsTest, TheDayTurnsAtTheFirstSecondPastTheRefreshTime) {
    const int index = Model().DailyQuestIndex;
    // Leaves 2 seconds on the count, so the two waits of one second below read 1 and then 0.
    Do(Format("skip {0}", Quests().GetRemainingSeconds() - 2));
    for (const int remaining : {1, 0}) {
        Do("wait 1");
        ASSERT_EQ(Quests().GetRemainingSeconds(), remaining);
        EXPECT_EQ(Model().DailyQuestIndex, index) << remaining << " seconds before the turn";
    }
    // The check of the next second, at -1, rolls the new day.
    for (int frames = 0; frames < 120 && Model().DailyQuestIndex == index; ++frames) Do("wait 0.0167");
    EXPECT_EQ(Model().DailyQuestIndex, index + 1);
    // The turn is noticed one second late, and the next refresh is still reckoned from the due
    // time: 86400 less that second, 86399.
    EXPECT_EQ(Quests().GetRemainingSeconds(), 86400 - 1);
    // The refresh time stays on the configured hour, so late turns do not add up. An hour of 5
    // would give 18000.
    EXPECT_EQ(Model().DailyQuestRefreshTime % 86400, Config().RefreshHour * 3600);
}

TEST_F(QuestsTest, TargetsRoundToTheNearestBreakPointHalvesToEven) {
    // A single variant at chance 100 with equal Min and Max leaves nothing to luck, so each target
    // follows from its break point alone. 12 / 5 = 2.4 goes to 2 and gives 10; 25 / 10 = 2.5 goes
    // to the even 2 and gives 20; 35 / 10 = 3.5 goes to the even 4 and gives 40.
    Config().RollData = {DailyQuestConfigData{
        .RollVariants = {DailyQuestRollData{
            .Chance = 100,
            .Quests = {{.Type = DailyQuestType::CompleteAnyLevels, .Min = 12, .Max = 12, .BreakPoint = 5},
                       {.Type = DailyQuestType::UnlockArrows, .Min = 25, .Max = 25, .BreakPoint = 10},
                       {.Type = DailyQuestType::UnlockArrows, .Min = 35, .Max = 35, .BreakPoint = 10}},
        }}}};
    // Puts the refresh far in the past, so the next check finds the turn long overdue.
    Model().DailyQuestRefreshTime = 0;
    Do("wait 1.1");
    const auto& rolled = Model().DailyQuestProgress;
    ASSERT_EQ(rolled.Count(), 3);
    EXPECT_EQ(rolled[0]->Target, 10);
    EXPECT_EQ(rolled[1]->Target, 20);
    EXPECT_EQ(rolled[2]->Target, 40);
    // An ordinary turn would have moved the index on from 1 to 2.
    EXPECT_EQ(Model().DailyQuestIndex, 1) << "a long absence starts the table over";
}

TEST_F(QuestsTest, AnEmptyRollTableLeavesTheDayAlone) {
    Config().RollData.Clear();
    const int index = Model().DailyQuestIndex;
    const int quests = Model().DailyQuestProgress.Count();
    SleepUntilTomorrow();
    // Gives the overdue turn further checks, so a roll that came late would be caught as well.
    Do("wait 2");
    EXPECT_EQ(Model().DailyQuestIndex, index);
    EXPECT_EQ(Model().DailyQuestProgress.Count(), quests);
}

TEST_F(QuestsTest, NoDayTurnsWhileTheFirstLevelsOfANewStartAreUnplayed) {
    // Both settings are needed for the hold: the new start switched on, and its first levels not
    // yet completed.
    Container::Current()->Resolve<ConfigsProvider>()->NewStartConfig->Enabled = true;
    Model().TutorialLevelsCompleted = false;
    const int index = Model().DailyQuestIndex;
    SleepUntilTomorrow();
    Do("wait 2");
    EXPECT_EQ(Model().DailyQuestIndex, index);
    // The count runs on below zero while the turn is held, since the refresh time is not moved.
    EXPECT_LT(Quests().GetRemainingSeconds(), 0) << "the due turn waits";

    Model().TutorialLevelsCompleted = true;
    Do("wait 1.1");
    // The held turn happens once, on the first check after the levels are completed, and the count
    // is positive again.
    EXPECT_EQ(Model().DailyQuestIndex, index + 1);
    EXPECT_GT(Quests().GetRemainingSeconds(), 0);
}

}  // namespace
