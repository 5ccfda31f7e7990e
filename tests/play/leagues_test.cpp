#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "events/events_observer.h"
#include "events/leagues/leagues_event.h"
#include "events/leagues/leagues_event_data.h"
#include "events/quests/daily_quest_progress.h"
#include "events/tournament/tournament_event.h"
#include "events/tournament/tournament_event_progress.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/network/connection_check_util.h"
#include "foundation/time/time_provider.h"
#include "platform/stand_in.h"
#include "play/event_play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "support/drawn_words.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/top_card_view.h"
#include "views/events/digging/digging_event_card_view.h"
#include "views/events/lava/lava_card_view.h"
#include "views/events/leagues/leagues_claim_reward_pre_view.h"
#include "views/events/leagues/leagues_event_card_view.h"
#include "views/events/leagues/leagues_event_main_view.h"
#include "views/events/leagues/leagues_item_view.h"
#include "views/events/tournament/tournament_claim_reward_pre_view.h"
#include "views/events/tournament/tournament_event_card_view.h"
#include "views/events/tournament/tournament_event_main_view.h"
#include "views/events/tournament/tournament_item_views.h"

using namespace Code;

namespace {

class LeaguesTest : public EventPlayTest {
protected:
    /// Wins as the level end does, in levels of the most points.
    static void Win(const Ref<LeaguesEvent>& event, int levels, int tiles = 1000) {
        for (int i = 0; i < levels; ++i) event->AddEventPointsByLevel(tiles);
    }

    /// Opens the window of a finished week and claims it, and gives the words of the banner over its result, or none
    /// when it has none; the words on the screen under the result are kept in `ClaimTexts`, and where its panel's title
    /// stands in `ClaimTitle`. The window's button says
    /// whether the place `gives` anything, and behind the result the window stays on the week it claims, though the
    /// record has moved on to the next.
    std::string Claim(bool gives) {
        DismissPopups();
        OpenCard("weekly_leagues");
        DismissPopups();
        const auto window = Node::World().GetInChildren<LeaguesEventMainView>();
        const std::string league = Localization::Translate(Running<LeaguesEvent>()->GetCurrentLeagueData().TitleTerm);
        EXPECT_TRUE(CanPress("LeaguesEventMainView/Continue"));
        EXPECT_EQ(window->Self().Find("Continue")->Get<Kit::PushButton>()->Caption->Term(),
                  gives ? "leagues.claim" : "leagues.result");
        Press("LeaguesEventMainView/Continue");
        Do("wait 2");
        const Json texts = ClaimTexts = Do("screen")["texts"];
        ClaimTitle = ResultTitle();
        const std::string words = BannerWords();
        const auto claim = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
        EXPECT_TRUE(claim->CongratParticleGo->ActiveInHierarchy()) << "every result has its confetti";
        EXPECT_TRUE(window->Self().Find("Table")->ActiveInHierarchy()) << "the claimed week's table behind the result";
        EXPECT_FALSE(window->Self().Find("Open")->ActiveInHierarchy());
        EXPECT_EQ(std::ranges::count(texts, Json(league)), 1) << "headed by the league it was played in";
        Press("LeaguesClaimRewardPreView/Continue");
        DismissPopups();
        return words;
    }

    /// The words of the banner over a result on the screen, or none when it has none.
    static std::string BannerWords() {
        const auto claim = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
        const Handle<Node> banner = claim->Self().Find("Banner");
        return banner->ActiveInHierarchy() ? banner->GetInChildren<Label>()->Text() : std::string();
    }
    static std::string Promoted() { return Localization::Translate("leagues.banner_promoted"); }
    static bool SaysPaid(const Json& texts) {
        return std::ranges::count(texts, Json(Localization::Translate("leagues.result_paid"))) > 0;
    }

    /// Where the title of the result's panel stands on the screen.
    static Rect ResultTitle() {
        const auto panel = Node::World().GetInChildren<LeaguesClaimRewardPreView>();
        return ScreenSpace::RectOf(panel->Self().GetInChildren<Label>()->Self());
    }

    Json ClaimTexts;
    Rect ClaimTitle;

    /// The actions of the tournament's analytics since last asked.
    std::set<std::string> TournamentActions() {
        std::set<std::string> actions;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) {
            if (event["name"] == "tournament") actions.insert(event["params"]["action"].get<std::string>());
        }
        return actions;
    }

    /// Whether a row's label holds a name, in any script, rather than a place or points.
    static bool IsName(const std::string& text) {
        if (text.empty()) return false;
        const auto first = static_cast<unsigned char>(text[0]);
        return std::isalpha(first) || first >= 0x80;
    }

    /// Whether a gift's bubble shows its tail, and the tail touches the gift.
    static bool PointsAt(const CalendarGiftInfoView& bubble, const Rect& gift) {
        for (const Node* part : bubble.Self().Children()) {
            if (part->Name == "Body" || !part->ActiveInHierarchy()) continue;
            const Rect tail = part->WorldRect();
            const float slack = gift.Width() / 4;
            return tail.Min.x <= gift.Max().x + slack && tail.Max().x >= gift.Min.x - slack &&
                   tail.Min.y <= gift.Max().y + slack && tail.Max().y >= gift.Min.y - slack;
        }
        return false;
    }

    /// A Saturday's cup, opened from its card, with the player far down its table.
    void OpenSaturdaysCup() {
        KeepOnly({"weekend_cup"});
        StartAt(35, Saturday);
        DismissPopups();
        OpenCard("weekend_cup");
        DismissPopups();
        ASSERT_EQ(Substate(), "TournamentEventMainState");
    }
};

TEST_F(LeaguesTest, AKeenWeekMovesUpAndAnIdleOneMovesDownAgain) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    ASSERT_EQ(Substate(), "LeaguesEventMainState");
    Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    ASSERT_EQ(event->Progress()->Status, LeaguesEventStatus::Open);

    Win(event, 25);
    const LeaguesEventProgress& week = *event->Progress();
    EXPECT_EQ(week.Status, LeaguesEventStatus::Active);
    EXPECT_EQ(week.LeagueBotsData.Count(), event->Data->PlayersPlaces - 1);
    EXPECT_EQ(week.Place, 1);
    // The week ends at the restart after Thursday noon: Sunday evening.
    EXPECT_EQ(week.EndTimestamp, StartTime + 6 * SecondsPerDay + 8 * 3600);

    const int gift = CoinsIn(event->Data->Leagues[0].GiftRewards[0].Rewards);
    Relaunch(7 * SecondsPerDay);
    event = Running<LeaguesEvent>();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Progress()->Status, LeaguesEventStatus::Finished);
    DismissPopups();
    int coins = Model().Coins;
    EXPECT_EQ(Claim(true), Promoted()) << "a first place's banner names its move up, a gift to follow";
    EXPECT_EQ(event->Progress()->CurrentLeague, LeagueType::Silver);
    EXPECT_EQ(event->Progress()->HighestLeague, LeagueType::Silver);
    EXPECT_EQ(event->Progress()->Status, LeaguesEventStatus::Open);
    EXPECT_EQ(Model().Coins, coins + gift);
    EXPECT_TRUE(event->IsLeagueBadgeReceived("league_bronze"));
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    // This time the device sleeps through the week.
    Win(event, 1, 50);
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 5");
    event = Running<LeaguesEvent>();
    ASSERT_EQ(event->Progress()->Status, LeaguesEventStatus::Finished);
    DismissPopups();
    coins = Model().Coins;
    EXPECT_GT(event->Progress()->Place, event->Data->PlayersPlaces - event->Data->Leagues[1].DemotionZone);
    EXPECT_EQ(Claim(false), "") << "a move down is not cheered";
    EXPECT_EQ(event->Progress()->CurrentLeague, LeagueType::Bronze);
    EXPECT_EQ(event->Progress()->HighestLeague, LeagueType::Silver);
    EXPECT_EQ(Model().Coins, coins) << "the last places have no gift";
}

// A week that keeps its league with a place that wins nothing has its banner, which says so rather than cheering a
// prize that does not come.
TEST_F(LeaguesTest, AWeekKeptWithoutAGiftSaysSoInItsBanner) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Monday);
    DismissPopups();
    Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    Win(event, 1, 50);
    Do("skip " + std::to_string(7 * SecondsPerDay));
    Do("wait 5");
    event = Running<LeaguesEvent>();
    ASSERT_EQ(event->Progress()->Status, LeaguesEventStatus::Finished);
    const LeagueData& bronze = event->Data->Leagues[0];
    ASSERT_GT(event->Progress()->Place, std::max(bronze.PromotionZone, bronze.GiftRewards.Count()));
    EXPECT_EQ(Claim(false), Localization::Translate("leagues.banner_kept"));
    EXPECT_FALSE(SaysPaid(ClaimTexts)) << "no gift was paid";
    EXPECT_EQ(event->Progress()->CurrentLeague, LeagueType::Bronze);
}

// A week played into the promotion zone ends while its card is in the gallery: the rivals' scores at the end place the
// player, the claim pays that place's gift and moves the player up, and the next won level begins the next week there.
TEST_F(LeaguesTest, AWeekEndsInTheGalleryAndPaysItsPlaceAndTheNextWeekIsOneLeagueUp) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Monday);
    DismissPopups();
    Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    Win(event, 1, 100);
    const int end = event->Progress()->EndTimestamp;
    EXPECT_EQ(end, StartTime + 6 * SecondsPerDay + 8 * 3600) << "Sunday evening";

    // Sunday, an hour before the end: the player climbs into the gifts' places, short of first.
    Relaunch(end - 3600 - Container::Current()->Resolve<TimeProvider>()->GetTimeStamp());
    event = Running<LeaguesEvent>();
    ASSERT_TRUE(event) << "the league runs all week";
    const LeaguesEventProgress& week = *event->Progress();
    ASSERT_EQ(week.Status, LeaguesEventStatus::Active);
    for (int level = 0; level < 500 && week.Place > 4; ++level) Win(event, 1, 100);
    ASSERT_GT(week.Place, 1);
    const int points = week.EventPoints;

    const auto clock = Container::Current()->Resolve<TimeProvider>();
    Do("skip " + std::to_string(end - clock->GetTimeStamp() - 5));
    ASSERT_EQ(week.Status, LeaguesEventStatus::Active);
    Do("wait 10");
    ASSERT_EQ(Running<LeaguesEvent>(), event) << "the week ends with the league on show";
    ASSERT_EQ(week.Status, LeaguesEventStatus::Finished);
    EXPECT_EQ(week.EventPoints, points);
    const int ahead = week.LeagueBotsData.CountIf([&](const LeagueBotData& bot) { return bot.EventPoints > points; });
    EXPECT_GT(ahead, 0) << "the rivals kept their scores";
    EXPECT_EQ(week.Place, ahead + 1) << "placed by the rivals' scores at the end";
    const int place = week.Place;
    ASSERT_LE(place, event->Data->Leagues[0].PromotionZone);
    ASSERT_TRUE(event->Data->Leagues[0].GiftRewards.HasIndex(place - 1));

    const int coins = Model().Coins;
    EXPECT_EQ(Claim(true), Promoted()) << "a move up with a gift is named as one without";
    EXPECT_EQ(Model().Coins, coins + CoinsIn(event->Data->Leagues[0].GiftRewards[place - 1].Rewards));
    EXPECT_FALSE(event->IsLeagueBadgeReceived("league_bronze")) << "the badge is first place's";
    EXPECT_EQ(week.CurrentLeague, LeagueType::Silver);
    EXPECT_EQ(week.Status, LeaguesEventStatus::Open);
    EXPECT_EQ(Substate(), "GalleryState");

    Win(event, 1, 100);
    EXPECT_EQ(week.Status, LeaguesEventStatus::Active);
    EXPECT_EQ(week.EventPoints, 2) << "the new week counts from nothing";
    EXPECT_EQ(week.EndTimestamp, end + 7 * SecondsPerDay);
    EXPECT_EQ(week.LeagueBotsData.Count(), event->Data->PlayersPlaces - 1);
}

// A finished week waits for its claim at the front of the gallery's row of cards, ahead of the events that run on and
// of those that call for the player too, where the player sees it: when it ends with the gallery open, and when it
// ended while the player was away.
TEST_F(LeaguesTest, AFinishedWeeksCardComesToTheFrontOfTheGallery) {
    KeepOnly({"weekly_leagues", "lava", "pirate_cove", "weekend_cup"});
    StartAt(60, Monday);
    DismissPopups();
    Win(Running<LeaguesEvent>(), 1, 100);
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    // The event cards of the gallery's row, from the left.
    const auto cards = [] {
        List<Handle<ITopPanelGalleryView>> shown = Node::World().GetAllInChildren<ITopPanelGalleryView>();
        shown.RemoveAll([](const Handle<ITopPanelGalleryView>& card) { return !card->Self().ActiveInHierarchy(); });
        shown.SortBy([](const Handle<ITopPanelGalleryView>& card) { return card->Self().Position().x; });
        List<std::string> names;
        for (const auto& card : shown) {
            if (card.As<LeaguesEventCardView>()) names.Add("league");
            if (card.As<LavaCardView>()) names.Add("lava");
            if (card.As<DiggingEventCardView>()) names.Add("cove");
            if (card.As<TournamentEventCardView>()) names.Add("cup");
        }
        return names;
    };
    ASSERT_EQ(cards().IndexOf("league"), cards().Count() - 1) << "a running week stands behind the other events";

    const int end = Running<LeaguesEvent>()->Progress()->EndTimestamp;
    Relaunch(end - 180 - Container::Current()->Resolve<TimeProvider>()->GetTimeStamp());
    DismissPopups();
    // The cove opens by itself on its last day.
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    ASSERT_EQ(Substate(), "GalleryState");
    Do("wait 181");
    ASSERT_EQ(Running<LeaguesEvent>()->Progress()->Status, LeaguesEventStatus::Finished);
    EXPECT_EQ(cards().IndexOf("league"), 0) << "the week ended with the gallery open";
    std::string faces;
    for (const auto& card : Node::World().GetAllInChildren<LeaguesEventCardView>()) {
        for (const auto& label : card->Self().GetAllInChildren<Label>()) faces += label->Text() + "|";
    }
    for (const char* term : {"leagues.finished", "leagues.result"}) {
        EXPECT_NE(faces.find(Localization::Translate(term)), std::string::npos) << term << ": " << faces;
    }

    Relaunch();
    DismissPopups();
    EXPECT_EQ(cards().IndexOf("league"), 0) << "on the next launch";
}

// A narrowed card whose week has ended keeps its picture's disc clear of the word that takes the timer's place, as
// long in some languages as to reach it.
TEST_F(LeaguesTest, ANarrowedCardsPictureMakesRoomForItsFinishedWeek) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Monday);
    DismissPopups();
    Win(Running<LeaguesEvent>(), 1, 100);
    if (Substate() != "GalleryState") Press("TopPanelView/Back");
    DismissPopups();
    const auto card = Node::World().GetInChildren<LeaguesEventCardView>();
    ASSERT_TRUE(card);
    const Node& disc = *card->Self().Find("Hero");
    constexpr float Room = TopCardView::CardWidth * 0.8f;
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        card->SetStatus(LeaguesEventStatus::Active);
        card->UpdateTimer(Container::Current()->Resolve<TimeProvider>()->GetTimeStamp());
        card->KeepWithin(Room);
        card->SetStatus(LeaguesEventStatus::Finished);
        const float shown = disc.LocalScale().x;
        card->KeepWithin(Room);
        EXPECT_FLOAT_EQ(shown, disc.LocalScale().x) << language << ": the disc did not make room";
    }
    Localization::SetLanguage("English");
    card->KeepWithin(TopCardView::CardWidth);
}

/// A way out of the leagues' start popup, as a driver command, and whether it leads into the week's window.
struct StartPopupWayOut {
    const char* Name;
    const char* Command;
    bool Enters;
};

class LeaguesStartPopupTest : public LeaguesTest, public testing::WithParamInterface<StartPopupWayOut> {};

// Both buttons of the start popup lead into the week's window, which explains itself on that first visit; the back key
// closes the popup alone, and the explanation waits for the first visit the player makes.
TEST_P(LeaguesStartPopupTest, ItsButtonsLeadIntoTheWindowAndTheBackKeyClosesItAlone) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("LeaguesEventPopupView/Play"); }, 10));
    Do(GetParam().Command);
    Do("wait 2");
    EXPECT_FALSE(Shows("LeaguesEventPopupView"));
    EXPECT_FALSE(Running<LeaguesEvent>()->Progress()->NeedToShowPopUp) << "the popup greets once";
    EXPECT_EQ(Substate(), GetParam().Enters ? "LeaguesEventMainState" : "GalleryState");
    EXPECT_EQ(Shows("EventInfoView"), GetParam().Enters);

    if (GetParam().Enters) return;
    EXPECT_FALSE(Shows("ExitView")) << "one back key closes the popup, not the game too";
    OpenCard("weekly_leagues");
    Do("wait 2");
    EXPECT_EQ(Substate(), "LeaguesEventMainState");
    EXPECT_TRUE(Shows("EventInfoView")) << "the first visit explains the week";
}

INSTANTIATE_TEST_SUITE_P(LeaguesTest, LeaguesStartPopupTest,
                         testing::Values(StartPopupWayOut{"Play", "press LeaguesEventPopupView/Play", true},
                                         StartPopupWayOut{"Close", "press LeaguesEventPopupView/Close", true},
                                         StartPopupWayOut{"BackKey", "back", false}),
                         [](const testing::TestParamInfo<StartPopupWayOut>& info) {
                             return std::string(info.param.Name);
                         });

/// A week played in levels of so many tiles each, so many levels, that ends under its window.
class WeekEndingUnderItsWindowTest : public LeaguesTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The device sleeps through the week's end with its window open: on waking the table shows the final standings, with
// the player at the place that the claim then pays, not the table as it stood when the window opened.
TEST_P(WeekEndingUnderItsWindowTest, ShowsTheFinalStandings) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Sunday);
    DismissPopups();
    const Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    const auto [levels, tiles] = GetParam();
    Win(event, levels, tiles);
    if (Substate() == "LeaguesEventMainState") Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("weekly_leagues");
    DismissPopups();
    ASSERT_EQ(Substate(), "LeaguesEventMainState");
    const LeaguesEventProgress& week = *event->Progress();
    const int opened = week.Place;
    EXPECT_TRUE(CanPress("LeaguesEventMainView/Play")) << "a week under way plays on from its window";

    Do("skip " + std::to_string(week.EndTimestamp - Container::Current()->Resolve<TimeProvider>()->GetTimeStamp()));
    Do("wait 2");
    ASSERT_EQ(week.Status, LeaguesEventStatus::Finished);
    ASSERT_NE(week.Place, opened) << "the rivals went on while the device slept";
    const auto mine = [] {
        Handle<LeaguesItemView> found;
        for (const auto& row : Node::World().GetAllInChildren<LeaguesItemView>()) {
            if (row->Self().ActiveInHierarchy() && row->IsPlayer()) found = row;
        }
        return found;
    };
    ASSERT_TRUE(mine());
    EXPECT_EQ(mine()->Position(), week.Place);
    EXPECT_EQ(mine()->Points(), week.EventPoints);
    EXPECT_TRUE(CanPress("LeaguesEventMainView/Continue"));
    EXPECT_FALSE(CanPress("LeaguesEventMainView/Play")) << "a finished week's only way on is its claim";

    // The table, shortened by the claim's bar, holds the player's row where the window opened afresh would.
    const float under = mine()->Self().WorldRect().Center().y;
    Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("weekly_leagues");
    DismissPopups();
    ASSERT_TRUE(mine());
    EXPECT_NEAR(under, mine()->Self().WorldRect().Center().y, 1);
}

// Near the top, and near the foot where the row would slip under the claim's bar.
INSTANTIATE_TEST_SUITE_P(LeaguesTest, WeekEndingUnderItsWindowTest,
                         testing::Values(std::pair(5, 100), std::pair(1, 50)));

// A week not begun yet says what begins it and offers the level that does.
// On a phone with insets, the week's table ends on its play button, which stands whole above the menu's bar, and
// scrolled to its end its last row and the band of its zone stand whole above the button, with room before it, rather
// than run on under it.
TEST_F(LeaguesTest, TheTableEndsAboveTheMenusBarWithItsLastRowsWhole) {
    KeepOnly({"weekly_leagues"});
    Options.Now = StartTime + Thursday * SecondsPerDay;
    Do("prepare 60");
    Quit();
    Screen::SetSafeInsets(90, 60);
    Relaunch();
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    Do("advance 1");
    OpenCard("weekly_leagues");
    DismissPopups();
    ASSERT_EQ(Running<LeaguesEvent>()->Progress()->Status, LeaguesEventStatus::Active);
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    Handle<LeaguesEventMainView> window;
    for (const Handle<LeaguesEventMainView>& shown : Node::World().GetAllInChildren<LeaguesEventMainView>()) {
        if (shown->Self().ActiveInHierarchy()) window = shown;
    }
    const Handle<BottomPanelView> bar = scene->TryGetObject<BottomPanelView>();
    ASSERT_TRUE(window && bar);
    const Rect screen = bar->Self().WorldRect();
    const float unit = screen.Height() / bar->Self().Height();
    const float barTop = screen.Min.y + bar->GetBottomHeight() * unit;
    const Node& table = window->Self().Find("Table")->GetInChildren<ScrollRect>()->Self();
    // The week's way on stands whole between the table's foot and the bar.
    Rect play;
    for (const Handle<Kit::PushButton>& button : window->Self().GetAllInChildren<Kit::PushButton>())
        if (button->Self().Name == "Play" && button->Self().ActiveInHierarchy()) play = button->Self().WorldRect();
    EXPECT_TRUE(CanPress("LeaguesEventMainView/Play"));
    EXPECT_GE(play.Min.y, barTop);
    EXPECT_LE(play.Max().y, table.WorldRect().Min.y) << "the table ends above its play button";

    Node& content = *table.Get<ScrollRect>()->Content;
    content.SetAnchoredPosition({0, std::max(0.f, content.Height() - table.Height())});
    Do("wait 0.5");
    float lowest = screen.Max().y;
    int bands = 0;
    for (const Node* row : content.Children()) {
        if (!row->ActiveSelf()) continue;
        lowest = std::min(lowest, row->WorldRect().Min.y);
        bands += row->Get<LeaguesZoneSeparatorView>() ? 1 : 0;
    }
    EXPECT_GT(bands, 0) << "the table shows its zones";
    EXPECT_GE(lowest - table.WorldRect().Min.y, Theme::Gap * unit - 0.5f)
        << "its last row stands whole, with room below";
}

// The first places' gifts hold too many goods for a row of them between the names and the gifts. The first place's
// bubble stands over the leagues' strip, the next places' over or under their gifts, over the gifts and points of the
// rows beside: each shows its goods in a row, points at its gift with its tail, and hides no name.
TEST_F(LeaguesTest, TheFirstPlacesGiftBubblesShowTheirGoodsInARowPointingAtTheirGiftsOffEveryName) {
    KeepOnly({"weekly_leagues"});
    Options.Now = StartTime + Thursday * SecondsPerDay;
    Do("prepare 60");
    Quit();
    Relaunch();
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    Do("advance 1");
    OpenCard("weekly_leagues");
    DismissPopups();
    Do("drag 225 500 225 900");
    Do("wait 1");
    Handle<LeaguesEventMainView> window;
    for (const Handle<LeaguesEventMainView>& shown : Node::World().GetAllInChildren<LeaguesEventMainView>()) {
        if (shown->Self().ActiveInHierarchy()) window = shown;
    }
    ASSERT_TRUE(window);
    List<Handle<LeaguesItemView>> rows;
    for (const Handle<LeaguesItemView>& row : window->Self().GetAllInChildren<LeaguesItemView>()) {
        if (row->Self().ActiveInHierarchy()) rows.Add(row);
    }
    const auto bubble = window->Self().GetInChildren<CalendarGiftInfoView>();
    ASSERT_TRUE(bubble);
    for (int place = 1; place <= LeaguesItemView::PrizePlacesCount; ++place) {
        SCOPED_TRACE(testing::Message() << "place " << place);
        const Handle<LeaguesItemView> row = rows.FindOr([place](const auto& row) { return row->Position() == place; });
        ASSERT_TRUE(row);
        const Rect gift = row->GiftRect()->WorldRect();
        Driver().Tap(ScreenSpace::CenterOf(*row->GiftRect()));
        Do("wait 1");
        ASSERT_TRUE(bubble->Opened);
        const Rect body = bubble->Self().Find("Body")->WorldRect();
        EXPECT_GT(body.Width(), gift.Width() * 2) << "a bubble of several goods";
        EXPECT_GT(body.Width(), body.Height()) << "in a row";
        EXPECT_TRUE(PointsAt(*bubble, gift));
        EXPECT_FALSE(body.Overlaps(gift)) << "on its own gift";
        if (place == 1) EXPECT_FALSE(body.Overlaps(row->Self().Find("Card")->WorldRect())) << "the row stays in view";
        for (const Handle<LeaguesItemView>& other : rows) {
            for (const Handle<Label>& label : other->Self().GetAllInChildren<Label>()) {
                const std::string& text = label->Text();
                if (!IsName(text)) continue;
                EXPECT_FALSE(body.Overlaps(DrawnWords(*label))) << "on " << text;
            }
        }
        Do("tap 20 200");
        Do("wait 1");
    }
}

// A gift that the table's faded edge under the leagues' strip hides answers no tap; scrolled clear, it opens its
// bubble.
TEST_F(LeaguesTest, AGiftFadedUnderTheLeaguesStripAnswersNoTap) {
    KeepOnly({"weekly_leagues"});
    Options.Now = StartTime + Thursday * SecondsPerDay;
    Do("prepare 60");
    Quit();
    Relaunch();
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    Do("advance 1");
    OpenCard("weekly_leagues");
    DismissPopups();
    const auto window = Node::World().GetInChildren<LeaguesEventMainView>();
    ASSERT_TRUE(window);
    const Handle<ScrollRect> scroll = window->Self().Find("Table")->GetInChildren<ScrollRect>();
    const Handle<LeaguesItemView> second = window->Self().GetAllInChildren<LeaguesItemView>().FindOr(
        [](const Handle<LeaguesItemView>& row) { return row->Self().ActiveInHierarchy() && row->Position() == 2; });
    ASSERT_TRUE(scroll && second);
    const auto bubble = window->Self().GetInChildren<CalendarGiftInfoView>();
    // From the table's top, wherever it opened on the player's place.
    scroll->Content->SetAnchoredY(0);
    Do("wait 0.5");
    const float unit = scroll->Self().WorldRect().Height() / scroll->Self().Height();
    const float giftDown = (scroll->Self().WorldRect().Max().y - second->GiftRect()->WorldRect().Center().y) / unit;
    for (const bool faded : {true, false}) {
        SCOPED_TRACE(faded ? "faded" : "clear");
        // Faded, the second place's gift lies a quarter of a row under the table's edge, the first place past it.
        scroll->Content->SetAnchoredY(faded ? giftDown - LeaguesItemView::Height / 4 : 0);
        Do("wait 0.5");
        Driver().Tap(ScreenSpace::CenterOf(*second->GiftRect()));
        Do("wait 1");
        EXPECT_EQ(bubble->Opened, !faded);
        Do("tap 20 200");
        Do("wait 1");
    }

    // Dragged up until the fifth place lies a third of a row under the edge, its row is mostly hidden: a tap on the
    // faint lower part of its gift, where the fade alone leaves the ground showing less than half, opens nothing.
    scroll->Content->SetAnchoredY(0);
    Do("wait 0.5");
    const Handle<LeaguesItemView> fifth = window->Self().GetAllInChildren<LeaguesItemView>().FindOr(
        [](const Handle<LeaguesItemView>& row) { return row->Self().ActiveInHierarchy() && row->Position() == 5; });
    ASSERT_TRUE(fifth);
    const Rect area = scroll->Self().WorldRect();
    const float rise = area.Max().y - LeaguesItemView::Height / 3 * unit - fifth->Self().WorldRect().Center().y;
    const Vector2 from = ScreenSpace::FromWorld(scroll->Self(), {area.Center().x, area.Center().y - rise / 2});
    Driver().Drag(from, ScreenSpace::FromWorld(scroll->Self(), {area.Center().x, area.Center().y + rise / 2}));
    Do("wait 1.5");
    const Rect row = fifth->Self().WorldRect(), gift = fifth->GiftRect()->WorldRect();
    ASSERT_GT(row.Max().y - area.Max().y, row.Height() / 8) << "dragged in under the strip";
    ASSERT_LT(row.Center().y, area.Max().y) << "its middle still inside the table";
    Driver().Tap(ScreenSpace::FromWorld(scroll->Self(), {gift.Center().x, gift.Min.y + gift.Height() / 8}));
    Do("wait 1");
    EXPECT_FALSE(bubble->Opened);
}

// The window's clock may tick before the window has been filled: the table still holds one row for each place.
TEST_F(LeaguesTest, AWeeksTableHoldsEachPlaceOnce) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    const Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    Win(event, 1);
    Press("TopPanelView/Back");
    DismissPopups();
    OpenCard("weekly_leagues");
    DismissPopups();
    Do("wait 2");
    ASSERT_EQ(Substate(), "LeaguesEventMainState");
    std::multiset<int> places;
    for (const auto& row : Node::World().GetAllInChildren<LeaguesItemView>()) {
        if (row->Self().ActiveInHierarchy()) places.insert(row->Position());
    }
    EXPECT_EQ(places.size(), event->Data->PlayersPlaces);
    EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), places.size()) << "no place is shown twice";
}

// A week whose rivals could not be set up, as when their configs fail to load, has no table and no place to pay or to
// move by: it ends in its league with nothing to claim, under its window too, rather than wait for a claim that cannot
// come, and the next won level begins a week with its rivals.
TEST_F(LeaguesTest, AWeekWithoutATableEndsInItsLeagueAndTheNextOneBeginsWithItsRivals) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    ASSERT_EQ(Substate(), "LeaguesEventMainState");
    const Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    LeaguesEventProgress& week = *event->Progress();
    Win(event, 1);
    ASSERT_EQ(week.Status, LeaguesEventStatus::Active);
    week.LeagueBotsData.Clear();
    week.Place = 0;
    week.EndTimestamp = Container::Current()->Resolve<TimeProvider>()->GetTimeStamp() + 2;
    Do("events");
    Do("wait 4");
    EXPECT_EQ(week.Status, LeaguesEventStatus::Open);
    EXPECT_EQ(week.CurrentLeague, LeagueType::Bronze);
    EXPECT_EQ(week.EventPoints, 0);
    // Its end is reported as a week held in its league: a place of none is not the top of the table, whose promotion
    // never comes.
    List<Json> reported;
    const Json sent = Do("events")["events"];
    for (const Json& event : sent) {
        if (event["name"] == "tournament") reported.Add(event["params"]);
    }
    ASSERT_EQ(reported.Count(), 1);
    EXPECT_EQ(reported[0]["action"], "end_league");
    EXPECT_EQ(reported[0]["zone"], "safe_zone");
    EXPECT_EQ(reported[0]["cycle_result"], "hold");
    EXPECT_EQ(reported[0]["tier_next"], "bronze");
    const auto window = Node::World().GetInChildren<LeaguesEventMainView>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Self().Find("Open")->ActiveInHierarchy()) << "the window shows the week to come";
    EXPECT_FALSE(CanPress("LeaguesEventMainView/Continue"));

    Win(event, 1);
    EXPECT_EQ(week.Status, LeaguesEventStatus::Active);
    EXPECT_EQ(week.LeagueBotsData.Count(), event->Data->PlayersPlaces - 1);
    EXPECT_GE(week.Place, 1);
}

TEST_F(LeaguesTest, AWeekNotBegunYetPlaysTheNextLevelFromItsWindow) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    ASSERT_EQ(Running<LeaguesEvent>()->Progress()->Status, LeaguesEventStatus::Open);
    // What the week plays for: who moves up, and the places' gifts, on words that fit.
    const LeaguesEventData& data = *Running<LeaguesEvent>()->Data;
    const Json texts = Do("screen")["texts"];
    const auto shows = [&texts](const std::string& text) { return std::ranges::count(texts, Json(text)) == 1; };
    EXPECT_TRUE(shows(Localization::TranslateCount("leagues.open_promotion", data.Leagues[0].PromotionZone,
                                                   Localization::Translate(data.Leagues[1].TitleTerm))));
    EXPECT_TRUE(shows("4") && shows("5")) << "the gifts of the places after the medals";
    EXPECT_EQ(Do("cramped")["cramped"], Json::array());
    ExpectToPlayAsTheGallery("LeaguesEventMainView/Play");
}

// Once its first points have begun the week, its window plays on from under the table, as the open card began it.
TEST_F(LeaguesTest, AWeekUnderWayPlaysTheNextLevelFromUnderItsTable) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    Win(Running<LeaguesEvent>(), 1);
    if (Substate() != "LeaguesEventMainState") OpenCard("weekly_leagues");
    DismissPopups();
    ASSERT_EQ(Running<LeaguesEvent>()->Progress()->Status, LeaguesEventStatus::Active);
    ASSERT_EQ(Substate(), "LeaguesEventMainState");
    ExpectToPlayAsTheGallery("LeaguesEventMainView/Play");
}

// A week under way opened with no connection shows the notice alone: no table, and no play under it.
TEST_F(LeaguesTest, AWeekUnderWayOpenedOfflineShowsItsConnectionNoticeAlone) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    Win(Running<LeaguesEvent>(), 1);
    if (Substate() == "LeaguesEventMainState") Press("TopPanelView/Back");
    DismissPopups();
    Platform::StandIn::SetFailing(true);
    ConnectionCheckUtil::Check(ConnectionCheckPlace::EntryPoint);
    Do("wait 1");
    ASSERT_FALSE(ConnectionCheckUtil::LastCheckHadInternet());
    OpenCard("weekly_leagues");
    DismissPopups();
    Platform::StandIn::SetFailing(false);
    ASSERT_EQ(Running<LeaguesEvent>()->Progress()->Status, LeaguesEventStatus::Active);
    ASSERT_EQ(Substate(), "LeaguesEventMainState");
    const auto window = Node::World().GetInChildren<LeaguesEventMainView>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Self().Find("Offline")->ActiveInHierarchy());
    for (const char* part : {"Table", "Open", "ContinueBar"})
        EXPECT_FALSE(window->Self().Find(part)->ActiveInHierarchy()) << part;
    EXPECT_FALSE(CanPress("LeaguesEventMainView/Play"));
}

// The ladder of leagues, narrower than the sheet on a phone and more so in the wider column of a 3:4 window, stands in
// the middle of its strip on every window the game opens in, not at its left end.
TEST_F(LeaguesTest, TheLadderStandsInTheMiddleOfItsStripOnEveryWindow) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        RelaunchAt(size.x, size.y);
        OpenCard("weekly_leagues");
        DismissPopups();
        Handle<LeaguesEventMainView> view;
        for (const Handle<LeaguesEventMainView>& shown : Node::World().GetAllInChildren<LeaguesEventMainView>())
            if (shown->Self().ActiveInHierarchy()) view = shown;
        ASSERT_TRUE(view);
        const Handle<ScrollRect> strip = view->Self().Find("Leagues")->GetInChildren<ScrollRect>();
        ASSERT_TRUE(strip && strip->Content);
        const Rect room = strip->Self().WorldRect(), ladder = strip->Content->WorldRect();
        ASSERT_LT(ladder.Width(), room.Width());
        EXPECT_NEAR(ladder.Min.x - room.Min.x, room.Max().x - ladder.Max().x, 1) << "as much room on either side";
        Press("TopPanelView/Back");
        DismissPopups();
    }
}

// The week's gift is paid before its windows show, and the league moves once they have been seen: a game that quits
// under them keeps the week to claim, and its claim tells the result again, saying that the gift is the player's
// already, with no second gift and nothing taken back from the counters that have held the first since the quit.
TEST_F(LeaguesTest, QuittingUnderTheRewardScreenPaysTheWeekOnceAndTellsItAgain) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    Win(Running<LeaguesEvent>(), 25);
    Relaunch(7 * SecondsPerDay);
    DismissPopups();
    const int coins = Model().Coins;
    OpenCard("weekly_leagues");
    DismissPopups();
    Press("LeaguesEventMainView/Continue");
    Do("await LeaguesClaimRewardPreView/Continue");
    EXPECT_FALSE(SaysPaid(Do("screen")["texts"])) << "the gift is still to come";
    const std::string told = BannerWords();
    EXPECT_EQ(told, Promoted());
    const Rect title = ResultTitle();
    Press("LeaguesClaimRewardPreView/Continue");
    Do("wait 1");
    const int paid = coins + CoinsIn(Running<LeaguesEvent>()->Data->Leagues[0].GiftRewards[0].Rewards);
    EXPECT_EQ(Model().Coins, paid) << "paid before it shows";

    Relaunch();
    const Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    EXPECT_EQ(event->Progress()->Status, LeaguesEventStatus::Finished);
    EXPECT_EQ(event->Progress()->CurrentLeague, LeagueType::Bronze);
    EXPECT_EQ(Model().Coins, paid);
    CoinsController& counter = *Container::Current()->Resolve<CoinsController>();
    int least = counter.GetShownCoins();
    const Lifetime watch;
    counter.OnShownUpdate.Connect(watch, [&least](int shown) { least = std::min(least, shown); });
    EXPECT_EQ(Claim(false), told) << "the move up, told again as it was told first";
    EXPECT_TRUE(SaysPaid(ClaimTexts)) << ClaimTexts.dump();
    // The panel grows down for those words, as clear of the banner above it as it was.
    EXPECT_NEAR(ClaimTitle.Max().y, title.Max().y, 1);
    counter.OnShownUpdate.Disconnect(watch);
    EXPECT_EQ(least, paid) << "the top bar kept the paid goods all through";
    EXPECT_EQ(counter.GetShownCoins(), paid);
    EXPECT_EQ(event->Progress()->Status, LeaguesEventStatus::Open);
    EXPECT_EQ(event->Progress()->CurrentLeague, LeagueType::Silver);
    EXPECT_EQ(Model().Coins, paid);
    EXPECT_EQ(Model().GainedBadges.CountIf([](const auto& badge) { return badge.IsLeaguesBadge; }), 1);
    int claims = 0;
    const Json sent = Do("events");
    for (const Json& event : sent["events"]) claims += event["params"].value("action", "") == "claim_reward_league";
    EXPECT_EQ(claims, 0) << "the claim told again is not sent again";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

TEST_F(LeaguesTest, AWeekBegunLateRunsOnToTheNextRestart) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Sunday);
    DismissPopups();
    // Sunday at 15:00, five hours before the restart.
    Relaunch(3 * 3600);
    const Ref<LeaguesEvent> event = Running<LeaguesEvent>();
    Win(event, 1);
    EXPECT_EQ(event->Progress()->EndTimestamp, StartTime + 13 * SecondsPerDay + 8 * 3600);
    EXPECT_EQ(event->GetLeagueAfterResult(1), LeagueType::Silver);
    EXPECT_EQ(event->GetLeagueAfterResult(50), LeagueType::Bronze) << "nothing lies below the first league";
}

TEST_F(LeaguesTest, TheCupPaysItsPlaceOnceAndMakesTheNextOneKeener) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    Press("TournamentEventPopupView/Play");
    Do("wait 1");
    ASSERT_TRUE(Shows("EventInfoView"));
    Do("back");
    EXPECT_EQ(Substate(), "TournamentEventMainState") << "back leaves the window alone while its overlay is open";
    DismissPopups();
    ASSERT_EQ(Substate(), "TournamentEventMainState");
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    for (int level = 0; level < 40; ++level) cup->AddEventPointsByLevel(1000);
    EXPECT_EQ(cup->Progress()->Place, 1);
    Do("back");
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_EQ(TournamentActions(), (std::set<std::string>{"start_tournament", "enter_tournament", "change_place"}));
    DismissPopups();
    const int coins = Model().Coins;
    const int gift = CoinsIn(cup->Data->GiftRewards[0].Rewards);

    // The cup ends while the game is closed: the next launch pays the place and tells it, and a game that quits
    // under that window tells the place again at the launch after, alone, with nothing taken back from the counters
    // that have held the gift since.
    Relaunch(2 * SecondsPerDay);
    Do("await TournamentClaimRewardPreView/Continue");
    EXPECT_EQ(Model().Coins, coins + gift) << "paid before it shows";
    const auto confetti = [] {
        const auto claim = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
        return claim->CongratParticleGo->ActiveInHierarchy();
    };
    const bool firstConfetti = confetti();
    {
        // Its title stands above its card, as every claim's does, and not again inside.
        Do("wait 0.5");
        const std::string title = Localization::Translate("tournament.result_title");
        const auto claim = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
        const Handle<Node> banner = claim->Self().Find("Banner");
        ASSERT_TRUE(banner->ActiveInHierarchy());
        EXPECT_EQ(banner->GetInChildren<Label>()->Text(), title);
        const auto result = Node::World().GetInChildren<TournamentClaimRewardPreView>();
        const Rect card = result->Self().Find("Place")->Parent()->WorldRect();
        EXPECT_GE(banner->WorldRect().Min.y, card.Max().y) << "above the card";
        for (const Handle<Label>& label : result->Self().GetAllInChildren<Label>()) EXPECT_NE(label->Text(), title);
    }
    EXPECT_EQ(TournamentActions(), (std::set<std::string>{"claim_reward"}));
    // The bots run on past the end, and overtake the player before the window is seen again: the place that was paid
    // stays the cup's result, for its medal, the difficulty and the cups won.
    for (TournamentBotData& bot : Running<TournamentEvent>()->Progress()->TournamentBotsData) bot.PointsPerHour = 1e5f;
    Container::Current()->Resolve<PlayerDataController>()->Save(true);
    Relaunch(SecondsPerDay);
    int endPlace = 0;
    const Lifetime listening;
    TournamentEvent::OnEndTournament().Connect(listening, [&](int place) { endPlace = place; });
    CoinsController& counter = *Container::Current()->Resolve<CoinsController>();
    int least = counter.GetShownCoins();
    const Lifetime watch;
    counter.OnShownUpdate.Connect(watch, [&least](int shown) { least = std::min(least, shown); });
    Do("await TournamentClaimRewardPreView/Continue");
    const std::vector<std::string> texts = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(texts, "Place 1"), texts.end()) << "the same place, told again";
    EXPECT_NE(std::ranges::find(texts, Localization::Translate("tournament.result_paid")), texts.end());
    EXPECT_EQ(confetti(), firstConfetti) << "told again as it was told first";
    Press("TournamentClaimRewardPreView/Continue");
    Do("wait 1");
    EXPECT_FALSE(Shows("ClaimRewardView")) << "no gift follows the place";
    DismissPopups();
    counter.OnShownUpdate.Disconnect(watch);
    EXPECT_EQ(least, coins + gift) << "the top bar kept the paid goods all through";
    EXPECT_EQ(counter.GetShownCoins(), coins + gift);
    EXPECT_EQ(Model().Coins, coins + gift);
    EXPECT_EQ(Model().CompletedGameEventIds.GetOr(cup->Data->id), 1);
    EXPECT_EQ(TournamentActions(), (std::set<std::string>{"end_tournament"}));
    EXPECT_FALSE(Running<TournamentEvent>());
    EXPECT_EQ(endPlace, 1) << "the cup is won";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked()) << "the reward screen of a cup gone under it still ends";
    Relaunch();
    DismissPopups();
    EXPECT_EQ(Model().Coins, coins + gift);
    EXPECT_FALSE(Running<TournamentEvent>());
    EXPECT_TRUE(Model().TournamentEventsProgress.IsEmpty());
    EXPECT_EQ(Model().TournamentStatistics.WinStreakToChangeDifficulty, 1);
}

TEST_F(LeaguesTest, ACupOpenedOfflineStartsNoLevelFromItsWindow) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    DismissPopups();
    Platform::StandIn::SetFailing(true);
    ConnectionCheckUtil::Check(ConnectionCheckPlace::EntryPoint);
    Do("wait 1");
    ASSERT_FALSE(ConnectionCheckUtil::LastCheckHadInternet());
    OpenCard("weekend_cup");
    DismissPopups();
    ASSERT_EQ(Substate(), "TournamentEventMainState");
    Do("events");
    Press("TournamentEventMainView/Play");
    Do("wait 3");
    Platform::StandIn::SetFailing(false);
    EXPECT_EQ(Substate(), "TournamentEventMainState") << "without the table there is no play";
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_FALSE(TournamentActions().contains("play_level"));
}

TEST_F(LeaguesTest, ACupOpensAtTheTopOfItsTableWithThePlacesGiftsAndThePlayerPinnedBelow) {
    ASSERT_NO_FATAL_FAILURE(OpenSaturdaysCup());
    ASSERT_GT(Running<TournamentEvent>()->Progress()->Place, 20);
    const Json screen = Do("screen");
    int gifts = 0;
    for (const Json& button : screen["buttons"]) gifts += button["name"] == "TournamentItemView/Gift";
    EXPECT_GE(gifts, 4) << "the first places and their gifts are in sight";
    const Json& texts = screen["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "You"), texts.end()) << "and the player's own row";
}

// A player who led the cup when last seen, and whom the rivals passed since, sees the own row slide down from the top
// to the new place and stay there in sight, with the new leader pinned above.
TEST_F(LeaguesTest, ACupWhoseLeadWasLostSlidesThePlayerDownToTheNewPlaceInSight) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    DismissPopups();
    TournamentEventProgress& progress = *Running<TournamentEvent>()->Progress();
    ASSERT_GT(progress.Place, 20);
    progress.SeenPlace = 1;
    progress.StartInfoShowed = true;
    OpenCard("weekend_cup");
    Do("wait 6");
    const auto view = Node::World().GetInChildren<TournamentEventMainView>();
    ASSERT_TRUE(view);
    const Node& scroll = view->Self().Find("Table")->GetInChildren<ScrollRect>()->Self();
    const Rect list = scroll.WorldRect();
    Handle<TournamentItemView> player, top;
    for (const auto& row : view->Self().GetAllInChildren<TournamentItemView>()) {
        if (!row->Self().ActiveInHierarchy()) continue;
        if (row->IsPlayer()) player = row;
        if (row->Position() == 1) top = row;
    }
    ASSERT_TRUE(player && top);
    EXPECT_EQ(player->Position(), progress.Place);
    const Rect shown = player->Self().WorldRect();
    EXPECT_TRUE(shown.Min.y >= list.Min.y - 0.5f && shown.Max().y <= list.Max().y + 0.5f)
        << "the player's row in sight";
    EXPECT_NE(top, player);
    EXPECT_EQ(top->Self().Parent().Get(), &scroll) << "the new leader pinned above the list";
}

// A place's gift opens its bubble with its tail on the gift: a gift of several goods shows them in a column beside it,
// over the blank middles of the rows around it; never over a name, its own row's or another's, and within the rows.
// A touch on the mark of left-out rows, or on the pinned player, opens no bubble of a row hidden beneath them.
TEST_F(LeaguesTest, ACupsGiftBubbleKeepsToItsRowAndHiddenGiftsAreOutOfReach) {
    ASSERT_NO_FATAL_FAILURE(OpenSaturdaysCup());
    const auto view = Node::World().GetInChildren<TournamentEventMainView>();
    ASSERT_TRUE(view);
    const auto bubble = view->Self().GetInChildren<CalendarGiftInfoView>();
    ASSERT_TRUE(bubble);
    for (const bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "scrolled" : "at the top");
        if (scrolled) Do("drag 225 650 225 350");
        Do("wait 1");
        List<Handle<TournamentItemView>> rows;
        Handle<TournamentItemView> player;
        for (const auto& row : view->Self().GetAllInChildren<TournamentItemView>()) {
            if (!row->Self().ActiveInHierarchy()) continue;
            rows.Add(row);
            if (row->IsPlayer()) player = row;
        }
        ASSERT_TRUE(player);
        const Handle<Node> mark = view->Self().Find("PlayerGap");
        ASSERT_TRUE(mark && mark->Get<CanvasGroup>()->Alpha == 1) << "rows are left out above the player";
        const float column = ScreenSpace::CenterOf(*player->GiftRect()).x;
        for (const Node* cover : {mark.Get(), &player->Self()}) {
            Driver().Tap({column, ScreenSpace::CenterOf(*cover).y});
            Do("wait 0.5");
            EXPECT_FALSE(bubble->Opened) << "a gift out of sight opened under " << cover->Name;
            if (bubble->Opened) Do("tap 20 600");
            Do("wait 0.5");
        }

        // The rows in sight: the pinned ones, and those of the list clear of them and of the marks.
        List<Rect> covers{mark->WorldRect()};
        const Handle<Node> topMark = view->Self().Find("TopGap");
        if (topMark->Get<CanvasGroup>()->Alpha > 0) covers.Add(topMark->WorldRect());
        for (const auto& row : rows) {
            if (row->Self().Parent() == player->Self().Parent()) covers.Add(row->Self().WorldRect());
        }
        const auto inSight = [&](const Handle<TournamentItemView>& row) {
            const Rect area = row->Self().WorldRect();
            return row->Self().Parent() == player->Self().Parent() || covers.All([&area](const Rect& cover) {
                return std::min(area.Max().y, cover.Max().y) - std::max(area.Min.y, cover.Min.y) <= 0.5f;
            });
        };
        // A place's gift below the first, whose bubble stands among the rows rather than over the strip.
        const Rect list = view->Self().Find("Table")->GetInChildren<ScrollRect>()->Self().WorldRect();
        Handle<TournamentItemView> target;
        for (const auto& row : rows) {
            const Rect area = row->Self().WorldRect();
            const bool within = area.Min.y >= list.Min.y && area.Max().y <= list.Max().y;
            if (row->Position() < 2 || !row->GiftRect()->ActiveInHierarchy() || !within || !inSight(row)) continue;
            if (!target || row->Position() < target->Position()) target = row;
        }
        ASSERT_TRUE(target);
        Driver().Tap(ScreenSpace::CenterOf(*target->GiftRect()));
        Do("wait 0.5");
        ASSERT_TRUE(bubble->Opened);
        // The row of the gift at the bubble's tail.
        Handle<TournamentItemView> gifted;
        const auto distance = [&bubble](const Handle<TournamentItemView>& row) {
            return Distance(row->GiftRect()->Position(), bubble->Self().Position());
        };
        for (const auto& row : rows) {
            if (row->GiftRect()->ActiveInHierarchy() && (!gifted || distance(row) < distance(gifted))) gifted = row;
        }
        ASSERT_TRUE(gifted);
        EXPECT_EQ(gifted->Position(), target->Position()) << "the bubble of the gift touched";
        EXPECT_TRUE(PointsAt(*bubble, gifted->GiftRect()->WorldRect())) << "place " << gifted->Position();
        const Rect body = bubble->Self().Find("Body")->WorldRect();
        int goods = 0;
        for (const auto& good : bubble->Self().GetAllInChildren<CalendarGifItem>())
            goods += good->Self().ActiveInHierarchy();
        // The places near the top give several goods; further down the list a gift may be a single one.
        if (!scrolled) EXPECT_GT(goods, 1) << "place " << gifted->Position() << " gives several goods";
        if (goods > 1)
            EXPECT_GT(body.Height(), body.Width())
                << "the " << goods << " goods of place " << gifted->Position() << " in a column beside the gift";
        const Rect card = gifted->Self().Find("Card")->WorldRect();
        EXPECT_GE(body.Min.x, card.Min.x) << "within the rows";
        EXPECT_LE(body.Max().x, card.Max().x) << "within the rows";
        int names = 0;
        for (const auto& row : rows) {
            if (!inSight(row)) continue;
            for (const auto& label : row->Self().GetAllInChildren<Label>()) {
                const std::string& text = label->Text();
                if (!IsName(text)) continue;
                ++names;
                EXPECT_FALSE(body.Overlaps(DrawnWords(*label))) << "row " << row->Position() << " " << text;
            }
        }
        EXPECT_GT(names, 2);
        Do("tap 20 600");
        Do("wait 0.5");
    }
}

// The first place and the player, pinned to the list's edges while their places are scrolled out, open their gifts'
// bubbles where they stand: the list keeps its place and the rows stay pinned, and each bubble points at its gift from
// inside the list, clear of the timer. The list once slid back to a pinned row's place before the bubble opened.
TEST_F(LeaguesTest, ACupsPinnedRowsOpenTheirGiftsWhereTheyStand) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Saturday);
    DismissPopups();
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    TournamentEventProgress& progress = *cup->Progress();
    for (int level = 0; level < 4000 && progress.Place > 10; ++level) cup->AddEventPointsByLevel(5);
    ASSERT_LE(progress.Place, 10);
    ASSERT_TRUE(cup->GiftOf(progress.Place)) << "the player's place gives a gift";
    progress.SeenPlace = progress.Place;
    progress.StartInfoShowed = true;
    OpenCard("weekend_cup");
    DismissPopups();
    const auto view = Node::World().GetInChildren<TournamentEventMainView>();
    ASSERT_TRUE(view);
    Node& scroll = view->Self().Find("Table")->GetInChildren<ScrollRect>()->Self();
    const auto bubble = view->Self().GetInChildren<CalendarGiftInfoView>();
    const Handle<Node> timer = view->Self().Find("Timer");
    ASSERT_TRUE(bubble && timer);
    Handle<TournamentItemView> top, player;
    for (const auto& row : view->Self().GetAllInChildren<TournamentItemView>()) {
        if (!row->Self().ActiveInHierarchy()) continue;
        if (row->Position() == 1) top = row;
        if (row->IsPlayer()) player = row;
    }
    ASSERT_TRUE(top && player && top != player);
    const auto pinned = [&scroll](const Handle<TournamentItemView>& row) {
        return row->Self().Parent().Get() == &scroll;
    };
    const Rect list = scroll.WorldRect();
    // A short drag up, so that the first place leaves its own place while the player's is still below the list.
    const float rise = top->Self().WorldRect().Height() * 1.5f;
    for (int step = 0; step < 12 && !pinned(top); ++step) {
        Driver().Drag(ScreenSpace::FromWorld(scroll, list.Center()),
                      ScreenSpace::FromWorld(scroll, list.Center() + Vector2(0, rise)));
        Do("wait 1");
    }
    ASSERT_TRUE(pinned(top)) << "the first place pinned over the list";
    ASSERT_TRUE(pinned(player)) << "the player pinned under the list";
    const Node& content = *scroll.Get<ScrollRect>()->Content;
    for (const Handle<TournamentItemView>& row : {top, player}) {
        SCOPED_TRACE(testing::Message() << "place " << row->Position());
        const float rest = content.AnchoredPosition().y;
        Driver().Tap(ScreenSpace::CenterOf(*row->GiftRect()));
        Do("wait 1");
        EXPECT_EQ(content.AnchoredPosition().y, rest) << "the list moved";
        EXPECT_TRUE(pinned(row)) << "the row left its pin";
        ASSERT_TRUE(bubble->Opened);
        EXPECT_TRUE(PointsAt(*bubble, row->GiftRect()->WorldRect()));
        const Rect body = bubble->Self().Find("Body")->WorldRect();
        EXPECT_TRUE(body.Min.y >= list.Min.y - 0.5f && body.Max().y <= list.Max().y + 0.5f) << "outside the list";
        EXPECT_FALSE(body.Overlaps(timer->WorldRect())) << "over the timer";
        Do("tap 20 600");
        Do("wait 0.5");
    }
}

// The first place's gift, at the top of a cup's list just under the timer, opens its bubble clear of the timer, which
// keeps its room; the bubble still points at its gift and hides nothing of the other rows, their names, points and
// gifts. On a phone it stood over the timer, and then under its row, over the next rows' gifts and points.
TEST_F(LeaguesTest, TheFirstPlacesGiftBubbleInACupLeavesTheTimerClear) {
    ASSERT_NO_FATAL_FAILURE(OpenSaturdaysCup());
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        if (size.x != 450) {
            RelaunchAt(size.x, size.y);
            OpenCard("weekend_cup");
            DismissPopups();
        }
        const auto view = Node::World().GetInChildren<TournamentEventMainView>();
        ASSERT_TRUE(view);
        const auto bubble = view->Self().GetInChildren<CalendarGiftInfoView>();
        const Handle<Node> timer = view->Self().Find("Timer");
        ASSERT_TRUE(bubble && timer && timer->ActiveInHierarchy());
        Handle<TournamentItemView> first;
        for (const auto& row : view->Self().GetAllInChildren<TournamentItemView>()) {
            if (row->Self().ActiveInHierarchy() && row->Position() == 1) first = row;
        }
        ASSERT_TRUE(first);
        Driver().Tap(ScreenSpace::CenterOf(*first->GiftRect()));
        Do("wait 1");
        ASSERT_TRUE(bubble->Opened);
        const Rect body = bubble->Self().Find("Body")->WorldRect();
        EXPECT_FALSE(body.Overlaps(timer->WorldRect())) << "over the timer";
        EXPECT_TRUE(PointsAt(*bubble, first->GiftRect()->WorldRect()));
        for (const auto& label : view->Self().GetAllInChildren<Label>()) {
            const Handle<TournamentItemView> of = label->Self().GetInParents<TournamentItemView>();
            if (of && of != first && !label->Text().empty() && label->Self().ActiveInHierarchy())
                EXPECT_FALSE(body.Overlaps(DrawnWords(*label))) << "on " << label->Text();
        }
        for (const auto& row : view->Self().GetAllInChildren<TournamentItemView>()) {
            if (row != first && row->Self().ActiveInHierarchy() && row->GiftRect()->ActiveInHierarchy())
                EXPECT_FALSE(body.Overlaps(row->GiftRect()->WorldRect())) << "on the gift of place " << row->Position();
        }
        Do("tap 20 600");
        Do("wait 0.5");
        Press("TopPanelView/Back");
        DismissPopups();
    }
}

TEST_F(LeaguesTest, ACupEndingUnderItsWindowClosesItAndShowsItsEndInTheGallery) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Sunday);
    DismissPopups();
    OpenCard("weekend_cup");
    DismissPopups();
    ASSERT_EQ(Substate(), "TournamentEventMainState");
    Running<TournamentEvent>()->AddEventPointsByLevel(100);

    Do("skip " + std::to_string(SecondsPerDay / 2));
    Do("wait 4");
    EXPECT_NE(Substate(), "TournamentEventMainState");
    EXPECT_TRUE(Shows("TournamentEventPopupView")) << "the end, with the place and no gift";
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(Running<TournamentEvent>());
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

/// A cup that ends under its start popup, which is then closed by the named button.
class CupEndingUnderItsStartPopupTest : public LeaguesTest, public testing::WithParamInterface<std::string> {};

// A cup may end under its start popup, in a visit that began before its end: either button then tells the place and
// pays its gift, as the end would at the next visit.
TEST_P(CupEndingUnderItsStartPopupTest, StillPaysItsPlace) {
    KeepOnly({"weekend_cup"});
    StartAt(35, Sunday);
    ASSERT_TRUE(Shows("TournamentEventPopupView"));
    const Ref<TournamentEvent> cup = Running<TournamentEvent>();
    for (int level = 0; level < 40; ++level) cup->AddEventPointsByLevel(1000);
    ASSERT_EQ(cup->Progress()->Place, 1);
    const int coins = Model().Coins;
    const int gift = CoinsIn(cup->Data->GiftRewards[0].Rewards);
    Do("skip " + std::to_string(SecondsPerDay / 2));
    Do("wait 4");
    ASSERT_TRUE(Shows("TournamentEventPopupView")) << "still the start popup";
    Press("TournamentEventPopupView/" + GetParam());
    Do("await TournamentClaimRewardPreView/Continue");
    EXPECT_EQ(Model().Coins, coins + gift);
    Press("TournamentClaimRewardPreView/Continue");
    DismissPopups();
    EXPECT_EQ(Substate(), "GalleryState");
    EXPECT_FALSE(Running<TournamentEvent>());
    EXPECT_EQ(Model().Coins, coins + gift);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

INSTANTIATE_TEST_SUITE_P(LeaguesTest, CupEndingUnderItsStartPopupTest, testing::Values("Close", "Play"));

}  // namespace

namespace {

class LeaguesWinTest : public LeaguesTest {
protected:
    /// `table` gives the event's own standings, place by place: the points of each, and -1 for the player's.
    void ExpectTheClimbToReadAsATable(bool tiesGoToThePlayer, const std::function<std::map<int, int>()>& table);
};

// The week's card comes before the quests' on the win screen, and the quests still tick by the time the player can
// leave: the cards' tour keeps up with the rewards instead of telling its last news under the buttons.
TEST_F(LeaguesWinTest, TheQuestsTickByTheTimeTheWinScreenCanBeLeft) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    Press("TopPanelView/Back");
    DismissPopups();
    std::vector<std::pair<int, int>> before;
    for (const auto& quest : Model().DailyQuestProgress) before.emplace_back(quest->Current, quest->Target);
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30));
    const Json texts = Do("screen")["texts"];
    int moved = 0;
    for (int i = 0; i < Model().DailyQuestProgress.Count(); ++i) {
        if (Model().DailyQuestProgress[i]->Current == before[i].first) continue;
        ++moved;
        const std::string stale = Format("{0}/{1}", before[i].first, before[i].second);
        EXPECT_TRUE(std::ranges::find(texts, Json(stale)) == texts.end()) << stale << " in " << texts.dump();
    }
    EXPECT_GT(moved, 0) << "the level moved a quest on";
}

// While the player climbs the cup's or the league's table on the win screen, its card reads as a table at every frame:
// no row shows cut under the card's header, the rows the player passes go behind its row and never over one another,
// none of the three slots empties, and the places in sight read one after another from the top down, each row's points
// no more than those of the row above, and each place with its own gift. No place whose figures show beside the
// player's card reads on the wrong side of the player's, nor shows them cut by its edge, and while the rows stand still
// those beside it read in full. A row still behind the player's takes its number only as it comes out: the one
// under the player's reads the place after it. The gain counts in full before any row moves, and the climb that follows
// is over within its second and a half and at no frame carries the player's place by more than one.
void LeaguesWinTest::ExpectTheClimbToReadAsATable(bool tiesGoToThePlayer,
                                                  const std::function<std::map<int, int>()>& table) {
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    struct Seen {
        /// The part of the row in sight: a row behind the player's shows only what stands out of it.
        float Top, Bottom;
        float Alpha;
        int Place;
        int Points;
        bool IsPlayer;
    };
    int samples = 0, highest = 1000, lowest = 0, shownPlace = 0, firstMove = -1, lastMove = -1;
    // Where each row stood at the last frame.
    List<std::pair<Handle<LeaguesItemView>, float>> stood;
    // Whether each place was first seen with a gift: a row that comes to read a place shows that place's gift.
    std::map<int, bool> gifts;
    for (int step = 0; step < 480; ++step) {
        Do("wait 0.016");
        const auto panel = Node::World().GetInChildren<LeaguesWinPanelView>();
        if (!panel || !panel->Self().ActiveInHierarchy()) continue;
        List<Handle<LeaguesItemView>> items;
        for (const auto& row : panel->Self().GetAllInChildren<LeaguesItemView>()) {
            if (row->Self().ActiveInHierarchy()) items.Add(row);
        }
        const auto player = items.FindOr([](const auto& row) { return row->IsPlayer(); });
        if (!player) continue;
        const Rect list = player->Self().Parent()->Parent()->WorldRect();
        const Rect mine = player->Self().WorldRect();
        const float height = mine.Height();
        List<Seen> rows;
        // The places whose figures show, and where they stand.
        List<std::pair<float, int>> shownPlaces;
        // No two other rows overlap, and those the player passes go behind its row.
        List<Rect> others;
        bool moved = false;
        // The places that stand whole beside the player's card, and how much of their figures shows.
        List<std::pair<int, float>> beside;
        for (const auto& row : items) {
            const Rect area = row->Self().WorldRect();
            if (row != player && area.Min.y < list.Max().y && area.Max().y > list.Min.y) {
                const auto overlap = [&](const Rect& other) {
                    return std::min(area.Max().y, other.Max().y) - std::max(area.Min.y, other.Min.y) > height / 100;
                };
                for (const Rect& other : others) EXPECT_FALSE(overlap(other)) << "two rows overlap at " << step;
                others.Add(area);
                if (overlap(mine))
                    EXPECT_LT(row->Self().SiblingIndex(), player->Self().SiblingIndex())
                        << "place " << row->Position() << " goes over the player's row at " << step;
            }
            const float y = row->Self().AnchoredPosition().y;
            if (auto* last = stood.Find([&](const auto& seen) { return seen.first == row; })) {
                moved = moved || std::abs(last->second - y) > 0.01f;
                last->second = y;
            } else {
                stood.Add({row, y});
            }
            const auto group = row->Self().Get<CanvasGroup>();
            const float alpha = group ? group->Alpha : 1.f;
            const float cut = std::max(area.Max().y - list.Max().y, list.Min.y - area.Min.y);
            if (alpha > 0.01f)
                EXPECT_LE(cut, height / 3 + 0.01f) << "place " << row->Position() << " shows cut, at " << step;
            float top = std::min(area.Max().y, list.Max().y), bottom = std::max(area.Min.y, list.Min.y);
            if (row != player && area.Center().y >= mine.Center().y) bottom = std::max(bottom, mine.Max().y);
            if (row != player && area.Center().y < mine.Center().y) top = std::min(top, mine.Min.y);
            // A place reads where the middle of its figures shows, in the list and beside the player's card.
            const float figures = row->Self().Find("Place")->WorldRect().Center().y;
            const Rect card = player->Self().Find("Card")->WorldRect();
            if (row != player) {
                // Its figures show clear of the player's card or not at all, none of them cut by the card's edge.
                const Node& place = *row->Self().Find("Place");
                const auto group = place.Parent()->Get<CanvasGroup>();
                const Rect box = place.WorldRect();
                const bool clear = box.Min.y >= card.Max().y - 0.5f || box.Max().y <= card.Min.y + 0.5f;
                if (alpha * (group ? group->Alpha : 1.f) > 0.02f)
                    EXPECT_TRUE(clear) << "place " << row->Position() << " reads cut by the player's card, at " << step;
                if (clear && alpha >= 0.99f && box.Min.y >= list.Min.y && box.Max().y <= list.Max().y)
                    beside.Add({row->Position(), group ? group->Alpha : 1.f});
            }
            const auto figuresGroup = row->Self().Find("Place")->Parent()->Get<CanvasGroup>();
            const bool figuresShow = !figuresGroup || figuresGroup->Alpha >= 0.5f;
            if (row == player) {
                shownPlaces.Add({figures, row->Position()});
            } else if (alpha >= 0.5f && figures < list.Max().y && figures > list.Min.y) {
                if (figuresShow && (figures > card.Max().y || figures < card.Min.y))
                    shownPlaces.Add({figures, row->Position()});
            }
            if (top > bottom) rows.Add({top, bottom, alpha, row->Position(), row->ShownPoints(), row == player});
            // A row mostly in sight beside the player's reads as itself: none stands there as an empty card.
            if (row != player && alpha >= 0.5f && top - bottom >= height * 0.6f)
                EXPECT_TRUE(figuresShow) << "place " << row->Position() << " stands as an empty card, at " << step;
            if (alpha >= 0.5f && top - bottom >= height / 2) {
                const bool gift = row->GiftRect()->ActiveInHierarchy();
                EXPECT_EQ(gifts.try_emplace(row->Position(), gift).first->second, gift)
                    << "place " << row->Position() << " changes its gift, at " << step;
            }
            if (row->IsPlayer()) {
                highest = std::min(highest, row->Position());
                lowest = std::max(lowest, row->Position());
            }
        }
        // Still, as before the climb and after it, the rows beside the player's read in full.
        if (!moved) {
            for (const auto& [place, shown] : beside)
                EXPECT_GE(shown, 0.99f) << "place " << place << " reads faded beside the player's card at rest, at "
                                        << step;
        }
        if (moved && firstMove < 0) {
            firstMove = step;
            EXPECT_EQ(player->ShownPoints(), player->Points()) << "the rows move before the gain has counted";
        }
        if (moved) lastMove = step;
        if (shownPlace > 0) EXPECT_LE(std::abs(player->Position() - shownPlace), 1) << "the place leaps at " << step;
        shownPlace = player->Position();
        ++samples;
        std::ranges::sort(rows, [](const Seen& a, const Seen& b) { return a.Top + a.Bottom > b.Top + b.Bottom; });
        for (int slot = 0; slot < 3; ++slot) {
            const float top = list.Max().y - height * static_cast<float>(slot), bottom = top - height;
            float shown = 0;
            for (const Seen& row : rows)
                shown += row.Alpha * std::max(0.f, std::min(top, row.Top) - std::max(bottom, row.Bottom));
            EXPECT_GE(shown, height / 4) << "slot " << slot << " empty at " << step;
        }
        List<Seen> read;
        for (const Seen& row : rows) {
            if (row.Alpha >= 0.5f && row.Top - row.Bottom >= height / 2) read.Add(row);
        }
        // From the top down the places that read follow one another: a row hidden behind the player's leaves no gap.
        std::ranges::sort(shownPlaces, [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 1; i < shownPlaces.Count(); ++i) {
            const int from = shownPlaces[i - 1].second, to = shownPlaces[i].second;
            EXPECT_EQ(to, from + 1) << "the places in sight read " << from << " then " << to << ", at " << step;
        }
        const bool climbing = player->Position() < lowest;
        for (int i = 1; i < read.Count(); ++i) {
            if (climbing && read[i - 1].IsPlayer)
                EXPECT_LT(read[i].Points, read[i - 1].Points + (tiesGoToThePlayer ? 1 : 0))
                    << "the player passed a row without its count, at " << step;
            // The player's row is on its way past those above it, with its count already past theirs.
            if (!read[i].IsPlayer)
                EXPECT_LE(read[i].Points, read[i - 1].Points) << "place " << read[i].Place << " reads more points than "
                                                              << read[i - 1].Place << " above, at " << step;
        }
    }
    EXPECT_GT(samples, 100) << "the card was seen";
    EXPECT_LT(highest, lowest) << "the player climbed";
    ASSERT_GE(firstMove, 0) << "the rows moved";
    EXPECT_LE(static_cast<float>(lastMove - firstMove) * 0.016f, 1.65f) << "the climb drags on";
    // At rest the card reads the event's own table, as its window does: the player's place, and the points of the
    // places beside it.
    const auto panel = Node::World().GetInChildren<LeaguesWinPanelView>();
    ASSERT_TRUE(panel);
    const std::map<int, int> standings = table();
    int rows = 0;
    for (const auto& row : panel->Self().GetAllInChildren<LeaguesItemView>()) {
        const auto group = row->Self().Get<CanvasGroup>();
        if (!row->Self().ActiveInHierarchy() || (group && group->Alpha < 0.5f)) continue;
        ++rows;
        ASSERT_TRUE(standings.contains(row->Position())) << "place " << row->Position();
        EXPECT_EQ(row->IsPlayer() ? -1 : row->ShownPoints(), standings.at(row->Position()))
            << "place " << row->Position() << " at rest";
    }
    EXPECT_EQ(rows, 3) << "three rows in sight at rest";
}

TEST_F(LeaguesWinTest, TheCupsClimbOnTheWinScreenReadsAsATableAtEveryFrame) {
    KeepOnly({"weekend_cup"});
    StartAt(60, Saturday);
    DismissPopups();
    // The cup's first score, from none, past the many still at none.
    ASSERT_EQ(Running<TournamentEvent>()->Progress()->EventPoints, 0);
    ExpectTheClimbToReadAsATable(false, [] {
        const auto& progress = *Running<TournamentEvent>()->Progress();
        std::map<int, int> standings{{progress.Place, -1}};
        for (const auto& bot : progress.TournamentBotsData) standings[bot.Place] = bot.EventPoints;
        return standings;
    });
}

// A tap on the win screen hurries the cup's climb under way with the rest of the screen, where the card went on at its
// own pace.
TEST_F(LeaguesWinTest, ATapHurriesTheCupsClimbUnderWay) {
    KeepOnly({"weekend_cup"});
    StartAt(60, Saturday);
    DismissPopups();
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    const auto player = [] {
        const auto panel = Node::World().GetInChildren<LeaguesWinPanelView>();
        if (!panel || !panel->Self().ActiveInHierarchy()) return Handle<LeaguesItemView>();
        return panel->Self().GetAllInChildren<LeaguesItemView>().FindOr(
            [](const auto& row) { return row->IsPlayer() && row->Self().ActiveInHierarchy(); });
    };
    ASSERT_TRUE(Driver().WaitUntil([&] { return player() && CanPress("GameplayWinView/SpeedUp"); }, 30));
    const int place = Running<TournamentEvent>()->Progress()->Place;
    ASSERT_LT(place, player()->Position() - 5) << "a long climb ahead";
    Do("press GameplayWinView/SpeedUp");
    // At its own pace the gain and the climb take over three seconds.
    EXPECT_TRUE(Driver().WaitUntil([&] { return player() && player()->Position() == place; }, 0.8));
}

// The league's climb shares the cup's, though there a tie puts the player above the row it draws level with.
TEST_F(LeaguesWinTest, TheLeaguesClimbOnTheWinScreenReadsAsATableAtEveryFrame) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    Press("LeaguesEventPopupView/Play");
    DismissPopups();
    Press("TopPanelView/Back");
    DismissPopups();
    ExpectTheClimbToReadAsATable(true, [] {
        const auto& progress = *Running<LeaguesEvent>()->Progress();
        std::map<int, int> standings{{progress.Place, -1}};
        for (const auto& bot : progress.LeagueBotsData) standings[bot.Place] = bot.EventPoints;
        return standings;
    });
}

}  // namespace

// A badge that a place's gift holds of its own is not the league's badge: first place, whose league's badge the player
// had already, pays the gift's badge alone, and a week that quits under its reward screen tells its result again
// without showing or paying any of it a second time.
TEST_F(LeaguesTest, AGiftsOwnBadgeIsNotToldAgainAsTheLeaguesBadge) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    Model().GainedBadges.Add({.BadgeID = "league_bronze", .IsLeaguesBadge = true});
    Win(Running<LeaguesEvent>(), 25);
    // The goods that the claim of the week, in a new launch, shows.
    const auto claimShows = [this] {
        Running<LeaguesEvent>()->Data->Leagues[0].GiftRewards[0].Rewards.Add(New<BadgeReward>("league_gold"));
        DismissPopups();
        OpenCard("weekly_leagues");
        DismissPopups();
        Press("LeaguesEventMainView/Continue");
        Press("LeaguesClaimRewardPreView/Continue");
        Do("wait 1");
        const auto claim = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<ClaimRewardView>();
        return claim->RewardViewItems.CountIf(
            [](const Handle<ClaimRewardViewItem>& item) { return item && item->Self().ActiveInHierarchy(); });
    };
    Relaunch(7 * SecondsPerDay);
    const int paid = claimShows();
    ASSERT_GT(paid, 0);
    Relaunch();
    EXPECT_EQ(claimShows(), 0) << "told again without its goods, which are the player's already";
    EXPECT_EQ(Model().GainedBadges.CountIf([](const auto& badge) { return badge.IsLeaguesBadge; }), 1);
    EXPECT_EQ(Model().GainedBadges.CountIf([](const auto& badge) { return badge.BadgeID == "league_gold"; }), 1);
}

// The league's badge is reported with the count of every badge the player holds, not of the leagues' alone.
TEST_F(LeaguesTest, ALeaguesBadgeIsReportedWithAllThePlayersBadges) {
    KeepOnly({"weekly_leagues"});
    StartAt(60, Thursday);
    DismissPopups();
    Model().GainedBadges.Add({.BadgeID = "an_albums_badge"});
    Do("events");
    const auto badge = New<BadgeReward>("league_bronze", BadgeTier::Tier1);
    badge->IsLeaguesBadge = true;
    Running<LeaguesEvent>()->ClaimRewards({badge});
    std::vector<Json> reports;
    const Json answer = Do("events");
    for (const Json& event : answer["events"]) {
        if (event["name"] == "league_badge_earned") reports.push_back(event["params"]);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["league_tier"], "bronze");
    EXPECT_EQ(reports[0]["badges"], 2);
}
