#include <functional>

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "events/leagues/leagues_event_data.h"
#include "support/ui_test.h"
#include "ui/kit/theme.h"
#include "views/events/book/book_event_card_view.h"
#include "views/events/common/common_event_card_view.h"
#include "views/events/digging/digging_event_card_view.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"
#include "views/events/leagues/leagues_event_card_view.h"

namespace Code {
namespace {

using EventCardsTest = UiTest;

// A card narrowed to share a page shrinks its picture for the words beside its timer. Those words take another length
// in another language, and the picture makes room for them in the frame the language changes in, not a tick later.
TEST_F(EventCardsTest, ACardsPictureMakesRoomForItsTimersWordsInALanguageChosenWhileItShows) {
    Localization::AddTerms("en", {{std::string(DiggingEventMainView::TimerFinishedTerm), "Last!"},
                                  {"leagues.finished", "Done"},
                                  {"book.opens_in", "In {0}"}});
    Localization::AddTerms("de", {{std::string(DiggingEventMainView::TimerFinishedTerm), "Allerletzte Gelegenheit!"},
                                  {"leagues.finished", "Abgeschlossen und vorbei"},
                                  {"book.opens_in", "Öffnet sich in {0}"}});
    const auto data = [](int end, bool earlyAccess) {
        const auto card = New<EventCardData>();
        card->EndTimestampFunction = [end] { return end; };
        card->IsEarlyAccess = earlyAccess;
        return card;
    };
    const struct {
        const char* Card;
        std::function<Handle<EventCardView>()> Show;
    } cases[] = {
        {"an ended cove's last chance",
         [&] {
             const auto card = Kit::View<DiggingEventCardView>(Root);
             card->SetData(data(50, false));
             card->UpdateTimer(100);
             return Handle<EventCardView>(card);
         }},
        {"a finished week of leagues",
         [&] {
             const auto card = Kit::View<LeaguesEventCardView>(Root);
             card->SetData(data(50, false));
             card->SetStatus(LeaguesEventStatus::Finished);
             return Handle<EventCardView>(card);
         }},
        {"an early-access book's countdown",
         [&] {
             const auto card = Kit::View<BookEventCardView>(Root);
             card->SetData(data(100 + 3600 * 30, true));
             card->UpdateTimer(100);
             return Handle<EventCardView>(card);
         }},
    };
    // A card that shares a page with the small widgets.
    constexpr float Room = 720;
    for (const auto& [name, show] : cases) {
        SCOPED_TRACE(name);
        Localization::SetLanguage("English");
        const Handle<EventCardView> card = show();
        card->KeepWithin(Room);
        const Handle<Node> disc = card->Self().Find("Hero");
        ASSERT_TRUE(disc);
        const float english = disc->LocalScale().x;

        Localization::SetLanguage("German");
        const float german = disc->LocalScale().x;
        card->KeepWithin(Room);
        EXPECT_LT(disc->LocalScale().x, english) << "the German words are longer";
        EXPECT_FLOAT_EQ(german, disc->LocalScale().x) << "refitted as the language changed";
        card->Self().Destroy();
    }
    Localization::SetLanguage("English");
}

// A card's title reads at the one size of every card's title, in every language, on a card of its own width and on one
// narrowed to share a page with the small widgets: where the words are long, the picture's disc gives way to them, and
// they end short of it.
TEST_F(EventCardsTest, EveryCardsTitleReadsAtOneSizeInEveryLanguage) {
    const char* terms[] = {"book.big_parade.title",
                           "book.deep_sea.title",
                           "book.egg_hunt.title",
                           "book.frozen_treats.title",
                           "book.hidden_garden.title",
                           "book.sea_chains.title",
                           "book.spooky_brew.title",
                           "book.sweet_hearts.title",
                           "book.train_ride.title",
                           "coral_reef.title",
                           "digging.title",
                           "golden_meadow.title",
                           "leagues.bronze",
                           "leagues.diamond",
                           "leagues.emerald",
                           "safari_secrets.title",
                           "sugar_sprint.title",
                           "sunny_islands.title",
                           "tangle_trail.title",
                           "tournament.title",
                           "tiles_rush.title",
                           "lava.title",
                           "daily_card.title",
                           "daily_quests.title",
                           "funfair.title",
                           "piggy.title"};
    const std::string language = Localization::CurrentLanguage();
    const auto card = Kit::View<CommonEventCardView>(Root);
    const auto data = New<EventCardData>();
    data->EndTimestampFunction = [] { return 100 + 3600 * 30; };
    const Handle<Node> disc = card->Self().Find("Hero");
    ASSERT_TRUE(disc);
    for (const std::string& shown : Localization::Languages()) {
        Localization::SetLanguage(shown);
        for (const float room : {ITopPanelGalleryView::CardWidth, 720.0f}) {
            for (const char* term : terms) {
                data->Term = term;
                card->SetData(data);
                card->UpdateTimer(100);
                card->KeepWithin(room);
                Layout::Refresh(card->Self());
                const List<Handle<Label>> labels = card->Self().GetAllInChildren<Label>();
                const Handle<Label>* found = labels.Find(
                    [&](const Handle<Label>& label) { return label->Text() == Localization::Translate(term); });
                ASSERT_TRUE(found) << term;
                const Label* title = found->Get();
                SCOPED_TRACE(testing::Message() << shown << ", " << room << ": " << title->Text());
                EXPECT_GE(title->FittedFontSize(), ITopPanelGalleryView::TitleStyle.Size * 0.9f)
                    << "fitted " << title->FittedFontSize() << " full width " << title->PreferredWidth();
                // The words end short of the disc's round edge along the title's foot.
                const Rect words = title->Self().WorldRect();
                const float drawn = title->PreferredWidth() * title->FittedFontSize() / title->FontSize *
                                    words.Width() / title->Self().Width();
                const Rect round = disc->WorldRect();
                const float radius = round.Width() / 2;
                const float rise =
                    std::min(std::abs(round.Center().y - words.Min.y), std::abs(round.Center().y - words.Max().y));
                const float edge = rise < radius ? round.Center().x - std::sqrt(radius * radius - rise * rise)
                                                 : std::numeric_limits<float>::infinity();
                EXPECT_LE(words.Min.x + drawn, edge);
            }
        }
    }
    Localization::SetLanguage(language);
}

// The pool hands a book's card on to the next book. One that is open counts down to its end and speaks no more of the
// last book's opening, also when the language changes before its clock next ticks.
TEST_F(EventCardsTest, ABookCardHandedOnToAnOpenBookKeepsNoCountdownOfTheLastOne) {
    Localization::AddTerms("en", {{"book.opens_in", "Opens in {0}"}});
    Localization::AddTerms("de", {{"book.opens_in", "Öffnet sich in {0}"}});
    const auto data = [](bool earlyAccess) {
        const auto card = New<EventCardData>();
        card->EndTimestampFunction = [] { return 100 + 3600 * 30; };
        card->IsEarlyAccess = earlyAccess;
        return card;
    };
    const auto speaksOfOpening = [](const Node& card) {
        return card.GetAllInChildren<Label>().Any([](const Handle<Label>& label) {
            return label->Text().starts_with("Opens in") || label->Text().starts_with("Öffnet");
        });
    };
    Localization::SetLanguage("English");
    const auto card = Kit::View<BookEventCardView>(Root);
    card->SetData(data(true));
    card->UpdateTimer(100);
    ASSERT_TRUE(speaksOfOpening(card->Self()));

    card->SetData(data(false));
    Localization::SetLanguage("German");
    EXPECT_FALSE(speaksOfOpening(card->Self()));
    card->UpdateTimer(100);
    EXPECT_FALSE(speaksOfOpening(card->Self()));
    Localization::SetLanguage("English");
}

// An event finds its own card by its id; a caller without an id finds none, not a card whose data lacks one too.
TEST_F(EventCardsTest, ACardIsFoundByItsEventsIdAndNeverByAnEmptyOne) {
    const auto cards = Kit::View<EventCardsContainer>(Root);
    const auto data = [](std::string id) {
        const auto card = New<EventCardData>();
        card->Id = std::move(id);
        card->EndTimestampFunction = [] { return 3600; };
        return card;
    };
    const auto unnamed = Kit::View<BookEventCardView>(Root);
    const auto named = Kit::View<BookEventCardView>(Root);
    cards->AddEventCardView(data(""), unnamed);
    cards->AddEventCardView(data("spring_book"), named);
    EXPECT_FALSE(cards->GetView(""));
    EXPECT_EQ(cards->GetView("spring_book"), named);
    EXPECT_FALSE(cards->GetView("autumn_book"));
}

// The leagues card's waves lie on its face, under its title, its timer, its button and its stars: drawn over the card,
// they ran across every word on it.
TEST_F(EventCardsTest, TheLeaguesCardsWavesLieUnderItsWordsAndButton) {
    LeaguesEventData event;
    event.WavesLower = event.WavesHigher = Sprite("leagues/waves_lower");
    const auto card = Kit::View<LeaguesEventCardView>(Root);
    const auto data = New<EventCardData>();
    data->EndTimestampFunction = [] { return 100 + 3600 * 30; };
    card->SetData(data);
    card->UpdateTimer(100);
    for (const LeagueType league : {LeagueType::Bronze, LeagueType::Diamond}) {
        SCOPED_TRACE(static_cast<int>(league));
        card->SetLeague(event, LeagueData{.Type = league});
        Layout::Refresh(card->Self());
        const List<Handle<Image>> images = card->Self().GetAllInChildren<Image>();
        const Handle<Image>* waves =
            images.Find([&](const Handle<Image>& image) { return image->Sprite == event.WavesLower; });
        ASSERT_TRUE(waves);
        const std::string name = "/" + (*waves)->Self().Name;
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            EXPECT_FALSE(label.Covered.ends_with(name)) << label.Text << " lies under the waves";
        }
    }
}

// The cove's pick stands on a white disc: drawn over its counter's translucent face, which would grey it from above.
TEST_F(EventCardsTest, TheCovesPickStandsOnAWhiteDiscOverItsCounter) {
    const auto card = Kit::View<DiggingEventCardView>(Root);
    const Handle<Node> disc = card->Self().Find("PickDisc");
    ASSERT_TRUE(disc);
    const Kit::Plate& counter = *disc->Parent()->Get<Kit::Plate>();
    EXPECT_EQ(disc->Get<Image>()->Color, Theme::White);
    ASSERT_EQ(counter.Face->Self().Parent(), disc->Parent());
    EXPECT_GT(disc->SiblingIndex(), counter.Face->Self().SiblingIndex());
}

}  // namespace
}  // namespace Code
