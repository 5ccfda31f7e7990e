#include "events/digging/digging_event.h"

#include <gmock/gmock.h>

#include "content/assets/asset_provider.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "events/digging/digging_points_animation_controller.h"
#include "events/events_observer.h"
#include "foundation/injection/container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/pools/object_pool.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "scripted/scriptable_events_factory.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/tutorials/tutorial_view.h"
#include "states/level/win/level_end_reward_controller.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/tip_room.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/widgets/animation_window.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/digging/digging_event_card_view.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/digging/digging_event_main_view_controller.h"
#include "views/events/digging/digging_event_progress_view.h"
#include "views/events/digging/digging_field_views.h"
#include "views/events/pass/pass_event_item_view.h"

using namespace Code;

namespace {

constexpr const char* Cove = "pirate_cove";

class DiggingEventTest : public EventPlayTest {
protected:
    // The line of the first visit stands clear of every tile of the field, and of the chests, which give way to it.
    // The field under it is the field of every later visit: the line takes none of its room, so none is left empty
    // once the line has gone.
    void ExpectTheFirstVisitsLineClearOfTiles(Vector2Int size) {
        Screen::SetWindowSize(size.x, size.y);
        KeepOnly({Cove});
        StartAt(30, Saturday);
        DismissPopups();
        ASSERT_TRUE(Shows("DiggingEventMainView"));
        Do("wait 1");
        const std::string line = Localization::Translate("tutorial.dig_tile");
        const auto tutorial = Node::World().GetInChildren<TutorialView>();
        ASSERT_TRUE(tutorial);
        Handle<Label> note;
        for (const Handle<Label>& label : tutorial->Self().GetAllInChildren<Label>()) {
            if (label->Text() == line && label->Self().ActiveInHierarchy()) note = label;
        }
        ASSERT_TRUE(note);
        const Rect plate = TipRoom::OnScreen(*note->Self().Parent());
        const auto view = Node::World().GetInChildren<DiggingEventMainView>();
        ASSERT_TRUE(view);
        int tiles = 0;
        for (const Handle<DiggingEventCellView>& cell : view->Self().GetAllInChildren<DiggingEventCellView>()) {
            if (!cell->Self().ActiveInHierarchy()) continue;
            ++tiles;
            EXPECT_FALSE(plate.Overlaps(TipRoom::OnScreen(cell->Self()))) << "it covers a tile";
        }
        EXPECT_GT(tiles, 0);
        // Nor does it touch the header's pills, or the row of treasures to find with its "?" over the field.
        List<Handle<Node>> pills{view->Self().Find("Pickaxes"), view->Self().Find("Timer"),
                                 Handle<Node>(&view->TreasuresButton())};
        for (int found = 0; found < view->FoundTreasuresGroupRt->ChildCount(); ++found)
            pills.Add(Handle<Node>(view->FoundTreasuresGroupRt->Child(found)));
        for (const Handle<Node>& pill : pills) {
            ASSERT_TRUE(pill);
            if (pill->ActiveInHierarchy()) EXPECT_FALSE(plate.Overlaps(TipRoom::OnScreen(*pill))) << pill->Name;
        }
        EXPECT_GT(pills.Count(), 3) << "the treasures to find are counted";
        EXPECT_FALSE(view->ShowsStrip()) << "the chests' strip gives way to the line";
        const Rect field = TipRoom::OnScreen(*view->FieldRt);
        const Vector2 hand = TipRoom::OnScreen(*tutorial->TutorialHandView->ParentTransform).Center();
        EXPECT_TRUE(field.Contains(hand));

        Do(Format("tap {0} {1}", Screen::Size().x / 2, Screen::Size().y / 4));
        Do("wait 1");
        EXPECT_TRUE(view->ShowsStrip()) << "and is back once the line has gone";
        Do("back");
        Do("wait 1");
        DismissPopups();
        OpenCard(Cove);
        Do("wait 2");
        const Rect later = TipRoom::OnScreen(*view->FieldRt);
        EXPECT_NEAR(later.Min.y, field.Min.y, 1e-4f) << "the lesson's field stands where a later visit's does";
        EXPECT_NEAR(later.Size.x, field.Size.x, 1e-4f) << "and is as large";
    }

    // Whichever tile the first visit's treasure lies under, the corner one beside the "?" too, no part of the hand,
    // its palm neither, lies over the "?", the treasures to find or the chests, at rest or through its stroke.
    void ExpectTheFirstVisitsHandOffTheButtonsCountsAndChests(Vector2Int size) {
        Screen::SetWindowSize(size.x, size.y);
        KeepOnly({Cove});
        StartAt(30, Saturday);
        DismissPopups();
        ASSERT_TRUE(Shows("DiggingEventMainView"));
        Do("wait 1");
        const auto tutorial = Node::World().GetInChildren<TutorialView>();
        const auto view = Node::World().GetInChildren<DiggingEventMainView>();
        ASSERT_TRUE(tutorial && view);
        DiggingEventMainViewController& field = *Container::Current()->Resolve<DiggingEventMainViewController>();
        const TutorialHandView& hand = *tutorial->TutorialHandView;
        const ImageCells shape = OpaqueCells(*hand.Hand, 40);
        ASSERT_FALSE(shape.Centers.IsEmpty());
        int tiles = 0;
        for (int number = 0; number < 200; ++number) {
            field.PlayTutorialAt(field.GetCellPositionFromNumber(number));
            if (!hand.HandGo->ActiveInHierarchy()) continue;
            ++tiles;
            List<std::pair<std::string, Rect>> kept{{"the ?", ScreenSpace::RectOf(view->TreasuresButton())}};
            for (const Handle<FoundTreasureView>& counter : view->Self().GetAllInChildren<FoundTreasureView>())
                kept.Add({"a treasure to find", ScreenSpace::RectOf(counter->Self())});
            for (const Handle<DiggingEventChestView>& chest : view->Self().GetAllInChildren<DiggingEventChestView>())
                kept.Add({"a chest", ScreenSpace::RectOf(chest->Self())});
            for (int frame = 0; frame < 15; ++frame) {
                for (const auto& [what, area] : kept) {
                    const bool touches = shape.Centers.Any(
                        [&](Vector2 point) { return area.Contains(ScreenSpace::FromLocal(hand.Hand->Self(), point)); });
                    ASSERT_FALSE(touches)
                        << "the hand lies over " << what << " for tile " << number << " at " << size.x << "x" << size.y;
                }
                Do("wait 0.1");
            }
        }
        int cells = 0;
        for (const Handle<DiggingEventCellView>& cell : view->Self().GetAllInChildren<DiggingEventCellView>())
            cells += cell->Self().ActiveInHierarchy() ? 1 : 0;
        EXPECT_EQ(tiles, cells) << "every tile of the field was pointed at";
    }

    static Ref<DiggingEvent> Digging() {
        return Container::Current()->Resolve<EventsObserver>()->Running<DiggingEvent>().GetOr(0);
    }

    /// The cove alone, in the gallery, after its window has opened by itself and been left.
    void StartInTheGallery() {
        KeepOnly({Cove});
        StartAt(30, Saturday);
        DismissPopups();
        Do("back");
        Do("wait 1");
    }

    /// Breaks cells, top left first, until the field's chest opens; gives the cells broken.
    int DigUntilTheChest() {
        int dug = 0;
        const int field = Digging()->Progress()->CurrentFieldIndex;
        // Taps wait while a found treasure flies to its counter.
        for (int tries = 0; tries < 150 && Digging()->Progress()->CurrentFieldIndex == field; ++tries) {
            Do("wait 0.3");
            const Json screen = Do("screen");
            for (const Json& button : screen["buttons"]) {
                if (button["name"].get<std::string>() != "DiggingEventCellView/Cell") continue;
                Do(Format("tap {0} {1}", button["x"].get<int>(), button["y"].get<int>()));
                ++dug;
                break;
            }
        }
        Do("wait 2");
        return dug;
    }

    /// A new event of the cove's kind and asset, as the scheduler makes one, under another remote id.
    static Ref<DiggingEvent> MakeCove(const std::string& remoteId, Action<DiggingEventData&> change = {}) {
        const auto services = Container::Current();
        const auto event = services->Resolve<ScriptableEventsFactory>()->Create<DiggingEvent>();
        event->Data = New<DiggingEventData>(*Digging()->Data);
        if (change) change(*event->Data);
        event->RemoteID = remoteId;
        return event;
    }

    /// How full the chests' strip of the open window is.
    static float StripFill() {
        const auto strip = Node::World().GetInChildren<DiggingEventProgressView>();
        const auto bar = strip ? strip->Self().GetInChildren<Kit::ProgressBar>() : nullptr;
        return bar ? bar->Fill->FillAmount : -1.f;
    }

    /// The chests of the open window's strip that glow as the one being dug for.
    static std::vector<int> MarkedChests() {
        std::vector<int> marked;
        for (const Handle<DiggingEventChestView>& chest : Node::World().GetAllInChildren<DiggingEventChestView>()) {
            const Handle<Node> glow = chest->Self().Find("Glow");
            if (chest->Self().ActiveInHierarchy() && glow && glow->ActiveInHierarchy())
                marked.push_back(chest->Index());
        }
        return marked;
    }

    /// Whether the open window's strip shows that chest whole.
    static bool ShowsWhole(int index) {
        const auto strip = Node::World().GetInChildren<DiggingEventProgressView>();
        for (const Handle<DiggingEventChestView>& chest : Node::World().GetAllInChildren<DiggingEventChestView>()) {
            if (chest->Index() == index && chest->Self().ActiveInHierarchy()) return strip && strip->ShowsWhole(*chest);
        }
        return false;
    }

    /// Whether the screen shows the text of that term.
    bool ShowsTerm(std::string_view term) {
        const Json texts = Do("screen")["texts"];
        return std::find(texts.begin(), texts.end(), Localization::Translate(term)) != texts.end();
    }

    /// The values of the window's pickaxe "consumables" reports since last asked.
    std::vector<int> PickaxeReports() {
        std::vector<int> values;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "consumables" && event["params"]["source"] == "treasure_digging") {
                values.push_back(event["params"]["value"].get<int>());
            }
        }
        return values;
    }
};

// The win's list says that its pickaxes are the player's already, and so they are before Claim, which pays only the
// coins on its face.
TEST_F(DiggingEventTest, AWinsPickaxesAreThePlayersBeforeClaim) {
    StartInTheGallery();
    const int before = Digging()->Progress()->PickaxesCount;
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    ASSERT_TRUE(Do("await WinScreenButtonsView/Claim 20")["ok"].get<bool>());
    const int won = Container::Current()->Resolve<LevelEndRewardController>()->AddPickaxes;
    ASSERT_GT(won, 0);
    EXPECT_EQ(Digging()->Progress()->PickaxesCount, before + won);
    EXPECT_TRUE(Contains(Do("screen")["texts"].dump(), Localization::Translate("win.pickaxes")));
    Press("WinScreenButtonsView/Claim");
    Do("wait 3");
    EXPECT_EQ(Digging()->Progress()->PickaxesCount, before + won);
}

TEST_F(DiggingEventTest, TheWindowOpensItselfOnceAndAFieldDugToItsChestPaysIt) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView")) << "the first visit of the gallery opens the window";
    const Ref<DiggingEvent> event = Digging();
    DiggingEventProgress& progress = *event->Progress();
    EXPECT_FALSE(progress.NeedToShowPopUp);
    EXPECT_EQ(progress.PickaxesCount, event->Data->StartEventPoints);
    EXPECT_EQ(progress.PickaxesToOpenAll, event->TreasureCells(0));
    const int seed = progress.CurrentFieldSeed;
    EXPECT_NE(seed, DiggingEventProgress::NoSeed) << "the placement is saved before any cell is dug";

    Do("back");
    Relaunch();
    DismissPopups();
    EXPECT_FALSE(Shows("DiggingEventMainView")) << "it opens itself only once";
    OpenCard(Cove);
    Do("wait 2");
    EXPECT_EQ(Digging()->Progress()->CurrentFieldSeed, seed);

    const int coins = Model().Coins;
    const int chest = CoinsIn(event->Data->DiggingFieldsData[0].Rewards);
    constexpr int Bonus = 20;  // enough for every cell of the first field
    Digging()->AddPickaxes(Bonus, "");
    const int dug = DigUntilTheChest();
    ASSERT_TRUE(Shows("ClaimRewardView"));
    const DiggingEventProgress& paid = *Digging()->Progress();
    EXPECT_EQ(paid.CurrentFieldIndex, 1);
    EXPECT_TRUE(paid.ClaimedRewardsIndexes.Contains(0));
    EXPECT_EQ(paid.CurrentFieldSeed, DiggingEventProgress::NoSeed);
    const int pickaxes = event->Data->StartEventPoints + Bonus - dug + 5;
    EXPECT_EQ(paid.PickaxesCount, pickaxes);
    EXPECT_EQ(Digging()->VisualPickaxesCount, pickaxes - 5) << "the chest's pickaxes are shown once they land";

    DismissPopups();
    Do("wait 2");
    EXPECT_EQ(Model().Coins, coins + chest);
    EXPECT_EQ(Digging()->VisualPickaxesCount, pickaxes);
    EXPECT_EQ(Digging()->Progress()->PickaxesToOpenAll, Digging()->TreasureCells(1));
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    Relaunch();
    EXPECT_EQ(Digging()->Progress()->CurrentFieldIndex, 1);
    EXPECT_EQ(Model().Coins, coins + chest);
}

// A step whose term the cove's asset leaves empty, as a patch may, keeps the rules' own words for it.
TEST_F(DiggingEventTest, ARulesStepLeftEmptyByTheAssetKeepsTheRulesOwnWords) {
    StartInTheGallery();
    Digging()->Data->Info3Term.clear();
    OpenCard(Cove);
    Do("wait 2");
    Press("Info");
    Do("await EventInfoView/Continue");
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count(texts, Json(Localization::Translate("digging.info3"))), 1);
    EXPECT_EQ(std::ranges::count(texts, Json(Localization::Translate("digging.info1"))), 1);
}

// The hand of the first visit comes with a line that says what a tap does, and both go at the first touch: the
// fingertip presses within one tile all through its stroke, that tile hides a treasure, and a tap on it digs the
// treasure up, while the field stays where it stood, so that the next tap lands where it is aimed. On a 3:4 window,
// where the field's height is the tightest.
TEST_F(DiggingEventTest, TheFirstVisitsHandPointsAtATreasureThatTheTapItAsksForDigsUp) {
    Screen::SetWindowSize(750, 1000);
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const std::string line = Localization::Translate("tutorial.dig_tile");
    EXPECT_THAT(Do("screen")["texts"], testing::Contains(line));
    const auto tutorial = Node::World().GetInChildren<TutorialView>();
    const auto view = Node::World().GetInChildren<DiggingEventMainView>();
    ASSERT_TRUE(tutorial && view);
    const auto tileUnderTheFingertip = [&]() -> Handle<DiggingEventCellView> {
        const Vector2 tip = ScreenSpace::FromLocal(tutorial->TutorialHandView->Hand->Self(), {0, 0});
        for (const Handle<DiggingEventCellView>& cell : view->Self().GetAllInChildren<DiggingEventCellView>()) {
            if (cell->Self().ActiveInHierarchy() && ScreenSpace::Contains(cell->Self(), tip)) return cell;
        }
        return nullptr;
    };
    const Handle<DiggingEventCellView> pointed = tileUnderTheFingertip();
    ASSERT_TRUE(pointed) << "the fingertip rests on a tile";
    for (int frame = 0; frame < 12; ++frame) {
        Do("wait 0.15");
        EXPECT_EQ(tileUnderTheFingertip(), pointed) << "and presses that same tile, at 0.15 s times " << frame + 1;
    }
    const Vector2 centre = ScreenSpace::CenterOf(pointed->Self());
    const int pickaxes = Digging()->Progress()->PickaxesCount;
    const int cells = Digging()->Progress()->OpenedCells.Count();
    Driver().TakeEvents();
    // The field's top and its width, shares of the window.
    const auto placed = [&view] {
        const Rect field = TipRoom::OnScreen(*view->FieldRt);
        return std::pair(field.Max().y, field.Size.x);
    };
    const auto before = placed();
    Do(Format("tap {0} {1}", static_cast<int>(centre.x), static_cast<int>(Screen::Size().y - centre.y)));
    // A frame as long as the game's slowest, as the dig's first drawing of its find may take on a device.
    Loop::Frame(0.3f);
    Do("wait 1");
    const auto after = placed();
    EXPECT_NEAR(after.first, before.first, 1e-4f) << "the field stays where it stood";
    EXPECT_NEAR(after.second, before.second, 1e-4f) << "and as large";
    EXPECT_THAT(Do("screen")["texts"], testing::Not(testing::Contains(line)));
    EXPECT_EQ(Digging()->Progress()->PickaxesCount, pickaxes - 1) << "the tap dug";
    EXPECT_EQ(Digging()->Progress()->OpenedCells.Count(), cells + 1);
    std::vector<bool> finds;
    for (const Json& event : Driver().TakeEvents()) {
        if (event["name"] == "treasure_digging" && event["params"]["action"] == "dig")
            finds.push_back(event["params"]["is_treasure"].get<bool>());
    }
    EXPECT_EQ(finds, std::vector<bool>{true}) << "the tile the hand asked for hid a treasure";
}

TEST_F(DiggingEventTest, TheFirstVisitsLineCoversNoTileInATallWindow) {
    ExpectTheFirstVisitsLineClearOfTiles({450, 974});
}

TEST_F(DiggingEventTest, TheFirstVisitsLineCoversNoTileInAWideWindow) {
    ExpectTheFirstVisitsLineClearOfTiles({750, 1000});
}

TEST_F(DiggingEventTest, TheFirstVisitsHandKeepsOffTheButtonsCountsAndChestsInATallWindow) {
    ExpectTheFirstVisitsHandOffTheButtonsCountsAndChests({450, 974});
}

TEST_F(DiggingEventTest, TheFirstVisitsHandKeepsOffTheButtonsCountsAndChestsInAWideWindow) {
    ExpectTheFirstVisitsHandOffTheButtonsCountsAndChests({750, 1000});
}

TEST_F(DiggingEventTest, TheWindowWaitsForAPopupOfTheGalleryToCloseBeforeItOpensItself) {
    ShowPopupsInARow(2);
    KeepOnly({Cove, "UniversalTreasureChest"});
    StartAt(30, Saturday);
    ASSERT_TRUE(CanPress("UniversalOfferView/Close"));
    Driver().Wait(3);
    EXPECT_EQ(Substate(), "GalleryState");
    Do("press UniversalOfferView/Close");
    EXPECT_TRUE(Driver().WaitUntil([&] { return Shows("DiggingEventMainView"); }, 3));
}

// The first visit's rules come with the grand prize's bubble beside them. Taps on the rules before they take one
// leave the bubble standing; it goes with them.
TEST_F(DiggingEventTest, TheGrandPrizesBubbleStandsThroughTapsOnTheFirstVisitsRules) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("DiggingEventMainView"); }, 5));
    const auto view = Node::World().GetInChildren<DiggingEventMainView>();
    ASSERT_TRUE(view);
    const auto rulesShown = [&] { return Shows("EventInfoView"); };
    ASSERT_TRUE(rulesShown());
    EXPECT_TRUE(view->GiftInfoView->Opened);
    for (int tap = 0; tap < 3; ++tap) Do(Format("tap {0} {1}", Screen::Size().x / 2, Screen::Size().y / 2));
    ASSERT_TRUE(rulesShown()) << "the rules take no tap yet";
    EXPECT_TRUE(view->GiftInfoView->Opened) << "and the grand prize's bubble stays beside them";

    Do("wait 3");
    Do(Format("tap {0} {1}", Screen::Size().x / 2, Screen::Size().y / 2));
    Do("wait 1");
    EXPECT_FALSE(rulesShown());
    EXPECT_FALSE(view->GiftInfoView->Opened) << "it goes with the rules";
}

TEST_F(DiggingEventTest, AllSixFieldsAreDugByTapsToTheGrandPrizeAcrossARestart) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const Ref<DiggingEventData> data = Digging()->Data;
    const int fields = data->DiggingFieldsData.Count();
    int coins = 0;
    for (const DiggingFieldData& field : data->DiggingFieldsData) {
        for (const Ref<ICurrency>& reward : field.Rewards)
            coins += reward->RewardType() == RewardType::Coins ? reward->Amount() : 0;
    }
    const int before = Model().Coins;
    Digging()->AddPickaxes(300, "");

    for (int field = 0; field < fields; ++field) {
        SCOPED_TRACE(field);
        // Back at a chest that lies beyond the strip's first chests.
        if (field == fields - 2) {
            Relaunch();
            DismissPopups();
            if (!Shows("DiggingEventMainView")) {
                OpenCard(Cove);
                DismissPopups();
            }
            EXPECT_EQ(Digging()->Progress()->CurrentFieldIndex, field) << "the dig goes on where it stood";
        }
        EXPECT_THAT(MarkedChests(), testing::ElementsAre(field)) << "the strip marks the chest dug for, and no other";
        // The grand prize stands beside the strip's scroll; any other chest dug for is scrolled into view.
        if (field < fields - 1) EXPECT_TRUE(ShowsWhole(field)) << "and has it in view";
        DigUntilTheChest();
        ASSERT_TRUE(Digging()->Progress()->ClaimedRewardsIndexes.Contains(field));
        DismissPopups();
    }
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Model().Coins, before + coins) << "each chest pays once";
    EXPECT_TRUE(Model().CompletedEvents.Contains(Cove));
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

// The chests' strip goes to its end once the chest is opened and stays there through the claim, with the next chest
// to dig for in view, where it glided back to the opened chest after the claim.
TEST_F(DiggingEventTest, TheChestsStripMovesOncePerChestAndStays) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    ASSERT_GT(Digging()->Data->DiggingFieldsData.Count(), DiggingEventProgressView::MaxChestsOnScreen);
    Digging()->AddPickaxes(40, "");
    Handle<DiggingEventChestView> chests[2];
    for (const Handle<DiggingEventChestView>& chest : Node::World().GetAllInChildren<DiggingEventChestView>()) {
        if (chest->Index() < 2) chests[chest->Index()] = chest;
    }
    ASSERT_TRUE(chests[0] && chests[1]);
    const auto first = [&chests] { return TipRoom::OnScreen(chests[0]->Self()).Center().x; };
    const float before = first();

    DigUntilTheChest();
    ASSERT_TRUE(Shows("ClaimRewardView"));
    Press("ClaimRewardView/TapToContinue");
    Do("wait 1");
    const float opened = first();
    EXPECT_LT(opened, before) << "the strip has gone on to its end";
    Press("ClaimRewardView/Claim");
    for (int frame = 0; frame < 40; ++frame) {
        Do("wait 0.05");
        ASSERT_FLOAT_EQ(first(), opened) << "the strip stays where it went, frame " << frame;
    }
    EXPECT_THAT(MarkedChests(), testing::ElementsAre(1));
    const auto strip = Node::World().GetInChildren<DiggingEventProgressView>();
    EXPECT_TRUE(strip->ShowsWhole(*chests[1])) << "the next chest to dig for is in view";
}

// While a found treasure flies to its row the field takes no digs, and a tap on a cell then says so: the cell shakes,
// and neither the cell nor a pickaxe is lost, where such taps went unanswered.
TEST_F(DiggingEventTest, ATapWhileATreasureFliesShakesTheCellAndDigsNothing) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    Digging()->AddPickaxes(40, "");
    const auto cells = [this] {
        std::vector<Vector2Int> at;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "DiggingEventCellView/Cell")
                at.emplace_back(button["x"].get<int>(), button["y"].get<int>());
        }
        return at;
    };
    Do("wait 2");
    std::vector<Vector2Int> before = cells();
    ASSERT_FALSE(before.empty());
    for (int dug = 0; dug < 40 && !before.empty(); ++dug) {
        Do(Format("tap {0} {1}", before[0].x, before[0].y));
        if (cells().empty()) break;
        Do("wait 2.5");
        before = cells();
    }
    ASSERT_TRUE(cells().empty()) << "a treasure was found and flies";
    ASSERT_GE(before.size(), 2u);
    const Vector2Int other = before[1];
    // The driver counts its rows from the top of the window.
    const Vector2 onScreen(static_cast<float>(other.x), static_cast<float>(Screen::Size().y - other.y));
    Handle<Node> button;
    for (const Handle<DiggingEventCellView>& cell : Node::World().GetAllInChildren<DiggingEventCellView>()) {
        const auto face = cell->Self().GetInChildren<Kit::PushButton>();
        if (cell->Self().ActiveInHierarchy() && face && ScreenSpace::Contains(face->Self(), onScreen))
            button = face->Self();
    }
    ASSERT_TRUE(button);
    const int pickaxes = Digging()->Progress()->PickaxesCount;
    const Vector2 rest = button->Position();
    Do(Format("tap {0} {1}", other.x, other.y));
    float moved = 0;
    for (int frame = 0; frame < 10; ++frame) {
        moved = std::max(moved, Distance(button->Position(), rest));
        Do("wait 0.02");
    }
    EXPECT_GT(moved, 1.f) << "the cell shakes";
    Do("wait 0.5");
    EXPECT_EQ(button->Position(), rest) << "and comes to rest where it stood";
    EXPECT_EQ(Digging()->Progress()->PickaxesCount, pickaxes);
    Do("wait 3");
    const std::vector<Vector2Int> after = cells();
    EXPECT_NE(std::find(after.begin(), after.end(), other), after.end()) << "the cell is still to dig";
}

// What is dug reads at a glance: a broken cell leaves its pit in the sand, and a found treasure lies in its pits,
// bright in its own colours, also when the window opens again.
TEST_F(DiggingEventTest, DugCellsLeaveTheirPitsAndFoundTreasuresTheirPrints) {
    const auto shown = [](const auto& matches) {
        int count = 0;
        for (const Handle<Image>& image : Node::World().GetAllInChildren<Image>())
            count += image->Self().ActiveInHierarchy() && matches(*image);
        return count;
    };
    const auto pits = [&] { return shown([](const Image& image) { return image.Sprite.Key() == "digging/hole"; }); };
    const auto prints = [&] {
        return shown([](const Image& image) {
            EXPECT_TRUE(image.Self().Name != "Print" || (image.Color == Color::White() && image.Material == Material()))
                << "a found treasure is drawn dull";
            return image.Self().Name == "Print";
        });
    };
    const auto found = [] {
        int count = 0;
        for (const Handle<FoundTreasureView>& counter : Node::World().GetAllInChildren<FoundTreasureView>())
            count += counter->Count;
        return count;
    };

    StartInTheGallery();
    OpenCard(Cove);
    Do("wait 2");
    const Vector2Int size = Digging()->Data->DiggingFieldsData[0].FieldSize;
    EXPECT_EQ(pits(), size.x * size.y) << "a pit lies under every cell";
    EXPECT_EQ(prints(), 0);
    Digging()->AddPickaxes(20, "");
    for (int tries = 0; tries < 40 && found() == 0; ++tries) {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"].get<std::string>() != "DiggingEventCellView/Cell") continue;
            Do(Format("tap {0} {1}", button["x"].get<int>(), button["y"].get<int>()));
            break;
        }
        Do("wait 2");
    }
    const int treasures = found();
    ASSERT_GT(treasures, 0);
    EXPECT_EQ(prints(), treasures);

    Do("back");
    Do("wait 1");
    DismissPopups();
    OpenCard(Cove);
    Do("wait 2");
    EXPECT_EQ(found(), treasures);
    EXPECT_EQ(prints(), treasures) << "the prints are there again when the window opens again";
    EXPECT_EQ(pits(), size.x * size.y);
}

TEST_F(DiggingEventTest, AnEndedEventWithPickaxesLeftShowsItsWindowALastTimeAndAsksBeforeLeaving) {
    StartInTheGallery();

    Relaunch(2 * SecondsPerDay);
    Do("wait 3");
    ASSERT_TRUE(Shows("DiggingEventMainView")) << "the last showing opens by itself";
    Do("back");
    Do("wait 1");
    ASSERT_TRUE(CanPress("DiggingEventLastExitView/Leave")) << "leaving with pickaxes left is asked first";
    EXPECT_FALSE(CanPress("TopPanelView/Back")) << "the question stands over the menu's bars, as any popup does";
    EXPECT_FALSE(CanPress("TabMainButton/Gallery"));
    Press("DiggingEventLastExitView/Stay");
    Do("wait 1");
    EXPECT_TRUE(Shows("DiggingEventMainView"));
    Do("back");
    Press("DiggingEventLastExitView/Leave");
    Do("wait 3");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    EXPECT_FALSE(Digging()) << "the last showing ends the event";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

// On its last showing the cove says that it is over and digging goes on: its pill calls it the last chance, its
// banner says the cove has closed; a tap once the pickaxes are
// spent says so too, where it would tell the player to win levels for more that no level can earn now.
TEST_F(DiggingEventTest, TheLastShowingSaysTheCoveIsOverToTheLastPickaxe) {
    StartInTheGallery();
    Relaunch(2 * SecondsPerDay);
    Do("wait 3");
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    EXPECT_TRUE(ShowsTerm("digging.last_chance"));
    EXPECT_TRUE(ShowsTerm("digging.last_enter"));
    // The pill says it in a language chosen while the window stands, as the settings over it may choose.
    const auto pillSays = [](const std::string& text) {
        const Handle<Node> pill = Node::World().GetInChildren<DiggingEventMainView>()->Self().Find("Timer");
        return pill && pill->GetAllInChildren<Label>().Any([&](const auto& label) { return label->Text() == text; });
    };
    Localization::SetLanguage("German");
    Do("wait 1.5");
    EXPECT_TRUE(pillSays(Localization::Translate("digging.last_chance")));
    Localization::SetLanguage("English");
    Do("wait 0.1");

    Digging()->AddPickaxes(-Digging()->Progress()->PickaxesCount, "");
    const Json screen = Do("screen");
    for (const Json& button : screen["buttons"]) {
        if (button["name"] != "DiggingEventCellView/Cell") continue;
        Do(Format("tap {0} {1}", button["x"].get<int>(), button["y"].get<int>()));
        break;
    }
    EXPECT_TRUE(ShowsTerm("digging.no_pickaxes_last"));
    EXPECT_FALSE(ShowsTerm("digging.no_pickaxes"));
}

// A patch that names a term the game has no words for leaves the tap without pickaxes and the treasures button
// silent, rather than showing the term's key to the player; the tile stays.
TEST_F(DiggingEventTest, TapsUnderUntranslatedTermsShowNoKey) {
    StartInTheGallery();
    Digging()->Data->NoPickaxesTerm = "digging.no_such_words";
    Digging()->Data->FindAllTreasuresTerm = "digging.no_such_treasures";
    OpenCard(Cove);
    Do("wait 2");
    // Not even an empty plate rises.
    const auto plateRises = [] {
        return Node::World().GetAllInChildren<FloatingTextView>().Any(
            [](const Handle<FloatingTextView>& view) { return view->Self().ActiveInHierarchy(); });
    };
    Do("press DiggingEventMainView/Treasures");
    Do("wait 0.3");
    EXPECT_FALSE(Contains(Do("screen")["texts"].dump(), "digging.no_such_treasures"));
    EXPECT_FALSE(plateRises()) << "the treasures button";
    Digging()->AddPickaxes(-Digging()->Progress()->PickaxesCount, "");
    const Json screen = Do("screen");
    for (const Json& button : screen["buttons"]) {
        if (button["name"] != "DiggingEventCellView/Cell") continue;
        Do(Format("tap {0} {1}", button["x"].get<int>(), button["y"].get<int>()));
        break;
    }
    Do("wait 0.3");
    EXPECT_FALSE(Contains(Do("screen")["texts"].dump(), "digging.no_such_words"));
    EXPECT_FALSE(plateRises()) << "the tap without pickaxes";
    EXPECT_TRUE(Digging()->Progress()->OpenedCells.IsEmpty());
}

// The words of the "?" rise to just under the row of the treasures found, which they are about, on a phone and on a
// tablet: they start by the row and end a small gap clear of its counters and of the "?" itself.
TEST_F(DiggingEventTest, TheTreasuresWordsRiseToJustUnderTheirRow) {
    StartInTheGallery();
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        if (size.x != 450) RelaunchAt(size.x, size.y);
        OpenCard(Cove);
        Do("wait 2");
        Do("press DiggingEventMainView/Treasures");
        Do("wait 1");
        const auto views = Node::World().GetAllInChildren<FloatingTextView>().Where(
            [](const Handle<FloatingTextView>& view) { return view->Self().ActiveInHierarchy(); });
        ASSERT_EQ(views.Count(), 1);
        const Handle<Node> window = Node::World().GetInChildren<DiggingEventMainView>()->Self();
        const Rect found = window->Find("Found")->WorldRect();
        float top = -1e9f;
        for (const Handle<Image>& part : views.First()->Self().GetAllInChildren<Image>()) {
            if (!part->Self().ActiveInHierarchy()) continue;
            EXPECT_FALSE(part->Self().WorldRect().Overlaps(found)) << "the words over the counters or the \"?\"";
            top = std::max(top, part->Self().WorldRect().Max().y);
        }
        EXPECT_LE(found.Min.y - top, found.Height() / 2) << "the words far below their row";
        EXPECT_GT(found.Min.y - top, 4) << "the words' rim sitting on their row";
        Do("back");
        Do("wait 2");
        DismissPopups();
    }
}

// The first dig of the last showing takes its banner away, and the field stays where it stood as it goes: a quick next
// tap lands on the tile the player saw under the finger.
TEST_F(DiggingEventTest, TheLastShowingsTilesStayUnderTheFingerAsItsBannerGoes) {
    StartInTheGallery();
    Relaunch(2 * SecondsPerDay);
    Do("wait 3");
    ASSERT_TRUE(ShowsTerm("digging.last_enter"));
    const auto tiles = [&] {
        std::map<std::pair<int, int>, int> found;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "DiggingEventCellView/Cell")
                ++found[{button["x"].get<int>(), button["y"].get<int>()}];
        }
        return found;
    };
    std::map<std::pair<int, int>, int> before = tiles();
    ASSERT_GT(before.size(), 1u);
    const auto [x, y] = before.begin()->first;
    Do(Format("tap {0} {1}", x, y));
    before.erase({x, y});
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(tiles(), before) << "after " << step << " looks";
        Do("wait 0.1");
    }
    EXPECT_FALSE(ShowsTerm("digging.last_enter"));
    EXPECT_TRUE(Node::World().GetInChildren<DiggingEventMainView>()->ShowsStrip())
        << "the chests' strip, which gave way to the banner, is back";
}

// The cove's last showing may open behind another popup, such as the Weekend Cup's end: the touch that closes that
// one leaves the banner saying the cove has closed, and the player's first touch of the cove itself takes it away.
TEST_F(DiggingEventTest, TheLastShowingsBannerOutlastsTheTouchThatClosesAPopupOverIt) {
    KeepOnly({Cove, "weekend_cup"});
    StartAt(60, Saturday);
    DismissPopups();
    Do("back");
    Do("wait 1");
    Do(Format("skip {0}", 2 * SecondsPerDay));
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("TournamentEventPopupView/Ok"); }, 5));
    EXPECT_TRUE(ShowsTerm("digging.last_chance")) << "the gallery's card calls the ended cove what its own pill does";
    Press("TournamentEventPopupView/Ok");
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("DiggingEventMainView"); }, 5));
    Do("wait 1");
    EXPECT_TRUE(ShowsTerm("digging.last_enter")) << "the touch on the popup leaves it";
    Do("press DiggingEventMainView/Treasures");
    Do("wait 1");
    EXPECT_FALSE(ShowsTerm("digging.last_enter")) << "a touch on the cove takes it away";
    EXPECT_TRUE(ShowsTerm("digging.find_all")) << "the treasures button says what it asks for";
}

// Back only once the next cove has begun, the player finds that one: the cove that ended while they were away takes no
// last look that would call the event over.
TEST_F(DiggingEventTest, ACoveThatEndedWhileThePlayerWasAwayUntilTheNextBeganEndsUnseen) {
    StartInTheGallery();
    ASSERT_GT(Digging()->Progress()->PickaxesCount, 0);

    Relaunch(8 * SecondsPerDay);
    Do("wait 3");
    const Ref<DiggingEvent> next = Digging();
    ASSERT_TRUE(next) << "the next cove runs";
    EXPECT_FALSE(next->NeedToCleanup);
    EXPECT_FALSE(next->Progress()->StartInfoShowed) << "the next cove goes on with the record of the one before";
    if (Shows("DiggingEventMainView")) {
        Do("back");
        Do("wait 1");
    }
    EXPECT_FALSE(Shows("DiggingEventLastExitView")) << "the cove says it is over while the next runs";
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
}

TEST_F(DiggingEventTest, AOneFieldEventEndsWithItsOnlyChestAndReportsItsPickaxesOnce) {
    StartInTheGallery();
    const Ref<DiggingEvent> event = Digging();
    auto single = New<DiggingEventData>(*event->Data);
    single->DiggingFieldsData.Resize(1);
    event->Data = single;
    bool paysPickaxes = false;
    for (const Ref<ICurrency>& reward : single->DiggingFieldsData[0].Rewards) {
        const auto points = reward.As<EventPoints>();
        paysPickaxes = paysPickaxes || (points && points->EventType() == EventDataType::DiggingEvent);
    }
    ASSERT_TRUE(paysPickaxes) << "the only chest pays pickaxes, with no field left to fly them to";

    OpenCard(Cove);
    Do("wait 2");
    EXPECT_EQ(StripFill(), 0.f) << "a single field fills its strip only once its chest is paid";
    PickaxeReports();
    event->AddPickaxes(20, "");
    DigUntilTheChest();
    ASSERT_TRUE(Shows("ClaimRewardView"));
    EXPECT_TRUE(event->Progress()->ClaimedRewardsIndexes.Contains(0));
    Press("ClaimRewardView/TapToContinue");
    Do("wait 2");
    EXPECT_EQ(StripFill(), 1.f);

    DismissPopups();
    Do("wait 3");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState") << "the claim of the last chest ends";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    EXPECT_FALSE(Digging()) << "the completed event goes";
    EXPECT_EQ(PickaxeReports().size(), 1u) << "the completion reports the visit's pickaxes; the exit does not again";
}

// The window may report the last chest again before the event has gone.
TEST_F(DiggingEventTest, ACompletionCountsOnceHoweverOftenItIsReported) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    const Ref<DiggingEvent> event = Digging();
    event->CompleteEvent();
    event->CompleteEvent();
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(event->Data->id), 1);
    EXPECT_TRUE(Model().CompletedEvents.Contains(Cove));
}

// A run whose fields are all dug, which a launch may find before the completion was recorded, asks for no digging.
TEST_F(DiggingEventTest, TheCardOfARunWithEveryFieldDugNeverAsksForDigging) {
    StartInTheGallery();
    const Ref<DiggingEvent> event = Digging();
    const auto card = Node::World().GetInChildren<DiggingEventCardView>();
    ASSERT_TRUE(card);
    event->AddPickaxes(0, "");
    ASSERT_TRUE(card->Data->IsInFocus) << "pickaxes to spend";

    const auto impatient = New<DiggingEventData>(*event->Data);
    impatient->CardPumpingCooldownSec = 0;
    event->Data = impatient;
    event->AddPickaxes(-event->Progress()->PickaxesCount, "");
    ASSERT_FALSE(card->Data->IsInFocus) << "none left";
    for (int field = 0; field < impatient->DiggingFieldsData.Count(); ++field) {
        event->Progress()->CompletedFields.Add(field);
    }
    event->AddPickaxes(5, "");
    EXPECT_FALSE(card->Data->IsInFocus);
}

// The card's pick swings while there are pickaxes to dig with, and stands upright again once they are spent, wherever
// in its swing it was.
TEST_F(DiggingEventTest, TheCardsPickStandsUprightOnceThePickaxesAreSpent) {
    StartInTheGallery();
    const Ref<DiggingEvent> event = Digging();
    const auto card = Node::World().GetInChildren<DiggingEventCardView>();
    ASSERT_TRUE(card);
    const auto tilt = [&] {
        float most = 0;
        for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
            if (plate->Icon) most = std::max(most, std::abs(plate->Icon->Self().LocalRotation()));
        }
        return most;
    };
    event->AddPickaxes(3, "");
    ASSERT_TRUE(Driver().WaitUntil([&] { return tilt() > 5; }, 3)) << "mid-swing";
    event->AddPickaxes(-event->Progress()->PickaxesCount, "");
    Driver().Wait(3);
    EXPECT_EQ(tilt(), 0);
}

TEST_F(DiggingEventTest, PickaxesStillWaitingForANextFieldLandWhenTheWindowGoes) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const Ref<DiggingEvent> event = Digging();
    const auto services = Container::Current();
    CurrencyProcessor& currency = *services->Resolve<CurrencyProcessor>();
    DiggingPointsAnimationController& flight = *services->Resolve<DiggingPointsAnimationController>();

    // What a last chest pays: granted, held back from the counter, and waiting for a field that never comes.
    const auto pickaxes = New<EventPoints>(EventDataType::DiggingEvent, 4);
    currency.Add(pickaxes);
    currency.ReserveAdd(pickaxes);
    const int count = event->Progress()->PickaxesCount;
    EXPECT_EQ(event->VisualPickaxesCount, count - 4);
    ASSERT_TRUE(flight.CanAnimate());
    const Promise<> landed = flight.AnimatePickaxes(nullptr, pickaxes, 1);
    Do("wait 2");
    EXPECT_TRUE(landed.IsPending());

    Do("back");
    Do("wait 2");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    EXPECT_TRUE(landed.IsResolved()) << "a claim waiting on the flight ends";
    EXPECT_EQ(event->VisualPickaxesCount, count) << "the held pickaxes are counted";
    EXPECT_FALSE(flight.CanAnimate());
}

// A chest's pickaxes swing round to the counter on a curve bowed off the straight way, and are counted as they land,
// a little over half a second after the next field has come.
TEST_F(DiggingEventTest, AChestsPickaxesSwingRoundToTheCounterAndAreCountedAsTheyLand) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const Ref<DiggingEvent> event = Digging();
    const auto services = Container::Current();
    CurrencyProcessor& currency = *services->Resolve<CurrencyProcessor>();
    DiggingPointsAnimationController& flight = *services->Resolve<DiggingPointsAnimationController>();
    const auto claim = Node::World().GetInChildren<ClaimRewardView>();
    const auto window = Node::World().GetInChildren<AnimationWindow>();
    const auto view = Node::World().GetInChildren<DiggingEventMainView>();
    ASSERT_TRUE(claim && window && view);

    const auto pickaxes = New<EventPoints>(EventDataType::DiggingEvent, 10);
    currency.Add(pickaxes);
    currency.ReserveAdd(pickaxes);
    const int count = event->Progress()->PickaxesCount;
    const Handle<ClaimRewardViewItem> item =
        ObjectPool::CreatePoolAndSpawn<ClaimRewardViewItem>(claim->RewardParentRect);
    const Promise<> landed = flight.AnimatePickaxes(item, pickaxes, 1);
    Do("wait 1");
    EXPECT_EQ(event->VisualPickaxesCount, count - 10) << "the counter waits for the next field";

    const float unit = window->RootScale().x;
    const Vector2 start = item->Self().Position();
    const Vector2 end = ScreenSpace::ToWorld(item->Self(), ScreenSpace::CenterOf(*view->PickaxeImageRt));
    const Vector2 way = (end - start) / Length(end - start);
    const Vector2 anchor = item->Self().AnchorMin(), home = item->Self().LocalPosition();
    flight.OnChangeField();
    float bow = 0;
    double flown = 0;
    while (!landed.IsResolved() && flown < 2) {
        Driver().Wait(1.0 / 60);
        flown += 1.0 / 60;
        if (landed.IsResolved()) break;
        const Vector2 at = item->Self().Position() - start;
        // Positive to the right of the way, as the flight looks along it.
        const float off = (at.x * way.y - at.y * way.x) / unit;
        if (std::abs(off) > std::abs(bow)) bow = off;
        if (flown < 0.5) EXPECT_EQ(event->VisualPickaxesCount, count - 10) << "counted before it landed";
    }
    EXPECT_TRUE(landed.IsResolved());
    EXPECT_NEAR(flown, 0.55, 0.05) << "the flight's length";
    EXPECT_NEAR(bow, 100, 15) << "it bows a hundred units to the right of the straight way";
    EXPECT_EQ(event->VisualPickaxesCount, count) << "and is counted as it lands";
    EXPECT_EQ(item->Self().Parent(), claim->RewardParentRect.Get()) << "its item goes back to the claim's row";
    EXPECT_EQ(item->Self().AnchorMin(), anchor) << "on its own anchors";
    EXPECT_NEAR(Distance(item->Self().LocalPosition(), home), 0, 0.01) << "where it stood";
}

// The pickaxes fly through the claimed item's own view, so a view that does more at the end of its flight still does
// it on the bowed way: a pass stage's copy goes back to its pool as it lands.
TEST_F(DiggingEventTest, APickaxesFlightGoesThroughTheItemsOwnViewOnItsBowedWay) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const auto services = Container::Current();
    CurrencyProcessor& currency = *services->Resolve<CurrencyProcessor>();
    DiggingPointsAnimationController& flight = *services->Resolve<DiggingPointsAnimationController>();
    const auto claim = Node::World().GetInChildren<ClaimRewardView>();
    ASSERT_TRUE(claim);

    const auto pickaxes = New<EventPoints>(EventDataType::DiggingEvent, 10);
    currency.Add(pickaxes);
    currency.ReserveAdd(pickaxes);
    const Handle<PassEventRewardItemView> item =
        ObjectPool::CreatePoolAndSpawn<PassEventRewardItemView>(claim->RewardParentRect);
    const Promise<> landed = flight.AnimatePickaxes(item, pickaxes, 1);
    Do("wait 1");
    flight.OnChangeField();
    Driver().Wait(0.7);
    EXPECT_TRUE(landed.IsResolved()) << "on the pickaxes' own course, not the straight one's second";
    EXPECT_FALSE(item->Self().ActiveSelf()) << "the pass stage's copy went back to its pool";
    EXPECT_NE(item->Self().Parent(), claim->RewardParentRect.Get());
}

TEST_F(DiggingEventTest, TheHelpersForTryingItUncoverAFieldAndPayItsChest) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    DiggingEventMainViewController& field = *Container::Current()->Resolve<DiggingEventMainViewController>();
    EXPECT_EQ(field.GetCurrentSeed(), Digging()->Progress()->CurrentFieldSeed);

    field.RevealCurrentField();
    Do("wait 0.5");
    EXPECT_FALSE(CanPress("DiggingEventCellView/Cell"));
    EXPECT_TRUE(Digging()->Progress()->ClaimedRewardsIndexes.IsEmpty()) << "uncovering is not winning";
    field.FastWin();
    Do("wait 2");
    EXPECT_TRUE(Digging()->Progress()->ClaimedRewardsIndexes.Contains(0));
    DismissPopups();
    EXPECT_EQ(Digging()->Progress()->CurrentFieldIndex, 1);
}

// A field whose treasures fit nowhere, here after a patch made them larger than the field, keeps its tiles and
// nothing to find: no counters wait for treasures that are not there, and its chest is paid once it has faded in.
TEST_F(DiggingEventTest, AFieldWhoseTreasuresFitNowhereCountsNoneAndPaysItsChest) {
    StartInTheGallery();
    const Ref<DiggingEvent> event = Digging();
    for (const auto& [key, treasure] : event->Treasures) {
        const auto huge = New<DiggingTreasureData>(*treasure);
        huge->Size = {99, 1};
        event->Treasures.Set(key, huge);
    }
    Driver().TakeErrors();
    OpenCard(Cove);
    Do("wait 1");
    const auto errors = Driver().TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const std::string& error) { return error.find("Cannot Place Treasures") != std::string::npos; }));
    const auto view = Node::World().GetInChildren<DiggingEventMainView>();
    ASSERT_TRUE(view);
    int counters = 0;
    for (const Handle<FoundTreasureView>& counter : view->Self().GetAllInChildren<FoundTreasureView>())
        counters += counter->Self().ActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(counters, 0);
    Do("wait 2");
    EXPECT_TRUE(event->Progress()->ClaimedRewardsIndexes.Contains(0));
    EXPECT_TRUE(Shows("ClaimRewardView"));
}

TEST_F(DiggingEventTest, AnEventDisposedWhileItLoadsOrWhoseTreasuresFailToLoadSetsNothingUp) {
    KeepOnly({Cove});
    StartAt(30, Saturday);
    DismissPopups();

    const auto disposed = MakeCove("cove_disposed");
    disposed->Initialize();
    disposed->Dispose(true);
    Do("wait 1");
    EXPECT_FALSE(Model().DiggingEventsProgress.ContainsKey("cove_disposed"));

    const auto broken = MakeCove("cove_broken", [](DiggingEventData& data) {
        data.DiggingFieldsData[0].Treasures[0].DiggingTreasure = "treasure_that_is_not";
    });
    broken->Initialize();
    Do("wait 1");
    EXPECT_FALSE(Model().DiggingEventsProgress.ContainsKey("cove_broken"));
    const auto errors = Driver().TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const std::string& error) { return error.find("cove_broken cannot load") != std::string::npos; }));
    broken->NeedToCleanup = true;
    broken->BeginCleanup();
    EXPECT_TRUE(broken->CleanupComplete) << "a failed load lets the event go at once";
    broken->Dispose(true);
}

// A card narrowed to share the carousel's first page keeps its picture's disc clear of the plates beside its timer as
// their words change, as the pickaxes' count grows by a digit or two.
TEST_F(DiggingEventTest, ANarrowedCardsPictureMakesRoomAsItsPickaxesGrow) {
    StartInTheGallery();
    const auto card = Node::World().GetInChildren<DiggingEventCardView>();
    ASSERT_TRUE(card);
    const Node& disc = *card->Self().Find("Hero");
    constexpr float Room = TopCardView::CardWidth * 0.85f;
    card->SetPickaxes(1);
    card->KeepWithin(Room);
    card->SetPickaxes(100);
    Do("wait 0.02");
    const float shown = disc.LocalScale().x;
    card->KeepWithin(Room);
    EXPECT_LT(disc.LocalScale().x, 1) << "the count reaches the disc";
    EXPECT_FLOAT_EQ(shown, disc.LocalScale().x) << "the disc did not make room";
    card->KeepWithin(TopCardView::CardWidth);
}

}  // namespace

// The last showing comes once: a game closed while it stands ends the cove at the next launch, rather than open it by
// itself again.
TEST_F(DiggingEventTest, TheLastShowingComesOnceAlsoWhenTheGameIsClosedDuringIt) {
    StartInTheGallery();
    Do(Format("skip {0}", 2 * SecondsPerDay));
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows("DiggingEventMainView"); }, 5)) << "the last showing";
    ASSERT_GT(Digging()->Progress()->PickaxesCount, 0);
    Relaunch(9 * 3600);
    Do("wait 3");
    EXPECT_FALSE(Shows("DiggingEventMainView")) << "opened by itself a second time";
    EXPECT_FALSE(Digging());
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
}

// A window left while its chests' strip glides to a chest takes taps on its chests at the next visit: the strip that
// was cut short stood still as if it were still moving, and every chest's tap was dropped.
TEST_F(DiggingEventTest, AStripLeftWhileItGlidesTakesChestTapsAtTheNextVisit) {
    StartInTheGallery();
    OpenCard(Cove);
    Do("wait 2");
    ASSERT_TRUE(Shows("DiggingEventMainView"));
    const auto chestAt = [](int index) -> Handle<DiggingEventChestView> {
        for (const Handle<DiggingEventChestView>& chest : Node::World().GetAllInChildren<DiggingEventChestView>()) {
            if (chest->Index() == index && chest->Self().ActiveInHierarchy()) return chest;
        }
        return nullptr;
    };
    const auto tap = [this](Vector2 at) {
        Do(Format("tap {0} {1}", static_cast<int>(at.x), static_cast<int>(Screen::Size().y - at.y)));
    };
    const auto strip = Node::World().GetInChildren<DiggingEventProgressView>();
    ASSERT_TRUE(strip && chestAt(0));
    // The player drags the strip by a quarter of a chest, and taps the chest that the drag has brought into view.
    const float width = ScreenSpace::RectOf(chestAt(0)->Self()).Size.x;
    const Vector2 from = ScreenSpace::CenterOf(chestAt(1)->Self());
    Do(Format("drag {0} {1} {2} {3}", static_cast<int>(from.x), static_cast<int>(Screen::Size().y - from.y),
              static_cast<int>(from.x - width / 4), static_cast<int>(Screen::Size().y - from.y)));
    Do("wait 1");
    const Rect shown = ScreenSpace::RectOf(*strip->Self().Find("Strip"));
    Handle<DiggingEventChestView> half;
    for (int index = 1; index < DiggingEventProgressView::MaxChestsOnScreen && !half; ++index) {
        const Rect slot = ScreenSpace::RectOf(chestAt(index)->Self());
        if (slot.Min.x < shown.Max().x - width / 8 && slot.Max().x > shown.Max().x) half = chestAt(index);
    }
    ASSERT_TRUE(half) << "a chest stands partly in view";
    tap({shown.Max().x - width / 16, ScreenSpace::CenterOf(half->Self()).y});
    ASSERT_TRUE(strip->ChestIsMoving) << "the strip glides to the chest";
    Do("back");
    Do("wait 2");
    ASSERT_EQ(Do("screen")["substate"], "GalleryState");

    OpenCard(Cove);
    Do("wait 2");
    const auto view = Node::World().GetInChildren<DiggingEventMainView>();
    ASSERT_TRUE(view && !view->GiftInfoView->Opened);
    tap(ScreenSpace::CenterOf(chestAt(0)->Self()));
    Do("wait 0.5");
    EXPECT_TRUE(view->GiftInfoView->Opened) << "the chest's tap shows what it holds";
}
