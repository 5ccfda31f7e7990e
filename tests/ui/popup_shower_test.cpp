/*
 * Checks the order in which queued popups are shown, what limits them, and how a chain of them
 * runs and ends, then how input blocks are counted. Fake popups note their id when shown and
 * return a promise; one already resolved lets the chain run on within the trigger call, while a
 * pending one halts it until the test answers. The fixture puts its config in place before launch,
 * and tests compare the ids noted since they last took them.
 */
#include "ui/popups/popup_shower.h"

#include <gmock/gmock.h>

#include "content/configs/game_config.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "playerdata/player_data_test.h"
#include "scripted/tutorials/tutorial_controller.h"

namespace Code {
namespace {

using enum PopupViewType;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = Promise<PopupShowResult>;

constexpr WindowShowPosition Gallery = WindowShowPosition::GalleryEntered;

class PopupShowerTest : public PlayerDataTest {
protected:
    PopupShowerTest() {
        Config->MaxPopupsInQueue = 10;
        Config->PopupsOrder = {GameEventComplete, Offer, RateUs};
        Get<ConfigsProvider>().GameConfig = Config;
        Launch();
        Get<TimeProvider>().Initialize();
        Loop::Run(2);
    }

    /// A popup that answers at once, unless it is given an answer to wait for.
    PopupData Popup(const std::string& id, PopupViewType type,
                    Answer answer = Answer::Resolved(PopupShowResult::Continue)) {
        // The answer is captured by copy, yet a test that resolves or rejects its own copy later
        // still moves the chain, as copies of a promise share one state.
        const auto show = [=, this](WindowShowPosition) {
            _shown.push_back(id);
            return answer;
        };
        return {.Position = Gallery, .Function = show, .Type = type, .StringID = id};
    }

    // Returns the promise of the whole chain, not of one popup.
    Answer Trigger(const List<PopupData>& requests) {
        for (const PopupData& request : requests) Popups().Enqueue(request);
        return Popups().TryShowPopup(Gallery);
    }

    static PopupShower& Popups() { return Get<PopupShower>(); }
    // Empties the list as it reads it, so the next check sees only what was shown since.
    std::vector<std::string> TakeShown() { return std::exchange(_shown, {}); }

    // The provider holds this same object, so a test can still change the limit after launch.
    Ref<GameConfig> Config = New<GameConfig>();

private:
    std::vector<std::string> _shown;
};

// Kind comes before priority: "early" has priority 0 but leads "major" with 5, as its kind stands
// first in PopupsOrder. Among the finished events the end time decides, 100 before 200, although
// "late" has the higher priority; among the offers priority does.
TEST_F(PopupShowerTest, OrdersByKindThenByEventEndOrPriorityUpToTheLimit) {
    Config->MaxPopupsInQueue = 4;
    List<PopupData> requests{
        Popup("rate", RateUs), Popup("unlisted", PiggyBank),     Popup("minor", Offer),
        Popup("major", Offer), Popup("late", GameEventComplete), Popup("early", GameEventComplete)};
    requests[3].Priority = requests[4].Priority = 5;
    requests[4].EventEndTimestampFunc = [] { return 200; };
    requests[5].EventEndTimestampFunc = [] { return 100; };

    Trigger(requests);
    EXPECT_THAT(TakeShown(), ElementsAre("early", "late", "major", "minor"));
    // A popup cut by the limit gets no shown time, so it starts no cooldown, and the empty trigger
    // that follows shows that it is not kept for later either.
    EXPECT_FALSE(Model().PopupLastShownTimes.ContainsKey("rate"));
    Trigger({});
    EXPECT_THAT(TakeShown(), IsEmpty());
}

TEST_F(PopupShowerTest, OfEqualPrioritiesWhatEndsSoonerComesFirstAndWhatNeverEndsLast) {
    struct Case {
        std::string id;
        int priority;
        int endsAt;
    };
    // An end of 0 means no end and sorts after every real time, not before 100. "favoured" ends
    // last of those that end, but its priority of 1 puts it first.
    const std::vector<Case> cases{
        {"week", 0, 400}, {"lasting", 0, 0}, {"tonight", 0, 100}, {"tomorrow", 0, 200}, {"favoured", 1, 900}};
    List<PopupData> requests;
    for (const Case& c : cases) {
        PopupData popup = Popup(c.id, Offer);
        popup.Priority = c.priority;
        popup.EndsAt = c.endsAt;
        requests.Add(popup);
    }

    Trigger(requests);
    EXPECT_THAT(TakeShown(), ElementsAre("favoured", "tonight", "tomorrow", "week", "lasting"));
}

TEST_F(PopupShowerTest, ACooldownIncludesItsLastSecond) {
    PopupData popup = Popup("rate", RateUs);
    popup.Cooldown = 3600;
    for (const int secondsAgo : {3600, 3601}) {
        Model().PopupLastShownTimes.Set("rate", TimeProvider::GetCachedTimestamp() - secondsAgo);
        Trigger({popup});
        // The difference is also the expected count: at 3600 seconds the popup is still held back,
        // 0 shown, and at 3601 it appears, 1 shown.
        EXPECT_EQ(TakeShown().size(), secondsAgo - 3600u);
    }
}

TEST_F(PopupShowerTest, OnlyEventPopupsInTheGalleryUseUpSlots) {
    Config->MaxPopupsInQueue = 2;
    // These two offers use up both slots, and the slots stay used in later triggers until the
    // limit is reset.
    Trigger({Popup("first", Offer), Popup("second", Offer)});
    TakeShown();

    PopupData elsewhere = Popup("elsewhere", Offer);
    elsewhere.Position = WindowShowPosition::BoxOpen;
    // "third" finds no slot left. "elsewhere" is an offer too, but its position is not the
    // gallery, so it needs none, and the gallery trigger shows it all the same; "rate" is not an
    // event popup.
    Trigger({Popup("third", Offer), elsewhere, Popup("rate", RateUs)});
    EXPECT_THAT(TakeShown(), ElementsAre("elsewhere", "rate"));

    Popups().ResetEventPopupsLimit();
    Trigger({Popup("third", Offer)});
    EXPECT_THAT(TakeShown(), ElementsAre("third"));
}

TEST_F(PopupShowerTest, ARunningChainIsSharedAndEndsWhenAPopupChangesTheState) {
    // The pending answer keeps the chain at its first popup, so the calls below meet it while it
    // is running and get its own promise back.
    const Answer answer = Answer::Pending();
    const Answer chain = Trigger({Popup("offer", Offer, answer), Popup("rate", RateUs)});
    EXPECT_TRUE(Popups().TryShowPopup(Gallery) == chain);
    EXPECT_TRUE(Popups().ShowOutOfTrigger(Popup("gift", RemoteRewards)) == chain);
    EXPECT_TRUE(Popups().ShowingPopups);

    // This result ends the chain before "rate", and the empty trigger below shows that neither
    // "rate" nor "gift" is left waiting.
    answer.Resolve(PopupShowResult::PopupChangedState);
    EXPECT_EQ(chain.Result(), PopupShowResult::PopupChangedState);
    EXPECT_FALSE(Popups().ShowingPopups);
    Trigger({});
    EXPECT_THAT(TakeShown(), ElementsAre("offer"));
}

TEST_F(PopupShowerTest, ATutorialHoldsBackTheTriggerAndTheQueueUntilItEnds) {
    int triggers = 0;
    const auto counter = Popups().OnPositionTriggered.Connect(nullptr, [&triggers] { ++triggers; });
    TutorialController& tutorials = Get<TutorialController>();
    tutorials.StartCustomActions();

    // While the tutorial runs, both calls answer Continue at once, so callers are not left waiting
    // on it.
    EXPECT_EQ(Trigger({Popup("offer", Offer)}).Result(), PopupShowResult::Continue);
    EXPECT_EQ(Popups().ShowOutOfTrigger(Popup("gift", RemoteRewards)).Result(), PopupShowResult::Continue);
    EXPECT_EQ(triggers, 0);
    EXPECT_FALSE(Popups().ShowingPopups);
    EXPECT_THAT(TakeShown(), IsEmpty());

    tutorials.EndCustomActions();
    // The offer queued during the tutorial is still there and needs no new request, while "gift",
    // asked for out of trigger, does not come back.
    Trigger({});
    EXPECT_EQ(triggers, 1);
    EXPECT_THAT(TakeShown(), ElementsAre("offer"));
}

TEST_F(PopupShowerTest, AFailedPopupIsLoggedAndTheChainGoesOn) {
    const Answer answer = Answer::Pending();
    PopupData throwing = Popup("throwing", Offer);
    // Replaces the function that notes the id, so "throwing" can't appear among the shown. It
    // fails by an exception before any promise exists, where "rejected" fails through its promise:
    // the chain must survive both.
    throwing.Function = [](WindowShowPosition) -> Answer { throw std::runtime_error("no template"); };
    const Answer chain = Trigger({Popup("rejected", Offer, answer), throwing, Popup("rate", RateUs)});

    answer.Reject(Error("no picture"));
    EXPECT_THAT(TakeShown(), ElementsAre("rejected", "rate"));
    EXPECT_EQ(chain.Result(), PopupShowResult::Continue);
    EXPECT_FALSE(Popups().ShowingPopups);
    EXPECT_EQ(TakeErrors().Count(), 2);
}

using InputBlockerTest = EngineTest;

// Blocks are counted for each source. After two blocks and one release EventHint still holds one,
// and the release under GalleryPopups, which blocked nothing, can't take it away.
TEST_F(InputBlockerTest, EveryBlockNeedsItsOwnRelease) {
    using enum MetaGameInputBlockSource;
    using MetaGameInputBlocker::SetTransitionBlocked;
    SetTransitionBlocked(true, EventHint);
    SetTransitionBlocked(true, EventHint);
    SetTransitionBlocked(false, EventHint);
    SetTransitionBlocked(false, GalleryPopups);
    EXPECT_TRUE(MetaGameInputBlocker::IsInputBlocked());

    SetTransitionBlocked(false, EventHint);
    SetTransitionBlocked(false, EventHint);
    // A block under None holds nothing, so input is free once EventHint's second release is in.
    SetTransitionBlocked(true, None);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_EQ(TakeErrors().Count(), 2);
}

}  // namespace

}  // namespace Code
