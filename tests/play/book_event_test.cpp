#include "events/book/book_event.h"

#include "content/configs/configs_provider.h"
#include "content/configs/interstitial_ads_config.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "events/events_observer.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "levels/level_utils_provider.h"
#include "platform/ads/local_ads.h"
#include "play/event_play_test.h"
#include "playerdata/goods/currency.h"
#include "playerdata/model/player_model.h"
#include "scripted/conditions/levels_completed.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/analytics_sink.h"
#include "ui/kit/buttons.h"
#include "ui/popups/rate_us_view.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/book/book_event_main_view.h"
#include "views/events/book/book_event_page_view.h"
#include "views/events/book/book_event_popup_view.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"
#include "views/events/event_claim_rewards_view.h"
#include "views/events/event_info_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/win_screen_buttons_view.h"

using namespace Code;

namespace {

/// The books take turns: the one of the first test week has long arrows, the early one comes four weeks before it.
constexpr const char* ThisWeeksBook = "book_sea_chains";
constexpr const char* EarlyBook = "book_sweet_hearts";
constexpr int Weeks = 7 * 86400;

class BookEventTest : public EventPlayTest {
protected:
    static Ref<BookEvent> Book() {
        return Container::Current()->Resolve<EventsObserver>()->Running<BookEvent>().GetOr(0);
    }

    /// Starts the game with only the early book, on the first day of its lock, with so many levels won: the 22 of the
    /// default make the book playable.
    void StartOnTheEarlyBooksFirstDay(int levels = 22) {
        KeepOnly({EarlyBook});
        Options.Now = StartTime - 4 * Weeks;
        Do("prepare " + std::to_string(levels));
        Relaunch();
        DismissPopups();
    }

    /// Presses the book's last button, which pays every page's gift at once and completes the book.
    void ExpectTheLastButtonToPayEveryPage(const BookEvent& book, const std::string& id) {
        const int coins = Model().Coins;
        Press("BookEventMainView/PlayPage");
        DismissPopups();
        int all = 0;
        for (const BookEventPage& page : book.Data->Pages) all += CoinsIn(page.Rewards);
        EXPECT_EQ(Model().Coins, coins + all) << "the last page's button pays every gift at once";
        EXPECT_TRUE(Model().CompletedEvents.Contains(id));
        EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    }

    /// Lets the running book run out with so many pages done and their gifts unpaid, and brings up its end popup.
    void EndWithPagesDone(int pages) {
        Book()->Progress()->PagesCompleted = pages;
        Relaunch(2.5 * SecondsPerDay + 600);
        if (!Shows("EventClaimRewardsView")) {
            OpenCard(ThisWeeksBook);
            Do("wait 2");
            Press("EventInfoView/Continue");
            Do("wait 1");
            Do("back");
            Do("wait 2");
        }
        ASSERT_TRUE(Shows("EventClaimRewardsView"));
    }

    /// Whether the reward screen that follows the end popup congratulates on a finished book.
    bool CongratulatesAtTheEnd(bool everyPageDone) {
        KeepOnly({ThisWeeksBook});
        StartAt(22, Monday);
        DismissPopups();
        const std::string finished = Localization::Translate(Book()->Data->FinalRewardTerm);
        EndWithPagesDone(everyPageDone ? Book()->PageCount() : 1);
        Press("EventClaimRewardsView/Claim");
        Do("wait 2");
        const Json texts = Do("screen")["texts"];
        DismissPopups();
        EXPECT_FALSE(Book()) << "the claim lets the book go";
        return std::ranges::count(texts, Json(finished)) > 0;
    }

    /// Lets the book run out while its window, or one of its page levels, is open.
    void EndUnder(bool inLevel) {
        KeepOnly({ThisWeeksBook});
        StartAt(22, Monday);
        DismissPopups();
        Book()->Progress()->RegularLevelsCompleted = Book()->Quota(0);
        OpenCard(ThisWeeksBook);
        Do("wait 2");
        DismissPopups();
        if (inLevel) {
            Press("BookEventMainView/PlayPage");
            Do("wait 3");
        }
        Do("skip " + std::to_string(3 * SecondsPerDay));
        Do("wait 3");
        if (inLevel) Win({"RateUsView/Close", "Claim", "Continue"});
        DismissPopups();
        EXPECT_FALSE(Book());
        EXPECT_EQ(Substate(), "GalleryState");
        EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    }

    /// Plays the gallery's next level and wins it, back to the gallery with its popups.
    void WinRegularLevel() {
        Press("GalleryView/Play");
        Win({"RateUsView/Close", "WinScreenButtonsView/Claim", "Continue"});
    }

    /// Wins the level on show, and leaves the win screen by a button of `ways`.
    void Win(std::initializer_list<const char*> ways) {
        Do("wait 3");
        Do("solve");
        for (int tries = 0; tries < 40 && Do("screen")["state"] != "MetaGameState"; ++tries) {
            Do("wait 0.5");
            for (const char* way : ways) {
                if (Try("press " + std::string(way))["ok"] == true) break;
            }
        }
        Do("wait 2");
    }
};

/// The goods that the book's gift lists under it on the spread.
int GiftContentsShown() {
    const Handle<Node> contents = Node::World().Find("GiftContents");
    if (!contents || !contents->ActiveInHierarchy()) return 0;
    return static_cast<int>(
        std::ranges::count_if(contents->Children(), [](const Node* item) { return item->ActiveSelf(); }));
}

TEST_F(BookEventTest, APageIsOpenedByRegularLevelsWonByItsPictureAndPaysItsGiftOnce) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    Press("BookEventPopupView/Play");
    DismissPopups();
    ASSERT_TRUE(Shows("BookEventMainView"));
    const Ref<BookEvent> book = Book();
    EXPECT_EQ(book->Data->EventMechanic, EventMechanic::LongArrows);
    EXPECT_EQ(GiftContentsShown(), book->Data->Pages[0].Rewards.Count()) << "the page's gift shows what it holds";

    book->Progress()->RegularLevelsCompleted = book->Quota(0) - 1;
    Press("BookEventMainView/Play");
    Win({"BookEventWinButtonView/Open"});
    ASSERT_TRUE(Shows("BookEventMainView")) << "the win screen's button leads back to the book";
    EXPECT_EQ(book->LevelsOnPage(0), book->Quota(0));
    EXPECT_TRUE(book->HasUncompletedPages());
    // The open page has one clear way on, its own big green button under the book; a gallery picture is the second
    // choice, a smaller blue button over it that does not vie with it.
    const Handle<Node> window = Node::World().Find("PlayPage")->GetInParents<BookEventMainView>()->Self();
    const auto button = [&window](std::string_view name) { return window->Find(name)->Get<Kit::PushButton>(); };
    EXPECT_EQ(button("PlayPage")->Face->Color, Theme::Green.Face);
    EXPECT_FALSE(button("Play")->Self().ActiveInHierarchy());
    EXPECT_EQ(button("Another")->Face->Color, Theme::Blue.Face);
    EXPECT_EQ(button("Another")->Caption->Text(), Localization::Translate("book.another_picture"));
    const Rect big = button("PlayPage")->Self().WorldRect(), small = button("Another")->Self().WorldRect();
    EXPECT_GT(big.Height(), 1.3f * small.Height()) << "the way on is the big one";
    EXPECT_GT(big.Width() * big.Height(), small.Width() * small.Height()) << "the way on is the big one";
    EXPECT_GT(small.Min.y, big.Max().y) << "the second choice stands over the way on";
    EXPECT_NEAR(small.Width(), big.Width(), 1) << "the two stand as a pair, as wide";
    EXPECT_LT(std::abs(small.Center().x - big.Center().x), big.Width() / 20) << "the one over the other";
    // Its words read at a small button's own size in every language, beside the price.
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        Driver().Wait(0.1);
        const Label& caption = *button("Another")->Caption;
        EXPECT_GE(caption.FittedFontSize(), 0.97f * caption.FontSize) << language;
    }
    Localization::SetLanguage("English");

    Press("BookEventMainView/PlayPage");
    Do("wait 2");
    EXPECT_EQ(Do("board")["level"], book->Data->Pages[0].Level);
    Win({"RateUsView/Close", "Claim", "Continue"});
    ASSERT_TRUE(Shows("BookEventMainView")) << "a won page goes back to its book";
    EXPECT_EQ(book->PagesCompleted(), 1);
    EXPECT_TRUE(book->HasUnclaimedRewards());
    const Handle<Node> text = Node::World().Find("Description");
    const Handle<Node> gift = Node::World().Find("Gift");
    ASSERT_TRUE(text && gift && text->ActiveInHierarchy() && gift->ActiveInHierarchy());
    EXPECT_FALSE(text->WorldRect().Overlaps(gift->WorldRect())) << "the page's text stands clear of its waiting gift";
    // Its rays reach up to the text's last line: they shine on the page, under the text, and not over it.
    const Handle<Node> rays = Node::World().Find("GiftRays");
    ASSERT_TRUE(rays && rays->ActiveInHierarchy());
    EXPECT_TRUE(rays->Parent() == text->Parent() && rays->SiblingIndex() < text->SiblingIndex())
        << "the rays are drawn before the page's text";

    const int coins = Model().Coins;
    std::vector<std::string> sent;
    const Lifetime watch;
    AnalyticsSink::OnSent().Connect(watch, [&sent](const std::string& name, const auto&) { sent.push_back(name); });
    Press("BookEventMainView/Gift");
    DismissPopups();
    AnalyticsSink::OnSent().Disconnect(watch);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(book->Data->Pages[0].Rewards));
    EXPECT_FALSE(book->HasUnclaimedRewards());
    EXPECT_EQ(std::ranges::count(sent, "event_reward"), 0) << "a book's gift is reported with its page levels";
    EXPECT_EQ(GiftContentsShown(), 0) << "and goes with it once claimed";

    Relaunch();
    EXPECT_EQ(Book()->PagesCompleted(), 1);
    EXPECT_EQ(Book()->Progress()->PageRewardsClaimed, 1);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(book->Data->Pages[0].Rewards));
    DismissPopups();
    const Handle<EventCardView> card =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>()->GetView(
            ThisWeeksBook);
    ASSERT_TRUE(card);
    ShowInCarousel(card->Self());
    const Json texts = Do("screen")["texts"];
    const std::string pages = "1/" + std::to_string(Book()->PageCount());
    EXPECT_NE(std::ranges::find(texts, Json(pages)), texts.end()) << "the card counts the pages opened";
}

// Under an open picture the page's big button and the blue one over it stand as a pair, as wide and the one over the
// other, clear of the page arrows, whichever of them the page shows.
TEST_F(BookEventTest, TheTwoWaysOnUnderAnOpenPictureStandAsAPairBetweenThePageArrowsOnEveryPage) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    DismissPopups();
    const int pages = Book()->PageCount();
    ASSERT_GE(pages, 3);
    struct Case {
        int page;
        bool left, right;
    };
    for (const Case& c : {Case{0, false, true}, Case{pages / 2, true, true}, Case{pages - 1, true, false}}) {
        SCOPED_TRACE(c.page);
        const Ref<BookEvent> book = Book();
        int levels = 0;
        for (int page = 0; page <= c.page; ++page) levels += book->Quota(page);
        book->Progress()->PagesCompleted = book->Progress()->PageRewardsClaimed = c.page;
        book->Progress()->RegularLevelsCompleted = levels;
        Relaunch();
        DismissPopups();
        OpenCard(ThisWeeksBook);
        Do("wait 2");
        DismissPopups();
        ASSERT_TRUE(Shows("BookEventMainView"));
        const Handle<Node> window = Node::World().Find("PlayPage")->GetInParents<BookEventMainView>()->Self();
        // The page arrows stand on the sheet beside the hint, where the spread has halves of those names too.
        const Handle<Node> sheet = window->Find("PlayInfo")->Parent();
        const auto arrow = [&sheet](std::string_view name) {
            const auto it = std::ranges::find_if(sheet->Children(), [name](const Node* n) { return n->Name == name; });
            return it == sheet->Children().end() ? Handle<Node>() : Handle<Node>(**it);
        };
        ASSERT_TRUE(window->Find("Another")->ActiveInHierarchy() && window->Find("PlayPage")->ActiveInHierarchy());
        EXPECT_EQ(arrow("Left")->ActiveInHierarchy(), c.left);
        EXPECT_EQ(arrow("Right")->ActiveInHierarchy(), c.right);
        const Rect big = window->Find("PlayPage")->WorldRect(), small = window->Find("Another")->WorldRect();
        EXPECT_NEAR(small.Width(), big.Width(), 0.5f) << "the two stand as a pair, as wide";
        EXPECT_NEAR(small.Center().x, big.Center().x, 0.5f) << "the one over the other";
        for (const std::string_view name : {"Left", "Right"}) {
            if (arrow(name)->ActiveInHierarchy()) EXPECT_FALSE(arrow(name)->WorldRect().Overlaps(small)) << name;
        }
    }
}

// Turning past a finished page's gift leaves it waiting: back on that page its gift pays, and a later finished page's
// gift pays every gift still due along with its own. The finished page's Play turns the page and pays nothing.
TEST_F(BookEventTest, AGiftTurnedPastStaysDueBackOnItsPageAndALaterFinishedPagePaysItToo) {
    struct Case {
        int finished;
        int claimedOn;
    };
    for (const Case& test : {Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(test.finished);
        KeepOnly({ThisWeeksBook});
        StartAt(22, Monday);
        DismissPopups();
        const Ref<BookEvent> book = Book();
        ASSERT_GE(book->PageCount(), 3);
        book->Progress()->PagesCompleted = test.finished;
        book->Progress()->PageRewardsClaimed = 0;
        book->Progress()->ShowLastCompleted = true;
        OpenCard(ThisWeeksBook);
        Do("wait 2");
        if (CanPress("EventInfoView/Continue")) Press("EventInfoView/Continue");
        Do("wait 1");
        ASSERT_TRUE(Shows("BookEventMainView"));
        const int coins = Model().Coins;
        Press("BookEventMainView/Play");
        Do("wait 2");
        EXPECT_EQ(Model().Coins, coins) << "the page turns and pays nothing";
        EXPECT_EQ(book->Progress()->PageRewardsClaimed, 0);
        for (int page = test.finished; page > test.claimedOn; --page) {
            Press("BookEventMainView/Left");
            Do("wait 2");
        }
        Press("BookEventMainView/Gift");
        DismissPopups();
        int due = 0;
        for (int page = 0; page < test.finished; ++page) due += CoinsIn(book->Data->Pages[page].Rewards);
        EXPECT_EQ(Model().Coins, coins + due) << "every gift due, paid once";
        EXPECT_EQ(book->Progress()->PageRewardsClaimed, test.finished);
        EXPECT_FALSE(book->HasUnclaimedRewards());
    }
}

// The book's button on the win is a way out as the Claim is: when an interstitial comes first, the win it closes over
// shows no Claim to press again.
TEST_F(BookEventTest, TheBooksWinButtonLeavesTheWinsClaimBeforeAnAdThatComesFirst) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    Press("BookEventPopupView/Play");
    DismissPopups();
    ASSERT_TRUE(Shows("BookEventMainView"));
    auto& container = *Container::Current();
    container.Resolve<ConfigsProvider>()->InterstitialAdsConfig->Delays = {300};
    Model().NonRestartCompleteCount = 50;
    container.Resolve<LevelUtilsProvider>()->OnNotRestartComplete.Raise(LevelType::Main);
    Do("skip 300");
    Do("wait 1.5");
    ASSERT_TRUE(container.Resolve<InterstitialAdsController>()->AdReady(InterstitialPlacementType::LevelEndContinue));

    Press("BookEventMainView/Play");
    Do("wait 3");
    Do("solve");
    Press("BookEventWinButtonView/Open", 20);
    ASSERT_TRUE(Driver().WaitUntil([] { return Platform::LocalAds::Fullscreen().has_value(); }, 5)) << "no ad came";
    Do("wait 0.5");
    const auto win = container.Resolve<SceneObjectContainer>()->TryGetObject<GameplayWinView>();
    ASSERT_TRUE(win && win->Self().ActiveInHierarchy()) << "the win stands behind the ad";
    EXPECT_LT(win->WinScreenButtonsView->Self().Get<CanvasGroup>()->Alpha, 0.05f) << "the Claim waits behind the ad";
}

// The big Play wears a heart only on the page being worked on, where a press starts a level: on the locked page beyond
// it the button stands greyed, takes no press, and so asks nothing.
TEST_F(BookEventTest, OnlyTheWorkingPagesPlayWearsAHeart) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    Press("BookEventPopupView/Play");
    DismissPopups();
    ASSERT_TRUE(Shows("BookEventMainView"));
    const Handle<Node> window = Node::World().Find("PlayPage")->GetInParents<BookEventMainView>()->Self();
    const auto play = window->Find("Play")->Get<Kit::PushButton>();
    const auto wearsAHeart = [this, &play] {
        Do("wait 1.5");
        return play->Self().Find("Picture")->Parent()->ActiveInHierarchy();
    };
    EXPECT_TRUE(wearsAHeart()) << "the working page's Play starts a level";
    Press("BookEventMainView/Right");
    EXPECT_FALSE(play->Interactable);
    EXPECT_FALSE(wearsAHeart()) << "the locked page's Play takes no press";
    Press("BookEventMainView/Left");
    EXPECT_TRUE(wearsAHeart()) << "back on the working page";
}

TEST_F(BookEventTest, APopupDueOnTheReturnFromAWonLevelOpensOnceThePieceItUncoveredIsGone) {
    KeepOnly({ThisWeeksBook});
    // The rating falls due on the next win, on the visit it brings back to the book.
    StartAt(23, Monday);
    Press("BookEventPopupView/Play");
    DismissPopups();
    ASSERT_TRUE(Shows("BookEventMainView"));
    const Ref<BookEvent> book = Book();
    book->Progress()->RegularLevelsCompleted = book->Data->PagesLevels[0].LevelsToOpen[0] - 1;

    // Frame by frame: when a piece of the page's picture was last seen fading, and when the rating opened.
    float fadedAt = -1, ratedAt = -1;
    bool overPiece = false;
    const Lifetime watch;
    Container::Current()->Resolve<TimeProvider>()->OnEveryTick.Connect(watch, [&] {
        bool fading = false;
        for (const auto& view : Node::World().GetAllInChildren<BookEventMainView>()) {
            if (!view->IsEnabled()) continue;
            for (const auto& group : view->PageView->Self().GetAllInChildren<CanvasGroup>()) {
                fading |= group->Self().ActiveInHierarchy() && group->Alpha > 0 && group->Alpha < 1;
            }
        }
        if (fading) fadedAt = Time::Now();
        const auto popups = Node::World().GetAllInChildren<RateUsView>();
        if (popups.IsEmpty() || !popups[0]->IsEnabled()) return;
        if (ratedAt < 0) ratedAt = Time::Now();
        overPiece |= fading;
    });
    Press("BookEventMainView/Play");
    Win({"Claim"});
    ASSERT_TRUE(Shows("BookEventMainView")) << "the win goes back to the book";
    ASSERT_TRUE(Driver().WaitUntil([&ratedAt] { return ratedAt >= 0; }, 5)) << "the visit's popup still comes";
    EXPECT_GT(fadedAt, 0) << "the won level uncovers a piece of the picture";
    EXPECT_FALSE(overPiece) << "no popup stands over the piece as it fades";
    EXPECT_LT(ratedAt - fadedAt, 0.1f) << "and none waits once it has gone";
    DismissPopups();
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

TEST_F(BookEventTest, PagesCountTheirOwnLevelsAndSavedCountsOutOfRangeAreHeldWithinTheBook) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    DismissPopups();
    const Ref<BookEvent> book = Book();
    book->Data->PagesLevels[0].LevelsToOpen = {2, 5};
    book->Data->PagesLevels[1].LevelsToOpen = {3, 8};
    BookEventProgress& progress = *book->Progress();
    progress.PagesCompleted = 1;
    progress.RegularLevelsCompleted = 11;
    EXPECT_EQ(book->LevelsOnPage(1), 6) << "the levels beyond the first page's quota carry over";
    EXPECT_FALSE(book->HasUncompletedPages());

    progress.PagesCompleted = 99;
    progress.PageRewardsClaimed = -4;
    EXPECT_EQ(book->PagesCompleted(), book->PageCount());
    EXPECT_EQ(book->PageRewardsClaimed(), 0);
    EXPECT_TRUE(book->IsEventCompleted());

    OpenCard(ThisWeeksBook);
    Do("wait 2");
    DismissPopups();
    ASSERT_TRUE(Shows("BookEventMainView"));
    ExpectTheLastButtonToPayEveryPage(*book, ThisWeeksBook);
}

// The card of a book whose every page is finished shows it done, and takes the book's term for its button, while the
// gifts still wait in the book.
TEST_F(BookEventTest, ABookWithEveryPageFinishedHasItsCardDoneBeforeItsGiftsAreClaimed) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    DismissPopups();
    Book()->Progress()->PagesCompleted = Book()->PageCount();
    Relaunch();
    DismissPopups();
    ASSERT_TRUE(Book()->HasUnclaimedRewards());
    const Handle<EventCardView> card =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>()->GetView(
            ThisWeeksBook);
    ASSERT_TRUE(card && card->Data);
    EXPECT_TRUE(card->Data->IsCompleted);
    EXPECT_EQ(card->Type(), CardViewType::EventsCompleted);
    EXPECT_EQ(card->Data->ButtonTerm, Book()->Data->BannerShowTerm);
    EXPECT_FALSE(Model().CompletedEvents.Contains(ThisWeeksBook)) << "the book itself completes with its last claim";
}

TEST_F(BookEventTest, AnEndedBookPaysItsDueGiftOnceEvenIfTheGameQuitsUnderItsPopup) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    DismissPopups();
    const Ref<BookEventData> data = Book()->Data;
    const int coins = Model().Coins;
    EndWithPagesDone(1);
    EXPECT_EQ(Model().Coins, coins + CoinsIn(data->Pages[0].Rewards));

    Relaunch();
    EXPECT_EQ(Model().Coins, coins + CoinsIn(data->Pages[0].Rewards));
    EXPECT_FALSE(Book());
    EXPECT_TRUE(Model().BookEventsProgress.IsEmpty());
}

// An ended book's popup lists what its gift holds under it, and its claim opens that gift in the claim window, as the
// book's own window pays a page, rather than showing a bare gift that says nothing of what it pays.
TEST_F(BookEventTest, AnEndedBooksGiftShowsWhatItHoldsAndOpensInTheClaimWindow) {
    KeepOnly({ThisWeeksBook});
    StartAt(22, Monday);
    DismissPopups();
    const int goods = Book()->Data->Pages[0].Rewards.Count();
    EndWithPagesDone(1);
    const auto shown = [](const auto& handle) { return handle->Self().ActiveInHierarchy(); };
    const List<Handle<EventClaimRewardsView>> popups =
        Node::World().GetAllInChildren<EventClaimRewardsView>().Where(shown);
    ASSERT_EQ(popups.Count(), 1);
    EXPECT_EQ(popups[0]->Self().GetAllInChildren<CalendarGifItem>().Where(shown).Count(), goods);

    Press("EventClaimRewardsView/Claim");
    EXPECT_TRUE(Driver().WaitUntil([&] { return CanPress("ClaimRewardView/TapToContinue"); }, 3))
        << "the gift opens in the claim window";
}

TEST_F(BookEventTest, ABookEndedWithEveryPageDoneIsCongratulatedOnItsLastGifts) {
    EXPECT_TRUE(CongratulatesAtTheEnd(true));
}

TEST_F(BookEventTest, ABookEndedShortOfItsLastPageIsNotCongratulatedAsFinished) {
    EXPECT_FALSE(CongratulatesAtTheEnd(false));
}

TEST_F(BookEventTest, AReadyPageIsRecalledAfterAWinAtMostOnceInItsDelay) {
    ShowPopupsInARow(2);
    KeepOnly({ThisWeeksBook});
    StartAt(30, Monday);
    DismissPopups();
    const Ref<BookEvent> book = Book();
    // Takes the other popups of the gallery's visit out of the way, and tells whether the book's reminder came.
    const auto recalls = [this] {
        const std::string reminder = Localization::Translate("book.push");
        for (int round = 0; round < 30; ++round) {
            Do("wait 0.5");
            const Json screen = Do("screen");
            if (std::ranges::count(screen["texts"], Json(reminder)) > 0) return 1;
            const Json& buttons = screen["buttons"];
            const auto way = std::ranges::find_if(buttons, [](const Json& button) {
                const std::string name = button["name"];
                return name.ends_with("/Close") || name.ends_with("/Ok") || name.ends_with("/Claim") ||
                       name.ends_with("/Later") || name.ends_with("/TapToContinue") || name.ends_with("/Continue");
            });
            if (way != buttons.end()) {
                Do(Format("tap {0} {1}", (*way)["x"].get<int>(), (*way)["y"].get<int>()));
            } else if (!MetaGameInputBlocker::IsInputBlocked() && round > 6) {
                return 0;
            }
        }
        return 0;
    };
    book->Progress()->RegularLevelsCompleted = book->Quota(0) - 1;
    const std::string delay = "skip " + std::to_string(book->Data->PushPopupDelay * 60 + 60);

    WinRegularLevel();
    ASSERT_TRUE(book->HasUncompletedPages());
    EXPECT_EQ(recalls(), 1) << "a win with the page ready brings the reminder, just after the start window too";
    {
        // The reminder is the book's own window: its hero stays, with the reminder's mark beside it.
        const Node& popup = Node::World().GetAllInChildren<BookEventPopupView>()[0]->Self();
        const auto shows = [&popup](const Sprite& sprite) {
            return std::ranges::any_of(popup.GetAllInChildren<Image>(), [&sprite](const Handle<Image>& image) {
                return image->Self().ActiveInHierarchy() && image->Sprite == sprite;
            });
        };
        EXPECT_TRUE(shows(book->Data->Theme.Hero)) << "the book's hero";
        EXPECT_TRUE(shows(book->Data->PushPopupIcon)) << "the reminder's mark";
    }
    Press("BookEventPopupView/Play");
    Do("wait 2");
    DismissPopups();
    EXPECT_TRUE(Shows("BookEventMainView")) << "and it opens the book";
    Do("back");
    DismissPopups();

    WinRegularLevel();
    EXPECT_EQ(recalls(), 0) << "not again within its delay";
    Do(delay);
    Press("TabMainButton/Stories");
    Press("TabMainButton/Gallery");
    Do("wait 2");
    EXPECT_EQ(recalls(), 0) << "not without a win just before";
    // A visit to the book is no reminder of its page: the next win still brings one.
    OpenCard(ThisWeeksBook);
    ASSERT_TRUE(Shows("BookEventMainView"));
    Do("back");
    DismissPopups();
    WinRegularLevel();
    EXPECT_EQ(recalls(), 1);
}

TEST_F(BookEventTest, EndingUnderItsWindowLeavesTheMenuFree) {
    EndUnder(false);
}

TEST_F(BookEventTest, EndingUnderAPageLevelLeavesTheMenuFree) {
    EndUnder(true);
}

TEST_F(BookEventTest, ABookShortOfItsLevelsOpensFromItsCardButCountsNoWinsUntilItIsPlayable) {
    KeepOnly({ThisWeeksBook});
    StartAt(18, Monday);
    DismissPopups();
    const Ref<BookEvent> book = Book();
    ASSERT_EQ(book->Status(), BookEventStatus::Locked);
    EXPECT_GT(book->LevelsToUnlock(), 0);
    OpenCard(ThisWeeksBook);
    Do("wait 2");
    DismissPopups();
    ASSERT_TRUE(Shows("BookEventMainView"));

    Press("BookEventMainView/Play");
    Win({"RateUsView/Close", "WinScreenButtonsView/Claim", "Continue"});
    EXPECT_EQ(book->Progress()->RegularLevelsCompleted, 0) << "a win before the book is playable does not count";
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    // The card counts down by the counter that the book's condition compares.
    PlayerModel& model = Model();
    model.NonRestartCompleteCount = 30;
    model.RegularCompleteCount = 20;
    model.TotalCompleteCount = 45;
    const Ref<IConditionData> kept = book->Data->Condition;
    const auto asking = []<class Kind>(const Kind&, int levels) {
        const auto condition = New<Kind>();
        condition->LevelsCompleted = levels;
        return Ref<IConditionData>(condition);
    };
    const struct {
        Ref<IConditionData> Condition;
        int Left;
    } cases[] = {
        {asking(AnyLevelsCompleted(), 40), 10},  {asking(RegularLevelsCompleted(), 40), 20},
        {asking(TotalLevelsCompleted(), 50), 5}, {asking(TotalLevelsCompleted(), 40), 0},
        {New<TrueConditionData>(), 0},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        book->Data->Condition = cases[i].Condition;
        EXPECT_EQ(book->LevelsToUnlock(), cases[i].Left) << "case " << i;
    }
    book->Data->Condition = kept;
}

TEST_F(BookEventTest, AnEarlyBookStaysShutForItsFirstDayUnlessThePlayerPays) {
    StartOnTheEarlyBooksFirstDay();
    const Ref<BookEvent> book = Book();
    ASSERT_TRUE(book && book->Data->IsEarlyAccess);
    EXPECT_TRUE(book->IsEarlyAccessLocked());
    EXPECT_TRUE(book->Progress()->IsEarlyAccessStarted);
    EXPECT_FALSE(Shows("BookEventPopupView")) << "no start popup while the book is shut";

    Do("advance 1");
    EXPECT_EQ(book->Progress()->RegularLevelsCompleted, 0) << "levels won while it is shut do not count";

    // Without the coins the price is greyed and a tap opens the bank.
    const auto price = [] {
        return Node::World().GetAllInChildren<BookEventPopupView>()[0]->Self().Find("Play")->Get<Kit::PushButton>();
    };
    Model().Coins = 0;
    OpenCard(EarlyBook);
    EXPECT_FALSE(price()->IsPayable());
    Press("BookEventPopupView/Play");
    Do("wait 2");
    ASSERT_TRUE(Shows("BankView"));
    EXPECT_FALSE(book->Progress()->IsEarlyAccessUnlocked);
    Do("back");
    Do("wait 1");

    Model().Coins = 500;
    OpenCard(EarlyBook);
    EXPECT_TRUE(price()->IsPayable());
    const Vector2 button = PointOf("BookEventPopupView/Play");
    Press("BookEventPopupView/Play");
    const CoinsFlight flight = WatchCoins(2, button);
    EXPECT_GE(flight.Most, 3) << "the coins paid fly from the bar";
    EXPECT_LT(flight.Nearest, 30) << "into the button that paid";
    EXPECT_EQ(Model().Coins, 300);
    EXPECT_TRUE(book->Progress()->IsEarlyAccessUnlocked);
    Press("BookEventPopupView/Play");
    Do("wait 2");
    DismissPopups();
    EXPECT_TRUE(Shows("BookEventMainView"));
}

TEST_F(BookEventTest, AnEarlyBookShortOfItsLevelsOffersItsEarlyAccessFromItsCard) {
    StartOnTheEarlyBooksFirstDay(18);
    const Ref<BookEvent> book = Book();
    ASSERT_TRUE(book && book->Status() == BookEventStatus::Locked);
    const Handle<EventCardView> card =
        Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>()->GetView(EarlyBook);
    ASSERT_TRUE(card);
    const auto shows = [&](const char* part) { return card->Self().Find(part)->ActiveInHierarchy(); };

    // The card wears its lock, the wins still to go in its button's place, with the early opening's data, whose time
    // the window a tap opens tells beside its price.
    EXPECT_TRUE(shows("Locked"));
    EXPECT_FALSE(shows("Play"));
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count(texts, Json(Localization::TranslateCount("book.levels_to_unlock", 2))), 1);
    EXPECT_FALSE(shows("Timer"));
    EXPECT_TRUE(card->Data->IsEarlyAccess);
    EXPECT_EQ(card->Data->EndTimestampFunction(), book->GetEarlyAccessEndTimestamp());
    EXPECT_EQ(card->Data->ButtonTerm, book->Data->BannerShowTerm);

    Model().Coins = 500;
    OpenCard(EarlyBook);
    Do("wait 2");
    ASSERT_TRUE(Shows("BookEventPopupView")) << "the lock's price stays offered while the book is short of levels";
    EXPECT_FALSE(Shows("BookEventMainView"));
    Press("BookEventPopupView/Play");
    Do("wait 2");
    EXPECT_EQ(Model().Coins, 300);
    EXPECT_TRUE(book->Progress()->IsEarlyAccessUnlocked);
    // What was bought takes the early opening's data off; the wins still to go stay until they are won.
    EXPECT_FALSE(card->Data->IsEarlyAccess);
    EXPECT_FALSE(shows("Timer"));
    EXPECT_TRUE(shows("Locked"));
    EXPECT_EQ(card->Data->EndTimestampFunction(), book->EndTimestamp());
}

TEST_F(BookEventTest, AShutEarlyBookLeavesTheVisitsWindowToTheEventsThatCanAnnounceThemselves) {
    // The leagues run all week and the book ends first, so the book's announcement would come before theirs.
    KeepOnly({EarlyBook, "weekly_leagues"});
    Options.Now = StartTime - 4 * Weeks;
    Do("prepare 22");
    Relaunch();
    ASSERT_TRUE(Book() && Book()->IsEarlyAccessLocked());
    EXPECT_TRUE(Shows("LeaguesEventPopupView")) << "the shut book has nothing to announce";
    DismissPopups();

    Relaunch(SecondsPerDay + 60);
    ASSERT_FALSE(Book()->IsEarlyAccessLocked());
    EXPECT_TRUE(Shows("BookEventPopupView")) << "the book is announced once it opens";
}

TEST_F(BookEventTest, ALockedPopupLeftOpenClosesAsTheBookOpensByItselfAndTakesNothing) {
    StartOnTheEarlyBooksFirstDay();
    const Ref<BookEvent> book = Book();
    ASSERT_TRUE(book->IsEarlyAccessLocked());
    Model().Coins = 500;
    OpenCard(EarlyBook);
    ASSERT_TRUE(Shows("BookEventPopupView"));

    Do("skip " + std::to_string(SecondsPerDay + 60));
    Do("wait 2");
    EXPECT_FALSE(Book()->IsEarlyAccessLocked());
    EXPECT_FALSE(Shows("BookEventPopupView")) << "the price of an open book is not offered";
    Try("press BookEventPopupView/Play");
    Do("wait 2");
    EXPECT_EQ(Model().Coins, 500);
    EXPECT_FALSE(Book()->Progress()->IsEarlyAccessUnlocked);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
}

TEST_F(BookEventTest, TheCardsButtonShowsTheGallerysTermOverTheBooksOwnAndKeepsBothAcrossTheLockEnding) {
    StartOnTheEarlyBooksFirstDay();
    const Ref<BookEvent> book = Book();
    ASSERT_TRUE(book && book->IsEarlyAccessLocked());
    EventCardsContainer& cards =
        *Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<EventCardsContainer>();
    const Handle<EventCardView> card = cards.GetView(EarlyBook);
    ASSERT_TRUE(card);
    const auto shown = [&] { return card->Self().Find("Play")->Get<Kit::PushButton>()->Caption->Term(); };
    const std::string own = book->Data->BannerShowTerm;
    ASSERT_FALSE(own.empty());

    cards.SetCustomPlayButtonTerm("gallery.custom");
    EXPECT_EQ(shown(), "gallery.custom");
    cards.SetCustomPlayButtonTerm("");
    EXPECT_EQ(shown(), own) << "without the gallery's term a shut book's card shows its own";

    cards.SetCustomPlayButtonTerm("gallery.custom");
    Do("skip 86460");
    Do("wait 2");
    ASSERT_FALSE(book->IsEarlyAccessLocked());
    EXPECT_EQ(shown(), "gallery.custom") << "the book opening does not take the gallery's term away";
    cards.SetCustomPlayButtonTerm("");
    EXPECT_EQ(shown(), "common.play");
}

TEST_F(BookEventTest, AnEarlyBookOpensByItselfOnceItsDayIsOver) {
    StartOnTheEarlyBooksFirstDay();
    EXPECT_TRUE(Book()->IsEarlyAccessLocked());
    Relaunch(SecondsPerDay + 60);
    EXPECT_FALSE(Book()->IsEarlyAccessLocked());
    EXPECT_TRUE(Shows("BookEventPopupView")) << "the start popup comes at the next visit of the gallery";
}

/// A book of the rotation, and its week counted from the test week's.
struct ShippedBook {
    const char* RemoteId;
    int WeeksFromNow;
    int Seed = 0;  // the game's own where none
};

class BookPagesTest : public BookEventTest, public testing::WithParamInterface<ShippedBook> {};

TEST_P(BookPagesTest, EveryPageIsPlayedFromTheBookAndWonByTaps) {
    const std::string id = GetParam().RemoteId;
    KeepOnly({id});
    // Each starts on its Tuesday, when the early book has too little time left for its lock.
    Options.Now = StartTime + GetParam().WeeksFromNow * Weeks + SecondsPerDay;
    if (GetParam().Seed != 0) Options.Seed = GetParam().Seed;
    Do("prepare 22");
    Relaunch();
    DismissPopups();
    const Ref<BookEvent> book = Book();
    ASSERT_TRUE(book);
    ASSERT_FALSE(book->IsEarlyAccessLocked());
    int quotas = 0;
    const auto openPage = [&](int page) {
        quotas += book->Quota(page);
        book->Progress()->RegularLevelsCompleted = quotas;
    };

    openPage(0);
    OpenCard(id);
    Do("wait 2");
    DismissPopups();
    for (int page = 0; page < book->PageCount(); ++page) {
        SCOPED_TRACE(book->Data->Pages[page].Level);
        Press("BookEventMainView/PlayPage");
        Do("wait 2");
        ASSERT_EQ(Do("board")["level"], book->Data->Pages[page].Level);
        if (page + 1 < book->PageCount()) openPage(page + 1);
        Win({"RateUsView/Close", "Claim", "Continue"});
        ASSERT_TRUE(Shows("BookEventMainView")) << "a won page goes back to its book";
        EXPECT_EQ(book->PagesCompleted(), page + 1);
        if (page + 1 < book->PageCount()) {
            Press("BookEventMainView/Play");
            Do("wait 2");
        }
    }

    ExpectTheLastButtonToPayEveryPage(*book, id);
}

// A book's first visit tells its play in steps from the book's own terms, the egg hunt's eggs and baskets each with a
// step and a picture of their own; no step runs on past a few lines, in any language, on a phone or a tablet.
using BookCardTest = BookPagesTest;

TEST_P(BookCardTest, TheFirstVisitsCardTellsTheBooksPlayInShortSteps) {
    const std::string id = GetParam().RemoteId;
    KeepOnly({id});
    Options.Now = StartTime + GetParam().WeeksFromNow * Weeks + SecondsPerDay;
    Do("prepare 22");
    for (const Vector2Int size : {Vector2Int{450, 974}, Vector2Int{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        RelaunchAt(size.x, size.y);
        const Ref<BookEvent> book = Book();
        ASSERT_TRUE(book);
        book->Progress()->StartInfoShowed = false;
        const BookEventData& data = *book->Data;
        const bool isEggHunt = data.EventMechanic == EventMechanic::EasterBoxes;
        const std::vector<std::string> steps =
            isEggHunt ? std::vector<std::string>{data.Info1Term, data.Info2Term, "book.egg_hunt.info_egg",
                                                 "book.egg_hunt.info_basket", data.Info3Term}
                      : std::vector<std::string>{data.Info1Term, data.Info2Term, data.Info3Term};
        OpenCard(id);
        const auto shown = [] {
            const auto card = Node::World().GetInChildren<EventInfoView>();
            return card && card->Self().ActiveInHierarchy() ? card : Handle<EventInfoView>();
        };
        ASSERT_TRUE(Driver().WaitUntil([&] { return static_cast<bool>(shown()); }, 3));
        const Handle<EventInfoView> card = shown();
        EXPECT_TRUE(std::ranges::any_of(card->Self().GetAllInChildren<Label>(), [&](const Handle<Label>& label) {
            return label->Term() == data.TitleTerm;
        })) << "headed by the book's title";
        ASSERT_EQ(card->StepCount(), static_cast<int>(steps.size()));
        for (int step = 0; step < card->StepCount(); ++step) EXPECT_EQ(card->StepText(step).Term(), steps[step]);
        EXPECT_EQ(card->StepIcon(0).Sprite, data.InfoViewIcon);
        if (isEggHunt) EXPECT_EQ(card->StepIcon(2).Sprite, data.EggSprites.First()) << "the eggs' step shows an egg";
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Layout::Refresh(card->Self());
            for (int step = 0; step < card->StepCount(); ++step)
                EXPECT_LE(card->StepText(step).LineCount(), 4) << steps[step] << " in " << language;
        }
        Localization::SetLanguage("English");
    }
}

const ShippedBook ShippedBooks[] = {{"book_hidden_garden", -6}, {"book_frozen_treats", -5}, {"book_sweet_hearts", -4},
                                    {"book_egg_hunt", -3},      {"book_big_parade", -2},    {"book_deep_sea", -1},
                                    {"book_sea_chains", 0},     {"book_train_ride", 1},     {"book_spooky_brew", 2}};
const auto NameOfBook = [](const auto& book) { return std::string(book.param.RemoteId); };

INSTANTIATE_TEST_SUITE_P(Shipped, BookPagesTest, testing::ValuesIn(ShippedBooks), NameOfBook);
INSTANTIATE_TEST_SUITE_P(Shipped, BookCardTest, testing::ValuesIn(ShippedBooks), NameOfBook);

// Chances under which the combo bar's bombs would fall on an end of one of the train ride's straight arrows, which has
// no way out but the other end then, where an arrow that it blocks stands against it.
INSTANTIATE_TEST_SUITE_P(Combos, BookPagesTest,
                         testing::Values(ShippedBook{"book_train_ride", 1, 4}, ShippedBook{"book_train_ride", 1, 12},
                                         ShippedBook{"book_train_ride", 1, 30}),
                         [](const auto& book) { return Format("{0}_seed_{1}", book.param.RemoteId, book.param.Seed); });

}  // namespace
