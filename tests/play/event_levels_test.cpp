#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "content/configs/booster_type.h"
#include "content/configs/combined_events_list.h"
#include "content/configs/common_keys_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/continue_config.h"
#include "content/configs/energy_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/piggy_bank_config.h"
#include "content/configs/travel_energy_config.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "events/book/book_event.h"
#include "events/book/book_event_progress.h"
#include "events/common/common_event.h"
#include "events/digging/digging_event.h"
#include "events/digging/digging_event_progress.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event.h"
#include "events/leagues/leagues_event.h"
#include "events/leagues/leagues_event_progress.h"
#include "events/lines/lines_event.h"
#include "events/lines/lines_event_progress.h"
#include "events/pass/pass_event.h"
#include "events/pass/pass_event_data.h"
#include "events/pass/pass_event_progress.h"
#include "events/schedule/activation_rules.h"
#include "events/schedule/event_data.h"
#include "events/tournament/tournament_event.h"
#include "events/tournament/tournament_event_progress.h"
#include "events/travel/travel_event.h"
#include "events/travel/travel_event_progress.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "play/event_play_test.h"
#include "play/win_fade.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "shop/offers/offers_container_view.h"
#include "shop/piggy/piggy_bank_win_button_view.h"
#include "states/level/lose/game_lost_screen.h"
#include "states/level/merge_state_machine.h"
#include "states/level/win/level_end_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "states/level/win/level_end_state.h"
#include "ui/kit/buttons.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/widgets/fly_animation_view.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"
#include "views/events/leagues/leagues_item_view.h"
#include "views/events/pass/pass_event_win_button_view.h"
#include "views/events/travel/event_energy_panel_view.h"
#include "views/events/travel/event_energy_view_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/lose/no_hearts_restart_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_event_buttons_container.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

using namespace Code;

namespace {

/// Levels played inside or beside an event: what the event hears of them, and where they lead.
class EventLevelsTest : public EventPlayTest {
protected:
    /// The arrows of the level on show, which a win turns into rating points.
    static int LevelTiles() {
        return Container::Current()->Resolve<LevelContext>()->LevelData()->CellArrowDirections.Count();
    }

    /// The parameters of the last analytics event of that name among these; null when there was none.
    static Json LastOf(const Json& reports, std::string_view name) {
        Json found;
        for (const Json& event : reports) {
            if (event["name"] == name) found = event["params"];
        }
        return found;
    }

    /// The same, of the events since last asked.
    Json LastReported(std::string_view name) { return LastOf(Do("events")["events"], name); }

    /// From wherever the launch left the player, past its popups to the Tangle Trail's window and into its level.
    void PlayTheTangleTrailsLevel() {
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
        OpenCard("tangle_trail");
        DismissPopups();
        Press("LinesEventMainView/Play");
        Do("wait 3");
    }

    /// Leaves a window that opened itself for the gallery, and starts the gallery's next level.
    void PlayFromGallery() {
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
        Press("GalleryView/Play");
        Do("wait 3");
        ASSERT_EQ(Do("screen")["state"], "MainGameState");
    }

    /// Solves the level on show and waits until the win screen takes a choice.
    void SolveToTheChoice() {
        Do("solve");
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        const auto isOpen = [&] {
            const auto win = scene->TryGetObject<GameplayWinView>();
            return win && win->WinScreenButtonsView->OnContinueExitClick.HasHandlers();
        };
        ASSERT_TRUE(Driver().WaitUntil(isOpen, 30));
        Do("wait 0.5");
    }

    /// Makes wrong moves until the level on show is lost, and gives the lose screen a moment.
    std::string LoseTheLevel() {
        Do("blunder");
        Do("wait 2");
        return Substate();
    }

    static LevelProgress& Progress() { return *Container::Current()->Resolve<LevelContext>()->LevelProgress(); }

    /// Starts the journey's level under an hour of endless energy, with so much energy left when given; none when the
    /// journey runs on no energy. The endless energy comes before the level, or, `fromWithin`, once it has begun.
    Ref<TravelEvent> PlayTheJourneyUnderEndlessEnergy(std::optional<int> energy = {}, bool fromWithin = false) {
        KeepOnly({"sunny_islands"});
        StartAt(60, Thursday);
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
        const Ref<TravelEvent> travel = Running<TravelEvent>();
        if (!travel || !travel->IsEventEnergyEnabled()) return nullptr;
        // Spent as wrong moves spend it, so that it refills from then on.
        while (energy && travel->GetEnergy().first > *energy) travel->LoseEnergy();
        if (!fromWithin) travel->ActivateInfiniteEnergy(1);
        OpenCard("sunny_islands");
        DismissPopups();
        Press("TravelEventMainView/Play");
        Do("wait 3");
        if (fromWithin) travel->ActivateInfiniteEnergy(1);
        return travel;
    }

    static void EndTheEndlessEnergy(TravelEvent& travel) {
        travel.Progress()->InfiniteEnergyEndTimestamp = Container::Current()->Resolve<TimeProvider>()->GetTimeStamp();
    }

    /// The lose screen of an event's level leaves the level's own lives in view, all spent, as it does a level's
    /// hearts, with no count of them that reads as a stock: the stock of hearts stands apart under its tag, and leads
    /// to their refills, as on any level's.
    void ExpectTheBarShowsTheLivesRunOut() {
        const Json screen = Do("screen");
        const int most = Container::Current()->Resolve<LevelContext>()->HeartsMax();
        const std::vector<std::string> texts = screen["texts"];
        const auto shows = [&](const std::string& text) { return std::ranges::find(texts, text) != texts.end(); };
        EXPECT_FALSE(shows(Format("0/{0}", most))) << screen.dump();
        EXPECT_TRUE(shows(Localization::Translate("hearts.stock"))) << screen.dump();
        EXPECT_TRUE(std::ranges::any_of(screen["buttons"], [](const Json& button) {
            return button["name"] == "EnergyPanelView/Hearts";
        })) << screen.dump();
        const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
        const Node& lives = *scene->TryGetObject<GameplayBarsView>()->HeartsPanelContainer;
        EXPECT_TRUE(Engine::CanvasWalk::IsOnShow(lives));
        EXPECT_EQ(Engine::CanvasWalk::AlphaAbove(lives) * Engine::CanvasWalk::GroupAlpha(lives), 1);
    }

    /// Where the win screen's buttons stand: the name and height of each, from the top down.
    std::map<std::string, int> WinButtonHeights() {
        std::map<std::string, int> heights;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            const std::string name = button["name"];
            if (name.starts_with("WinScreenButtonsView/")) heights[name] = button["y"];
        }
        return heights;
    }
    static LevelEndRewardController& Rewards() { return *Container::Current()->Resolve<LevelEndRewardController>(); }

    /// Solves the level on show and takes the plain way off the win screen.
    void Win() {
        Do("solve");
        LeaveTheWin();
    }

    /// Takes the plain way off the win screen.
    void LeaveTheWin() {
        for (int tries = 0; tries < 40 && Do("screen")["state"] != "MetaGameState"; ++tries) {
            Do("wait 0.5");
            for (const char* way : {"RateUsView/Close", "Claim", "Continue"}) {
                if (Try("press " + std::string(way))["ok"] == true) break;
            }
        }
        Do("wait 2");
    }
};

TEST_F(EventLevelsTest, AWonKeysLevelRaisesTheLeagueAndIsReportedWithItsEventAndTier) {
    KeepOnly({"safari_secrets", "weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    const Ref<LeaguesEvent> league = Running<LeaguesEvent>();
    const Ref<CommonKeysEvent> keys = Running<CommonKeysEvent>();
    ASSERT_TRUE(league && keys);
    if (Substate() == "LeaguesEventMainState") Press("TopPanelView/Back");
    DismissPopups();

    OpenCard("safari_secrets");
    DismissPopups();
    Press("LevelCard");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const std::string level = Do("board")["level"];
    const Json start = LastReported("level_start");
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(start["level_type"], "keys_event");
    EXPECT_EQ(start["event_name"], keys->Data->id);
    EXPECT_EQ(start["league_active"], false) << "no week runs before the first points";

    const int tiles = LevelTiles();
    const int hearts = Container::Current()->Resolve<LevelContext>()->HeartsRemaining();
    SolveToTheChoice();
    // The keys kept go to the event, not into the claim, and their row is titled with it.
    const Json texts = Do("screen")["texts"];
    const auto title = std::ranges::find(texts, Json(Localization::Translate(keys->Data->TitleTerm)));
    ASSERT_TRUE(title != texts.end() && title + 1 != texts.end()) << texts.dump();
    EXPECT_EQ(*(title + 1), ToString(hearts)) << texts.dump();
    LeaveTheWin();
    EXPECT_EQ(Substate(), "CommonKeysEventMainState") << "a won event level goes back to its window";
    EXPECT_GT(league->Progress()->EventPoints, 0);
    EXPECT_EQ(league->Progress()->EventPoints, league->GetLevelReward(tiles));
    EXPECT_EQ(league->Progress()->Status, LeaguesEventStatus::Active);
    EXPECT_EQ(keys->Progress()->CompletedLevelsKeys.GetOr(level), hearts) << "the level keeps the keys it was won with";
    const Json finish = LastReported("level_finish");
    ASSERT_FALSE(finish.is_null());
    EXPECT_EQ(finish["result"], "win");
    EXPECT_EQ(finish["event_name"], keys->Data->id);

    Press("LevelCard");
    Do("wait 3");
    const Json next = LastReported("level_start");
    ASSERT_FALSE(next.is_null());
    EXPECT_EQ(next["league_active"], true);
    EXPECT_EQ(next["league_tier"], "bronze");
}

TEST_F(EventLevelsTest, TheTournamentsCardKeepsTheGallerysButtonTermWhenOpeningRefreshesIt) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    DismissPopups();
    EventCardsContainer& cards =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>();
    const Handle<EventCardView> card = cards.GetView("weekend_cup");
    ASSERT_TRUE(card);
    const auto shown = [&] { return card->Self().Find("Play")->Get<Kit::PushButton>()->Caption->Term(); };
    cards.SetCustomPlayButtonTerm("gallery.custom");
    OpenCard("weekend_cup");
    DismissPopups();
    ASSERT_EQ(Substate(), "TournamentEventMainState");
    EXPECT_EQ(shown(), "gallery.custom") << "the tournament's own term stays under the gallery's";
    cards.SetCustomPlayButtonTerm("");
    EXPECT_EQ(shown(), Running<TournamentEvent>()->Data->CardButtonTerm);
}

/// An event's window, on a day of its run, and its way on into a level.
struct PlayingWindow {
    /// Days after the Monday.
    int On;
    /// Its event's remote id.
    std::string Event;
    /// What opens it: its card, or where its invitation comes at the launch, the invitation's button.
    std::string Opener;
    std::string Play;
};

class EventWindowsPlayTest : public EventLevelsTest, public testing::WithParamInterface<PlayingWindow> {};

// Every event window's Play wears what a press takes, as the gallery's does: "-1" beside a heart where the start takes
// one by the level's entry rules, and nothing where it takes none. A press then takes just that.
TEST_P(EventWindowsPlayTest, ThePlayWearsTheHeartsThatItsStartTakes) {
    const PlayingWindow& window = GetParam();
    KeepOnly({window.Event});
    StartAt(60, static_cast<Day>(window.On));
    const int price = Container::Current()->Resolve<ConfigsProvider>()->EnergyConfig->LevelPrice;
    ASSERT_GT(price, 0);
    if (window.Opener.ends_with("/Play")) {
        Press(window.Opener);
    } else {
        DismissPopups();
        OpenCard(window.Opener);
    }
    Do("wait 8");
    DismissPopups();
    Do("await " + window.Play);
    const Json screen = Do("screen");
    std::string face;
    for (const Json& button : screen["buttons"]) {
        if (button["name"] == window.Play) face = button["text"];
    }
    ASSERT_FALSE(face.empty());
    const int hearts = Model().Energy;
    Press(window.Play);
    Do("wait 3");
    const int spent = hearts - Model().Energy;
    EXPECT_EQ(face.ends_with(Format(" -{0}", price)), spent == price) << face << " took " << spent;
    EXPECT_EQ(face.find('-') == std::string::npos, spent == 0) << face << " took " << spent;
}

INSTANTIATE_TEST_SUITE_P(
    EveryEventWindow, EventWindowsPlayTest,
    testing::Values(PlayingWindow{0, "lava", "LavaEventPopupView/Play", "LavaEventMainView/Play"},
                    PlayingWindow{3, "weekly_leagues", "LeaguesEventPopupView/Play", "LeaguesEventMainView/Play"},
                    PlayingWindow{0, "book_sea_chains", "BookEventPopupView/Play", "BookEventMainView/Play"},
                    PlayingWindow{3, "sunny_islands", "sunny_islands", "TravelEventMainView/Play"},
                    PlayingWindow{4, "tangle_trail", "tangle_trail", "LinesEventMainView/Play"},
                    PlayingWindow{5, "weekend_cup", "weekend_cup", "TournamentEventMainView/Play"}),
    [](const testing::TestParamInfo<PlayingWindow>& info) {
        return info.param.Play.substr(0, info.param.Play.find("EventMainView"));
    });

TEST_F(EventLevelsTest, ALevelFromTheTournamentCountsForItAndLeavingItLeadsBackToItsWindow) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    DismissPopups();
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    ASSERT_TRUE(cup);
    OpenCard("weekend_cup");
    DismissPopups();
    ASSERT_EQ(Substate(), "TournamentEventMainState");

    Press("TournamentEventMainView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const Json start = LastReported("level_start");
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(start["source"], "tournament_event");
    Do("solve 2");
    Press("GameplayBarsView/Exit");
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), "TournamentEventMainState") << "a level left goes back to where it was begun";
    EXPECT_EQ(LastReported("level_finish")["result"], "leave");
    EXPECT_EQ(cup->Progress()->EventPoints, 0);

    // A level won after a restart from its lose screen pays its coins, but no rating points.
    Press("TournamentEventMainView/Play");
    Do("wait 3");
    EXPECT_EQ(LoseTheLevel(), "NoHeartsState");
    Do("events");
    Press("NoHeartsView/GiveUp");
    // "Are you sure?" says what the restart gives up: the points this level would add, the tournament's point right
    // after them.
    const int stake =
        cup->GetLevelReward(Container::Current()->Resolve<LevelContext>()->LevelData()->CellIndices.Count());
    ASSERT_GE(stake, 1);
    const std::string pointsText = Format("{0}{1}", stake, TextSpriteIds::GetSpriteText(TextSpriteID::TournamentPoint));
    const auto says = [&] {
        return std::ranges::any_of(Node::World().GetAllInChildren<RestartDescriptionTp>(), [&](const auto& row) {
            return row->Self().ActiveInHierarchy() && row->Text->Text().find(pointsText) != std::string::npos;
        });
    };
    EXPECT_TRUE(Driver().WaitUntil(says, 2));
    Press("NoHeartsRestartView/Restart");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const Json reports = Do("events")["events"];
    EXPECT_EQ(LastOf(reports, "level_finish")["result"], "lose") << "the restart reports the loss";
    EXPECT_EQ(LastOf(reports, "level_start")["start_type"], "restart");
    const int coins = Model().Coins;
    Win();
    EXPECT_GT(Model().Coins, coins);
    EXPECT_EQ(cup->Progress()->EventPoints, 0);
    EXPECT_EQ(Substate(), "GalleryState") << "a won gallery level goes to the gallery, wherever it was begun";

    DismissPopups();
    OpenCard("weekend_cup");
    DismissPopups();
    Press("TournamentEventMainView/Play");
    Do("wait 3");
    const int tiles = LevelTiles();
    Win();
    EXPECT_GT(cup->Progress()->EventPoints, 0);
    EXPECT_EQ(cup->Progress()->EventPoints, cup->GetLevelReward(tiles));
}

// A cup that ends while "Are you sure?" asks takes its line away with the next change of the hearts: the question,
// a line shorter, keeps its place over the offer under it, as it would have opened so.
TEST_F(EventLevelsTest, TheQuestionAfterALossKeepsOverItsOfferWhenACupsLineGoes) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    DismissPopups();
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    ASSERT_TRUE(cup);
    OpenCard("weekend_cup");
    DismissPopups();
    Press("TournamentEventMainView/Play");
    Do("wait 3");
    Model().Energy = 0;
    EXPECT_EQ(LoseTheLevel(), "NoHeartsState");
    Press("NoHeartsView/GiveUp");
    Do("wait 2");
    const GameLostStateData& placed = Container::Current()->Resolve<GameLostScreen>()->StateData;
    ASSERT_TRUE(placed.Offer);
    const auto rows = [] {
        return std::ranges::count_if(Node::World().GetAllInChildren<RestartDescriptionTp>(),
                                     [](const auto& row) { return row->Self().ActiveInHierarchy(); });
    };
    const auto gap = [&] {
        const Handle<NoHeartsRestartView> question = Node::World().GetInChildren<NoHeartsRestartView>();
        return ScreenSpace::RectOf(question->Self()).Min.y - ScreenSpace::RectOf(*placed.Offer).Max().y;
    };
    ASSERT_EQ(rows(), 2) << "the cup's stake and the missing heart";
    const float before = gap();
    cup->NeedToCleanup = true;
    const EnergyConfig& hearts = *Container::Current()->Resolve<ConfigsProvider>()->EnergyConfig;
    Do(Format("skip {0}", hearts.LevelPrice * hearts.RestoreDuration * 60 + 1));
    Do("wait 2");
    ASSERT_EQ(rows(), 1) << "the price of a try alone";
    EXPECT_NEAR(gap(), before, 2);
}

// A cup that ends during a level has nothing more to give: the lose screen puts none of its points at stake.
TEST_F(EventLevelsTest, ACupThatEndedDuringTheLevelPutsNoPointsAtStake) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Sunday);
    DismissPopups();
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    ASSERT_TRUE(cup);
    OpenCard("weekend_cup");
    DismissPopups();
    Press("TournamentEventMainView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    Do("skip " + std::to_string(SecondsPerDay / 2));
    Do("wait 2");
    ASSERT_TRUE(cup->NeedToCleanup) << "the cup has ended under the level";
    EXPECT_EQ(LoseTheLevel(), "NoHeartsState");
    Press("NoHeartsView/GiveUp");
    Do("wait 2");
    ASSERT_TRUE(CanPress("NoHeartsRestartView/Restart"));
    const std::string point = TextSpriteIds::GetSpriteText(TextSpriteID::TournamentPoint);
    for (const auto& row : Node::World().GetAllInChildren<RestartDescriptionTp>()) {
        if (row->Self().ActiveInHierarchy()) EXPECT_EQ(row->Text->Text().find(point), std::string::npos);
    }
}

// Endless energy spares a journey's level only while it lasts: once it runs out under the level, a wrong move spends
// the energy that the bar shows again.
TEST_F(EventLevelsTest, AJourneysLevelSpendsEnergyAgainOnceItsEndlessEnergyRunsOut) {
    const Ref<TravelEvent> travel = PlayTheJourneyUnderEndlessEnergy();
    ASSERT_TRUE(travel);
    const LevelContext& level = *Container::Current()->Resolve<LevelContext>();
    const int energy = travel->GetEnergy().first;
    ASSERT_GT(energy, 1);

    Do("blunder 3");
    Do("wait 2");
    EXPECT_EQ(travel->GetEnergy().first, energy) << "free while it lasts";
    EXPECT_EQ(level.HeartsRemaining(), energy);

    EndTheEndlessEnergy(*travel);
    Do("wait 2");
    Do("blunder 3");
    Do("wait 2");
    const int left = travel->GetEnergy().first;
    EXPECT_LT(left, energy) << "spent once it has run out";
    EXPECT_EQ(level.HeartsRemaining(), left);
}

// Endless energy lets a journey's level start with no energy left. Its running out then loses nothing by itself: the
// level goes on until a wrong move, and the journey's energy stays at none.
TEST_F(EventLevelsTest, AJourneysLevelBegunWithNoEnergyIsLostByAWrongMoveNotByTheEndOfItsEndlessEnergy) {
    const Ref<TravelEvent> travel = PlayTheJourneyUnderEndlessEnergy(0);
    ASSERT_TRUE(travel);
    ASSERT_EQ(Do("screen")["state"], "MainGameState");

    EndTheEndlessEnergy(*travel);
    Do("wait 2");
    EXPECT_EQ(Substate(), "GameplayState") << "no move of the player's lost it";

    EXPECT_EQ(LoseTheLevel(), "NoEnergyState");
    EXPECT_EQ(travel->GetEnergy().first, 0);
}

// The journey's energy refills while endless energy spares its level. Once that ends, the level goes on with what the
// journey holds by then, in its bar too, and is lost with the journey's last energy: so too where the endless energy
// began while the level was under way.
class JourneysEndlessEnergyTest : public EventLevelsTest, public testing::WithParamInterface<bool> {};

TEST_P(JourneysEndlessEnergyTest, AJourneysLevelGoesOnWithTheEnergyRefilledUnderItsEndlessEnergy) {
    const bool fromWithin = GetParam();
    const Ref<TravelEvent> travel = PlayTheJourneyUnderEndlessEnergy(fromWithin ? 1 : 0, fromWithin);
    ASSERT_TRUE(travel);
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const int period = Container::Current()->Resolve<ConfigsProvider>()->TravelEnergyConfig->RestoreDuration * 60;
    Do("skip " + ToString(3 * period + 60));
    DismissPopups();
    EndTheEndlessEnergy(*travel);
    Do("wait 2");
    const int energy = travel->GetEnergy().first;
    ASSERT_GE(energy, 3);

    EXPECT_EQ(Do("board")["hearts"], energy);
    const auto panel = Container::Current()->Resolve<EventEnergyViewController>()->EnergyPanel();
    ASSERT_TRUE(panel);
    const List<Handle<EventEnergyItemView>> units = panel->Self().GetAllInChildren<EventEnergyItemView>();
    EXPECT_EQ(std::ranges::count_if(units, [](const auto& unit) { return unit->IsFull(); }), energy);
    EXPECT_TRUE(std::ranges::all_of(units, [](const auto& unit) { return unit->Self().ActiveInHierarchy(); }));

    EXPECT_EQ(LoseTheLevel(), "NoEnergyState");
    EXPECT_EQ(travel->GetEnergy().first, 0) << "lost with the journey's last energy";
}

INSTANTIATE_TEST_SUITE_P(BeforeOrWithin, JourneysEndlessEnergyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "GrantedWithinTheLevel" : "BeforeTheLevel";
                         });

// Whichever event's screen a won level leads back to, its counter catches up with the coins the level paid.
TEST_F(EventLevelsTest, TheCounterOfTheEventsScreenThatAWinLeadsBackToShowsTheCoinsItPaid) {
    KeepOnly({"sunny_islands"});
    StartAt(60, Thursday);
    DismissPopups();
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("sunny_islands");
    DismissPopups();
    const int coins = Model().Coins;
    Press("TravelEventMainView/Play");
    Do("wait 3");
    Win();
    DismissPopups();
    Do("wait 3");
    ASSERT_EQ(Substate(), "TravelEventMainState");
    ASSERT_GT(Model().Coins, coins);
    const Json screen = Do("screen");
    std::string shown;
    for (const Json& button : screen["buttons"]) {
        if (button["name"] == "CoinsBarView/Coins") shown = button["text"];
    }
    EXPECT_EQ(shown, ToString(Model().Coins)) << screen.dump();
}

// The coin counter groups its thousands in the player's language's own way, as every other amount does.
TEST_F(EventLevelsTest, TheCoinCounterGroupsItsThousandsInThePlayersLanguage) {
    KeepOnly({});
    StartAt(30, Monday);
    DismissPopups();
    auto& coins = *Container::Current()->Resolve<CoinsController>();
    coins.AddCoins(1240 - Model().Coins, "test");
    const auto shows = [&](const std::string& text) {
        const Json texts = Do("screen")["texts"];
        return std::find(texts.begin(), texts.end(), Json(text)) != texts.end();
    };
    // A switch of language alone regroups the counter, with no coin gained or spent.
    for (const auto& [language, shown] :
         {std::pair{"German", "1.240"}, std::pair{"English", "1,240"}, std::pair{"German", "1.240"}}) {
        Engine::Localization::SetLanguage(language);
        EXPECT_TRUE(shows(shown)) << language;
    }
    Engine::Localization::SetLanguage("English");
}

TEST_F(EventLevelsTest, GoldenTilesPayPassPointsInsteadOfCoinsAndTheDoubledRewardDoublesThem) {
    KeepOnly({"golden_meadow"});
    StartAt(45, Tuesday);
    const Ref<PassEvent> pass = Running<PassEvent>();
    ASSERT_TRUE(pass);
    PlayFromGallery();
    constexpr int Gold = 3;
    Progress().CollectedGold = Gold;
    Model().Tickets = 1;
    const int coins = Model().Coins;
    const int points = pass->Progress()->Points;

    SolveToTheChoice();
    const int gold = Progress().CollectedGold + Progress().InstantGold;
    Press("WinScreenButtonsView/Multiply");
    Do("wait 5");
    DismissPopups();
    const int perWin = gold * pass->Data->GoldTilePointsModifier;
    ASSERT_GT(perWin, 0);
    EXPECT_EQ(Rewards().AddPassEventPoints, perWin);
    EXPECT_EQ(Rewards().AddGolden, 0) << "the tiles paid points, not coins";
    EXPECT_EQ(Model().Tickets, 0) << "the ticket stood in for the ad";
    EXPECT_EQ(pass->Progress()->Points, points + 2 * perWin);
    EXPECT_EQ(Model().Coins, coins + 2 * Rewards().AddCoins);

    PlayFromGallery();
    SolveToTheChoice();
    Press("PassEventWinButtonView/Open");
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), "PassEventMainState") << "the win screen's button leads to the pass";
}

/// The middle of the coins in flight on this frame, in screen pixels; none when none flies.
std::optional<Vector2> CoinsInFlight() {
    Vector2 sum{0, 0};
    int count = 0;
    for (const Handle<FlyAnimationView>& coin : Node::World().GetAllInChildren<FlyAnimationView>()) {
        if (!coin->Self().ActiveInHierarchy()) continue;
        sum += ScreenSpace::CenterOf(coin->Self());
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

/// The win screen's button of that name.
Handle<Node> WinButton(std::string_view name) {
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    return win ? win->WinScreenButtonsView->Self().Find(name) : nullptr;
}

/// Waits for the first coins of the win to set off, and tells whether they set off from that button of the win.
testing::AssertionResult CoinsSetOffFrom(Drive::Driver& driver, std::string_view name) {
    std::optional<Vector2> start;
    if (!driver.WaitUntil([&] { return (start = CoinsInFlight()).has_value(); }, 10))
        return testing::AssertionFailure() << "no coin set off";
    const Handle<Node> button = WinButton(name);
    if (!button) return testing::AssertionFailure() << "the win has no " << name;
    if (!ScreenSpace::Contains(*button, *start)) {
        const Vector2 center = ScreenSpace::CenterOf(*button);
        return testing::AssertionFailure() << "they set off at " << start->x << "," << start->y << ", " << name
                                           << " stands at " << center.x << "," << center.y;
    }
    return testing::AssertionSuccess();
}

// A win left for an event's window, by the pass's or the digging event's button or by Claim in an event's level, pays
// its coins on the win itself: they set off from the button of the reward they are, the one in view, and land on its
// counter, which stays in view until they have, before the window comes in over it. An arrow level and a Lines level,
// whose wins are shown by states of their own, both do.
struct LeftForAnEvent {
    const char* name;
    enum { Arrows, Lines, Journey } level;
    const char* button;
    /// The win offers no doubling, and its continue button takes the plain reward.
    bool onlyContinue;
    /// The win's button that the coins set off from.
    const char* from;
    const char* window;
};

class CoinsOfAWinLeftForAnEventTest : public EventLevelsTest, public testing::WithParamInterface<LeftForAnEvent> {};

TEST_P(CoinsOfAWinLeftForAnEventTest, TheCoinsOfAWinLeftForAnEventLandOnTheWinsCounterBeforeItGoes) {
    const LeftForAnEvent& way = GetParam();
    if (way.level == LeftForAnEvent::Lines) {
        KeepOnly({"tangle_trail", "pirate_cove"});
        StartAt(60, Saturday);
        ASSERT_TRUE(Running<DiggingEvent>() && Running<LinesEvent>());
        Model().LinesTutorialCompleted = true;
        PlayTheTangleTrailsLevel();
        ASSERT_EQ(Substate(), "LinesGameplayState");
        Do("solve");
    } else if (way.level == LeftForAnEvent::Journey) {
        KeepOnly({"sunny_islands"});
        StartAt(60, Thursday);
        ASSERT_TRUE(Running<TravelEvent>());
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
        OpenCard("sunny_islands");
        DismissPopups();
        Press("TravelEventMainView/Play");
        Do("wait 3");
        ASSERT_EQ(Do("screen")["state"], "MainGameState");
        Do("solve");
    } else {
        KeepOnly({"golden_meadow"});
        StartAt(45, Tuesday);
        ASSERT_TRUE(Running<PassEvent>());
        PlayFromGallery();
        if (way.onlyContinue) {
            const auto configs = Container::Current()->Resolve<ConfigsProvider>();
            ASSERT_TRUE(configs->ContinueConfig);
            configs->ContinueConfig->UseOnlyContinueButton = true;
        }
        Do("solve");
    }
    const auto claimShows = [] {
        const Handle<Node> claim = WinButton("Claim");
        return claim && claim->ActiveInHierarchy() && claim->Get<CanvasGroup>()->Alpha >= 1;
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(way.button) && (way.onlyContinue || claimShows()); }, 30));
    const std::string win = Substate();
    const CoinsAnimationController& flights = *Container::Current()->Resolve<CoinsAnimationController>();
    ASSERT_GT(flights.StoredAmount(), 0) << "the bars hold the level's coins back until they are seen paid";
    Do("press " + std::string(way.button));
    EXPECT_TRUE(CoinsSetOffFrom(Driver(), way.from));
    Do("wait 0.5");
    EXPECT_EQ(Substate(), win) << "the win waits for its coins to land";
    EXPECT_EQ(flights.StoredAmount(), 0) << "they fly into the win's own counter, none is left for the window's";
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), way.window);
}

INSTANTIATE_TEST_SUITE_P(
    ArrowsAndLines, CoinsOfAWinLeftForAnEventTest,
    testing::Values(LeftForAnEvent{"PassButton", LeftForAnEvent::Arrows, "PassEventWinButtonView/Open", false, "Claim",
                                   "PassEventMainState"},
                    LeftForAnEvent{"PassButtonWithNoOffer", LeftForAnEvent::Arrows, "PassEventWinButtonView/Open", true,
                                   "Continue", "PassEventMainState"},
                    LeftForAnEvent{"LinesDiggingButton", LeftForAnEvent::Lines, "DiggingEventWinButtonView/Open", false,
                                   "Claim", "DiggingEventState"},
                    LeftForAnEvent{"JourneyClaim", LeftForAnEvent::Journey, "WinScreenButtonsView/Claim", false,
                                   "Claim", "TravelEventMainState"}),
    [](const testing::TestParamInfo<LeftForAnEvent>& info) { return info.param.name; });

/// The number that a screen's text after `title` reads, or that the win's coin counter reads with no title; -1 where
/// the screen has none.
int ReadNumber(const Drive::Json& screen, std::string_view title = {}) {
    const auto digitsOf = [](const std::string& text) {
        std::string digits;
        for (const char c : text) {
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        }
        return digits.empty() ? -1 : std::stoi(digits);
    };
    if (title.empty()) {
        for (const Drive::Json& button : screen["buttons"]) {
            if (button["name"] == "CoinsBarView/Coins") return digitsOf(button["text"].get<std::string>());
        }
        return -1;
    }
    const Drive::Json& texts = screen["texts"];
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i] == title) return digitsOf(texts[i + 1].get<std::string>());
    }
    return -1;
}

/// Whether the number on the win card's row of that title, the level's coins by default, stands whole inside the card,
/// at its full size.
testing::AssertionResult RowInsideTheCard(std::string_view term = "win.level_reward") {
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    if (!win) return testing::AssertionFailure() << "no win screen";
    const Node& panel = win->WinScreenRewardsPanelView->Self();
    const Rect card = panel.WorldRect();
    for (const auto& row : panel.GetAllInChildren<GameplayWinRewardView>()) {
        const auto labels = row->Self().GetAllInChildren<Label>();
        if (!row->Self().ActiveInHierarchy() || labels.Count() != 2 || labels[0]->Term() != term) continue;
        const Label& number = *labels[1];
        const Rect rect = number.Self().WorldRect();
        if (!card.Contains(rect.Min) || !card.Contains(rect.Max()))
            return testing::AssertionFailure() << '"' << number.Text() << "\" stands out of the card";
        if (!number.FitsItsRect() || number.FittedFontSize() < number.FontSize)
            return testing::AssertionFailure() << '"' << number.Text() << "\" is squeezed into its column";
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the card has no row " << term;
}

// A Lines event's level leads back to the event's window, by Claim and by the doubled offer alike, and so its win pays
// its coins on its own counter before the window comes: from Claim, or from the offer once its video has been watched,
// all together, rather than the plain ones first, while the win's row of the level's coins counts on to the doubled
// amount. The counter is seen at the full amount before the win goes.
enum class LinesEventWinWay { Claim, Doubled, VideoSkipped };

class CoinsOfALinesEventWinTest : public EventLevelsTest, public testing::WithParamInterface<LinesEventWinWay> {};

TEST_P(CoinsOfALinesEventWinTest, ClaimAndTheDoubledOfferPayOnTheWinBeforeTheEventsWindow) {
    const LinesEventWinWay way = GetParam();
    const bool doubled = way == LinesEventWinWay::Doubled;
    KeepOnly({"tangle_trail"});
    StartAt(60, Saturday);
    ASSERT_TRUE(Running<LinesEvent>());
    Model().LinesTutorialCompleted = true;
    Model().Tickets = 0;
    PlayTheTangleTrailsLevel();
    ASSERT_EQ(Substate(), "LinesGameplayState");
    Do("solve");
    const std::string button =
        way == LinesEventWinWay::Claim ? "WinScreenButtonsView/Claim" : "WinScreenButtonsView/Multiply";
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress(button) && CanPress("WinScreenButtonsView/Claim"); }, 30));
    Do("wait 1");
    const std::string win = Substate();
    const CoinsAnimationController& flights = *Container::Current()->Resolve<CoinsAnimationController>();
    const int held = flights.StoredAmount();
    ASSERT_GT(held, 0);
    const int coins = Model().Coins;
    ASSERT_EQ(ReadNumber(Do("screen"), "Level reward"), held);

    if (way != LinesEventWinWay::Claim) Do(doubled ? "ads reward" : "ads skip");
    Press(button);
    if (doubled) {
        Do("wait 1");
        EXPECT_EQ(flights.StoredAmount(), held) << "no coin flies while the video plays";
    }
    EXPECT_TRUE(CoinsSetOffFrom(Driver(), doubled ? "Multiply" : "Claim"));
    EXPECT_EQ(Model().Coins - coins, doubled ? held : 0) << "the doubled part was paid before they set off";
    int counted = -1;
    int framesAtTheFull = 0;
    int row = -1;
    testing::AssertionResult inside = testing::AssertionSuccess();
    for (int frame = 0; frame < 300; ++frame) {
        const Json screen = Do("screen");
        if (screen["substate"] != win) break;
        counted = ReadNumber(screen);
        if (counted == Model().Coins) ++framesAtTheFull;
        row = ReadNumber(screen, "Level reward");
        inside = RowInsideTheCard();
        Driver().Wait(1.0 / 60);
    }
    EXPECT_EQ(flights.StoredAmount(), 0) << "the coins land on the win's counter, none is left for the event's window";
    EXPECT_EQ(counted, Model().Coins) << "the win's counter reads them all before it goes";
    EXPECT_GE(framesAtTheFull, 10) << "and stands at the full amount long enough to be read";
    EXPECT_EQ(row, doubled ? 2 * held : held) << "the row says what the level paid";
    EXPECT_TRUE(inside) << "the row kept room in the card for the doubled amount";
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), "LinesEventMainState");
}

INSTANTIATE_TEST_SUITE_P(ClaimAndDoubled, CoinsOfALinesEventWinTest,
                         testing::Values(LinesEventWinWay::Claim, LinesEventWinWay::Doubled,
                                         LinesEventWinWay::VideoSkipped),
                         [](const testing::TestParamInfo<LinesEventWinWay>& info) {
                             switch (info.param) {
                                 case LinesEventWinWay::Claim: return std::string("Claim");
                                 case LinesEventWinWay::Doubled: return std::string("Doubled");
                                 case LinesEventWinWay::VideoSkipped: return std::string("VideoSkipped");
                             }
                             return std::string();
                         });

// An arrow event's level leads back to its window too, and its doubled offer counts the rows of what it doubles on to
// what the player then gets, as a Lines win does, in room the card kept for them: the level's coins, with the golden
// tiles' coins poured in, or beside them the points that the tiles paid to a running pass.
TEST_F(EventLevelsTest, TheDoubledOfferOfAnArrowEventsWinCountsItsRowsOnToTheDoubledAmounts) {
    for (const bool pass : {false, true}) {
        SCOPED_TRACE(pass ? "tiles paid to the pass" : "tiles paid in coins");
        KeepOnly(pass ? std::vector<std::string>{"safari_secrets", "golden_meadow"}
                      : std::vector<std::string>{"safari_secrets"});
        StartAt(60, Thursday);
        ASSERT_EQ(static_cast<bool>(Running<PassEvent>()), pass);
        Model().Tickets = 0;
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
        OpenCard("safari_secrets");
        DismissPopups();
        Press("LevelCard");
        Do("wait 3");
        // Golden tiles enough that a doubled amount takes a digit more than the card's widest number.
        Container::Current()->Resolve<LevelContext>()->LevelProgress()->CollectedGold = 50;
        Do("solve");
        ASSERT_TRUE(Driver().WaitUntil(
            [&] { return CanPress("WinScreenButtonsView/Multiply") && CanPress("WinScreenButtonsView/Claim"); }, 30));
        Do("wait 1");
        const std::string win = Substate();
        const std::string title = pass ? "Golden tiles" : "Level reward";
        const std::string term = pass ? "win.golden_tiles" : "win.level_reward";
        const int paid = ReadNumber(Do("screen"), title);
        const int more = pass ? Rewards().MultipliedPassEventReward : Rewards().MultipliedCoinsReward;
        ASSERT_GT(paid, 0);
        ASSERT_GT(std::to_string(paid + more).size(), std::to_string(paid).size());
        ASSERT_TRUE(RowInsideTheCard(term));

        Do("ads reward");
        Press("WinScreenButtonsView/Multiply");
        int row = -1;
        testing::AssertionResult inside = testing::AssertionSuccess();
        for (int frame = 0; frame < 600; ++frame) {
            const Json screen = Do("screen");
            if (screen["substate"] != win) break;
            row = ReadNumber(screen, title);
            inside = RowInsideTheCard(term);
            Driver().Wait(1.0 / 60);
        }
        EXPECT_EQ(row, paid + more) << "the row says what the player gets";
        EXPECT_TRUE(inside);
        Do("wait 3");
        DismissPopups();
        EXPECT_EQ(Substate(), "CommonKeysEventMainState");
    }
}

// A win that ends at once, with no win screen in the scene, still leads on: to the gallery, or to the event's window,
// with no buttons to take away and no counter for the coins to land on first.
class QuickEndWithNoWinScreenTest : public EventLevelsTest, public testing::WithParamInterface<bool> {};

TEST_P(QuickEndWithNoWinScreenTest, LeadsToTheMenuOrTheEventsWindow) {
    const bool fromEvent = GetParam();
    if (fromEvent) {
        KeepOnly({"sunny_islands"});
        StartAt(60, Thursday);
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
        OpenCard("sunny_islands");
        DismissPopups();
        Press("TravelEventMainView/Play");
        Do("wait 3");
    } else {
        KeepOnly({"no_event"});
        StartAt(45, Tuesday);
        PlayFromGallery();
    }
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    scene->TryGetObject<GameplayWinView>()->Self().Destroy();
    Do("wait 0.1");
    ASSERT_FALSE(scene->TryGetObject<GameplayWinView>());
    Do("errors");

    Container::Current()->Resolve<MergeStateMachine>()->Enter<LevelEndState>(LevelEndPayload{.IsFastEnd = true});
    Do("wait 5");
    EXPECT_EQ(Do("errors")["errors"], Json::array());
    DismissPopups();
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    if (fromEvent) EXPECT_EQ(Substate(), "TravelEventMainState");
}

INSTANTIATE_TEST_SUITE_P(GalleryAndEvent, QuickEndWithNoWinScreenTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Event" : "Gallery"; });

// A pass that ends with stages unclaimed leaves the win, whether it ends before it or under it: its end popup pays
// them, and its window no longer opens.
class PassEndOnTheWinTest : public EventLevelsTest, public testing::WithParamInterface<bool> {};

TEST_P(PassEndOnTheWinTest, APassThatEndsWithStagesUnclaimedShowsNoButtonOnTheWin) {
    const bool endsUnderTheWin = GetParam();
    KeepOnly({"golden_meadow"});
    StartAt(45, Wednesday);
    const Ref<PassEvent> pass = Running<PassEvent>();
    ASSERT_TRUE(pass);
    pass->AddPoints(pass->Threshold(0), "");
    PlayFromGallery();
    const std::string toTheEnd = "skip " + std::to_string(pass->SecondsLeft() + 1);
    if (!endsUnderTheWin) Do(toTheEnd);
    const int points = pass->Progress()->Points;
    Progress().CollectedGold = 3;
    SolveToTheChoice();
    if (!endsUnderTheWin) {
        EXPECT_EQ(Rewards().AddPassEventPoints, 0) << "an ended pass earns nothing more";
        EXPECT_GT(Rewards().AddGolden, 0) << "the golden tiles pay coins";
    }
    if (endsUnderTheWin) {
        ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("PassEventWinButtonView/Open"); }, 5));
        Do(toTheEnd);
    }
    Do("wait 3");
    ASSERT_TRUE(pass->NeedToCleanup);
    EXPECT_FALSE(CanPress("PassEventWinButtonView/Open"));
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    ASSERT_TRUE(win && win->WinScreenEventButtons);
    EXPECT_FALSE(win->WinScreenEventButtons->PassEventWinButtonView);
    ASSERT_TRUE(pass->HasProgress());
    pass->ShowMainView("win_screen_icon");
    Do("wait 1");
    EXPECT_NE(Substate(), "PassEventMainState");
    if (!endsUnderTheWin) EXPECT_EQ(pass->Progress()->Points, points);
}

INSTANTIATE_TEST_SUITE_P(EndsDuringTheLevelOrUnderTheWin, PassEndOnTheWinTest, testing::Bool());

/// An event's window with levels, and what starts one of them there.
struct WindowWithLevels {
    /// Days after the Monday.
    int On;
    std::string Event;
    std::string Window;
    std::string Play;
    /// Where a start of its levels leads once it has ended owing a gift, and the gift is paid.
    std::string PaidIn = "GalleryState";
    /// The tap is on a picture already won, which would otherwise offer a replay.
    bool OnAWonLevel = false;
};

// An event that ends while it still owes a gift waits for its end window, which comes at the gallery: neither the win
// of its level nor its own window leads on to another of its levels, which would take a heart and count after its end.
class EndedEventLevelsTest : public EventLevelsTest, public testing::WithParamInterface<WindowWithLevels> {
protected:
    Ref<TimedEvent> OpenTheWindow() {
        const WindowWithLevels& window = GetParam();
        KeepOnly({window.Event});
        StartAt(60, static_cast<Day>(window.On));
        DismissPopups();
        if (Substate() != window.Window) OpenCard(window.Event);
        Do("wait 2");
        DismissPopups();
        EXPECT_EQ(Substate(), window.Window);
        return Running<TimedEvent>();
    }

    /// Gives the event a reached gift that has not been taken, as its levels would.
    static void OweAGift(TimedEvent& event, bool fromTheFirst = false) {
        if (auto* common = dynamic_cast<CommonEvent*>(&event)) {
            // From the last, so that the level on offer stays the one to play next, or from the first, to win that one.
            const List<std::string> levels = common->LevelIds();
            for (int n = 0; n < levels.Count() && !common->HasUnclaimedRewards(); ++n) {
                const std::string& id = levels[fromTheFirst ? n : levels.Count() - 1 - n];
                common->Progress()->CompletedLevels.Add(id);
            }
        } else if (auto* keys = dynamic_cast<CommonKeysEvent*>(&event)) {
            for (const std::string& id : keys->LevelIds()) {
                if (keys->HasUnclaimedRewards()) break;
                keys->SetLevelKeys(id, 3);
            }
        } else if (auto* travel = dynamic_cast<TravelEvent*>(&event)) {
            travel->Progress()->CurrentStage = travel->Progress()->RewardsClaimed + 1;
            travel->Progress()->CurrentStageLevel = 0;
            travel->Progress()->ShowLevelCompletion = false;
            travel->Progress()->ShowStageCompletion = true;
        } else if (auto* lines = dynamic_cast<LinesEvent*>(&event)) {
            lines->Progress()->CurrentStage = lines->Progress()->RewardsClaimed + 1;
        } else if (auto* book = dynamic_cast<BookEvent*>(&event)) {
            book->Progress()->PagesCompleted = book->PageRewardsClaimed() + 1;
        }
        ASSERT_TRUE(event.HasUnclaimedRewards());
    }

    void EndIt(TimedEvent& event) {
        Do("skip " + std::to_string(event.SecondsLeft() + 1));
        Do("wait 1");
        ASSERT_TRUE(event.IsRunning() && event.NeedToCleanup) << "it waits for its end window";
    }

    /// The gift is paid where the start led, and nothing more is owed.
    void ExpectTheGiftPaid(TimedEvent& event) {
        if (GetParam().PaidIn == "GalleryState") {
            Do("await EventClaimRewardsView/Claim 30");
            Press("EventClaimRewardsView/Claim");
        }
        EXPECT_TRUE(Driver().WaitUntil([&event] { return !event.HasUnclaimedRewards(); }, 15)) << Substate();
        DismissPopups();
        EXPECT_FALSE(event.HasUnclaimedRewards());
    }
};

// The book as well: its Play starts the gallery's next level, whose win leads back to the book as the others' lead to
// their windows.
class EndUnderTheWinTest : public EndedEventLevelsTest {};

TEST_P(EndUnderTheWinTest, TheWinOfALevelOfAnEventThatEndedUnderItLeadsToTheGallery) {
    const Ref<TimedEvent> event = OpenTheWindow();
    ASSERT_TRUE(event);
    Press(GetParam().Play);
    Do("wait 3");
    Do("solve");
    Do("await WinScreenButtonsView/Claim 30");
    OweAGift(*event);
    EndIt(*event);
    const int hearts = Model().Energy;
    const int won = event->CompletedLevelCount();

    Press("WinScreenButtonsView/Claim");
    const std::string paidIn = GetParam().PaidIn;
    ASSERT_TRUE(Driver().WaitUntil([&] { return Substate() == paidIn; }, 10)) << Substate();
    Do("wait 4");
    EXPECT_EQ(Substate(), paidIn);
    EXPECT_EQ(Model().Energy, hearts);
    EXPECT_EQ(event->CompletedLevelCount(), won);
    ExpectTheGiftPaid(*event);
}

TEST_P(EndedEventLevelsTest, AWindowLeftOpenOverTheEndStartsNoMoreOfItsLevels) {
    const WindowWithLevels& window = GetParam();
    const Ref<TimedEvent> event = OpenTheWindow();
    ASSERT_TRUE(event);
    OweAGift(*event, window.OnAWonLevel);
    if (window.OnAWonLevel) {
        // Opened again, the window shows the first picture won.
        Do("back");
        Do("wait 2");
        OpenCard(window.Event);
        Do("wait 2");
        ASSERT_EQ(Substate(), window.Window);
        // It opens on the pictures still to play: back up to the first.
        Do("wheel 225 650 20");
        Do("wait 1");
    }
    // The book's window turns to the page that the gift left for work, where Play takes its level.
    if (window.Window == "BookEventMainState") {
        Press(window.Play);
        Do("wait 2");
    }
    EndIt(*event);
    ASSERT_EQ(Substate(), window.Window) << "its window stays, for the gift it owes";
    // Its timer says that the event is over, rather than stand at zero.
    const std::string texts = Do("screen")["texts"].dump();
    EXPECT_NE(texts.find(Localization::Translate("event.over")), std::string::npos) << texts;
    EXPECT_EQ(texts.find("0m 00s"), std::string::npos) << texts;
    const int hearts = Model().Energy;
    const int won = event->CompletedLevelCount();

    Press(window.Play);
    Do("wait 3");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_EQ(Substate(), window.PaidIn);
    EXPECT_EQ(Model().Energy, hearts);
    EXPECT_EQ(event->CompletedLevelCount(), won);
    ExpectTheGiftPaid(*event);
}

const std::vector<WindowWithLevels> KindsWithLevels{
    {1, "coral_reef", "CommonEventRegularState", "CommonEventGalleryItemView/LevelCard"},
    {6, "sugar_sprint", "CommonEventProgressionState", "Play"},
    {3, "safari_secrets", "CommonKeysEventMainState", "CommonKeysEventItemView/LevelCard"},
    {3, "sunny_islands", "TravelEventMainState", "TravelEventMainView/Play", "TravelEventMainState"},
    {4, "tangle_trail", "LinesEventMainState", "LinesEventMainView/Play"},
    {0, "book_sea_chains", "BookEventMainState", "BookEventMainView/Play"}};

void PrintTo(const WindowWithLevels& window, std::ostream* out) {
    *out << window.Event << (window.OnAWonLevel ? " on a won level" : "");
}

std::string KindName(const testing::TestParamInfo<WindowWithLevels>& info) {
    std::string name;
    for (const char c : info.param.Event) {
        if (c != '_') name += c;
    }
    return info.param.OnAWonLevel ? name + "WonPicture" : name;
}

std::vector<WindowWithLevels> KindsWithLevelsAndWonPictures() {
    std::vector<WindowWithLevels> kinds = KindsWithLevels;
    kinds.push_back(
        {1, "coral_reef", "CommonEventRegularState", "CommonEventGalleryItemView/WonCard", "GalleryState", true});
    kinds.push_back(
        {3, "safari_secrets", "CommonKeysEventMainState", "CommonKeysEventItemView/WonCard", "GalleryState", true});
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EndedEventLevelsTest, testing::ValuesIn(KindsWithLevelsAndWonPictures()), KindName);
INSTANTIATE_TEST_SUITE_P(EveryKind, EndUnderTheWinTest, testing::ValuesIn(KindsWithLevels), KindName);

// The win's chip for the pass names one thing in every language, at a readable size on its card: the gift, while one
// waits to be claimed, and otherwise the event by its own short name rather than a bare "Pass".
class PassChipOnTheWinTest : public EventLevelsTest, public testing::WithParamInterface<bool> {};

TEST_P(PassChipOnTheWinTest, NamesTheGiftOrTheMeadowInEveryLanguage) {
    const bool giftWaits = GetParam();
    KeepOnly({"golden_meadow"});
    StartAt(45, Tuesday);
    const Ref<PassEvent> pass = Running<PassEvent>();
    ASSERT_TRUE(pass);
    PlayFromGallery();
    if (giftWaits) {
        pass->Progress()->Points = std::max(pass->Progress()->Points, pass->Data->Stages[0].PointsToOpen);
    } else {
        for (int stage = 0; stage < pass->Data->Stages.Count(); ++stage) pass->Progress()->ClaimedFree.Add(stage);
        // A pass may say its waiting gift and itself with one term: with no gift waiting, the chip is still its name.
        pass->Data->GetTerm = pass->Data->PassTerm;
    }
    SolveToTheChoice();
    ASSERT_EQ(pass->HasUnclaimedRewards(), giftWaits);
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    ASSERT_TRUE(win && win->WinScreenEventButtons && win->WinScreenEventButtons->PassEventWinButtonView);
    const Handle<Label> chip = win->WinScreenEventButtons->PassEventWinButtonView->Self().GetInChildren<Label>();
    ASSERT_TRUE(chip);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        EXPECT_EQ(chip->Text(), Localization::Translate(giftWaits ? "pass_event.get" : "golden_meadow.tag"))
            << language;
        EXPECT_NE(chip->Text(), Localization::Translate("pass_event.pass")) << language;
        Layout::Refresh(win->Self());
        EXPECT_GE(chip->FittedFontSize(), Theme::LeastTextSize) << language;
        // A waiting gift's chip is the meadow's: its name stands over the card, as a book's page does over its own.
        const auto named = win->WinScreenEventButtons->PassEventWinButtonView->Self().GetAllInChildren<Label>().Where(
            [](const Handle<Label>& label) {
                return label->Self().ActiveInHierarchy() &&
                       label->Text() == Localization::Translate("golden_meadow.tag");
            });
        EXPECT_EQ(named.Count(), 1) << language;
        for (const Handle<Label>& name : named) EXPECT_GE(name->FittedFontSize(), Theme::LeastTextSize) << language;
    }
    Localization::SetLanguage("English");
    // With no gift waiting the button wears the meadow's own picture, as its card and its window do.
    if (!giftWaits) {
        const auto pictures = win->WinScreenEventButtons->PassEventWinButtonView->Self().GetAllInChildren<Image>();
        EXPECT_TRUE(pictures.Any([&](const Handle<Image>& image) {
            return image->Self().ActiveInHierarchy() && image->Sprite == pass->Data->Theme.Hero;
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(GiftWaitingOrAllClaimed, PassChipOnTheWinTest, testing::Bool());

TEST_F(EventLevelsTest, AWinDigsUpPickaxesUntilThePlayerHasFinishedTheEvent) {
    KeepOnly({"pirate_cove"});
    StartAt(30, Saturday);
    const Ref<DiggingEvent> digging = Running<DiggingEvent>();
    ASSERT_TRUE(digging);
    PlayFromGallery();
    const int pickaxes = digging->Progress()->PickaxesCount;
    SolveToTheChoice();
    // Beside the pickaxes, which it leaves as they are, the rewarded button alone says what it doubles.
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count_if(texts, [](const Json& text) { return Contains(text.get<std::string>(), "x2"); }), 1)
        << texts.dump();
    Press("DiggingEventWinButtonView/Open");
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), "DiggingEventState") << "the win screen's button leads to the digging";
    EXPECT_GT(Rewards().AddPickaxes, 0);
    EXPECT_EQ(digging->Progress()->PickaxesCount, pickaxes + Rewards().AddPickaxes);
    Do("back");
    Do("wait 2");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState") << "and from there back to the gallery the level came from";

    Model().CompletedEvents.Add(digging->RemoteID);
    PlayFromGallery();
    SolveToTheChoice();
    Press("WinScreenButtonsView/Claim");
    Do("wait 3");
    EXPECT_EQ(Rewards().AddPickaxes, 0) << "an event the player has finished digs nothing more";
}

TEST_F(EventLevelsTest, ALostKeysLevelAsksForKeysAndALostJourneyLevelForEnergy) {
    KeepOnly({"safari_secrets", "sunny_islands"});
    StartAt(60, Thursday);
    DismissPopups();
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("safari_secrets");
    DismissPopups();
    Press("LevelCard");
    Do("wait 3");
    // The keys event keeps its own settings for what an offer gives back; the offer on the lose screen says as much.
    ConfigsProvider& configs = *Container::Current()->Resolve<ConfigsProvider>();
    configs.GameDifficultyConfig->NoHeartsOfferHeartRestore = HeartRestoreType::AllHearts;
    configs.CommonKeysConfig->NoHeartsOfferHeartRestore = HeartRestoreType::OneHeart;
    EXPECT_EQ(LoseTheLevel(), "NoKeysState");
    EXPECT_TRUE(Shows("NoKeysView"));
    EXPECT_FALSE(Shows("NoHeartsView"));
    EXPECT_EQ(Container::Current()->Resolve<GameVariables>()->OfferHeartsRestore, 1);
    ExpectTheBarShowsTheLivesRunOut();
    // Nothing of the level shows cut beside the window: the boosters under the board, with their prices, give way to
    // the offer's card, and come back with play.
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const Node& levelKeys = *scene->TryGetObject<GameplayBarsView>()->HeartsPanelContainer;
    const Node& boosters = *scene->TryGetObject<BoostersView>()->ButtonRow;
    EXPECT_FALSE(Engine::CanvasWalk::IsOnShow(boosters));
    Do("ads reward");
    Press("NoKeysView/Ad");
    Do("wait 5");
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_GT(Container::Current()->Resolve<LevelContext>()->HeartsRemaining(), 0) << "an advert buys keys back";
    EXPECT_EQ(Engine::CanvasWalk::AlphaAbove(levelKeys) * Engine::CanvasWalk::GroupAlpha(levelKeys), 1);
    EXPECT_EQ(Engine::CanvasWalk::AlphaAbove(boosters) * Engine::CanvasWalk::GroupAlpha(boosters), 1);

    Relaunch();
    DismissPopups();
    if (Do("screen")["state"] == "MainGameState") Press("GameplayBarsView/Exit");
    DismissPopups();
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    const Ref<TravelEvent> travel = Running<TravelEvent>();
    ASSERT_TRUE(travel && travel->IsEventEnergyEnabled());
    OpenCard("sunny_islands");
    DismissPopups();
    Press("TravelEventMainView/Play");
    Do("wait 3");
    const auto [energy, maxEnergy] = travel->GetEnergy();
    EXPECT_EQ(Container::Current()->Resolve<LevelContext>()->HeartsRemaining(), energy)
        << "the journey's energy is its lives";
    EXPECT_EQ(LoseTheLevel(), "NoEnergyState");
    EXPECT_TRUE(Shows("NoEnergyView"));
    EXPECT_EQ(travel->GetEnergy().first, 0);
    EXPECT_EQ(Container::Current()->Resolve<GameVariables>()->OfferHeartsRestore, maxEnergy)
        << "an offer gives back all of the journey's energy";
    ExpectTheBarShowsTheLivesRunOut();

    // An advert buys the journey's energy back, and play goes on with it.
    Do("ads reward");
    Press("NoEnergyView/Ad");
    Do("wait 5");
    EXPECT_EQ(Substate(), "GameplayState");
    const int restored = travel->GetEnergy().first;
    EXPECT_GT(restored, 0);
    EXPECT_EQ(Container::Current()->Resolve<LevelContext>()->HeartsRemaining(), restored);
}

// A keys level's lose screen has its stock of hearts and a piggy that holds coins under the top row: the restart
// question, made taller by what a restart costs, pushes the offer down rather than rise over the piggy's count.
TEST_F(EventLevelsTest, TheRestartQuestionOfALostKeysLevelLeavesThePiggyInView) {
    KeepOnly({"safari_secrets"});
    StartAt(60, Thursday);
    Model().PiggyCoins = 100;
    DismissPopups();
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("safari_secrets");
    DismissPopups();
    Press("LevelCard");
    Do("wait 3");
    ASSERT_EQ(LoseTheLevel(), "NoKeysState");
    Press("NoKeysView/GiveUp");
    Do("wait 2");
    ASSERT_EQ(Substate(), "RestartOrExitState");
    const auto shown = [](const auto& views) {
        for (const auto& view : views) {
            if (Engine::CanvasWalk::IsOnShow(view->Self())) return view;
        }
        return std::decay_t<decltype(views[0])>();
    };
    const auto question = shown(Node::World().GetAllInChildren<NoHeartsRestartView>());
    const auto piggy = shown(Node::World().GetAllInChildren<PiggyBankWinButtonView>());
    ASSERT_TRUE(question && piggy);
    EXPECT_FALSE(question->Self().WorldRect().Overlaps(piggy->Self().WorldRect()));
    EXPECT_EQ(Do("cramped")["cramped"], Json::array()) << "a label lies under the question";
}

TEST_F(EventLevelsTest, AWinPutsItsShareOfTheCoinsInThePiggyBank) {
    KeepOnly({});
    StartAt(30, Tuesday);
    const int before = Model().PiggyCoins;
    PlayFromGallery();
    SolveToTheChoice();
    Press("WinScreenButtonsView/Claim");
    Do("wait 3");
    const float share = Container::Current()->Resolve<ConfigsProvider>()->PiggyBankConfig->CoinsCoefficient;
    ASSERT_GT(Rewards().AddCoins, 0);
    EXPECT_EQ(Model().PiggyCoins, before + static_cast<int>(share * static_cast<float>(Rewards().AddCoins)));
}

TEST_F(EventLevelsTest, ALinesWinDigsUpPickaxesAndCountsForTheTournament) {
    KeepOnly({"tangle_trail", "pirate_cove", "weekend_cup"});
    StartAt(60, Saturday);
    const Ref<DiggingEvent> digging = Running<DiggingEvent>();
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    ASSERT_TRUE(digging && cup && Running<LinesEvent>());
    Model().LinesTutorialCompleted = true;
    DismissPopups();
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("tangle_trail");
    DismissPopups();
    const int pickaxes = digging->Progress()->PickaxesCount;
    Do("events");
    Press("LinesEventMainView/Play");
    Do("wait 3");
    ASSERT_EQ(Substate(), "LinesGameplayState");
    const Json start = LastReported("level_start");
    ASSERT_FALSE(start.is_null());
    EXPECT_EQ(start["level_type"], "lines_event");
    EXPECT_EQ(start["event_name"], Running<LinesEvent>()->Data->id);

    Do("solve");
    for (int tries = 0; tries < 60 && !CanPress("DiggingEventWinButtonView/Open"); ++tries) Do("wait 0.5");
    ASSERT_TRUE(CanPress("DiggingEventWinButtonView/Open")) << "the digging event joins the win screen";
    Press("DiggingEventWinButtonView/Open");
    Do("wait 3");
    DismissPopups();
    EXPECT_EQ(Substate(), "DiggingEventState");
    EXPECT_GT(digging->Progress()->PickaxesCount, pickaxes);
    EXPECT_GT(cup->Progress()->EventPoints, 0);
    Do("back");
    Do("wait 2");
    DismissPopups();
    EXPECT_EQ(Substate(), "LinesEventMainState") << "the digging window hands back to where the level was begun";
}

// A Lines arrow that failed keeps the error colour through a hint that points at it: the blink starts from and comes
// back to the colour its state shows, not the arrow's own.
TEST_F(EventLevelsTest, AFailedLinesArrowKeepsItsErrorColourThroughAHint) {
    KeepOnly({"tangle_trail"});
    StartAt(60, Saturday);
    Model().LinesTutorialCompleted = true;
    Model().BoostersAmount[static_cast<int>(BoosterType::Hint)] = 3;
    PlayTheTangleTrailsLevel();
    ASSERT_EQ(Substate(), "LinesGameplayState");
    FatArrowsContext& lines = *Container::Current()->Resolve<FatArrowsContextContainer>()->Context;
    // Every arrow on the board has failed once, so whichever the hint picks is a failed one.
    for (FatArrowEntity& arrow : lines.Entities) {
        arrow.TargetColorState = FatArrowColorState::Fail;
        FatArrowsCode::SetColorBasedOnState(lines, arrow);
    }
    const Color error = lines.FatArrowsConfig->ErrorColor;
    const int left = Model().BoostersAmount[static_cast<int>(BoosterType::Hint)];
    Press("BoosterButtonView/Hint");
    Do("wait 4");
    ASSERT_EQ(Model().BoostersAmount[static_cast<int>(BoosterType::Hint)], left - 1) << "the hint was given";
    for (const FatArrowEntity& arrow : lines.Entities) {
        if (!arrow.View || arrow.ArrowUnlocked) continue;
        const Color shown = arrow.View->CurrentColor();
        EXPECT_NEAR(shown.R, error.R, 1e-3f);
        EXPECT_NEAR(shown.G, error.G, 1e-3f);
        EXPECT_NEAR(shown.B, error.B, 1e-3f);
    }
}

/// A standings card waits for its turn on the win screen: while it waits, the player's row shows the points it will
/// count up from, so the number never drops back before it rises. The player is far ahead: first place is kept.
class StandingsCardTest : public EventLevelsTest, public testing::WithParamInterface<bool> {};

TEST_P(StandingsCardTest, CountsUpFromThePointsItShowsWhileItWaits) {
    const bool cupCard = GetParam();
    KeepOnly({cupCard ? "weekend_cup" : "weekly_leagues"});
    StartAt(60, cupCard ? Saturday : Thursday);
    Function<int()> points;
    Function<const GiftReward*(int)> giftOf;
    if (cupCard) {
        const Ref<TournamentEvent> cup = Running<TournamentEvent>();
        ASSERT_TRUE(cup);
        cup->Progress()->EventPoints = cup->Progress()->PrevSeenEventPoints = 1000;
        cup->Progress()->Place = 1;
        points = [cup] { return cup->Progress()->EventPoints; };
        giftOf = [cup](int place) { return cup->GiftOf(place); };
    } else {
        const Ref<LeaguesEvent> league = Running<LeaguesEvent>();
        ASSERT_TRUE(league);
        for (int i = 0; i < 70; ++i) league->AddEventPointsByLevel(1000);
        ASSERT_EQ(league->Progress()->Place, 1);
        league->Progress()->PrevSeenEventPoints = league->Progress()->EventPoints;
        points = [league] { return league->Progress()->EventPoints; };
        giftOf = [league](int place) { return league->GiftOf(place); };
    }
    const int before = points();
    PlayFromGallery();

    const auto shows = [this](const std::string& wanted) {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(wanted)) != texts.end();
    };
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([&] { return points() > before && shows("You"); }, 30));
    const int after = points();
    bool reached = false;
    for (int frame = 0; frame < 200; ++frame) {
        const bool back = shows(std::to_string(before));
        if (reached && back) {
            ADD_FAILURE() << "the points fell back after showing " << after;
            break;
        }
        reached = reached || shows(std::to_string(after));
        if (reached && frame > 100) break;
        Do("wait 0.05");
    }
    EXPECT_TRUE(reached) << "the count reaches the points after the win";

    // Each place's gift shows as the size of its gift, as the event's own table shows it.
    const GameConfig& config = *Container::Current()->Resolve<ConfigsProvider>()->GameConfig;
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    int gifts = 0;
    for (const auto& row :
         scene->TryGetObject<GameplayWinView>()->CardsScrollWinView->Self().GetAllInChildren<LeaguesItemView>()) {
        if (!row->Self().ActiveInHierarchy() || !row->GiftRect()->ActiveInHierarchy()) continue;
        const GiftReward* gift = giftOf(row->Position());
        ASSERT_TRUE(gift) << "place " << row->Position();
        const std::string icon = config.GiftData.GetOr(gift->GiftSize).Icon.Key();
        EXPECT_TRUE(row->GiftRect()->GetAllInChildren<Image>().Any([&icon](const Handle<Image>& image) {
            return image->Sprite.Key() == icon;
        })) << "place "
            << row->Position() << " shows " << icon;
        ++gifts;
    }
    EXPECT_GT(gifts, 0);
}

INSTANTIATE_TEST_SUITE_P(EventLevelsTest, StandingsCardTest, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Cup" : "League"; });

// A first win in the cup lifts the player from the foot of the table past many bots. As the rows slide, the card reads
// as a table at every frame: the places rise from the top row down, so that the player's row never shows the old place
// among the bots it has passed; and it ends on the place the cup counted.
TEST_F(EventLevelsTest, TheCupsCardReadsAsATableWhileThePlayerClimbs) {
    KeepOnly({"weekend_cup"});
    StartAt(60, Saturday);
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    ASSERT_TRUE(cup);
    const int before = cup->Progress()->Place;
    PlayFromGallery();
    Do("solve");
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const Node& carousel = scene->TryGetObject<GameplayWinView>()->CardsScrollWinView->Self();
    const auto rows = [&] {
        List<Handle<LeaguesItemView>> shown = carousel.GetAllInChildren<LeaguesItemView>();
        shown.RemoveAll([](const Handle<LeaguesItemView>& row) { return !row->Self().ActiveInHierarchy(); });
        // A bot more than half behind the player's row, which is drawn over it, is not read.
        const auto player = shown.FindOr([](const Handle<LeaguesItemView>& row) { return row->IsPlayer(); });
        if (player) {
            const float y = player->Self().AnchoredPosition().y;
            shown.RemoveAll([&](const Handle<LeaguesItemView>& row) {
                return !row->IsPlayer() && std::abs(row->Self().AnchoredPosition().y - y) < LeaguesItemView::Height / 2;
            });
        }
        // Rows at one height are the player's sliding over the bot it passes; they read in place order.
        shown.SortBy([](const Handle<LeaguesItemView>& row) {
            return std::pair(-row->Self().AnchoredPosition().y, row->Position());
        });
        return shown;
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return rows().Count() >= 3; }, 30));
    ASSERT_LT(cup->Progress()->Place, before - 2) << "the win lifts the player past several bots";

    int playerPlace = 0;
    for (int frame = 0; frame < 600 && playerPlace != cup->Progress()->Place; ++frame) {
        const List<Handle<LeaguesItemView>> table = rows();
        std::string dbg;
        for (auto& r : table)
            dbg += std::to_string(r->Position()) + (r->IsPlayer() ? "P" : "") + "@" +
                   std::to_string(int(r->Self().AnchoredPosition().y)) + " ";
        for (int i = 1; i < table.Count(); ++i) {
            ASSERT_LT(table[i - 1]->Position(), table[i]->Position())
                << "frame " << frame << ": a row reads " << table[i]->Position() << " under "
                << table[i - 1]->Position();
        }
        const auto player = table.FindOr([](const Handle<LeaguesItemView>& row) { return row->IsPlayer(); });
        ASSERT_TRUE(player);
        playerPlace = player->Position();
        Do("wait 0.02");
    }
    EXPECT_EQ(playerPlace, cup->Progress()->Place);

    // The new place stays for the player to read before the carousel moves on to the next card, though the rest of its
    // tour hurries as the buttons come.
    const CardsScrollWinView& cards = *scene->TryGetObject<GameplayWinView>()->CardsScrollWinView;
    ASSERT_GT(cards.ViewsAmount(), 1) << "a card follows";
    const float x = cards.ContentRect->AnchoredPosition().x;
    double held = 0;
    for (; held < 3 && cards.ContentRect->AnchoredPosition().x == x; held += 0.05) Do("wait 0.05");
    EXPECT_GE(held, 0.75) << "the carousel moved on from the new place";
    EXPECT_LT(held, 3) << "the carousel moves on";
}

/// The daily quests and the cup's standings share the carousel of both wins, whose dots need the same room.
TEST_F(EventLevelsTest, ALinesWinLaysItsButtonsOutAsAnArrowWinWithTheSameCards) {
    KeepOnly({"tangle_trail", "weekend_cup"});
    StartAt(60, Saturday);
    ASSERT_TRUE(Running<TournamentEvent>() && Running<LinesEvent>());
    Model().LinesTutorialCompleted = true;
    PlayFromGallery();
    SolveToTheChoice();
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    ASSERT_EQ(win->CardsScrollWinView->ViewsAmount(), 2);
    const std::map<std::string, int> arrowWin = WinButtonHeights();
    ASSERT_FALSE(arrowWin.empty());
    Press("WinScreenButtonsView/Claim");
    Do("wait 3");

    PlayTheTangleTrailsLevel();
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([&] { return win->WinScreenButtonsView->OnContinueExitClick.HasHandlers(); }, 30));
    Do("wait 0.5");
    ASSERT_EQ(win->CardsScrollWinView->ViewsAmount(), 2);
    EXPECT_EQ(WinButtonHeights(), arrowWin);

    // As an arrow level's, the won picture rests whole above the cards, with confetti over it, which the menu is
    // spared.
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    const auto confetti = scene->TryGetObject<CongratulationsView>();
    EXPECT_TRUE(confetti->Self().ActiveSelf());
    const Ref<FatArrowsContext> lines = Container::Current()->Resolve<FatArrowsContextContainer>()->Context;
    const SpriteRenderer& picture = *lines->BgImage->Renderers.First();
    const Vector2 foot = picture.Self().TransformPoint(picture.LocalBounds().Min);
    const Node& cards = win->CardsScrollWinView->Self();
    EXPECT_GE(lines->MetaCameraView->PictureCamera().WorldToScreenPoint(foot).y,
              ScreenSpace::FromLocal(cards, cards.LocalRect().Max()).y - 1);
    Press("WinScreenButtonsView/Claim");
    Do("wait 3");
    EXPECT_FALSE(confetti->Self().ActiveSelf());
}

// A win with the cup's standings on its cards hands the player its buttons soon after the climb has played and its new
// place has been read; a tap to hurry brings them within half of that.
TEST_F(EventLevelsTest, ACupWinsButtonsComeSoonAndSoonerWhenHurried) {
    KeepOnly({"weekend_cup"});
    StartAt(60, Saturday);
    const auto buttons = [&] { return CanPress("WinScreenButtonsView/Claim"); };
    for (const bool hurried : {false, true}) {
        SCOPED_TRACE(hurried ? "hurried" : "at its pace");
        PlayFromGallery();
        Do("solve");
        double seconds = 0;
        if (hurried) {
            seconds = SecondsUntil(Driver(), [&] { return CanPress("GameplayWinView/SpeedUp"); });
            Do("press GameplayWinView/SpeedUp");
        }
        seconds += SecondsUntil(Driver(), buttons);
        EXPECT_LT(seconds, hurried ? 3.5 : 7);
        const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
        ASSERT_EQ(win->CardsScrollWinView->ViewsAmount(), 2) << "the cup's card and the quests";
        Press("WinScreenButtonsView/Claim");
        Do("wait 3");
        DismissPopups();
        if (Substate() != "GalleryState") Press("TopPanelView/Back");
        DismissPopups();
    }
}

// The buttons of both wins come only once the carousel has told every card's news and come to rest on a whole card: as
// the player is first asked to go on, no card stands cut at the edge and the quests' card reads the counts it ends on.
TEST_F(EventLevelsTest, TheWinsButtonsComeOnceTheCardsHaveComeToRest) {
    KeepOnly({"tangle_trail", "weekend_cup"});
    StartAt(60, Saturday);
    Model().LinesTutorialCompleted = true;
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    const CardsScrollWinView& cards = *win->CardsScrollWinView;
    const auto cardTexts = [&] {
        List<std::string> texts;
        for (const Handle<Label>& label : cards.Self().GetAllInChildren<Label>())
            if (label->Self().ActiveInHierarchy()) texts.Add(label->Text());
        return texts;
    };
    const auto asksToGoOn = [&] {
        const Json screen = Do("screen");
        for (const Json& text : screen["texts"]) {
            const std::string shown = text;
            if (shown.starts_with("Claim") || shown.starts_with("Get x")) return true;
        }
        return false;
    };
    const auto expectAtRest = [&](const char* win) {
        SCOPED_TRACE(win);
        Do("solve");
        ASSERT_TRUE(Driver().WaitUntil(asksToGoOn, 30));
        ASSERT_EQ(cards.ViewsAmount(), 2);
        EXPECT_FLOAT_EQ(cards.ContentRect->AnchoredPosition().x, cards.Self().Width() - cards.ContentRect->Width())
            << "the last card is not yet whole in sight";
        const List<std::string> asked = cardTexts();
        Do("wait 3");
        EXPECT_EQ(cardTexts(), asked) << "a card still counted after the buttons came";
        Press("WinScreenButtonsView/Claim");
        Do("wait 3");
    };

    PlayFromGallery();
    expectAtRest("the arrow win");
    PlayTheTangleTrailsLevel();
    expectAtRest("the Lines win");
}
}  // namespace

namespace {

// Golden tiles pay coins, poured into the level's coins, or, while a pass runs, its points, claimed beside the coins.
// Each way reads one way on the win: a row that the claim pays reads as its amount, and the claim and the doubled offer
// list those amounts and nothing else, and pay them; the tiles keep their own title while a pass takes them, and those
// whose coins went into the total count down to 0 as a plain number that no one takes for a multiplier, and then say
// that as many were added to it.
TEST_F(EventLevelsTest, TheWinsClaimPaysWhatItsRowsReadAndTalliedTilesAreNotPaidTwice) {
    for (const bool withPass : {false, true}) {
        SCOPED_TRACE(withPass ? "with the pass" : "without a pass");
        KeepOnly({withPass ? "golden_meadow" : "no_event"});
        StartAt(45, Tuesday);
        ASSERT_EQ(Running<PassEvent>() != nullptr, withPass);
        PlayFromGallery();
        Progress().CollectedGold = 3;
        SolveToTheChoice();
        Do("wait 6");
        const Json screen = Do("screen");
        const Json texts = screen["texts"];
        // Each row's title and figure, as the card reads them once its counts have played. The coins' row keeps its
        // one title, with the pass or without, also once the tiles have poured theirs into it.
        List<std::string> paid, tallies;
        for (const std::string term : {"win.level_reward", "win.golden_tiles_added", "win.golden_tiles"}) {
            const auto title = std::ranges::find(texts, Json(Localization::Translate(term)));
            if (title == texts.end() || title + 1 == texts.end()) continue;
            const std::string figure = *(title + 1);
            EXPECT_FALSE(figure.starts_with("x")) << term << " reads as a multiplier: " << figure;
            (term == "win.golden_tiles_added" ? tallies : paid).Add(figure);
        }
        EXPECT_EQ(tallies.Count(), withPass ? 0 : 1) << texts.dump();
        if (!withPass && !tallies.IsEmpty()) {
            EXPECT_EQ(tallies[0], ToString(Rewards().CalculateGoldAmount())) << "its coins poured into the total";
        }
        ASSERT_EQ(paid.Count(), withPass ? 2 : 1) << texts.dump();
        std::string claimed = paid[0], doubled = ToString(2 * std::stoi(paid[0]));
        for (int i = 1; i < paid.Count(); ++i) {
            claimed += " + " + paid[i];
            doubled += " + " + ToString(2 * std::stoi(paid[i]));
        }
        std::string claim, multiply;
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "WinScreenButtonsView/Claim") claim = button["text"];
            if (button["name"] == "WinScreenButtonsView/Multiply") multiply = button["text"];
        }
        EXPECT_EQ(claim, Format(Localization::Translate("win.claim"), claimed)) << screen.dump();
        EXPECT_EQ(multiply, Format(Localization::Translate("win.multiply"), 2) + " " + doubled) << screen.dump();

        // The counters were paid the rows' figures with the win; the doubled offer pays them once more.
        Model().Tickets = 1;
        const int coins = Model().Coins;
        const int points = withPass ? Running<PassEvent>()->Progress()->Points : 0;
        Press("WinScreenButtonsView/Multiply");
        Do("wait 5");
        EXPECT_EQ(Model().Coins - coins, std::stoi(paid[0]));
        if (withPass) EXPECT_EQ(Running<PassEvent>()->Progress()->Points - points, std::stoi(paid[1]));
        DismissPopups();
    }
}

/// A Lines win frames its picture before the features bring their widgets to the columns beside it, on what they say
/// they will bring: each says so of exactly what it then brings, and one that brings nothing says nothing.
struct LinesWinWith;

class LinesWinForecastTest : public EventLevelsTest, public testing::WithParamInterface<LinesWinWith> {
public:
    using EventPlayTest::Day;
    using EventPlayTest::Monday;
    using EventPlayTest::Saturday;
    using EventPlayTest::Tuesday;

protected:
    /// Opens the Lines event on every day of the week, so that it runs beside the events of the first days.
    static void LinesEveryDay() {
        const auto configs = Container::Current()->Resolve<ConfigsProvider>();
        const CombinedEventsList schedule(configs->EventsConfig, configs->OffersConfig,
                                          configs->ScheduledCollectionsConfig);
        for (const Ref<EventData>& record : schedule.Records()) {
            if (record->EventRefKey != "tangle_trail") continue;
            auto& days = record->Activation.As<DaysActivationData>()->DaysPicker;
            days.StartDay.WeekDay = 1;
            days.EndDay.WeekDay = 7;
        }
    }
};

struct LinesWinWith {
    const char* Name;
    std::vector<std::string> Kept;  // none: every event of the shipped schedule
    int Levels;
    LinesWinForecastTest::Day Day;
    int Buttons;  // the event buttons and the offers' icons that the win brings
    int Offers;
    int WeeksEarlier = 0;  // the first week of an early book, which its lock holds back
};

void PrintTo(const LinesWinWith& with, std::ostream* out) {
    *out << with.Name;
}

TEST_P(LinesWinForecastTest, TheWidgetsThatAFeatureForetellsAreTheOnesItBrings) {
    const LinesWinWith& with = GetParam();
    if (!with.Kept.empty()) KeepOnly(with.Kept);
    Options.Now = StartTime + (with.Day - 7 * with.WeeksEarlier) * SecondsPerDay;
    Do("prepare " + std::to_string(with.Levels));
    Relaunch();
    LinesEveryDay();
    Do("wait 6");
    ASSERT_TRUE(Running<LinesEvent>());
    if (with.WeeksEarlier > 0) ASSERT_TRUE(Running<BookEvent>() && Running<BookEvent>()->IsEarlyAccessLocked());
    Model().LinesTutorialCompleted = true;
    PlayTheTangleTrailsLevel();
    ASSERT_EQ(Substate(), "LinesGameplayState");
    Do("solve");
    const WinWidgetsForecast forecast = Container::Current()->Resolve<LevelEndController>()->ForecastWidgets();
    SolveToTheChoice();
    Do("wait 2");
    const auto win = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    EXPECT_EQ(win->WinScreenEventButtons->ViewsCount(), with.Buttons);
    EXPECT_EQ(win->WinScreenOffersParent->ViewsCount(), with.Offers);
    EXPECT_EQ(forecast.EventButtons, with.Buttons) << "the event buttons foretold";
    EXPECT_EQ(forecast.Offers, with.Offers) << "the offers' icons foretold";
}

using Week = LinesWinForecastTest;

INSTANTIATE_TEST_SUITE_P(
    EventLevelsTest, LinesWinForecastTest,
    testing::Values(LinesWinWith{"Alone", {"tangle_trail"}, 60, Week::Saturday, 0, 0},
                    LinesWinWith{"Digging", {"tangle_trail", "pirate_cove"}, 60, Week::Saturday, 1, 0},
                    LinesWinWith{"Offer", {"tangle_trail", "UniversalTreasureChest"}, 60, Week::Saturday, 0, 1},
                    LinesWinWith{"Saturday", {}, 60, Week::Saturday, 1, 1},
                    LinesWinWith{"Book", {"tangle_trail", "book_sea_chains"}, 45, Week::Monday, 1, 0},
                    LinesWinWith{"EarlyBook", {"tangle_trail", "book_sweet_hearts"}, 45, Week::Monday, 0, 0, 4},
                    LinesWinWith{
                        "Pass", {"tangle_trail", "golden_meadow", "ChainedHoneyTrail"}, 45, Week::Tuesday, 1, 1},
                    LinesWinWith{"Tuesday", {}, 45, Week::Tuesday, 2, 2}),
    [](const testing::TestParamInfo<LinesWinWith>& info) { return std::string(info.param.Name); });

}  // namespace
