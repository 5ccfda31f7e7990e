/*
 * Plays the fun_fair collection event in the running game and checks its popup, its gallery card
 * and what is left on the Collections tab once it ends. The tests press and tap as a player would,
 * but also reach into the live container for the event and write straight into the player model,
 * which saves playing dozens of levels. The game reacts to such writes while its frames run, so a
 * wait stands between a change and the checks that depend on it. Popups are dismissed before going
 * on to the menu beneath them.
 */
#include "events/collection/collection_event.h"

#include <algorithm>
#include <set>

#include "engine/ui/canvas_group.h"
#include "events/events_observer.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_gallery_item_view.h"
#include "meta/collections/collections_item_view.h"
#include "meta/collections/collections_widget.h"
#include "meta/gallery/gallery_view.h"
#include "play/event_play_test.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "ui/popups/popup_shower.h"
#include "ui/widgets/ad_button.h"

using namespace Code;

namespace {

/// The Fun Fair collection, as the shipped schedule runs it from the thirty-seventh level.
class CollectionEventTest : public EventPlayTest {
protected:
    void SetUp() override {
        // The events are narrowed down before the launch, so the game starts with this one alone.
        // Level 37 matters to the texts below: 43 wins asked less 37 leave the 6 they expect.
        KeepOnly({"fun_fair"});
        StartAt(37, Thursday);
    }

    // Looks the event up afresh at each call and gives an empty Ref when none runs. A Ref kept
    // from an earlier call still holds its object after the event has ended, so the tests use this
    // call to tell whether it is running.
    static Ref<CollectionEvent> Running() {
        return Container::Current()->Resolve<EventsObserver>()->Running<CollectionEvent>().GetOr(0);
    }

    std::set<std::string> Texts() {
        // Kept in a local because both iterators must come from the same object; two calls of Do
        // would give two. The set is matched by whole texts, so a part of a longer text does not
        // count as found.
        const Json texts = Do("screen")["texts"];
        return {texts.begin(), texts.end()};
    }

    /// Asks for the popups of that moment, with a probe's popup among them, and tells whether the event's is one.
    static bool QueuesItsPopup(WindowShowPosition position) {
        PopupShower& shower = Get<PopupShower>();
        Lifetime probe;
        // Must be connected before the trigger below, which is what calls it. The probe's popup
        // resolves at once with Continue, so it shows nothing itself, and the connection is tied
        // to the local lifetime, so calls do not pile up probes.
        shower.OnPositionTriggered.Connect(probe, [&shower](WindowShowPosition triggered) {
            shower.Enqueue(
                {.Position = triggered,
                 .Function =
                     [](WindowShowPosition) { return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue); },
                 .StringID = "probe"});
        });
        shower.TryShowPopup(position);
        return shower.PopupsOnThisTrigger().Any(
            [](const PopupData& popup) { return popup.StringID == "collection_event_fun_fair"; });
    }

    template <class T>
    static T& Get() {
        // Dereferenced without a check, so T must be registered in the current container, which
        // also has to keep the object alive for as long as the reference is used.
        return *Container::Current()->Resolve<T>();
    }
};

/// A card, a popup and the collection on the Collections tab, from Thursday on; the purchase ends the event.
TEST_F(CollectionEventTest, TheCardOpensTheCollectionAndBuyingItEndsTheEvent) {
    const auto event = Running();
    ASSERT_TRUE(event);
    const std::string id = event->Data->id;
    EXPECT_TRUE(Model().CollectionsFromEvents.Contains(id));
    // Analytics know the collection by the name of its asset, which may differ from its id.
    const std::string name = event->Data->name = "FunFairAsset";
    EXPECT_TRUE(Shows("CollectionEventPopupView"));
    EXPECT_TRUE(Texts().contains("6 more wins")) << "the popup tells what opens the collection";
    EXPECT_FALSE(Texts().contains("6 pictures"));
    DismissPopups();

    const Handle<CollectionsWidget> card = event->Card();
    ASSERT_TRUE(card);
    // The asset asks for 43 levels won without a restart.
    EXPECT_EQ(event->LevelsToWin(), 6);
    ShowInCarousel(card->Self());
    EXPECT_TRUE(Texts().contains("6 more wins"));
    EXPECT_FALSE(CanPress("CollectionsWidget/Play"));
    EXPECT_FALSE(CanPress("CollectionsWidget/Card"));

    // Meets the 43 wins asked in one step, so nothing is left to win and the card's button can be
    // pressed after the wait.
    Model().NonRestartCompleteCount = 43;
    Do("wait 1.5");
    Press("CollectionsWidget/Play");
    Do("wait 1.5");
    ASSERT_TRUE(Shows("BadgesView"));
    const Json told = Do("events")["events"];
    for (const char* action : {"show", "click"}) {
        // The search compares whole objects, so an event with a missing, extra or different
        // parameter does not match.
        const Json banner = {{"name", "banner_collection"},
                             {"params", {{"action", action}, {"collection_name", name}}}};
        EXPECT_NE(std::ranges::find(told, banner), told.end()) << "the card tells analytics of its " << action;
    }
    EXPECT_EQ(Substate(), "BadgesState");
    const Handle<CollectionsItemView> item = Get<CollectionsController>().ViewsMap().GetOr(id);
    ASSERT_TRUE(item);
    // A known balance that covers the price: 1000 less 250 must leave 750.
    const int coins = Model().Coins = 1000;
    Driver().Tap(item->BuyButton()->Self().WorldRect().Center());
    Do("wait 1");
    ASSERT_TRUE(Model().AcquiredCollections.Contains(id));
    EXPECT_EQ(Model().Coins, coins - 250);

    Do("wait 3");
    EXPECT_FALSE(Running());
    // The event has ended, but the Ref held here keeps the object, so it can still be asked
    // whether it let go of its card.
    EXPECT_FALSE(event->Card());
    DismissPopups();
    Press("TabMainButton/Gallery");
    DismissPopups();
    EXPECT_FALSE(Texts().contains("Funfair"));
    EXPECT_TRUE(Model().CollectionsFromEvents.Contains(id)) << "the collection stays on the Collections tab";
}

TEST_F(CollectionEventTest, TheCardGoesOnceAllTheLevelsAreCompleted) {
    const auto event = Running();
    ASSERT_TRUE(event);
    Press("CollectionEventPopupView/Show");
    Do("wait 1.5");
    EXPECT_TRUE(Shows("BadgesView"));
    Press("TabMainButton/Gallery");
    DismissPopups();
    ASSERT_TRUE(event->Card());

    const auto progress = New<CollectionProgress>();
    progress->AllLevelsCompleted = true;
    // The flag alone is set, with no level listed as completed, and the card is expected to go on
    // that. Unlike a purchase, this does not end the event.
    Model().CollectionsProgress.Set(event->Data->id, progress);
    Do("wait 3");
    EXPECT_FALSE(event->Card());
    EXPECT_FALSE(Texts().contains("Funfair"));
    EXPECT_EQ(Running(), event) << "it runs to the end of its days";
    EXPECT_FALSE(event->AskedToBeDisabled);
}

TEST_F(CollectionEventTest, PopupsComeWhereTheAssetSaysAndOnceAVisitOfTheGallery) {
    const auto event = Running();
    ASSERT_TRUE(event);
    DismissPopups();
    LevelCollection& data = *event->Data;
    // Goes to the end of the event's own live data, which the last line of the test relies on when
    // it takes the entry out again.
    data.PopupData.Add({WindowShowPosition::BadgesEntered, 0});

    struct Case {
        WindowShowPosition Position;
        bool IsPopupDisplayed;
        bool Queued;
    };
    // The cases share one event and one shower, so each is followed by a dismissal. The first and
    // the last differ in the displayed flag alone.
    for (const Case& test :
         {Case{WindowShowPosition::BadgesEntered, true, true},
          // The launch has had the gallery's popup already.
          Case{WindowShowPosition::GalleryEntered, true, false}, Case{WindowShowPosition::SessionStart, true, false},
          Case{WindowShowPosition::BadgesEntered, false, false}}) {
        SCOPED_TRACE(Format("{0}, displayed {1}", test.Position, test.IsPopupDisplayed));
        data.IsPopupDisplayed = test.IsPopupDisplayed;
        EXPECT_EQ(QueuesItsPopup(test.Position), test.Queued);
        DismissPopups();
    }
    data.IsPopupDisplayed = true;
    // Removes the entry added above, still the last one. The loop checks with EXPECT, so a failed
    // case does not skip this.
    data.PopupData.RemoveAt(data.PopupData.Count() - 1);
}

/// A cloud save makes the scheduler dispose and start the event again, here at every frame until its card is made.
TEST_F(CollectionEventTest, ACloudSaveWhileTheCardIsMadeLeavesOneCardAndTheCollectionListed) {
    Relaunch(0, 0);
    int refreshes = 0;
    // Ends at the first frame that finds a card, or after 600 frames, so a card that never comes
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 600 && !(Running() && Running()->Card()); ++frame) {
        if (Running()) {
            // Emptied as if the remote record had no such list; the event started next has to add
            // its collection again for the check below to hold.
            Model().CollectionsFromEvents.Clear();
            Get<EventsObserver>().RefreshEventsAfterRemoteSave();
            ++refreshes;
        }
        Driver().RunFrames(1);
    }
    // At least two refreshes must have fallen before the card was there; without them the checks
    // below would pass without the case having arisen.
    ASSERT_GT(refreshes, 1);
    Do("wait 3");
    DismissPopups();

    const auto event = Running();
    ASSERT_TRUE(event && event->Card());
    EXPECT_TRUE(Model().CollectionsFromEvents.Contains(event->Data->id));
    int cards = 0;
    const GalleryView& gallery = *Get<SceneObjectContainer>().TryGetObject<GalleryView>();
    // The walk ends at the first index that gives no widget. Each widget adds 1 if it is a
    // collection card and 0 if not, so a card left by a disposed start would make the sum 2.
    for (int i = 0; gallery.GetWidgetByIndex(i); ++i)
        cards += static_cast<bool>(gallery.GetWidgetByIndex(i).As<CollectionsWidget>());
    EXPECT_EQ(cards, 1);
}

TEST_F(CollectionEventTest, EndingUnderItsPopupLeavesTheMenuFree) {
    ASSERT_TRUE(Running());
    // Copied while the event runs, since Running() is empty by the time the id is needed again.
    const std::string id = Running()->Data->id;
    ASSERT_TRUE(Shows("CollectionEventPopupView"));
    // From Thursday noon to Monday.
    Do("skip " + std::to_string(4 * SecondsPerDay));
    Do("wait 3");

    EXPECT_FALSE(Running());
    EXPECT_FALSE(Shows("CollectionEventPopupView"));
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_FALSE(Texts().contains("Funfair"));
    Press("TabMainButton/Stories");
    Do("wait 1");
    EXPECT_TRUE(Shows("BadgesView")) << "the menu answers taps";
    // The event's end takes its card and popups, not the collection: the Collections tab still lists it.
    EXPECT_TRUE(Get<CollectionsController>().ViewsMap().GetOr(id));
    EXPECT_TRUE(Texts().contains("Funfair"));
}

// The pictures of every collection come from one pool of cards. The Funfair's six, shown after a collection of twelve,
// take cards that the twelve left there: still, each win ends with its own picture's ring filling, and no other picture
// of the collection, won before, plays its completion again.
TEST_F(CollectionEventTest, OnlyThePictureJustWonPlaysItsCompletion) {
    const auto event = Running();
    ASSERT_TRUE(event);
    const Ref<LevelCollection> fair = event->Data;
    Model().NonRestartCompleteCount = 43;
    Model().AcquiredCollections.Add(fair->id);
    const auto progress = New<CollectionProgress>();
    // Picture 0 counts as won before the collection is first opened, so even the first round has
    // an older win whose completion must not play again.
    progress->CompletedLevels.Add(fair->Levels[0]);
    Model().CollectionsProgress.Set(fair->id, progress);
    DismissPopups();
    Press("TabMainButton/Stories");
    Do("wait 1");
    // Returns nothing because ASSERT_TRUE needs a void function; a failure there leaves the
    // lambda, not the test.
    const auto open = [this](const std::string& id) {
        CollectionsController& collections = Get<CollectionsController>();
        collections.OpenCollection(collections.ActiveCollections.FindOr(
            [&](const ActiveCollectionData& entry) { return entry.Collection->ID() == id; }));
        Do("wait 1");
        ASSERT_TRUE(Shows("CollectionsView"));
    };
    // Without this visit the fair would not be drawn on cards used by another collection, and the
    // case under test would not arise.
    open("collection_kitchen");
    Press("TopPanelView/Back");
    Do("wait 1");
    open(fair->id);

    // Collected anew at each call, as cards may be handed out differently after a level. Inactive
    // ones are left out, so a card lying unused in the pool is not taken for a picture on screen.
    const auto cards = [] {
        List<Handle<CollectionsGalleryItemView>> shown;
        for (const auto& card : Node::World().GetAllInChildren<CollectionsGalleryItemView>()) {
            if (card->Self().ActiveInHierarchy()) shown.Add(card);
        }
        return shown;
    };
    // Takes the last canvas group under the card for the ring, so the order of the card's children
    // matters here, and there must be at least one group.
    const auto ringShows = [](const CollectionsGalleryItemView& card) {
        return card.Self().GetAllInChildren<CanvasGroup>().Last()->Self().ActiveSelf();
    };
    // Starts at 1 because picture 0 is already won. Round 1 wins picture 1 and round 2 picture 2,
    // by which time two older wins must stay quiet.
    for (int won = 1; won <= 2; ++won) {
        SCOPED_TRACE(Format("picture {0}", won));
        const std::string level = fair->Levels[won];
        const auto card = cards().FindOr([&](const auto& each) { return each->LevelId() == level; });
        ASSERT_TRUE(card);
        Driver().Tap(card->Self().WorldRect().Center());
        Do("wait 3");
        ASSERT_EQ(Substate(), "GameplayState");
        Do("solve");
        ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30));
        Press("WinScreenButtonsView/Claim");
        ASSERT_TRUE(Driver().WaitUntil([this] { return Shows("CollectionsView"); }, 20));
        // Gathers every ring seen in 40 samples 0.1 apart, about 4 seconds, so one that shows
        // briefly on a wrong card is caught too. The set must equal the one level won: no ring at
        // all fails as well.
        std::set<std::string> ringed;
        for (int frame = 0; frame < 40; ++frame) {
            for (const auto& each : cards()) {
                if (ringShows(*each)) ringed.insert(each->LevelId());
            }
            Do("wait 0.1");
        }
        EXPECT_EQ(ringed, std::set<std::string>{level});
        // Checks the new win and all earlier ones: pictures 0 and 1 in round 1, then 0 to 2 in
        // round 2.
        for (int i = 0; i <= won; ++i) {
            const auto done = cards().FindOr([&](const auto& each) { return each->LevelId() == fair->Levels[i]; });
            ASSERT_TRUE(done);
            EXPECT_EQ(done->State(), LevelState::Completed) << i;
        }
    }
}

}  // namespace
