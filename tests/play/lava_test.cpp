#include <map>
#include <set>

#include "content/configs/configs_provider.h"
#include "content/configs/lava_config.h"
#include "content/data/lava_event_preset.h"
#include "ecs/level_context.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "events/lava/lava_event_controller.h"
#include "events/lava/lava_event_progress.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/gallery_state.h"
#include "meta/gallery/gallery_view.h"
#include "meta/meta_state_machine.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/level_start_controller.h"
#include "support/lava_badges.h"
#include "ui/kit/buttons.h"
#include "ui/popups/popup_shower.h"
#include "views/events/lava/lava_barrel_view.h"
#include "views/events/lava/lava_card_view.h"
#include "views/events/lava/lava_event_main_view.h"
#include "views/events/lava/lava_player_icon.h"
#include "views/level/lose/no_hearts_view.h"

using namespace Code;

namespace {

class LavaTest : public EventPlayTest {
protected:
    static LavaEventController& Lava() { return *Container::Current()->Resolve<LavaEventController>(); }
    LavaEventProgress& Run() { return *Model().LavaEventProgress; }

    /// From the start popup of the gallery, through matchmaking and the rules, to the race's window.
    void JoinRace() {
        KeepOnly({"lava"});
        StartAt(56, Wednesday);
        Press("LavaEventPopupView/Play");
        Press("LavaEventFindPlayersView/TapToContinue");
        Do("wait 3");
        Press("EventInfoView/Continue");
        ASSERT_TRUE(Run().IsStarted);
        EXPECT_TRUE(Shows("LavaEventMainView"));
    }

    /// Wins a level of the race from its window, which plays the stage on the way back to the gallery.
    void WinStage() {
        // A window still sliding away, once its stage has played, is let go first.
        Do("wait 0.5");
        if (!Shows("LavaEventMainView")) OpenLavaCard();
        Press("LavaEventMainView/Play");
        Do("wait 3");
        Do("solve");
        Press("WinScreenButtonsView/Claim", 30);
    }

    void OpenLavaCard() {
        DismissPopups();
        const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
        for (int i = 0; gallery && i < 30; ++i) {
            const auto card = gallery->GetWidgetByIndex(i);
            if (!card || card->Type() != CardViewType::Lava) continue;
            ShowInCarousel(card->Self());
            // The carousel turns on its own every few seconds, and a card sliding in takes no tap until it stands.
            ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("LavaCardView/Card"); }, 15))
                << "the lava card stood still to be tapped";
            Driver().Tap(card->Self().WorldRect().Center());
            Driver().Wait(1);
            return;
        }
        throw std::runtime_error("No lava card");
    }

    std::vector<Json> LavaEvents() {
        std::vector<Json> found;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "lava_quest") found.push_back(event["params"]);
        }
        return found;
    }
};

TEST_F(LavaTest, FiveWinsInARowCrossTheLavaAndShareThePrize) {
    JoinRace();
    const int levels = Lava().LevelsToComplete();
    ASSERT_EQ(levels, 5);
    EXPECT_EQ(Lava().GetMaxPlayers(), 100);
    const auto joined = LavaEvents();
    ASSERT_FALSE(joined.empty());
    EXPECT_EQ(joined.back()["action"], "enter");
    EXPECT_EQ(joined.back()["source"], "pop_up");

    // Once so few run that each can have a badge, as many stand as the count says, before each jump and after it.
    int most = 0;
    for (const LavaStage& stage : Lava().Preset()->Stages) most = std::max(most, stage.BotsIcons);
    const auto badges = [] {
        int shown = 0;
        for (const auto& icon : Node::World().GetAllInChildren<LavaPlayerIcon>())
            shown += icon->Self().ActiveInHierarchy();
        return shown;
    };
    const auto expectBadgesAsCounted = [&](int count, int fit, const std::string& when) {
        if (count <= fit) EXPECT_EQ(badges(), count) << when;
    };
    int players = Run().PlayersRemain;
    for (int stage = 1; stage < levels; ++stage) {
        WinStage();
        Driver().WaitUntil([this] { return Shows("LavaEventMainView"); }, 10);
        Do("wait 0.2");
        expectBadgesAsCounted(Run().PrevPlayersRemain, most + 2, "before jump " + std::to_string(stage));
        Press("LavaEventMainView/TapToContinue", 30);
        expectBadgesAsCounted(Run().PlayersRemain, most, "at rest after jump " + std::to_string(stage));
        EXPECT_EQ(Run().LevelsCompleted, stage);
        EXPECT_LE(Run().PlayersRemain, players) << "stage " << stage;
        EXPECT_GE(Run().PlayersRemain, Lava().StageAt(stage).MinPlayers);
        players = Run().PlayersRemain;
    }

    const int coins = Model().Coins;
    // As many run on to the last barrel as its stage allows at most, each with a badge.
    Run().PlayersRemain = Lava().StageAt(levels).MaxPlayers;
    WinStage();
    Driver().WaitUntil([this] { return Shows("LavaEventMainView"); }, 10);
    Do("wait 0.2");
    expectBadgesAsCounted(Run().PrevPlayersRemain, most + 2, "before the last jump");
    // The last jump lands on the island and ends by itself; the chest follows, over the race's window. The back key
    // goes on as the window's taps do: it opens the chest, and then claims the prize, and asks nothing of leaving.
    Do("await LavaClaimRewardView/TapToContinue 30");
    Do("back");
    Do("wait 1");
    ASSERT_TRUE(CanPress("LavaClaimRewardView/Claim"));
    const int winners = Run().PlayersRewarded;
    EXPECT_GE(winners, 1);
    EXPECT_LE(winners, 6);
    Do("back");
    Do("wait 0.2");
    EXPECT_FALSE(CanPress("LavaClaimRewardView/Claim"));
    EXPECT_FALSE(Shows("ExitView"));
    DismissPopups();

    EXPECT_TRUE(Run().IsCompleted);
    EXPECT_EQ(Run().Reward, 0);
    EXPECT_GE(Model().Coins, coins + 1000 / winners) << "the share of the prize, and the level's own coins";
    bool claimed = false;
    for (const Json& event : LavaEvents()) {
        if (event["action"] != "claim_prize") continue;
        claimed = true;
        EXPECT_EQ(event["prize_amount"], 1000 / winners);
        EXPECT_EQ(event["winners_amount"], winners);
        EXPECT_EQ(event["source"], "level_complete");
    }
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(Lava().IsActive()) << "a won race counts no more levels";
}

// The way out of a race level asks first; taken while the level still zooms in, its question comes as the board is
// reached, and staying hands back a level that plays.
TEST_F(LavaTest, TheWayOutTakenDuringTheOpeningAsksOnceTheBoardIsReached) {
    JoinRace();
    Press("LavaEventMainView/Play");
    Do("wait 0.8");
    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    ASSERT_TRUE(Shows("LavaExitLevelView"));
    Press("LavaExitLevelView/Continue");
    Do("wait 1");
    EXPECT_FALSE(Shows("LavaExitLevelView"));
    EXPECT_FALSE(Run().IsFailed);
    EXPECT_GT(Do("solve 1")["tapped"], 0);
}

TEST_F(LavaTest, LeavingALevelLosesTheRaceUntilTheCoolDownEnds) {
    JoinRace();
    WinStage();
    Press("LavaEventMainView/TapToContinue", 30);
    ASSERT_EQ(Run().LevelsCompleted, 1);

    OpenLavaCard();
    Press("LavaEventMainView/Play");
    Do("wait 3");
    Press("GameplayBarsView/Exit");
    Press("LavaExitLevelView/Quit");
    // The fall won nothing: once it has played out, the levels counter still reads the one level won, and so it does
    // when the window is opened again.
    const auto reads = [this](const std::string& shown) {
        const Json screen = Do("screen");
        return std::ranges::any_of(screen["texts"], [&shown](const Json& text) { return text == shown; });
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return reads(Localization::Translate("lava.fell_title")); }, 30));
    EXPECT_TRUE(reads("1/5")) << "the fall counts as a level won";
    EXPECT_FALSE(reads("2/5"));
    Press("LavaEventMainView/TapToContinue", 30);
    EXPECT_TRUE(Run().IsFailed);
    EXPECT_TRUE(Run().IsFailedViewed);
    EXPECT_EQ(Run().LevelsCompleted, 2) << "the window shows the stage at which the player fell";
    EXPECT_FALSE(Lava().IsActive());
    const auto failed = LavaEvents();
    EXPECT_TRUE(std::ranges::any_of(failed, [](const Json& event) { return event["action"] == "stage_fail"; }));

    // Opened again before the next run, the window still says the player fell, and its play button that it plays a
    // picture rather than the run.
    OpenLavaCard();
    const Json screen = Do("screen");
    const auto& texts = screen["texts"];
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Json& text) {
        return text == Localization::Translate("lava.fell_title");
    })) << "the fall is no longer said";
    EXPECT_TRUE(reads("1/5")) << "the window opened again counts the fall as a level won";
    bool playSaysSo = false;
    for (const Json& button : screen["buttons"]) {
        if (button["name"] == "LavaEventMainView/Play")
            playSaysSo = button["text"] == Localization::Translate("lava.play_picture");
    }
    EXPECT_TRUE(playSaysSo) << "the play button does not say what it plays";
    Press("TopPanelView/Back");
    Do("wait 1.5");

    // A stage that is still marked as due must not start a run that has gone.
    Do("skip " + std::to_string(31 * 60));
    Do("wait 2");
    EXPECT_FALSE(Run().IsStarted);
    EXPECT_TRUE(Run().NeedToShowPopUp);
    Do("skip " + std::to_string(SecondsPerDay));
    Do("wait 2");
    EXPECT_FALSE(Lava().NeedShowStageAnim()) << "a reset forgets the stage";

    const auto payload = New<MetaStatePayload>(MetaStatePayload{.Type = MetaStateType::Gallery});
    payload->ShowLavaAnimation = true;
    Lava().ShowProgress(payload);
    Do("wait 2");
    EXPECT_FALSE(payload->ShowLavaAnimation);
    EXPECT_FALSE(Run().IsStarted);
    EXPECT_FALSE(Shows("LavaEventMainView"));
}

// A fall on the last level leaves the player on the last barrel and the rivals on the island, where the fall's
// animation took them: the window opened again shows every badge it holds, none on the faded beach, and the rivals
// close up beside the chest instead of keeping the player's place between them.
TEST_F(LavaTest, AfterAFallOnTheLastLevelTheWindowShowsTheRivalsOnTheIsland) {
    JoinRace();
    const int levels = Lava().LevelsToComplete();
    for (int stage = 1; stage < levels; ++stage) {
        WinStage();
        Press("LavaEventMainView/TapToContinue", 30);
    }
    ASSERT_EQ(Run().LevelsCompleted, levels - 1);
    OpenLavaCard();
    Press("LavaEventMainView/Play");
    Do("wait 3");
    Press("GameplayBarsView/Exit");
    Press("LavaExitLevelView/Quit");
    // As many rivals reach the island in the fall as the counter says went on, and stand there when the window is
    // opened again.
    Do("await LavaEventMainView/TapToContinue 30");
    Do("wait 3");
    const auto onTheIsland = [] {
        const auto window = Node::World().GetInChildren<LavaEventMainView>();
        int rivals = 0;
        for (const Handle<LavaPlayerIcon>& icon : window->Self().GetAllInChildren<LavaPlayerIcon>())
            rivals += !icon->IsPlayer() && CanvasWalk::IsOnShow(icon->Self()) &&
                      icon->Rect->Parent() == window->Self().Find("End");
        return rivals;
    };
    EXPECT_EQ(onTheIsland(), Run().PlayersRemain);
    Press("LavaEventMainView/TapToContinue", 30);
    ASSERT_TRUE(Run().IsFailed);

    OpenLavaCard();
    ASSERT_TRUE(Shows("LavaEventMainView"));
    Do("wait 1");
    const auto window = Node::World().GetInChildren<LavaEventMainView>();
    ASSERT_TRUE(window);
    const Vector2 screen = Screen::Size();
    Handle<LavaPlayerIcon> player;
    List<Handle<LavaPlayerIcon>> rivals;
    for (const Handle<LavaPlayerIcon>& icon : window->Self().GetAllInChildren<LavaPlayerIcon>()) {
        if (!icon->Self().ActiveInHierarchy()) continue;
        const Rect at = icon->Rect->WorldRect();
        EXPECT_TRUE(CanvasWalk::IsOnShow(icon->Self())) << (icon->IsPlayer() ? "the player" : "a rival") << " unseen";
        EXPECT_TRUE(at.Min.x >= 0 && at.Min.y >= 0 && at.Max().x <= screen.x && at.Max().y <= screen.y)
            << "off the window";
        if (icon->IsPlayer())
            player = icon;
        else
            rivals.Add(icon);
    }
    ASSERT_TRUE(player) << "the player shows nowhere";
    ASSERT_EQ(rivals.Count(), Run().PlayersRemain);
    // They stand together on its sand, clear of the chest and of one another.
    const Rect island = window->Self().Find("Island")->WorldRect();
    const Rect chest = window->Self().Find("Chest")->WorldRect();
    for (int i = 0; i < rivals.Count(); ++i) {
        const Rect at = rivals[i]->Rect->WorldRect();
        EXPECT_TRUE(island.Contains(at.Center())) << "a rival still running, off the island";
        EXPECT_FALSE(at.Overlaps(chest)) << "a rival over the chest";
    }
    EXPECT_EQ(FaceOrLettersCovered(rivals), "");
    EXPECT_FALSE(island.Contains(player->Rect->WorldRect().Center())) << "the fallen player reached the island";
}

// The last jump, won or fallen, lands every badge that reaches the island on its sand: none on a crocodile, off the
// island or over the chest at any frame once it has landed, however wide the formation on the barrels was.
class LavaLastJumpTest : public LavaTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(LavaLastJumpTest, LandsEveryBadgeOnTheIslandsSand) {
    const auto [won, seed] = GetParam();
    JoinRace();
    // Other draws of chance, for the crowd at each stage and the rivals' jumps.
    Random::Seed(static_cast<uint64_t>(seed));
    const int levels = Lava().LevelsToComplete();
    for (int stage = 1; stage < levels; ++stage) {
        WinStage();
        Press("LavaEventMainView/TapToContinue", 30);
    }
    // As many as the last stage allows run on to it, the largest crowd that can reach the island.
    if (seed % 2 == 0) Run().PlayersRemain = Lava().StageAt(levels).MaxPlayers;
    if (won) {
        WinStage();
    } else {
        OpenLavaCard();
        Press("LavaEventMainView/Play");
        Do("wait 3");
        Press("GameplayBarsView/Exit");
        Press("LavaExitLevelView/Quit");
    }
    // Frame by frame through the jumps: a badge that has come to rest under the island's landing point stands
    // on its sand.
    std::map<const LavaPlayerIcon*, Rect> before;
    std::set<const LavaPlayerIcon*> arrived;
    int landed = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Do("wait 0.04");
        const auto window = Node::World().GetInChildren<LavaEventMainView>();
        if (!window) break;
        const Handle<Node> end = window->Self().Find("End");
        const Rect island = window->Self().Find("Island")->WorldRect();
        const Rect chest = window->Self().Find("Chest")->WorldRect();
        std::map<const LavaPlayerIcon*, Rect> now;
        for (const Handle<LavaPlayerIcon>& icon : window->Self().GetAllInChildren<LavaPlayerIcon>()) {
            if (!icon->Self().ActiveInHierarchy() || icon->Rect->Parent() != end) continue;
            const Rect at = icon->Rect->WorldRect();
            now[&*icon] = at;
            const auto last = before.find(&*icon);
            if (last == before.end() || last->second.Center() != at.Center()) continue;
            ++landed;
            arrived.insert(&*icon);
            EXPECT_TRUE(island.Contains(at.Center())) << "frame " << frame << ": a badge off the island";
            EXPECT_FALSE(at.Overlaps(chest)) << "frame " << frame << ": a badge over the chest";
            for (const Handle<LavaCrocView>& croc : window->Self().GetAllInChildren<LavaCrocView>())
                EXPECT_FALSE(at.Overlaps(croc->BodyRect->WorldRect())) << "frame " << frame << ": on a crocodile";
        }
        before = std::move(now);
    }
    // The crowd on the island is the run's last count, which the prize is shared among: with the player after a win,
    // without them after a fall.
    EXPECT_EQ(static_cast<int>(arrived.size()), Run().PlayersRemain) << "landed against the counter";
    if (Run().PlayersRemain > 0) EXPECT_GT(landed, 0) << "nobody landed on the island";
}

// The winning jump's arrival is seen: the winners stand still on the island a moment before the chest's window
// covers them.
TEST_F(LavaTest, TheWinnersRestOnTheIslandAMomentBeforeTheChestOpens) {
    JoinRace();
    const int levels = Lava().LevelsToComplete();
    for (int stage = 1; stage < levels; ++stage) {
        WinStage();
        Press("LavaEventMainView/TapToContinue", 30);
    }
    WinStage();
    constexpr double Frame = 0.04;
    std::map<const LavaPlayerIcon*, Vector2> before;
    double now = 0;
    double lastMove = -1;
    while (!Shows("LavaClaimRewardView") && now < 20) {
        Do(Format("wait {0}", Frame));
        now += Frame;
        const auto window = Node::World().GetInChildren<LavaEventMainView>();
        if (!window) continue;
        const Handle<Node> end = window->Self().Find("End");
        std::map<const LavaPlayerIcon*, Vector2> at;
        for (const Handle<LavaPlayerIcon>& icon : window->Self().GetAllInChildren<LavaPlayerIcon>()) {
            if (!icon->Self().ActiveInHierarchy() || icon->Rect->Parent() != end) continue;
            at[&*icon] = icon->Rect->WorldRect().Center();
            if (!before.contains(&*icon) || before[&*icon] != at[&*icon]) lastMove = now;
        }
        before = std::move(at);
    }
    ASSERT_TRUE(Shows("LavaClaimRewardView"));
    ASSERT_GT(lastMove, 0) << "nobody landed on the island";
    EXPECT_GE(now - lastMove, 1.0) << "the chest's window came as the last winner landed";
}

// The race's prize leads back to the menu anew once claimed, also when a window already stands there, as one that the
// gallery's tab opened meanwhile: the menu stands on the gallery under it rather than on nothing but its bars.
TEST_F(LavaTest, TheMenuEnteredAnewUnderAStandingWindowStandsOnTheGallery) {
    KeepOnly({"lava"});
    StartAt(56, Wednesday);
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("LavaEventPopupView/Play"); }, 10));
    ASSERT_TRUE(Container::Current()->Resolve<PopupShower>()->ShowingPopups);
    const auto gallery = New<MetaStatePayload>();
    gallery->Type = MetaStateType::Gallery;
    Container::Current()->Resolve<GameStateMachine>()->Enter<MetaGameState>(gallery);
    Do("wait 1");
    DismissPopups();
    EXPECT_TRUE(Container::Current()->Resolve<MetaStateMachine>()->IsIn<GalleryState>());
    EXPECT_TRUE(Shows("GalleryView"));
}

INSTANTIATE_TEST_SUITE_P(, LavaLastJumpTest, ::testing::Combine(::testing::Bool(), ::testing::Values(1, 2, 3, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Won" : "Fallen") +
                                    std::to_string(std::get<1>(info.param));
                         });

// The warning over a lost level answers only its buttons: the back key leaves it standing, and the run goes on.
TEST_F(LavaTest, TheBackKeyLeavesTheGiveUpWarningStanding) {
    const auto shown = [this](std::string_view term) {
        const Json screen = Do("screen");
        const std::string text = Localization::Translate(term);
        return std::ranges::any_of(screen["texts"], [&text](const Json& shown) { return shown == text; });
    };
    JoinRace();
    Press("LavaEventMainView/Play");
    Do("wait 3");
    Do("blunder");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 5));
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(shown("lose.hearts.title")) << "the back key on the lose window gives nothing up";
    Press("NoHeartsView/GiveUp");
    Do("wait 1");
    ASSERT_TRUE(shown("lose.lava.title"));
    Do("back");
    Do("wait 1");
    EXPECT_TRUE(shown("lose.lava.title")) << "the warning stands";
    EXPECT_FALSE(Run().IsFailed);
}

// Out of hearts, the lose window says that the run is at stake; giving up warns once more and then gives it up. The
// window then counts down to the next run, and says so.
TEST_F(LavaTest, GivingUpALostLevelWarnsOnceAndTheWindowCountsDownToTheNextRun) {
    const auto shown = [this](std::string_view term) {
        const Json screen = Do("screen");
        const std::string text = Localization::Translate(term);
        return std::ranges::any_of(screen["texts"], [&text](const Json& shown) { return shown == text; });
    };
    JoinRace();
    Press("LavaEventMainView/Play");
    Do("wait 3");
    EXPECT_FALSE(shown("lava.next_run_in")) << "a run under way counts down its own end";
    Do("blunder");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 5));
    EXPECT_TRUE(shown("lose.lava.at_stake")) << "the first window says that the run rides on the level";
    EXPECT_FALSE(shown("lose.hearts.description"));
    Press("NoHeartsView/GiveUp");
    Do("wait 1");
    ASSERT_TRUE(shown("lose.lava.title"));
    EXPECT_TRUE(shown("lose.give_up")) << "the way out says that it ends the run";
    EXPECT_FALSE(shown("lose.restart"));
    Press("NoHeartsView/GiveUp");
    Press("LavaEventMainView/TapToContinue", 30);
    ASSERT_TRUE(Run().IsFailed);

    // The card says the same: its timer, led by what it counts down to.
    DismissPopups();
    const auto card = Node::World().GetInChildren<LavaCardView>();
    ASSERT_TRUE(card);
    const auto cardTexts = [&] {
        List<std::string> texts;
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>())
            if (label->Self().ActiveInHierarchy() && !label->Text().empty()) texts.Add(std::string(label->Text()));
        return texts;
    };
    EXPECT_TRUE(cardTexts().Contains(Localization::Translate("lava.next_run_in"))) << "the card leads its timer";
    // The card's countdown is written once a second, so it may stand a second behind for a frame or two.
    EXPECT_TRUE(Driver().WaitUntil([&] { return cardTexts().Contains(Lava().GetRemainingTime()); }, 1.5))
        << "the card counts down to the next run";

    OpenLavaCard();
    EXPECT_TRUE(Shows("LavaEventMainView"));
    EXPECT_TRUE(shown("lava.next_run_in"));

    // When the countdown runs out under the window, the lost run is over: the window gives way to the invitation.
    Do("skip " + std::to_string(Lava().GetRemainingSeconds() + 1));
    Do("wait 3");
    EXPECT_FALSE(Run().IsStarted);
    EXPECT_FALSE(Shows("LavaEventMainView"));
    EXPECT_TRUE(Shows("LavaEventPopupView"));
}

// However long its countdown reads, as German writes it, the run's level count on the card stands beside it, led by
// the race's flame as its window marks the levels won, where it stood as a bare number.
TEST_F(LavaTest, TheCardsLevelCountStandsClearOfALongCountdown) {
    JoinRace();
    Do("back");
    DismissPopups();
    const auto card = Node::World().GetInChildren<LavaCardView>();
    ASSERT_TRUE(card);
    const Handle<Node> levels = card->Self().Find("Levels");
    ASSERT_TRUE(levels && levels->ActiveInHierarchy());
    for (const char* countdown : {"7h 59m", "7 h 59 min", "23 Std. 59 Min."}) {
        card->UpdateTime(countdown);
        Layout::Refresh(card->Self());
        Rect clock;
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>())
            if (label->Text() == countdown) clock = label->Self().WorldRect();
        ASSERT_GT(clock.Width(), 0) << countdown;
        EXPECT_GE(levels->WorldRect().Min.x, clock.Max().x) << countdown;
        const Handle<Node> flame = levels->Find("Flame");
        ASSERT_TRUE(flame && flame->ActiveInHierarchy()) << countdown;
        EXPECT_GE(flame->WorldRect().Min.x, clock.Max().x) << countdown;
        for (const Handle<Label>& label : levels->GetAllInChildren<Label>())
            EXPECT_GE(label->Self().WorldRect().Min.x, flame->WorldRect().Max().x - 0.5f) << countdown;
    }
}

// A player tapping on at the board as the last heart breaks taps on into the lose window. The first tap on its way out
// warns that the run rides on the level; however long the taps go on, none of them gives the run up. Once they stop
// for a moment, a tap does.
TEST_F(LavaTest, ARunOfQuickTapsOnTheWayOutNeverGivesTheRunUp) {
    JoinRace();
    Press("LavaEventMainView/Play");
    Do("wait 3");
    Do("blunder");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 5));
    const Handle<Node> wayOut = Node::World().GetInChildren<NoHeartsView>()->Self().Find("GiveUp");
    const Vector2 point = ScreenSpace::CenterOf(*wayOut);
    for (const double rate : {6.0, 2.0}) {
        SCOPED_TRACE(Format("{0} taps a second", rate));
        for (int tap = 0; tap < 3 * rate; ++tap) {
            Driver().Tap(point);
            Driver().Wait(1 / rate);
        }
        EXPECT_FALSE(Run().IsFailed) << "a run of taps gave the lava run up";
        EXPECT_TRUE(Lava().IsLevelActive());
    }
    Driver().Wait(Kit::QuietTime);
    Driver().Tap(point);
    EXPECT_TRUE(Driver().WaitUntil([this] { return Run().IsFailed; }, 2)) << "a tap after a pause gives up";
}

// Closing the game at a lost level's lose window gives the level up, so the run falls at the next launch; a level
// whose hearts were bought back plays on, and the run with it.
class LavaQuitAfterLossTest : public LavaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LavaQuitAfterLossTest, AQuitAtTheLoseWindowCountsAsGivingUp) {
    const bool boughtBack = GetParam();
    JoinRace();
    WinStage();
    Press("LavaEventMainView/TapToContinue", 30);
    OpenLavaCard();
    Press("LavaEventMainView/Play");
    Do("wait 3");
    Do("blunder");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("NoHeartsView/GiveUp"); }, 5));
    if (boughtBack) {
        Press("NoHeartsView/Ad");
        Do("wait 5");
        ASSERT_FALSE(Shows("NoHeartsView"));
    }

    Relaunch();
    EXPECT_FALSE(Run().IsLevelLost);
    EXPECT_EQ(Lava().IsActive(), boughtBack);
    EXPECT_EQ(Run().IsFailed, !boughtBack);
    EXPECT_EQ(Run().IsFailedViewed, !boughtBack) << "the launch shows the fall";
    if (!boughtBack) Press("LavaEventMainView/TapToContinue", 30);
    EXPECT_EQ(Run().LevelsCompleted, boughtBack ? 1 : 2) << "the window shows the stage at which the player fell";
}

INSTANTIATE_TEST_SUITE_P(, LavaQuitAfterLossTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "HeartsBoughtBack" : "LoseWindowOpen";
});

// A timed level ends at its restart panel; one left there for want of the hearts to start it again leaves the run as
// it stood, in this session and at the next launch alike.
TEST_F(LavaTest, ATimedLevelLeftForWantOfHeartsLeavesTheRunStandingAcrossALaunch) {
    JoinRace();
    const auto start = New<LevelStartData>();
    start->LevelId = Container::Current()->Resolve<LevelUtilsProvider>()->GetIncompleteLevel().LevelID;
    start->GameplayType = LevelGameplayType::TimerMode;
    Container::Current()->Resolve<LevelStartController>()->TryPlayLevel(start);
    Do("wait 4");
    ASSERT_TRUE(Lava().IsLevelActive());
    Do("solve 1");
    Container::Current()->Resolve<LevelContext>()->ReplaceLevelTimer(1);
    Do("wait 4");
    Model().Energy = 0;
    Press("TimerModeTimeoutView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    Press("EnergyRestoreView/Close");
    Do("wait 5");
    ASSERT_EQ(Do("screen")["state"], "MetaGameState");
    ASSERT_TRUE(Lava().IsActive());

    Relaunch();
    EXPECT_TRUE(Lava().IsActive()) << "the launch takes the level left as given up";
    EXPECT_FALSE(Run().IsFailed);
}

TEST_F(LavaTest, AStageOutsideThePresetIsReadAsItsLast) {
    JoinRace();
    Run().LevelsCompleted = 40;
    Run().PlayersRemain = 3;
    EXPECT_EQ(&Lava().StageAt(40), &Lava().Preset()->Stages.Last());
    EXPECT_EQ(&Lava().StageAt(-3), &Lava().Preset()->Stages[0]);
    Press("TabMainButton/Gallery");
    Do("wait 2");
    Lava().ShowMainView(nullptr);
    Do("wait 2");
    EXPECT_TRUE(Shows("LavaEventMainView"));
}

// While the visit's invitation waits for the won coins to land, Play takes no tap, as the grid's cards take none. A
// level started then by other means leaves the invitation for the next visit: nothing of the race stands over the level
// as it loads or plays, and the race's window, asked for meanwhile, as the invitation's matchmaking asks for it, stays
// away until the menu is back.
TEST_F(LavaTest, ALevelStartedWhileTheInvitationWaitsItsTurnKeepsTheRaceOffTheLevel) {
    KeepOnly({"lava"});
    StartAt(56, Wednesday);
    Press("LavaEventPopupView/Close");
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Run().NeedToShowPopUp = true;
    Press("WinScreenButtonsView/Claim", 30);

    // The invitation waits its turn behind coins still in the air, as the gallery holds its popups back for them, and
    // the player starts a level meanwhile; the coins land as it loads.
    PopupShower& popups = *Container::Current()->Resolve<PopupShower>();
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("GalleryView/Play"); }, 10));
    const Promise<> landed = Promise<>::Pending();
    popups.BeforePopup = [landed](PopupViewType) { return landed; };
    ASSERT_TRUE(Driver().WaitUntil([&popups] { return popups.ShowingPopups; }, 15));
    Do("press GalleryView/Play");
    ASSERT_EQ(Do("screen")["state"], "MetaGameState") << "Play took a tap while the invitation waited its turn";
    Container::Current()->Resolve<LevelStartController>()->PlayLevelFromGalleryPlayButton();
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    landed.Resolve();
    ASSERT_TRUE(Driver().WaitUntil([this] { return Substate() == "GameplayState"; }, 15));
    Do("wait 2");
    EXPECT_FALSE(Shows("LavaEventPopupView"));
    EXPECT_FALSE(popups.ShowingPopups);
    EXPECT_TRUE(Run().NeedToShowPopUp) << "the invitation is kept for the next visit";

    Lava().ShowMainView(nullptr);
    Do("wait 1");
    EXPECT_FALSE(Shows("LavaEventMainView"));
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_GT(Do("solve 1")["tapped"], 0) << "the board no longer takes taps";
}

// An invitation that stands over a level begun under it, the race joined from it finds the menu refusing its window,
// and the level it waited for loads and takes taps.
TEST_F(LavaTest, ARaceJoinedOverALoadingLevelLetsTheLevelLoad) {
    KeepOnly({"lava"});
    StartAt(56, Wednesday);
    ASSERT_TRUE(Shows("LavaEventPopupView"));
    Container::Current()->Resolve<LevelStartController>()->PlayLevelFromGalleryPlayButton();
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    Press("LavaEventPopupView/Play");
    Press("LavaEventFindPlayersView/TapToContinue");
    ASSERT_TRUE(Driver().WaitUntil([this] { return Substate() == "GameplayState"; }, 15))
        << "the level waits for a window that never opens";
    EXPECT_FALSE(Shows("LavaEventMainView"));
    EXPECT_TRUE(Run().IsStarted);
    Do("wait 2");
    EXPECT_GT(Do("solve 1")["tapped"], 0);
}

TEST_F(LavaTest, TheBackKeyDuringMatchmakingSetsOffOnceItMayAndNeverAsksToLeave) {
    KeepOnly({"lava"});
    StartAt(56, Wednesday);
    Press("LavaEventPopupView/Play");
    Do("back");
    Do("wait 0.5");
    EXPECT_TRUE(Shows("LavaEventFindPlayersView")) << "the players are still gathering";
    Do("wait 8");
    Do("back");
    Do("wait 3");
    EXPECT_FALSE(Shows("ExitView"));
    EXPECT_FALSE(Shows("LavaEventFindPlayersView"));
    EXPECT_TRUE(Run().IsStarted);
}

TEST_F(LavaTest, TheBackKeyGoesOnFromAPlayedStageAsATapOnceItsPromptShows) {
    JoinRace();
    WinStage();
    for (double waited = 0; waited < 15 && !Shows("LavaEventMainView"); waited += 0.1) Driver().Wait(0.1);
    Do("back");
    Do("wait 0.2");
    EXPECT_TRUE(Shows("LavaEventMainView"));
    // A press before the prompt leaves the stage playing.
    Do("await LavaEventMainView/TapToContinue 15");

    Do("back");
    Do("wait 3");
    EXPECT_FALSE(Shows("LavaEventMainView"));
    EXPECT_FALSE(Shows("ExitView"));
    EXPECT_EQ(Run().LevelsCompleted, 1);
}

// The rules tell the play time that the run's clock then counts down from, and the wait after a fall.
TEST_F(LavaTest, TheRulesGiveTheHoursThatTheClockCountsDownFrom) {
    KeepOnly({"lava"});
    StartAt(56, Wednesday);
    Container::Current()->Resolve<ConfigsProvider>()->LavaConfig->Duration = 3;
    Container::Current()->Resolve<ConfigsProvider>()->LavaConfig->RestartCooldown = 45;
    Press("LavaEventPopupView/Play");
    Press("LavaEventFindPlayersView/TapToContinue");
    Do("await EventInfoView/Continue");
    const Json texts = Do("screen")["texts"];
    const auto shows = [&texts](std::string_view text) {
        return std::ranges::any_of(texts, [text](const Json& shown) { return shown == text; });
    };
    EXPECT_TRUE(shows("The run lasts 3 hours; fall in and the next one opens in 45\u00a0minutes")) << texts.dump();
    EXPECT_TRUE(shows("2h 59m")) << texts.dump();
}

TEST_F(LavaTest, TheDayTurnsAtItsStartHourAndARunFailedLateEndsWithItsPlayTime) {
    JoinRace();
    const auto now = [] { return Container::Current()->Resolve<TimeProvider>()->GetTimeStamp(); };
    const LavaConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->LavaConfig;
    const int midnight = now() - now() % SecondsPerDay;
    ASSERT_GE(now() - midnight, config.StartHour * 3600) << "the race is joined after the day's start hour";
    const int tomorrow = midnight + SecondsPerDay + config.StartHour * 3600;
    EXPECT_EQ(Run().RestoreTimeStamp, tomorrow);

    // A failure in the run's last seconds leaves a cool-down beyond its end; the end still closes the run.
    Run().ActiveEndTimeStamp = now() + 2;
    Lava().SetFail();
    ASSERT_TRUE(Run().IsFailed);
    EXPECT_EQ(Run().RestartTimeStamp, now() + config.RestartCooldown * 60);
    Do("wait 4");
    EXPECT_FALSE(Run().IsStarted);
    EXPECT_EQ(Run().RestartTimeStamp, 0);
    EXPECT_TRUE(Run().NeedToShowPopUp);

    // Just before the start hour the next restore is that same morning; from the hour on, the morning after.
    Do("skip " + std::to_string(tomorrow - 30 - now()));
    Run().RestoreTimeStamp = 0;
    Do("wait 2");
    EXPECT_EQ(Run().RestoreTimeStamp, tomorrow);
    Do("skip 60");
    Do("wait 2");
    EXPECT_EQ(Run().RestoreTimeStamp, tomorrow + SecondsPerDay);
}

}  // namespace
