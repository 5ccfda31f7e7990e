#include <optional>
#include <set>

#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "events/book/book_event_data.h"
#include "support/ui_test.h"
#include "views/events/book/book_event_card_view.h"
#include "views/events/book/book_event_main_view.h"
#include "views/events/book/book_event_page_view.h"

namespace Code {
namespace {

using BookPageViewTest = UiTest;
using BookCardViewTest = UiTest;

std::string WithoutTags(std::string text) {
    for (size_t at = text.find("<alpha="); at != std::string::npos; at = text.find("<alpha=")) {
        text.erase(at, text.find('>', at) - at + 1);
    }
    return text;
}

/// Whether every run of text between two tags is whole UTF-8 on its own, as the label reads it.
bool HasWholeCharacters(const std::string& text) {
    size_t from = 0;
    while (from <= text.size()) {
        const size_t tag = text.find("<alpha=", from);
        const std::string run = text.substr(from, tag == std::string::npos ? std::string::npos : tag - from);
        if (ToCharacters(run).find(U'\uFFFD') != std::u32string::npos) return false;
        if (tag == std::string::npos) return true;
        from = text.find('>', tag) + 1;
    }
    return true;
}

TEST_F(BookPageViewTest, AFinishedPageTypesItsTextInWholeCharactersAndEndsPlain) {
    const auto page = Kit::View<BookEventPageView>(Root);
    const std::string text = "¡Él cortó las cadenas, señor!";
    int viewed = -1;
    page->SetupPage({.Index = 0, .PageCount = 2, .PagesCompleted = 1, .Thresholds = {1}, .Description = text}, viewed,
                    true, "");
    const Handle<Label> label = page->Self().Find("Description")->GetInChildren<Label>();

    bool typed = false;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Loop::Run(1.f / 60);
        const std::string shown = label->Text();
        typed = typed || shown.find("<alpha=#00>") != std::string::npos;
        // A tag inside the bytes of an accented letter would leave broken characters behind.
        EXPECT_TRUE(HasWholeCharacters(shown)) << shown;
        EXPECT_EQ(WithoutTags(shown), shown.empty() ? "" : text);
    }
    EXPECT_TRUE(typed) << "the text fades in behind its edge";
    EXPECT_EQ(label->Text(), text);
}

// The grey of a page just finished draws back over two seconds after a tenth, lit by a glow that is out by 2 s.
TEST_F(BookPageViewTest, AFinishedPagesRevealGlowsAndGoesOutBeforeTheGreyIsGone) {
    const auto page = Kit::View<BookEventPageView>(Root);
    int viewed = -1;
    page->SetupPage({.Index = 0, .PageCount = 2, .PagesCompleted = 1, .Thresholds = {1}, .Description = "x"}, viewed,
                    true, "");
    const Handle<Node> mask = page->Self().Find("Reveal");
    const Handle<Image> glow = page->Self().Find("RevealGlow")->Get<Image>();
    ASSERT_TRUE(mask->ActiveSelf());
    EXPECT_EQ(mask->Height(), BookEventPageView::MaskMaxSize);

    Loop::Run(1.7f);
    EXPECT_FLOAT_EQ(glow->Color.A, 1);
    EXPECT_GT(mask->Height(), 0);
    Loop::Run(0.35f);
    EXPECT_NEAR(glow->Color.A, 0, 0.01f) << "the glow is out at 2 s";
    EXPECT_GT(mask->Height(), 0) << "while the grey still draws back";
}

TEST_F(BookPageViewTest, ItsPageNumberFollowsALanguageChosenWhileItShows) {
    Localization::AddTerms("en", {{"book.page", "Page {0}"}});
    Localization::AddTerms("de", {{"book.page", "Seite {0}"}});
    const auto page = Kit::View<BookEventPageView>(Root);
    int viewed = -1;
    page->SetupPage({.Index = 1, .PageCount = 3, .Thresholds = {1}}, viewed, false, "");
    const Handle<Label> number = page->Self().Find("Timer")->GetInChildren<Label>();
    EXPECT_EQ(number->Text(), "Page 2/3");

    Localization::SetLanguage("German");
    EXPECT_EQ(number->Text(), "Seite 2/3");
    Localization::SetLanguage("English");
}

// Every circle stands on the right page apart from the others, under a caption that says what they are, which reads
// in every language and keeps clear of the circles and of the page number, and over the ornamented line that parts
// them from what opens the page, however many rows they take.
TEST_F(BookPageViewTest, EveryLevelCircleStandsOnTheRightPageApartFromTheOthers) {
    const auto page = Kit::View<BookEventPageView>(Root);
    const Handle<Node> right = page->Self().Find("RightPage");
    const Handle<Node> caption = page->Self().Find("LevelsCaption");
    const Handle<Node> line = page->Self().Find("Line");
    ASSERT_TRUE(caption && line);
    for (int count = 1; count <= BookEventPageView::MaxCircles; ++count) {
        SCOPED_TRACE(testing::Message() << count << " levels");
        List<int> thresholds;
        for (int k = 1; k <= count; ++k) thresholds.Add(k);
        int viewed = -1;
        page->SetupPage({.Index = 0, .PageCount = 1, .Thresholds = thresholds}, viewed, false, "");
        Layout::Refresh(page->Self());
        List<Rect> circles;
        for (const Node* circle : page->Self().Find("Levels")->Children()) {
            if (circle->ActiveSelf()) circles.Add(circle->WorldRect());
        }
        ASSERT_EQ(circles.Count(), count);
        const Rect area = right->WorldRect();
        for (int a = 0; a < circles.Count(); ++a) {
            EXPECT_TRUE(area.Contains(circles[a].Min) && area.Contains(circles[a].Max())) << "circle " << a + 1;
            for (int b = a + 1; b < circles.Count(); ++b) {
                const Rect& one = circles[a];
                const Rect& other = circles[b];
                const bool apart = one.Max().x <= other.Min.x || other.Max().x <= one.Min.x ||
                                   one.Max().y <= other.Min.y || other.Max().y <= one.Min.y;
                EXPECT_TRUE(apart) << "circles " << a + 1 << " and " << b + 1;
            }
            EXPECT_FALSE(circles[a].Overlaps(caption->WorldRect())) << "circle " << a + 1 << " and the caption";
            EXPECT_FALSE(circles[a].Overlaps(line->WorldRect())) << "circle " << a + 1 << " and the line";
        }
        const Rect said = caption->WorldRect();
        EXPECT_TRUE(caption->ActiveInHierarchy());
        EXPECT_TRUE(area.Contains(said.Min) && area.Contains(said.Max()));
        EXPECT_FALSE(said.Overlaps(page->Self().Find("Timer")->WorldRect())) << "the caption and the page number";
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
        }
    }
}

// A finished page's text, and its ornament once the gift is taken, stand under however many rows of circles it has,
// clear of the gift that waits under them, and read at the look's smallest text or larger.
TEST_F(BookPageViewTest, AFinishedPagesTextStandsBetweenItsCirclesAndItsGift) {
    Localization::AddTerms("en", {{"test.page", "The duck found the last basket."}});
    const auto window = Kit::View<BookEventMainView>(Root);
    window->Setup(BookEventData{});
    const Handle<Node> page = window->PageView->Self();
    for (int count = 1; count <= BookEventPageView::MaxCircles; ++count) {
        for (const bool waiting : {true, false}) {
            SCOPED_TRACE(testing::Message() << count << " levels" << (waiting ? ", the gift waiting" : ""));
            List<int> thresholds;
            for (int k = 1; k <= count; ++k) thresholds.Add(k);
            int viewed = -1;
            window->SetupPage(
                {.Index = 0, .PageCount = 2, .PagesCompleted = 1, .Thresholds = thresholds, .Description = "test.page"},
                viewed, false, "", {.PagesCompleted = 1, .PageCount = 2, .RewardsClaimed = waiting ? 0 : 1});
            Layout::Refresh(window->Self());
            List<std::pair<std::string, Rect>> pieces;
            for (const char* name : {"Description", "Ornament", "Gift"}) {
                const Handle<Node> node = window->Self().Find(name);
                if (node->ActiveInHierarchy()) pieces.Add({name, node->WorldRect()});
            }
            ASSERT_EQ(pieces.Count(), 2);
            for (const Node* circle : page->Find("Levels")->Children()) {
                if (circle->ActiveSelf()) pieces.Add({"a circle", circle->WorldRect()});
            }
            for (int a = 0; a < 2; ++a) {
                for (int b = a + 1; b < pieces.Count(); ++b) {
                    EXPECT_FALSE(pieces[a].second.Overlaps(pieces[b].second))
                        << pieces[a].first << " and " << pieces[b].first;
                }
            }
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Text << " at " << label.FontSize;
            }
        }
    }
    // Every book's last page has six levels: its text reads above its waiting gift in every language.
    for (const std::string_view book : {"big_parade", "deep_sea", "egg_hunt", "frozen_treats", "hidden_garden",
                                        "sea_chains", "spooky_brew", "sweet_hearts", "train_ride"}) {
        SCOPED_TRACE(book);
        int viewed = -1;
        window->SetupPage({.Index = 2,
                           .PageCount = 3,
                           .PagesCompleted = 3,
                           .Thresholds = {2, 4, 6},
                           .Description = Format("book.{0}.page3", book)},
                          viewed, false, "", {.PageIndex = 2, .PagesCompleted = 3, .PageCount = 3, .IsClaimAll = true});
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Layout::Refresh(window->Self());
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }
        }
        Localization::SetLanguage("English");
    }
}

// A page still closed fills its spread: the blank pieces of its picture on the left, and on the right, under its
// circles and clear of them, what opens it.
TEST_F(BookPageViewTest, AClosedPageShowsItsBlankPiecesAndWhatOpensItOnTheRight) {
    const auto page = Kit::View<BookEventPageView>(Root);
    int viewed = -1;
    page->SetupPage({.Index = 1, .PageCount = 3, .PagesCompleted = 0, .Thresholds = {1, 2, 3}}, viewed, false,
                    "book.closed");
    Layout::Refresh(page->Self());
    int pieces = 0;
    for (const Handle<BookPagePartView>& piece : page->Self().GetAllInChildren<BookPagePartView>()) {
        if (piece->Self().ActiveInHierarchy()) ++pieces;
    }
    EXPECT_EQ(pieces, 3);
    const Rect right = page->Self().Find("RightPage")->WorldRect();
    const Rect closed = page->Self().Find("Closed")->WorldRect();
    EXPECT_TRUE(right.Contains(closed.Min) && right.Contains(closed.Max()));
    EXPECT_FALSE(closed.Overlaps(page->Self().Find("Levels")->WorldRect()));
    EXPECT_FALSE(closed.Overlaps(page->Self().Find("Line")->WorldRect()));
}

// A closed page shows only its first level and a "?", so the caption over them counts the levels it will have, as
// many as its pieces wait for; in every language it reads whole, and the page that opens in its place says again that
// its circles are its levels.
TEST_F(BookPageViewTest, AClosedPagesCaptionCountsTheLevelsItWillHave) {
    const auto page = Kit::View<BookEventPageView>(Root);
    const Handle<Label> caption = page->Self().Find("LevelsCaption")->GetInChildren<Label>();
    const auto circles = [&] {
        std::vector<std::string> texts;
        for (const Node* circle : page->Self().Find("Levels")->Children()) {
            if (circle->ActiveSelf()) texts.push_back(circle->GetInChildren<Label>()->Text());
        }
        return texts;
    };
    int viewed = -1;
    page->SetupPage({.Index = 1, .PageCount = 3, .PagesCompleted = 0, .LevelsDone = 2, .Thresholds = {1, 2, 3, 4}},
                    viewed, false, "book.closed");
    EXPECT_EQ(circles(), (std::vector<std::string>{"1", "?"}));
    EXPECT_EQ(caption->Text(), "4 levels, once it opens");
    EXPECT_EQ(page->Self().Find("Foot")->GetInChildren<Label>()->Text(), "4 wins uncover it");
    Localization::SetLanguage("German");
    EXPECT_EQ(caption->Text(), "4 Level, wenn sie offen ist");
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        Layout::Refresh(page->Self());
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
        }
    }
    Localization::SetLanguage("English");

    page->SetupPage({.Index = 1, .PageCount = 3, .PagesCompleted = 1, .LevelsDone = 2, .Thresholds = {1, 2, 3, 4}},
                    viewed, false, "book.closed");
    EXPECT_EQ(circles(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(caption->Text(), "This page's levels");
    Localization::SetLanguage("German");
    EXPECT_EQ(caption->Text(), "Level dieser Seite");
    Localization::SetLanguage("English");
}

// The working page's pieces still to uncover hide its picture whole, so that where a won level uncovered one the
// picture reads plainly open beside them; an uncovered piece is gone.
TEST_F(BookPageViewTest, ThePiecesStillToUncoverHideThePictureAndAnUncoveredOneIsGone) {
    const auto page = Kit::View<BookEventPageView>(Root);
    page->SetVisual(Color::Hex(0xFFE7A8), {});
    int viewed = 0;
    page->SetupPage({.Index = 0, .PageCount = 3, .PagesCompleted = 0, .LevelsDone = 1, .Thresholds = {1, 2, 3}}, viewed,
                    false, "");
    Layout::Refresh(page->Self());
    const List<Handle<BookPagePartView>> pieces = page->Self().GetAllInChildren<BookPagePartView>().Where(
        [](const Handle<BookPagePartView>& piece) { return piece->Self().ActiveInHierarchy(); });
    ASSERT_EQ(pieces.Count(), 3);
    for (int k = 0; k < pieces.Count(); ++k) {
        SCOPED_TRACE(testing::Message() << "piece " << k);
        const Rect area = pieces[k]->Self().WorldRect();
        const float shown = pieces[k]->Self().GetInChildren<CanvasGroup>()->Alpha;
        EXPECT_EQ(shown, k == 0 ? 0 : 1) << "the first level uncovered the first piece";
        // What covers the picture: the fills as large as the piece, under its number.
        float cover = 0;
        for (const Handle<Image>& image : pieces[k]->Self().GetAllInChildren<Image>()) {
            const Rect rect = image->Self().WorldRect();
            if (rect.Width() * rect.Height() < area.Width() * area.Height() / 2) continue;
            cover = 1 - (1 - cover) * (1 - image->Color.A);
        }
        EXPECT_GT(cover, 0.99f) << "the piece hides the picture, unlike the open area beside it";
    }
}

// The hint under the book says where the page stands, so that the page arrows beside it never stand alone, and the
// big button stays where it was; a page whose picture is open offers another picture in the blue of a second choice.
TEST_F(BookPageViewTest, TheHintSaysWhereThePageStandsBesideItsArrows) {
    const auto window = Kit::View<BookEventMainView>(Root);
    BookEventData data;
    data.PlayDescriptionTerm = "book.play_description";
    window->Setup(data);
    const Handle<Node> hint = window->Self().Find("Hint");
    const Handle<Node> book = window->Self().Find("Book");
    const Handle<Kit::PushButton> play = window->Self().Find("Play")->Get<Kit::PushButton>();
    ASSERT_TRUE(hint && book && play);
    std::optional<Vector2> playAt;
    struct Case {
        int Page;
        int Completed;
        std::string_view Term;
        // The working page's levels are all won and its picture is open.
        bool Ready = false;
        bool ClaimAll = false;
    };
    for (const Case c :
         {Case{0, 0, "book.play_description"}, Case{1, 0, "book.play_description"}, Case{0, 1, "book.hint_page_done"},
          Case{2, 3, "book.hint_book_done"}, Case{1, 3, "book.hint_book_done", false, true}, Case{0, 0, {}, true}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.Page << " with " << c.Completed << " finished"
                                        << (c.Ready ? ", its picture open" : "") << (c.ClaimAll ? ", to claim" : ""));
        int viewed = -1;
        window->SetupPage({.Index = c.Page, .PageCount = 3, .PagesCompleted = c.Completed, .Thresholds = {1, 2}},
                          viewed, false, "book.closed",
                          {.PageIndex = c.Page,
                           .PagesCompleted = c.Completed,
                           .PageCount = 3,
                           .IsPageReady = c.Ready,
                           .IsClaimAll = c.ClaimAll,
                           .HasLevels = true});
        window->SetupArrowButtons(c.Page, std::min(c.Completed, 2), 2);
        Layout::Refresh(window->Self());
        bool anArrowShows = false;
        for (Node* child : book->Parent()->Children()) {
            if (child->Name == "Left" || child->Name == "Right") anArrowShows |= child->ActiveSelf();
        }
        EXPECT_TRUE(anArrowShows);
        const Handle<Node> another = window->Self().Find("Another");
        if (c.Ready) {
            // The open picture's page says so under it, and the hint's place between the arrows is the gallery's way
            // on: a button of the second choice's blue, the picture's own green one under it.
            EXPECT_FALSE(hint->ActiveInHierarchy());
            EXPECT_TRUE(window->Self().Find("PageOpen")->ActiveInHierarchy());
            EXPECT_EQ(another->Get<Kit::PushButton>()->Face->Color, Theme::Blue.Face);
            EXPECT_TRUE(another->ActiveInHierarchy() && !play->Self().ActiveInHierarchy());
            EXPECT_EQ(another->WorldRect().Center().y, hint->WorldRect().Center().y) << "it stands in the hint's row";
        } else {
            EXPECT_TRUE(hint->ActiveInHierarchy()) << "a page arrow stands without its hint";
            EXPECT_EQ(hint->GetInChildren<Label>()->Term(), c.Term);
            EXPECT_FALSE(another->ActiveInHierarchy() || window->Self().Find("PageOpen")->ActiveInHierarchy());
        }
        // The page's own button, once it is the way on, takes the play button's place.
        const Handle<Node> page = window->Self().Find("PlayPage");
        const Vector2 at = (page->ActiveInHierarchy() ? page : Handle<Node>(play->Self()))->WorldRect().Min;
        EXPECT_EQ(at, playAt.value_or(at)) << "the play button stays where it was";
        playAt = at;
    }
}

// The hint under the book takes the row beside the page arrows that show, with a like gap on either side, so that it
// stands centred between them, or between an arrow and the book's edge.
TEST_F(BookPageViewTest, TheHintStandsCentredBetweenWhatShowsBesideIt) {
    const auto window = Kit::View<BookEventMainView>(Root);
    const Handle<Node> hint = window->Self().Find("Hint");
    // The arrows stand under the book's corners.
    const auto arrow = [sheet = window->Self().Find("Book")->Parent()](std::string_view name) {
        for (Node* child : sheet->Children()) {
            if (child->Name == name) return child;
        }
        return static_cast<Node*>(nullptr);
    };
    Node* const left = arrow("Left");
    Node* const right = arrow("Right");
    ASSERT_TRUE(left && right);
    for (const int page : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1 << " of 3");
        window->SetupArrowButtons(page, 2, 2);
        Layout::Refresh(window->Self());
        const Rect at = hint->WorldRect();
        const float before = at.Min.x - (left->ActiveSelf() ? left->WorldRect().Max().x : left->WorldRect().Min.x);
        const float after = (right->ActiveSelf() ? right->WorldRect().Min.x : right->WorldRect().Max().x) - at.Max().x;
        EXPECT_GT(before, 0);
        EXPECT_NEAR(before, after, 0.5f);
    }
}

// A window with room beside the book, as a tablet's, shows the spread as large as its sheet holds. On every window the
// page arrows stand under the book's corners at their own size, level with the hint between them, the play button
// stands under the hint in the middle of the sheet, nothing stands over another, and all of it keeps to the sheet.
TEST_F(BookPageViewTest, TheSpreadTakesTheRoomOfItsSheetAndNothingBesideItOverlaps) {
    OnEveryWindow(
        [](Handle<Node> root, Vector2 size) {
            const auto window = Kit::View<BookEventMainView>(root);
            window->Self().SetActive(true);
            window->SetupArrowButtons(1, 2, 2);
            Loop::Frame();
            Layout::Refresh(*root);
            const Handle<Node> book = window->Self().Find("Book");
            const Handle<Node> sheet = book->Parent();
            const Handle<Node> hint = window->Self().Find("PlayInfo");
            const Handle<Node> play = window->Self().Find("Play");
            Node* left = nullptr;
            Node* right = nullptr;
            for (Node* child : sheet->Children()) {
                if (child->Name == "Left") left = child;
                if (child->Name == "Right") right = child;
            }
            ASSERT_TRUE(hint && play && left && right);
            // The covers, without the page arrows that hang from them.
            const Rect spread = book->WorldRect();
            const Rect room = Rect::Between({root->WorldRect().Min.x, sheet->WorldRect().Min.y},
                                            {root->WorldRect().Max().x, sheet->WorldRect().Max().y});
            const bool wide = size.x * 3 >= size.y * 2;
            if (wide) {
                // Above the hint, which the play button follows.
                const float above = room.Max().y - hint->WorldRect().Max().y;
                const float filled = std::max(spread.Width() / room.Width(), spread.Height() / above);
                EXPECT_GE(filled, 0.8f) << "the spread takes most of the room that binds it";
            } else {
                EXPECT_EQ(book->LocalScale(), Vector2(1)) << "a phone's book keeps its size";
            }
            const float unit = root->WorldRect().Width() / root->Width();
            for (Node* arrow : {left, right}) {
                EXPECT_LT(arrow->WorldRect().Max().y, spread.Min.y) << "the arrows stand under the book";
                EXPECT_NEAR(arrow->WorldRect().Center().y, hint->WorldRect().Center().y, 0.5f) << "level with the hint";
                EXPECT_NEAR(arrow->WorldRect().Width(), 124 * unit, 0.5f) << "an arrow keeps its size";
            }
            // A tall phone's room to spare stands as much above the book as under the play button.
            EXPECT_NEAR(room.Max().y - spread.Max().y, play->WorldRect().Min.y - room.Min.y, 1)
                << "the book is centred";
            if (!wide) {
                // A tall phone gives most of its height to spare to the header's hero, clear of the title, rather
                // than leave wide bands of bare sheet round the book.
                EXPECT_LE(room.Max().y - spread.Max().y, 150 * unit) << "bare sheet above the book";
                const Handle<Node> header = window->Self().Find("Header");
                const Rect disc = header->Find("Hero")->WorldRect();
                EXPECT_LE(disc.Max().y, header->GetInChildren<Label>()->Self().WorldRect().Min.y + 0.5f)
                    << "the hero's disc runs into the title";
            }
            EXPECT_NEAR(left->WorldRect().Min.x, spread.Min.x, 0.5f) << "under the book's corner";
            EXPECT_NEAR(right->WorldRect().Max().x, spread.Max().x, 0.5f) << "under the book's corner";
            EXPECT_LT(play->WorldRect().Max().y, hint->WorldRect().Min.y) << "the play button stands under the hint";
            EXPECT_NEAR(play->WorldRect().Center().x, sheet->WorldRect().Center().x, 1) << "the play button is centred";
            const std::pair<const char*, Rect> pieces[] = {{"the spread", spread},
                                                           {"the left arrow", left->WorldRect()},
                                                           {"the right arrow", right->WorldRect()},
                                                           {"the hint", hint->WorldRect()},
                                                           {"the play button", play->WorldRect()}};
            for (size_t i = 0; i < std::size(pieces); ++i) {
                const Rect& a = pieces[i].second;
                EXPECT_TRUE(a.Min.x >= room.Min.x && a.Max().x <= room.Max().x && a.Min.y >= room.Min.y - 0.5f &&
                            a.Max().y <= room.Max().y + 0.5f)
                    << pieces[i].first << " runs off the sheet";
                for (size_t j = i + 1; j < std::size(pieces); ++j) {
                    const Rect& b = pieces[j].second;
                    const bool apart = a.Max().x <= b.Min.x + 0.5f || b.Max().x <= a.Min.x + 0.5f ||
                                       a.Max().y <= b.Min.y + 0.5f || b.Max().y <= a.Min.y + 0.5f;
                    EXPECT_TRUE(apart) << pieces[i].first << " overlaps " << pieces[j].first;
                }
            }
            window->Self().Destroy();
        },
        {Vector2(450, 1100)});
}

// The hint under the book reads at the look's smallest text or larger in every language, on two lines where one is
// too short for it, whatever it says of the page.
TEST_F(BookPageViewTest, TheHintToWinLevelsReadsInEveryLanguage) {
    const auto window = Kit::View<BookEventMainView>(Root);
    BookEventData data;
    data.PlayDescriptionTerm = "book.play_description";
    window->Setup(data);
    // The page to uncover, its picture open, a page finished and the book finished.
    const std::pair<std::string_view, BookSpreadState> cases[] = {
        {"book.play_description", {.PageCount = 3, .HasLevels = true}},
        {"book.hint_page_open", {.PageCount = 3, .IsPageReady = true, .HasLevels = true}},
        {"book.hint_page_done", {.PagesCompleted = 1, .PageCount = 3, .HasLevels = true}},
        {"book.hint_book_done", {.PageIndex = 2, .PagesCompleted = 3, .PageCount = 3, .RewardsClaimed = 3}},
    };
    for (const auto& [term, spread] : cases) {
        SCOPED_TRACE(term);
        int viewed = -1;
        // A page whose picture is open has won the levels that uncover it.
        window->SetupPage({.Index = spread.PageIndex,
                           .PageCount = 3,
                           .PagesCompleted = spread.PagesCompleted,
                           .LevelsDone = spread.IsPageReady ? 2 : 0,
                           .Thresholds = {1, 2}},
                          viewed, false, "book.closed", spread);
        Loop::Frame();
        Layout::Refresh(window->Self());
        std::set<std::string> hints;
        for (const std::string& language : Localization::Languages())
            hints.insert(Localization::TranslateInto(term, language));
        int measured = 0;
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            if (hints.contains(label.Text))
                ADD_FAILURE() << label.Language << " " << label.Text << " at " << label.FontSize;
        }
        for (const Handle<Label>& label : window->Self().GetAllInChildren<Label>())
            measured += label->Self().ActiveInHierarchy() && hints.contains(label->Text());
        EXPECT_EQ(measured, 1);
    }
}

// The left page is filled from its top to its foot on every page: what the book hunts for, a token for each page,
// over the picture, and under it the wins that open it or that a closed page will take, the button for another
// picture, or its token found; no part of it stands over another, and every text reads in every language.
TEST_F(BookPageViewTest, TheLeftPageIsFilledFromItsTopToItsFootOnEveryPage) {
    const auto window = Kit::View<BookEventMainView>(Root);
    BookEventData data;
    data.EggSprites = {Sprite("mechanics/egg_rose"), Sprite("mechanics/egg_mint")};
    window->Setup(data);
    const Handle<Node> page = window->PageView->Self();
    const Handle<Node> left = page->Find("LeftPage");
    struct Case {
        const char* Name;
        int Page;
        int Completed;
        int Levels;
    };
    for (const Case c : {Case{"working", 1, 1, 0}, Case{"working, a level won", 1, 1, 2}, Case{"ready", 1, 1, 3},
                         Case{"finished", 0, 1, 0}, Case{"closed", 2, 1, 0}}) {
        SCOPED_TRACE(c.Name);
        int viewed = -1;
        const BookPageState state{.Index = c.Page,
                                  .PageCount = 3,
                                  .PagesCompleted = c.Completed,
                                  .LevelsDone = c.Levels,
                                  .Thresholds = {1, 3}};
        window->SetupPage(state, viewed, false, "book.closed",
                          {.PageIndex = c.Page,
                           .PagesCompleted = c.Completed,
                           .PageCount = 3,
                           .RewardsClaimed = 1,
                           .IsPageReady = c.Page == c.Completed && c.Levels >= 3,
                           .HasLevels = true});
        Loop::Frame();
        Layout::Refresh(window->Self());

        const Rect area = left->WorldRect();
        const auto inside = [&](const Rect& rect) {
            return rect.Min.x >= area.Min.x - 0.5f && rect.Min.y >= area.Min.y - 0.5f &&
                   rect.Max().x <= area.Max().x + 0.5f && rect.Max().y <= area.Max().y + 0.5f;
        };
        float top = area.Min.y, bottom = area.Max().y;
        const auto reach = [&](const Node& node) {
            const Rect rect = node.WorldRect();
            // The page's own paper is as tall as the page.
            if (!node.ActiveInHierarchy() || !inside(rect) || rect.Height() > area.Height() - 1) return;
            top = std::max(top, rect.Max().y);
            bottom = std::min(bottom, rect.Min.y);
        };
        for (const Handle<Image>& image : window->Self().GetAllInChildren<Image>()) reach(image->Self());
        for (const Handle<Label>& label : window->Self().GetAllInChildren<Label>()) reach(label->Self());
        EXPECT_GE(top - bottom, 0.8f * area.Height())
            << "what stands on the left page reaches from near its top to near its foot";

        // The hunt above the picture and what stands under it keep clear of it.
        const Rect picture = page->Find("Frame")->WorldRect();
        const Rect hunt = page->Find("Hunt")->WorldRect();
        EXPECT_TRUE(inside(hunt));
        EXPECT_FALSE(hunt.Overlaps(picture));
        for (const Handle<Node> foot : {page->Find("Foot"), window->Self().Find("PageOpen")}) {
            if (!foot->ActiveInHierarchy()) continue;
            EXPECT_TRUE(inside(foot->WorldRect())) << foot->Name;
            EXPECT_FALSE(foot->WorldRect().Overlaps(picture)) << foot->Name;
        }
        // Under a picture still covered, and on a closed page, the foot counts levels to win, and wears their picture.
        if (c.Page >= c.Completed && c.Levels < 3) {
            bool wearsLevels = false;
            for (const Handle<Image>& image : page->Find("Foot")->GetAllInChildren<Image>()) {
                EXPECT_NE(image->Sprite, Sprite("emoji/key"));
                wearsLevels = wearsLevels || image->Sprite == Sprite("emoji/framed-picture");
            }
            EXPECT_TRUE(wearsLevels) << "the foot wears a level's picture";
        }
        int tokens = 0, found = 0;
        for (const Node* token : page->Find("Tokens")->Children()) {
            if (!token->ActiveSelf()) continue;
            ++tokens;
            const bool isFound = token->Find("Check")->ActiveSelf();
            found += isFound;
            // A token still to find keeps its drawing, in grey, so that thin art still reads as itself.
            if (!isFound) EXPECT_NE(token->Find("Picture")->Get<Image>()->Material.Shader, Engine::Shader::Silhouette);
        }
        EXPECT_EQ(tokens, 3) << "a token for each page";
        EXPECT_EQ(found, 1) << "the finished page's token is found";
        // The count over the tokens says that it counts pages, and counts the finished ones, not levels won or pieces
        // uncovered on the open page.
        const Handle<Label> count = page->Find("Found")->GetInChildren<Label>();
        EXPECT_EQ(count->Text(), "1 page done");
        Localization::SetLanguage("German");
        EXPECT_EQ(count->Text(), "1 Seite fertig");
        // The counts are written, not terms, so each language is shown in turn to be measured.
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Layout::Refresh(window->Self());
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                ADD_FAILURE() << label.Name << " " << label.Language << " " << label.Text << " at " << label.FontSize;
            }
        }
        Localization::SetLanguage("English");
    }
}

// A book short of its levels shows what is left to win in place of its clock; the clock comes back as it opens, and
// an open early-access book's clock counts down to its opening in the pages' room.
TEST_F(BookCardViewTest, ALockedCardShowsItsLevelsLeftInPlaceOfItsClock) {
    const auto card = Kit::View<BookEventCardView>(Root);
    const Handle<Node> timer = card->Self().Find("Timer");
    ASSERT_TRUE(timer);
    const struct {
        bool Locked, EarlyAccess, Clock, Pages;
    } cases[] = {{true, false, false, false},
                 {false, false, true, true},
                 {false, true, true, false},
                 {true, true, false, false}};
    for (const auto& state : cases) {
        card->SetLockedState(state.Locked, state.EarlyAccess);
        EXPECT_EQ(timer->ActiveInHierarchy(), state.Clock) << state.Locked << state.EarlyAccess;
        EXPECT_EQ(card->Self().Find("Counter")->ActiveInHierarchy(), state.Pages) << state.Locked << state.EarlyAccess;
        EXPECT_EQ(card->Self().Find("Locked")->ActiveInHierarchy(), state.Locked);
    }
}

TEST_F(BookCardViewTest, ALockedCardsCountFollowsALanguageChosenWhileItShows) {
    Localization::AddTerms("en", {{"book.levels_to_unlock.other", "Win {0} more"}});
    Localization::AddTerms("de", {{"book.levels_to_unlock.other", "Noch {0} Siege"}});
    const auto card = Kit::View<BookEventCardView>(Root);
    card->SetLockedState(true, false);
    card->SetLockedText(4);
    const Handle<Label> text = card->Self().Find("Locked")->GetInChildren<Label>();
    EXPECT_EQ(text->Text(), "Win 4 more");

    Localization::SetLanguage("German");
    EXPECT_EQ(text->Text(), "Noch 4 Siege");
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
