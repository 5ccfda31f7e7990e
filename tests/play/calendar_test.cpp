#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "content/configs/calendar_levels_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/injection/container.h"
#include "foundation/time/time_provider.h"
#include "meta/calendar/bot_calendar_view.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/calendar/calendar_state.h"
#include "meta/calendar/calendar_view.h"
#include "meta/calendar/day_cell_view.h"
#include "meta/calendar/top_calendar_view.h"
#include "meta/gallery/cards/daily_level_widget.h"
#include "meta/my_works/my_work_view_mediator.h"
#include "play/event_play_test.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "support/drawn_words.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/buttons.h"
#include "ui/kit/theme.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "ui/windows/floating_text_window.h"

using namespace Code;

namespace {

/// Plays the shipped calendar on the 20th of the month of the bake, in the middle of its months.
class CalendarTest : public EventPlayTest {
protected:
    void SetUp() override {
        const DateTime now = DateTime::FromUnix(std::time(nullptr));
        Month = DateTime(now.Year(), now.Month(), 1);
        Today = Month.AddDays(19);
        Options.Now = Today.Unix() + 12 * 3600;
        Do("prepare 12");
        Relaunch();
        DismissPopups();
    }

    static CalendarLevelsProvider& Calendar() { return *Container::Current()->Resolve<CalendarLevelsProvider>(); }
    static CalendarLevelsConfig& Config() { return *Container::Current()->Resolve<ConfigsProvider>()->CalendarConfig; }

    void OpenCalendar() {
        Press("TabMainButton/Calendar");
        Do("wait 1");
        ASSERT_EQ(Do("screen")["substate"], "CalendarState");
    }

    /// Taps a day of the month on show.
    void TapDay(int day) {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] != "DayCellView/Day" || button["text"] != std::to_string(day)) continue;
            Do(Format("tap {0} {1}", button["x"].get<int>(), button["y"].get<int>()));
            return;
        }
        FAIL() << "No day " << day << " on show";
    }

    std::string ButtonText(std::string_view name) {
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == name) return button["text"];
        }
        return {};
    }

    void WinAndReturn() {
        Do("wait 3");
        ASSERT_EQ(Do("screen")["state"], "MainGameState");
        Do("solve");
        for (int tries = 0; tries < 60 && Do("screen")["state"] != "MetaGameState"; ++tries) {
            Do("wait 0.5");
            for (const std::string button : {"Continue", "Home", "Claim", "Close"}) {
                if (Try("press " + button)["ok"] == true) break;
            }
        }
        Do("wait 2");
    }

    bool IsDone(DateTime day) { return Model().CompletedCalendarDays.Contains(day.DayNumber()); }

    /// Swipes the gallery's carousel until the daily card is in reach, and taps it.
    void TapDailyCard() {
        for (int swipes = 0; swipes < 8 && !CanPress("DailyLevelWidget/Card"); ++swipes) {
            Do("drag 380 187 70 187");
            Do("wait 1");
        }
        Press("DailyLevelWidget/Card");
    }

    DateTime Month;
    DateTime Today;
};

// A month of five weeks fills its card to the foot, and a gift's bubble opens beside its gift within the gifts' card,
// clear of the page's title above it, of the month below it and of the gifts' counts of days. At 3:4 the first two
// gifts' bubbles leave the other gifts clear, which the player may want to tap next; on a phone, where the bar is too
// short for that, a gift a bubble hides still takes the tap that closes the bubble.
TEST_F(CalendarTest, TheWeeksFillTheMonthsCardAndAGiftsBubbleLeavesTheTitleAndTheMonthClear) {
    for (const auto& [width, height] : {std::pair{450, 974}, std::pair{750, 1000}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        RelaunchAt(width, height);
        OpenCalendar();
        const auto onScreen = [&](const Node& node) {
            const float x = node.WorldRect().Center().x;
            return node.ActiveInHierarchy() && x > 0 && x < static_cast<float>(width);
        };
        Handle<BotCalendarView> month;
        for (const Handle<BotCalendarView>& shown : Node::World().GetAllInChildren<BotCalendarView>()) {
            if (onScreen(shown->Self())) month = shown;
        }
        ASSERT_TRUE(month);
        const Rect card = month->Self().WorldRect();
        float lowest = card.Max().y;
        float cell = 0;
        for (const Handle<DayCellView>& day : month->DayCells) {
            const Handle<Label> date = day->Self().GetInChildren<Label>();
            if (!date || date->Text().empty() || !date->Self().ActiveInHierarchy()) continue;
            lowest = std::min(lowest, day->Self().WorldRect().Min.y);
            cell = day->Self().WorldRect().Width();
        }
        EXPECT_LT(lowest - card.Min.y, cell / 2) << "no empty week at the card's foot";

        const auto title = Node::World().GetAllInChildren<Label>().FindOr([](const Handle<Label>& label) {
            return label->Self().ActiveInHierarchy() && label->Text() == "Calendar" &&
                   label->FontSize >= Theme::Title.Size;
        });
        ASSERT_TRUE(title);
        const auto top = Node::World().GetAllInChildren<TopCalendarView>().FindOr(
            [&](const Handle<TopCalendarView>& shown) { return onScreen(*shown->CupRect); });
        ASSERT_TRUE(top);
        List<Handle<Node>> counts;
        for (const Handle<Label>& label : top->Self().GetAllInChildren<Label>()) {
            const std::string text = label->Text();
            if (!text.empty() && std::ranges::all_of(text, ::isdigit) && onScreen(label->Self()) &&
                !label->Self().GetInParents<CalendarGiftInfoView>())
                counts.Add(label->Self().Parent());
        }
        ASSERT_EQ(counts.Count(), 3);
        const std::array<const char*, 3> gifts{"Gift1", "Gift2", "Gift3"};
        const Vector2 words = DrawnWords(*title).Center();
        const std::string away = Format("tap {0} {1}", static_cast<int>(words.x), static_cast<int>(height - words.y));
        for (const char* gift : gifts) {
            SCOPED_TRACE(gift);
            Press(Format("CalendarRewardsProgressView/{0}", gift));
            Do("wait 0.5");
            const auto opened = [] {
                return Node::World().GetAllInChildren<CalendarGiftInfoView>().Where(
                    [](const Handle<CalendarGiftInfoView>& bubble) { return bubble->Opened; });
            };
            const auto bubbles = opened();
            ASSERT_EQ(bubbles.Count(), 1);
            for (const Handle<Image>& part : bubbles[0]->Self().GetAllInChildren<Image>()) {
                EXPECT_FALSE(part->Self().WorldRect().Overlaps(card)) << part->Self().Name;
                EXPECT_FALSE(part->Self().WorldRect().Overlaps(DrawnWords(*title))) << part->Self().Name;
            }
            const Rect body = bubbles[0]->Self().Find("Body")->WorldRect();
            const Rect header = top->Self().WorldRect();
            EXPECT_TRUE(header.Contains(body.Min) && header.Contains(body.Max())) << "out of the gifts' card";
            for (const Handle<Node>& count : counts) EXPECT_FALSE(body.Overlaps(count->WorldRect())) << "over a count";
            for (const char* other : gifts) {
                if (other == gift) continue;
                const Rect picture = top->Self().Find(other)->GetInChildren<Image>()->Self().WorldRect();
                if (!body.Overlaps(picture)) continue;
                EXPECT_TRUE(width < 700 || gift == gifts[2]) << "over " << other;
                // A tap where the hidden gift stands closes this bubble and opens that gift's.
                Do(Format("tap {0} {1}", static_cast<int>(picture.Center().x),
                          static_cast<int>(height - picture.Center().y)));
                Do("wait 0.5");
                const auto now = opened();
                ASSERT_EQ(now.Count(), 1) << "after a tap on " << other;
                EXPECT_NE(now[0], bubbles[0]) << "after a tap on " << other;
                break;
            }
            Do(away);
            Do("wait 0.5");
            EXPECT_TRUE(opened().IsEmpty());
        }
    }
}

TEST_F(CalendarTest, TodayAndAPastDayAreWonAndTheMonthsFirstGiftIsClaimed) {
    for (int day = 0; day < 5; ++day) Model().CompletedCalendarDays.Add(Month.AddDays(day).DayNumber());
    Do("events");
    OpenCalendar();
    const Json events = Do("events")["events"];
    EXPECT_NE(std::ranges::find(events, Json::parse(R"({"name":"main_window","params":{"tab_id":"daily"}})")),
              events.end());
    Press("CalendarView/Play");
    WinAndReturn();
    EXPECT_TRUE(IsDone(Today));
    EXPECT_EQ(Do("screen")["substate"], "CalendarState");

    TapDay(10);
    const int tickets = Model().Tickets;
    if (CanPress("CalendarView/Ad")) {
        Do("ads reward");
        Press("CalendarView/Ad");
        Do("wait 4");
    } else {
        Press("CalendarView/Play");
        EXPECT_EQ(Model().Tickets, tickets - 1);
    }
    WinAndReturn();
    EXPECT_TRUE(IsDone(Month.AddDays(9)));

    Do("wait 3");  // the medal plates of the wins drop over the top once their coins have landed
    const int coins = Model().Coins;
    // The medals' plates may still be dropping over the gifts.
    Do("await CalendarRewardsProgressView/Gift1");
    Press("CalendarRewardsProgressView/Gift1");
    DismissPopups();
    const std::string monthId = Calendar().GetMonth(Month)->MonthAsset;
    ASSERT_TRUE(Model().CalendarClaimedRewards.ContainsKey(monthId));
    EXPECT_TRUE(Model().CalendarClaimedRewards.At(monthId).GetOr(0));
    EXPECT_GT(Model().Coins, coins);
    EXPECT_EQ(Model().CalendarUnclaimedRewards, 0);
}

TEST_F(CalendarTest, APriceInCoinsIsOnThePlayButtonAndPaidOnce) {
    Config().Price = New<Coins>(100);
    Model().Tickets = 0;
    Model().Coins = 150;
    OpenCalendar();
    TapDay(3);
    Do("wait 0.5");
    EXPECT_FALSE(CanPress("CalendarView/Ad"));
    EXPECT_NE(ButtonText("CalendarView/Play").find("100"), std::string::npos);

    Press("CalendarView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_EQ(Model().Coins, 50);
}

// As the gallery's does, the calendar's button says on its face the hearts that a day's start takes, and takes them.
TEST_F(CalendarTest, ThePlayButtonShowsTheHeartsThatTheDaysStartTakes) {
    ASSERT_TRUE(Container::Current()->Resolve<EnergyController>()->IsEnabled());
    const int price = Container::Current()->Resolve<ConfigsProvider>()->EnergyConfig->LevelPrice;
    ASSERT_GT(price, 0);
    OpenCalendar();
    Do("wait 0.5");
    EXPECT_NE(ButtonText("CalendarView/Play").find(Format("-{0}", price)), std::string::npos);

    const int hearts = Model().Energy;
    Press("CalendarView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_EQ(Model().Energy, hearts - price) << "as the button said";
}

// Out of hearts the tag wears the refill's plus, and the cost comes back on it with the next heart, the calendar open.
TEST_F(CalendarTest, ThePlayButtonsCostComesBackWithTheNextHeart) {
    auto& hearts = *Container::Current()->Resolve<EnergyController>();
    const EnergyConfig& energy = *Container::Current()->Resolve<ConfigsProvider>()->EnergyConfig;
    Model().EnergyFreeClaimed = true;
    while (hearts.IsEnoughEnergy()) ASSERT_TRUE(hearts.TryStartLevel());
    OpenCalendar();
    Do("wait 0.5");
    const std::string cost = Format("-{0}", energy.LevelPrice);
    EXPECT_EQ(ButtonText("CalendarView/Play").find(cost), std::string::npos) << "no cost on its tag";

    Do(Format("skip {0}", energy.RestoreDuration * 60));
    Do("wait 1.5");
    EXPECT_NE(ButtonText("CalendarView/Play").find(cost), std::string::npos);
}

TEST_F(CalendarTest, AMonthAheadSellsAndStartsNothing) {
    const DateTime next = Month.AddMonths(1);
    Model().CompletedCalendarDays.Add(Today.DayNumber());
    Model().Tickets = 3;
    const auto payload = New<MetaStatePayload>();
    payload->Type = MetaStateType::Calendar;
    payload->CalendarStateData = New<CalendarStateData>();
    payload->CalendarStateData->SelectedMonth = next;
    Container::Current()->Resolve<GameStateMachine>()->Enter<MetaGameState>(payload);
    Do("wait 2");

    Try("press CalendarView/Play");
    Try("press CalendarView/Ad");
    Do("wait 2");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_EQ(Model().Tickets, 3);
    EXPECT_TRUE(IsDone(Today));
}

/// Without hearts the calendar's Play asks for more, as the level start does; the gallery's card enters today's level
/// at once, and opens the calendar once today is won.
TEST_F(CalendarTest, TheGalleryCardStartsTodayWithoutHeartsAndOpensTheCalendarOnceTodayIsWon) {
    Model().Energy = 0;
    Model().EnergyTimestamp = Container::Current()->Resolve<TimeProvider>()->GetTimeStamp();
    OpenCalendar();
    Press("CalendarView/Play");
    Do("wait 2");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    DismissPopups();
    Press("TabMainButton/Gallery");
    Do("wait 1");
    DismissPopups();

    TapDailyCard();
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_EQ(Model().Energy, 0);
    WinAndReturn();
    ASSERT_TRUE(IsDone(Today));
    EXPECT_EQ(Do("screen")["substate"], "CalendarState");

    Press("TabMainButton/Gallery");
    Do("wait 1");
    DismissPopups();
    TapDailyCard();
    Do("wait 1");
    EXPECT_EQ(Do("screen")["state"], "MetaGameState");
    EXPECT_EQ(Do("screen")["substate"], "CalendarState");
}

TEST_F(CalendarTest, PastTheLastMonthTheGalleryHasNoDailyCard) {
    Relaunch(15 * 31 * SecondsPerDay);
    DismissPopups();
    EXPECT_EQ(Calendar().GetTodayLevel(), "");
    EXPECT_FALSE(CanPress("DailyLevelWidget/Card"));
    OpenCalendar();
    EXPECT_TRUE(CanPress("CalendarView/Left"));
}

TEST_F(CalendarTest, WonDaysAreInMyWorksAndReopenAsAReplay) {
    OpenCalendar();
    Press("CalendarView/Play");
    WinAndReturn();
    // The won day stays chosen, and its button says what it plays: the picture again, through the replay window.
    EXPECT_NE(ButtonText("CalendarView/Play").find(Localization::Translate("replay.play_again")), std::string::npos);
    Press("CalendarView/Play");
    Do("wait 1");
    EXPECT_TRUE(Shows("LevelRestartView"));
    DismissPopups();

    Press("TabMainButton/MyWorks");
    Press("MultipleChoiceButton/Daily");
    Do("wait 1");
    ASSERT_TRUE(CanPress("GalleryItemView/WonCard"));
    Press("GalleryItemView/WonCard");
    Do("wait 1");
    EXPECT_TRUE(Shows("LevelRestartView"));
}

TEST_F(CalendarTest, TheDailyListBuiltAgainForANewMonthGivesEachEntryOnePlace) {
    for (int day = 0; day < 4; ++day) Model().CompletedCalendarDays.Add(Month.AddDays(day).DayNumber());
    Calendar().LoadedMonths.Remove(Calendar().GetMonth(Month.AddMonths(-1))->MonthAsset);

    Press("TabMainButton/MyWorks");
    Press("MultipleChoiceButton/Daily");
    Do("wait 1");
    const MyWorkViewMediator& works = *Container::Current()->Resolve<MyWorkViewMediator>();
    EXPECT_TRUE(Calendar().IsMonthLoaded(Calendar().GetMonth(Month.AddMonths(-1))->MonthAsset));
    EXPECT_EQ(works.Positions().Count(), 4);
}

// Days won in a month that comes to the device only once the daily list stands, as a downloaded month does, take the
// place of the list's note that nothing is here yet.
TEST_F(CalendarTest, AMonthArrivingAfterTheDailyListStandsShowsItsWonDaysInPlaceOfTheEmptyNote) {
    const DateTime late = Month.AddMonths(-1);
    // The month is not in the calendar when the game starts, and so is not read then.
    Restart();
    ASSERT_TRUE(Driver().WaitUntil(
        [] { return Container::Current() && Container::Current()->Resolve<ConfigsProvider>()->CalendarConfig; }, 10));
    List<MonthConfigData>* months = nullptr;
    int at = -1;
    for (YearLevelsData& year : Config().Years) {
        if (year.Year != late.Year()) continue;
        for (int i = 0; i < year.Months.Count(); ++i) {
            if (year.Months[i].Month == late.Month()) months = &year.Months, at = i;
        }
    }
    ASSERT_TRUE(months);
    const MonthConfigData month = months->RemoveAt(at);
    Do("wait 8");
    DismissPopups();
    ASSERT_FALSE(Calendar().IsMonthLoaded(month.MonthAsset));
    months->Insert(at, month);
    for (int day = 0; day < 3; ++day) Model().CompletedCalendarDays.Add(late.AddDays(day).DayNumber());

    Press("TabMainButton/MyWorks");
    Press("MultipleChoiceButton/Daily");
    Do("wait 1");
    ASSERT_TRUE(Calendar().IsMonthLoaded(month.MonthAsset));
    const MyWorkViewMediator& works = *Container::Current()->Resolve<MyWorkViewMediator>();
    EXPECT_EQ(works.Positions().Count(), 3);
    EXPECT_TRUE(CanPress("GalleryItemView/WonCard"));
    EXPECT_FALSE(CanPress("MyWorkView/GoTo")) << "the note that the list is empty is gone";
}

TEST_F(CalendarTest, SwitchingTabsQuicklyLeavesTheLastOneShownAndTheMenuFree) {
    for (int day = 0; day < 6; ++day) Model().CompletedCalendarDays.Add(Month.AddDays(day).DayNumber());
    for (const char* tab : {"Calendar", "MyWorks", "Calendar", "Gallery", "Calendar", "MyWorks", "Calendar"}) {
        Try(Format("press TabMainButton/{0}", tab));
        Do("wait 0.05");
    }
    Do("wait 1.5");
    EXPECT_EQ(Do("screen")["substate"], "CalendarState");
    const Json windows = Do("screen")["windows"];
    EXPECT_EQ(std::ranges::count(windows, Json("MyWorkView")), 0);
    EXPECT_EQ(std::ranges::count(windows, Json("GalleryView")), 0);
    EXPECT_TRUE(CanPress("CalendarView/Play"));

    Press("TabMainButton/MyWorks");
    Press("MultipleChoiceButton/Daily");
    Do("wait 1");
    const MyWorkViewMediator& works = *Container::Current()->Resolve<MyWorkViewMediator>();
    EXPECT_EQ(works.Positions().Count(), 6);
}

TEST_F(CalendarTest, ADragAcrossTurnsToTheMonthBeforeButNeverPastToday) {
    OpenCalendar();
    const CalendarState& calendar = *Container::Current()->Resolve<CalendarState>();
    const int today = calendar.CurrentMonthIndex();
    const struct {
        const char* Drag;
        int Expected;
    } drags[] = {{"drag 240 520 249 520", today},
                 {"drag 240 520 200 530", today},
                 {"drag 200 520 240 530", today - 1},
                 {"drag 240 520 200 530", today}};
    for (const auto& [drag, expected] : drags) {
        Do(drag);
        Do("wait 1");
        EXPECT_EQ(calendar.CurrentMonthIndex(), expected) << drag;
    }
}

// Left open across midnight, the calendar opens the new day, free, and the day just ended goes on sale; a past day
// that the player chose stays chosen, and today chosen follows today.
// Each day that can be played, won or not, stands on a tile of its own with a gap to the next one's; a day to come has
// none.
TEST_F(CalendarTest, EachPlayableDayStandsOnATileOfItsOwn) {
    DismissPopups();
    OpenCalendar();
    std::vector<Rect> tiles;
    int future = 0;
    for (const auto& cell : Node::World().GetAllInChildren<DayCellView>()) {
        if (!cell->Self().ActiveInHierarchy() || cell->LevelDate == DateTime{}) continue;
        const Handle<Node> tile = cell->Self().Find("Tile");
        ASSERT_TRUE(tile);
        const bool playable = cell->LevelDate.DayNumber() <= Today.DayNumber();
        EXPECT_EQ(tile->ActiveInHierarchy(), playable) << cell->LevelDate.Day();
        if (playable) tiles.push_back(tile->WorldRect());
        future += playable ? 0 : 1;
    }
    ASSERT_GE(tiles.size() + future, 28u);
    const float unit = tiles.front().Width() / (DayCellView::Size - 16);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const Rect apart = Rect::Around(tiles[i].Center(), tiles[i].Size + Theme::Gap / 2 * unit);
            EXPECT_FALSE(apart.Overlaps(tiles[j])) << "two days' tiles run together";
        }
    }
}

// A day says at a glance what it is: a won day shows its picture and a check, today a frame of its own, a day to come a
// lock, and a missed day is a tile to press with none of these. The month's count of won days stands beside its name,
// at the type scale.
TEST_F(CalendarTest, EachDayShowsWhetherItIsWonTodayAheadOrMissed) {
    for (int day = 0; day < 5; ++day) Model().CompletedCalendarDays.Add(Month.AddDays(day).DayNumber());
    OpenCalendar();
    Do("wait 2");
    const auto shown = [](const Handle<DayCellView>& cell, const char* part) {
        const Handle<Node> node = cell->Self().Find(part);
        return node && node->ActiveInHierarchy();
    };
    std::map<std::string, int> kinds;
    for (const auto& cell : Node::World().GetAllInChildren<DayCellView>()) {
        if (!cell->Self().ActiveInHierarchy() || cell->LevelDate == DateTime{}) continue;
        const int day = cell->LevelDate.DayNumber();
        const bool won = IsDone(cell->LevelDate), ahead = day > Today.DayNumber(), today = day == Today.DayNumber();
        SCOPED_TRACE(cell->LevelDate.Day());
        EXPECT_EQ(shown(cell, "Done"), won);
        EXPECT_EQ(shown(cell, "Lock"), ahead);
        EXPECT_EQ(shown(cell, "Today"), today);
        EXPECT_EQ(shown(cell, "Tile"), !ahead) << "a day that can be played is a tile";
        EXPECT_EQ(shown(cell, "Ad"), !won && !ahead && !today && Config().Price.Is<AdPrice>()) << "an ad plays it";
        if (won) EXPECT_TRUE(cell->IconRect->ActiveInHierarchy()) << "its picture";
        ++kinds[won ? "won" : ahead ? "ahead" : today ? "today" : "missed"];
    }
    EXPECT_EQ(kinds["won"], 5);
    EXPECT_EQ(kinds["today"], 1);
    EXPECT_EQ(kinds["missed"], 14);
    EXPECT_GT(kinds["ahead"], 0);

    const std::string count = Format("5/{0}", DateTime::DaysInMonth(Month.Year(), Month.Month()));
    const std::string name = Calendar().GetMonthDateText(Month);
    Handle<Label> countText, nameText;
    for (const auto& label : Node::World().GetAllInChildren<Label>()) {
        if (!label->Self().ActiveInHierarchy()) continue;
        const float x = label->Self().WorldRect().Center().x;
        if (x < 0 || x > Options.Width) continue;
        if (label->Text() == count) countText = label;
        if (label->Text() == name) nameText = label;
    }
    ASSERT_TRUE(countText && nameText);
    EXPECT_GE(countText->FittedFontSize(), Theme::LeastTextSize);
    const Rect nameRect = nameText->Self().WorldRect(), countRect = countText->Self().WorldRect();
    EXPECT_GT(countRect.Min.x, nameRect.Max().x) << "beside the name";
    EXPECT_NEAR(countRect.Center().y, nameRect.Center().y, nameRect.Height() / 4) << "on its line";
}

// A day still to come jolts and says the date it opens on, and stays unchosen; the cup says what fills it.
TEST_F(CalendarTest, ADayAheadAndTheCupSayWhatTheyWaitFor) {
    OpenCalendar();
    Do("wait 2");
    const DateTime ahead = Today.AddDays(3);
    TapDay(ahead.Day());
    Do("wait 0.1");
    Handle<DayCellView> tapped;
    for (const auto& cell : Node::World().GetAllInChildren<DayCellView>())
        if (cell->Self().ActiveInHierarchy() && cell->LevelDate == ahead) tapped = cell;
    ASSERT_TRUE(tapped);
    EXPECT_GT(std::abs(tapped->Self().Find("Inner")->AnchoredPosition().x), 0.5f) << "it shakes";
    const std::string opens = Format(Localization::Translate("calendar.opens_on"), Calendar().GetDateText(ahead));
    EXPECT_THAT(Do("screen")["texts"].dump(), testing::HasSubstr(opens));
    Do("wait 1");
    EXPECT_EQ(tapped->Self().Find("Inner")->AnchoredPosition(), Vector2(0, 0)) << "and settles in its place";
    EXPECT_NE(ButtonText("CalendarView/Play"), "") << "today stays chosen";

    // In a language of longer words as well, its tip opens beside the cup, over the gifts' bar, and leaves the page's
    // title above and the days under the gifts in sight.
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Do("wait 3");
        Press("TopCalendarView/Cup");
        const int days = DateTime::DaysInMonth(Month.Year(), Month.Month());
        const std::string goal = Localization::TranslateCount("calendar.cup_goal", days);
        EXPECT_THAT(Do("screen")["texts"].dump(), testing::HasSubstr(goal));
        const auto tip =
            Node::World().GetAllInChildren<FloatingTextView>().FindOr([&](const Handle<FloatingTextView>& v) {
                const Handle<Label> text = v->Self().GetInChildren<Label>();
                return v->Self().ActiveInHierarchy() && text && text->Text() == goal;
            });
        const std::string heading = Localization::Translate("calendar.title");
        const auto title = Node::World().GetAllInChildren<Label>().FindOr([&](const Handle<Label>& label) {
            return label->Self().ActiveInHierarchy() && label->Text() == heading &&
                   label->FontSize >= Theme::Title.Size;
        });
        const auto top =
            Node::World().GetAllInChildren<TopCalendarView>().FindOr([&](const Handle<TopCalendarView>& v) {
                const float x = v->Self().WorldRect().Center().x;
                return v->Self().ActiveInHierarchy() && x > 0 && x < Options.Width;
            });
        ASSERT_TRUE(tip && title && top);
        const Rect cup = top->CupRect->WorldRect(), card = top->Self().WorldRect();
        const Rect opening = top->RewardsProgress->Thresholds().WorldRect();
        for (const Handle<Image>& part : tip->Self().GetAllInChildren<Image>()) {
            if (!part->Self().ActiveInHierarchy()) continue;
            const Rect rect = part->Self().WorldRect();
            EXPECT_FALSE(rect.Overlaps(title->Self().WorldRect())) << part->Self().Name;
            EXPECT_GT(rect.Min.y, opening.Max().y) << part->Self().Name << " above the days under the gifts";
            EXPECT_GE(rect.Min.x, cup.Max().x - 1) << part->Self().Name << " beside the cup";
            EXPECT_LE(rect.Max().x, card.Max().x + 1) << part->Self().Name << " within the card";
        }
    }
    Localization::SetLanguage("English");
}

// The cup's tip and the gifts' bubbles stand one at a time: the one tapped opens as the one before it goes, rather
// than over it while it lingers. A tip goes at once; a gift's bubble shrinks away, as a tap anywhere closes it.
TEST_F(CalendarTest, OneBubbleStandsAtATime) {
    OpenCalendar();
    Do("wait 2");
    const std::string goal =
        Localization::TranslateCount("calendar.cup_goal", DateTime::DaysInMonth(Month.Year(), Month.Month()));
    const auto shown = [] {
        return Node::World().GetAllInChildren<CalendarGiftInfoView>().CountIf(
            [](const auto& bubble) { return bubble->Self().ActiveInHierarchy() && bubble->Self().LocalScale().x > 0; });
    };
    const auto tipShown = [&] { return Do("screen")["texts"].dump().find(goal) != std::string::npos; };
    for (const char* gift : {"Gift1", "Gift2"}) {
        SCOPED_TRACE(gift);
        Press("TopCalendarView/Cup");
        Do("wait 0.5");
        ASSERT_TRUE(tipShown());
        Press(Format("CalendarRewardsProgressView/{0}", gift));
        EXPECT_FALSE(tipShown()) << "the cup's tip under the gift's bubble";
        EXPECT_EQ(shown(), 1);
        Do("wait 0.5");
    }
    const auto closing = [] {
        return Node::World().GetAllInChildren<CalendarGiftInfoView>().CountIf([](const auto& bubble) {
            return bubble->Self().ActiveInHierarchy() && !bubble->Opened && bubble->Self().LocalScale().x > 0;
        });
    };
    Press("CalendarRewardsProgressView/Gift1");
    EXPECT_EQ(closing(), 1) << "the second gift's bubble gone at once, not shrinking";
    Do("wait 0.3");
    EXPECT_EQ(shown(), 1) << "the second gift's bubble under the first's";
    Do("wait 0.5");
    Press("TopCalendarView/Cup");
    EXPECT_TRUE(tipShown());
    Do("wait 0.3");
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(shown(), 0) << "a gift's bubble under the cup's tip";
}

// A day's tip is the calendar's: played at once, today's level opens without the date of the day ahead over its board.
TEST_F(CalendarTest, ADaysTipLeavesWithTheCalendar) {
    OpenCalendar();
    Do("wait 2");
    const DateTime ahead = Today.AddDays(3);
    TapDay(ahead.Day());
    const std::string opens = Format(Localization::Translate("calendar.opens_on"), Calendar().GetDateText(ahead));
    ASSERT_THAT(Do("screen")["texts"].dump(), testing::HasSubstr(opens));
    Press("CalendarView/Play");
    Do("wait 0.3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_THAT(Do("screen")["texts"].dump(), testing::Not(testing::HasSubstr(opens)));
}

// On a phone and at 3:4, in English and German, the calendar's words read whole, those of a missed day's ad button
// beside the hearts that its start takes too, and the month spans the column that the menu's bars span.
TEST_F(CalendarTest, TheMonthSpansTheColumnAndItsWordsReadOnEveryWindow) {
    for (int day = 0; day < 3; ++day) Model().CompletedCalendarDays.Add(Month.AddDays(day).DayNumber());
    for (const auto& [width, height] : {std::pair{450, 974}, std::pair{750, 1000}}) {
        RelaunchAt(width, height);
        for (const char* language : {"English", "German"}) {
            SCOPED_TRACE(Format("{0}x{1} {2}", width, height, language));
            Localization::SetLanguage(language);
            OpenCalendar();
            Do("wait 1");
            EXPECT_EQ(Do("cramped")["cramped"], Json::array());
            Model().Tickets = 0;
            TapDay(10);
            Do("wait 0.5");
            ASSERT_TRUE(CanPress("CalendarView/Ad"));
            EXPECT_NE(ButtonText("CalendarView/Ad").find("-1"), std::string::npos);
            EXPECT_EQ(Do("cramped")["cramped"], Json::array());

            Handle<BotCalendarView> month;
            for (const Handle<BotCalendarView>& view : Node::World().GetAllInChildren<BotCalendarView>()) {
                const float x = view->Self().WorldRect().Center().x;
                if (view->Self().ActiveInHierarchy() && x > 0 && x < static_cast<float>(width)) month = view;
            }
            ASSERT_TRUE(month);
            const auto bars = Node::World().GetAllInChildren<TopPanelView>();
            ASSERT_FALSE(bars.IsEmpty());
            const Rect card = month->Self().WorldRect();
            EXPECT_NEAR(card.Min.x, bars[0]->SettingsButton->Self().WorldRect().Min.x, 3);
            EXPECT_NEAR(card.Max().x, bars[0]->CoinsView->Self().WorldRect().Max().x, 3);
            const Rect first = month->DayCells[0]->Self().WorldRect(),
                       last = month->DayCells.Last()->Self().WorldRect();
            EXPECT_LT(first.Min.x - card.Min.x, first.Width() / 4) << "the days span the card";
            EXPECT_LT(card.Max().x - last.Max().x, last.Width() / 4) << "the days span the card";
            Press("TabMainButton/Gallery");
            Do("wait 1");
            DismissPopups();
        }
    }
    Localization::SetLanguage("English");
}

// Before the calendar opens no day stands on a tile to be pressed, today's neither, even once it is tapped: all lie
// flat over the notice of what opens them. The month still reads as one: the days gone by in ink, today framed, the
// days to come faint.
TEST_F(CalendarTest, ALockedCalendarsDaysLookLocked) {
    Config().UnlockCondition->LevelsCompleted = 1000;
    OpenCalendar();
    Do("wait 1");
    TapDay(Today.Day());
    Do("wait 0.5");
    int days = 0;
    for (const auto& cell : Node::World().GetAllInChildren<DayCellView>()) {
        if (!cell->Self().ActiveInHierarchy() || cell->LevelDate == DateTime{}) continue;
        SCOPED_TRACE(cell->LevelDate.Day());
        ++days;
        const Handle<Node> tile = cell->Self().Find("Tile");
        EXPECT_FALSE(tile && tile->ActiveInHierarchy());
        const Handle<Node> today = cell->Self().Find("Today");
        const int day = cell->LevelDate.DayNumber();
        EXPECT_EQ(today && today->ActiveInHierarchy(), day == Today.DayNumber());
        EXPECT_EQ(cell->CurrentCachedColor, day <= Today.DayNumber() ? Theme::Ink : Theme::Muted);
    }
    EXPECT_GT(days, 27);
    const std::string texts = Do("screen")["texts"].dump();
    const int needed = 1000 - Model().NonRestartCompleteCount;
    EXPECT_TRUE(Contains(texts, Localization::TranslateCount("calendar.locked", needed))) << texts;
    // The notice is as wide as the cards above it.
    const Handle<Node> notice = Node::World().GetAllInChildren<CalendarView>()[0]->Self().Find("Locked");
    ASSERT_TRUE(notice && notice->ActiveInHierarchy());
    int months = 0;
    for (const Handle<BotCalendarView>& month : Node::World().GetAllInChildren<BotCalendarView>()) {
        const float x = month->Self().WorldRect().Center().x;
        if (!month->Self().ActiveInHierarchy() || x < 0 || x > static_cast<float>(Options.Width)) continue;
        ++months;
        EXPECT_NEAR(notice->WorldRect().Min.x, month->Self().WorldRect().Min.x, 3);
        EXPECT_NEAR(notice->WorldRect().Max().x, month->Self().WorldRect().Max().x, 3);
    }
    EXPECT_EQ(months, 1);
}

// Locked, the calendar still frames the day that a tap chose, which the card under the month then tells of; a day from
// before the player had the game is an earlier one there, not a missed one. The gallery's locked card answers a tap
// with a shake, as it opens nothing.
TEST_F(CalendarTest, ALockedCalendarFramesTheTappedDayAndMissedNoneBeforeTheInstall) {
    Config().UnlockCondition->LevelsCompleted = 1000;
    Model().RegDateTimeStamp = static_cast<int>(Month.AddDays(9).Unix()) + 3600;
    OpenCalendar();
    Do("wait 1");
    struct Case {
        int Day;
        const char* Term;
    };
    for (const Case& c : {Case{Today.Day(), "calendar.day_today"}, Case{15, "calendar.day_missed"},
                          Case{10, "calendar.day_missed"}, Case{9, "calendar.day_earlier"}}) {
        SCOPED_TRACE(c.Day);
        TapDay(c.Day);
        Do("wait 0.5");
        EXPECT_TRUE(Contains(Do("screen")["texts"].dump(), Localization::Translate(c.Term)));
        int framed = 0;
        for (const auto& cell : Node::World().GetAllInChildren<DayCellView>()) {
            if (!cell->Self().ActiveInHierarchy() || cell->LevelDate == DateTime{}) continue;
            const Handle<Node> frame = cell->Self().Find("ChosenFrame");
            if (!frame || !frame->ActiveInHierarchy()) continue;
            ++framed;
            EXPECT_EQ(cell->LevelDate.Day(), c.Day);
        }
        EXPECT_EQ(framed, 1);
    }

    Press("TabMainButton/Gallery");
    Do("wait 1");
    DismissPopups();
    const Handle<Node> card = Node::World().GetInChildren<DailyLevelWidget>()->Self().Find("Card");
    ASSERT_TRUE(card && card->ActiveInHierarchy());
    const float restingX = card->WorldRect().Center().x;
    Driver().Tap(card->WorldRect().Center());
    Driver().Wait(0.1);
    EXPECT_NE(card->WorldRect().Center().x, restingX) << "the tap is not answered";
    Driver().Wait(1);
    EXPECT_FLOAT_EQ(card->WorldRect().Center().x, restingX);
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
}

// A window leaves no empty band between the month and its Play button: the chosen day stands there, with its picture,
// its date and what it is, on a phone's window as on a tall or a 3:4 one.
TEST_F(CalendarTest, TheChosenDayFillsTheRoomAboveThePlayButton) {
    Model().CompletedCalendarDays.Add(Month.AddDays(2).DayNumber());
    for (const auto& [width, height] : {std::pair{450, 1100}, std::pair{450, 974}, std::pair{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        RelaunchAt(width, height);
        OpenCalendar();
        Do("wait 1");
        const auto won = Node::World().GetAllInChildren<DayCellView>().Where(
            [&](const auto& cell) { return cell->Self().ActiveInHierarchy() && cell->LevelDate == Month.AddDays(2); });
        ASSERT_EQ(won.Count(), 1);
        Driver().Tap(won[0]->Self().WorldRect().Center());
        Do("wait 0.5");
        const CalendarView& view = *Node::World().GetAllInChildren<CalendarView>()[0];
        ASSERT_TRUE(view.ChosenDay()->ActiveInHierarchy());

        const float unit = view.Self().WorldRect().Width() / view.Self().Width();
        Rect month;
        for (const Handle<BotCalendarView>& shown : Node::World().GetAllInChildren<BotCalendarView>()) {
            const float x = shown->Self().WorldRect().Center().x;
            if (shown->Self().ActiveInHierarchy() && x > 0 && x < width) month = shown->Self().WorldRect();
        }
        const Rect play = view.PlayButton()->Self().WorldRect();
        const Rect day = view.ChosenDay()->WorldRect();
        EXPECT_LT(month.Min.y - day.Max().y, 80 * unit);
        EXPECT_LT(day.Min.y - play.Max().y, 80 * unit);
        EXPECT_GT(day.Min.y, play.Max().y);
        EXPECT_LT(day.Max().y, month.Min.y);
        const std::vector<std::string> texts = Do("screen")["texts"];
        EXPECT_NE(std::ranges::find(texts, Calendar().GetDateText(Month.AddDays(2))), texts.end());
        EXPECT_NE(std::ranges::find(texts, Localization::Translate("calendar.day_won")), texts.end());
        const Handle<Node> picture = view.ChosenDay()->Find("DayPicture");
        ASSERT_TRUE(picture && picture->ActiveInHierarchy());
        EXPECT_EQ(picture->Get<Image>()->Sprite, won[0]->IconRect->Get<Image>()->Sprite) << "the won day's own picture";
    }
}

// The chosen day is the one Play plays: today's picture is in colour, as the gallery shows its next level's, and while
// a picture is missing its frame waits for it, or shows that the month is to be downloaded, and is never left empty.
TEST_F(CalendarTest, TheChosenDayShowsItsPictureInColourOrWaitsForIt) {
    OpenCalendar();
    Do("wait 1");
    CalendarView& view = *Node::World().GetAllInChildren<CalendarView>()[0];
    ASSERT_TRUE(view.ChosenDay()->ActiveInHierarchy());
    const Handle<Node> picture = view.ChosenDay()->Find("DayPicture");
    ASSERT_TRUE(picture && picture->ActiveInHierarchy());
    EXPECT_TRUE(picture->Get<Image>()->Sprite);
    EXPECT_EQ(picture->Get<Image>()->Material, Engine::Material()) << "today's picture as it is, not in grey";

    const Handle<Node> waiting = view.ChosenDay()->Find("Waiting");
    const Handle<Node> download = view.ChosenDay()->Find("Download");
    ASSERT_TRUE(waiting && download);
    EXPECT_FALSE(waiting->ActiveSelf() || download->ActiveSelf());
    for (const bool onDevice : {true, false}) {
        view.ShowChosenDay(Sprite(), onDevice, false, "", "calendar.day_today");
        EXPECT_FALSE(picture->ActiveSelf());
        EXPECT_EQ(waiting->ActiveSelf(), onDevice);
        EXPECT_EQ(download->ActiveSelf(), !onDevice);
    }
}

// A won day shows its whole picture inside its tile, however far the picture reaches past its board and whatever its
// board's shape.
TEST_F(CalendarTest, AWonDaysPictureKeepsWholeInsideItsTile) {
    for (int day = 0; day < 19; ++day) Model().CompletedCalendarDays.Add(Month.AddDays(day).DayNumber());
    OpenCalendar();
    Do("wait 2");
    int pictures = 0;
    for (const auto& cell : Node::World().GetAllInChildren<DayCellView>()) {
        const Handle<Image> picture = cell->IconRect->Get<Image>();
        if (!cell->Self().ActiveInHierarchy() || !picture->Self().ActiveInHierarchy() || !picture->Sprite) continue;
        SCOPED_TRACE(cell->LevelId);
        const Rect tile = cell->Self().Find("Tile")->WorldRect();
        const Rect frame = cell->IconRect->WorldRect();
        EXPECT_TRUE(tile.Contains(frame.Min) && tile.Contains(frame.Max()));
        const Vector2 pixels = picture->Sprite.PixelSize();
        EXPECT_NEAR(frame.Width() / frame.Height(), pixels.x / pixels.y, 0.02f) << "the frame is the picture's own";
        ++pictures;
    }
    EXPECT_GE(pictures, 10);
}

TEST_F(CalendarTest, AtMidnightTheOpenCalendarMovesToTheNewDay) {
    Config().Price = New<Coins>(100);
    Model().Tickets = 0;
    Do("skip " + std::to_string(Calendar().GetRemainingSeconds() - 5));
    DismissPopups();
    OpenCalendar();
    const auto cellOf = [](DateTime day) {
        for (const auto& cell : Node::World().GetAllInChildren<DayCellView>()) {
            if (cell->Self().ActiveInHierarchy() && cell->LevelDate == day) return cell;
        }
        return Handle<DayCellView>();
    };
    ASSERT_TRUE(cellOf(Today)->IsBought);
    EXPECT_EQ(ButtonText("CalendarView/Play").find("100"), std::string::npos) << "today is free";

    Do("wait 8");
    ASSERT_EQ(Calendar().GetCurrentDay(), Today.AddDays(1).DayNumber());
    const Handle<DayCellView> tomorrow = cellOf(Today.AddDays(1));
    ASSERT_TRUE(tomorrow);
    EXPECT_TRUE(tomorrow->LevelIsPlayable);
    EXPECT_TRUE(tomorrow->IsBought);
    EXPECT_FALSE(cellOf(Today)->IsBought);
    EXPECT_EQ(ButtonText("CalendarView/Play").find("100"), std::string::npos) << "the choice went on to the new day";
    TapDay(Today.Day());
    EXPECT_NE(ButtonText("CalendarView/Play").find("100"), std::string::npos) << "the day just ended is for sale";

    TapDay(3);
    Do("skip " + std::to_string(Calendar().GetRemainingSeconds() - 5));
    Do("wait 8");
    EXPECT_NE(ButtonText("CalendarView/Play").find("100"), std::string::npos) << "a past day chosen stays chosen";
}

// Switched to over the open calendar, as from its settings: the month is laid out again at once, and the day chosen
// in it stays chosen.
TEST_F(CalendarTest, TheWeekStartsOnTheLanguagesDayAndTheTabPageShowsToday) {
    Config().Price = New<Coins>(100);
    Model().Tickets = 0;
    OpenCalendar();
    TapDay(3);
    const struct {
        const char* Language;
        DayOfWeek First;
    } languages[] = {{"English", DayOfWeek::Sunday}, {"German", DayOfWeek::Monday},  {"Spanish", DayOfWeek::Monday},
                     {"French", DayOfWeek::Monday},  {"Russian", DayOfWeek::Monday}, {"Portuguese", DayOfWeek::Sunday}};
    for (const auto& [language, first] : languages) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Do("wait 1");
        const Json screen = Do("screen");
        std::map<int, List<int>> daysAt;
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "DayCellView/Day")
                daysAt[button["x"]].Add(std::stoi(button["text"].get<std::string>()));
        }
        ASSERT_EQ(daysAt.size(), 7u);
        for (const int day : daysAt.begin()->second) EXPECT_EQ(Month.AddDays(day - 1).DayOfWeek(), first) << day;

        const std::string month = Localization::Translate(Calendar().GetMonthNameTerm(Today.Month(), false));
        const std::vector<std::string> texts = screen["texts"];
        EXPECT_NE(std::ranges::find(texts, month), texts.end()) << "the tab's page names the month";
        EXPECT_GE(std::ranges::count(texts, std::to_string(Today.Day())), 2) << "the page and the grid show the day";
        EXPECT_NE(ButtonText("CalendarView/Play").find("100"), std::string::npos) << "the past day is still for sale";
        const Handle<Node> chosen = Node::World().GetAllInChildren<CalendarView>()[0]->ChosenDay();
        const std::string date = Calendar().GetDateText(Month.AddDays(2));
        EXPECT_TRUE(chosen->GetAllInChildren<Label>().Any([&](const Handle<Label>& label) {
            return label->Text() == date;
        })) << "the chosen day's date is written anew";
    }
    Localization::SetLanguage("English");
}

}  // namespace
