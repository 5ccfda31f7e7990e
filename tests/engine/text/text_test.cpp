#include <gmock/gmock.h>

#include "engine/text/markup.h"
#include "engine/text/plurals.h"
#include "engine/text/shaped_text.h"
#include "engine/text/week.h"
#include "engine/ui/inspector.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, MarkupKeepsWhatIsNoTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite=1 tint> 2d", "2d"},
        {"Claim <sprite=2>\u00A01,240", "Claim 1,240"},
        {"200\u00A0<sprite=2>", "200"},
        {"1\u00A0000", "1\u00A0000"},
        {"<uppercase>grün</uppercase> ok", "GRÜN ok"},
        {"<nobr>Tangle Trail</nobr> is over", "Tangle Trail is over"},
        {"a<alpha=#00>b<color=#FF0000>c</color>", "abc"},
        {"1 < 2 <b> <sprite=x> <sprite=99999999999> <", "1 < 2 <b> <sprite=x> <sprite=99999999999> <"},
        {"cut \xE2\x82", "cut \uFFFD\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST_F(TextTest, ALabelShrinksRatherThanSplitAWordOrOverflow) {
    const auto label = Kit::Text(Root, "Congratulations");
    const float full = label->PreferredWidth();
    label->Wraps = true;

    label.Size(full, 500);
    EXPECT_EQ(label->FittedFontSize(), label->FontSize);
    label.Width(full * 0.6f);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_NEAR(label->FittedFontSize(), label->FontSize * 0.6f, 0.5f);

    label.Width(0);
    EXPECT_EQ(label->FittedFontSize(), label->FontSize * label->MinFontScale);

    // Words held together by a no-break space shrink as one word does, rather than part at full size.
    for (const char* held : {"Trouv\u00E9\u00A0!", "<sprite=2>\u00A012,000", "1,99\u00A0$"}) {
        const auto amount = Kit::Text(Root, held);
        amount->Wraps = true;
        amount.Size(amount->PreferredWidth() * 0.8f, 500);
        EXPECT_EQ(amount->LineCount(), 1) << held;
        EXPECT_LT(amount->FittedFontSize(), amount->FontSize) << held;
    }
}

// A text that takes two lines breaks near its middle rather than leave one word under a full line, and takes no more
// lines for it; a forced break stays where it is.
TEST_F(TextTest, AWrappedTextBreaksIntoEvenLines) {
    const auto label = Kit::Text(Root, {});
    label->Wraps = true;
    label->MinFontScale = 1;
    label->SetText("The secret picture is open!");
    const float full = label->PreferredWidth();
    label.Size(full * 0.85f, 500);
    ASSERT_EQ(label->LineCount(), 2);
    const ShapedText shaped("The secret picture is open!", label->Weight);
    const ShapedText::Block block = shaped.WrapEvenly(full * 0.85f / label->FontSize);
    ASSERT_EQ(block.Lines.size(), 2u);
    EXPECT_NEAR(block.Lines[0].Width, block.Lines[1].Width, block.Width * 0.35f);
    EXPECT_EQ(shaped.WrapEvenly(1e6f).Lines.size(), 1u);

    const ShapedText broken("Well done!\nA longer second line here", label->Weight);
    const ShapedText::Block forced = broken.WrapEvenly(broken.Wrap(1e6f).Width);
    ASSERT_EQ(forced.Lines.size(), 2u);
    EXPECT_EQ(forced.Lines[0].End - forced.Lines[0].First, std::string_view("Well done!").size());
}

// A paragraph along one edge runs its lines on as far as the width lets them, where even lines would leave the far
// side empty, but takes a word down to a last line that would hold one alone.
TEST_F(TextTest, RunningLinesFillTheWidthAndLeaveNoWordAlone) {
    const auto label = Kit::Text(Root, {});
    label->Wraps = true;
    label->MinFontScale = 1;
    label->WrapsEvenly = false;
    label->SetText("Those who reach the chest share all coins");
    const ShapedText shaped(label->Text(), label->Weight);
    const float line = ShapedText("Those who reach the chest share all", label->Weight).Wrap(1e6f).Width * 1.01f;
    label.Size(line * label->FontSize, 500);
    EXPECT_EQ(label->LineCount(), 2);

    const ShapedText::Block running = shaped.WrapRunning(line), even = shaped.WrapEvenly(line);
    ASSERT_EQ(running.Lines.size(), 2u);
    ASSERT_EQ(even.Lines.size(), 2u);
    EXPECT_EQ(running.Lines[1].End - running.Lines[1].First, std::string_view("all coins").size());
    EXPECT_GT(running.Lines[0].Width, even.Lines[0].Width * 1.1f) << "the first line runs on past the even break";
    EXPECT_EQ(shaped.WrapRunning(1e6f).Lines.size(), 1u);
}

// A line may break after a hyphen, but not where that leaves a short word alone at the start of the next one.
TEST_F(TextTest, AHyphenBreaksALineOnlyBeforeALongEnoughWord) {
    const struct {
        const char* text;
        const char* upToHyphen;
        const char* firstLine;
    } cases[] = {
        {"Gagne et fais-la tourner", "Gagne et fais-", "Gagne et"},
        {"Gagne et fais-les tomber", "Gagne et fais-", "Gagne et"},
        {"Spiel das Bonus-Level heute", "Spiel das Bonus-", "Spiel das Bonus-"},
    };
    for (const auto& [text, upToHyphen, firstLine] : cases) {
        SCOPED_TRACE(text);
        const ShapedText shaped(text, FontWeight::Bold);
        const float width = ShapedText(upToHyphen, FontWeight::Bold).Wrap(1e6f).Width * 1.02f;
        const ShapedText::Block block = shaped.Wrap(width);
        ASSERT_GE(block.Lines.size(), 2u);
        const ShapedText::Line& line = block.Lines[0];
        EXPECT_EQ(line.End - line.First, std::string_view(firstLine).size());
    }
}

// Words held together, as a name set into a title, share a line where one holds them all, also when the lines are
// evened out, and part where none does rather than split a word.
TEST_F(TextTest, WordsHeldTogetherPartOnlyWhereNoLineHoldsThemAll) {
    const std::string title = KeepTogether("Tangle Trail") + " is over";
    const ShapedText shaped(title, FontWeight::Black);
    const auto widthOf = [](const char* text) { return ShapedText(text, FontWeight::Black).Wrap(1e6f).Width; };
    const auto lines = [](const ShapedText::Block& block) {
        std::vector<size_t> lengths;
        for (const ShapedText::Line& line : block.Lines) lengths.push_back(line.End - line.First);
        return lengths;
    };
    // Glyphs: "Tangle" 6, the held space 1, "Trail" 5, " is over" 8.
    const std::vector<size_t> together{12, 7};
    EXPECT_EQ(lines(shaped.WrapEvenly(widthOf("Tangle Trail is") * 1.02f)), together);
    EXPECT_EQ(lines(shaped.WrapRunning(widthOf("Tangle Trail is") * 1.02f)), together);
    const ShapedText::Block narrow = shaped.WrapEvenly(widthOf("Tangle Trai"));
    ASSERT_FALSE(narrow.Lines.empty());
    EXPECT_EQ(lines(narrow)[0], 6u);
    EXPECT_FALSE(narrow.SplitsWord);
    // A hyphen within a name holds as its spaces do.
    const ShapedText hyphened(KeepTogether("Coupe week-end") + " : c'est fini", FontWeight::Black);
    EXPECT_EQ(lines(hyphened.WrapEvenly(widthOf("Coupe week-end : c'est"))).at(0), 14u);
}

// A picture set right against a word or a figure stands apart from it as a thin space would, on that side only; beside
// a space, or another picture, it takes no more than its own room.
TEST_F(TextTest, APictureRightAgainstAWordStandsApartFromIt) {
    const auto width = [](const char* text) { return ShapedText(text, FontWeight::Bold).Wrap(1e6f).Width; };
    const float picture = width("<sprite=2>");
    const struct {
        const char* text;
        const char* words;
        int touching;
    } cases[] = {
        {"Get<sprite=2>\u00A01", "Get\u00A01", 1},
        {"Get<sprite=2>1", "Get1", 2},
        {"Get\u00A0<sprite=2>\u00A01", "Get\u00A0\u00A01", 0},
        {"<sprite=2><sprite=2>", "", 0},
        {"\u05D0\u05D1<sprite=2>", "\u05D0\u05D1", 1},
    };
    for (const auto& [text, words, touching] : cases) {
        SCOPED_TRACE(text);
        const int pictures = std::string_view(text).starts_with("<sprite=2><") ? 2 : 1;
        const float room = width(text) - width(words) - picture * static_cast<float>(pictures);
        if (touching == 0) {
            EXPECT_NEAR(room, 0, 0.01f);
        } else {
            EXPECT_GT(room, 0.1f * static_cast<float>(touching));
            EXPECT_LT(room, 0.25f * static_cast<float>(touching)) << "no wider than a space";
        }
    }
}

TEST_F(TextTest, RightToLeftTextRunsBackwardAroundItsNumbers) {
    const ShapedText text("אב 12 ג", FontWeight::Bold);
    std::u32string order;
    for (const auto& glyph : text.LeftToRight(text.Wrap(100).Lines.at(0))) {
        order += text.CharacterOf(glyph).Code;
        EXPECT_NE(glyph.Id, 0u) << "a fallback font has it";
    }
    EXPECT_EQ(FromCharacters(order), "ג 12 בא");
}

TEST_F(TextTest, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    Localization::AddTerms("en", {{"t.hello", "Hello"}, {"t.bye", "Bye"}});
    Localization::AddTerms("pl", {{"t.hello", "Cześć"}});
    const auto hello = Kit::Text(Root, "t.hello"), bye = Kit::Text(Root, "t.bye"), fixed = Kit::Text(Root, "t.hello");
    EXPECT_EQ(hello->Text(), "Hello");
    fixed->SetText("t.bye");

    Localization::SetLanguage("Polish");
    EXPECT_EQ(hello->Text(), "Cześć");
    EXPECT_EQ(bye->Text(), "Bye");
    EXPECT_EQ(fixed->Text(), "t.bye");
    Localization::SetLanguage("English");
}

// One label in a fixed place takes a term whose German is long, one in a row takes the same term, one has a text
// that cannot fit however far it shrinks, and one is set too small to read.
TEST_F(TextTest, TheInspectorTellsALabelThatIsCutOrTooSmallInAnyLanguage) {
    Localization::AddTerms("en", {{"t.go", "Go"}});
    Localization::AddTerms("de", {{"t.go", "Jetzt geht es wirklich los"}});
    Kit::Text(Root, "t.go").Size(300, 60).At(0, 300);
    Kit::Text(Kit::Row(Root).Size(900, 60).At(0, 0), "t.go");
    Kit::Text(Root, {}).Size(120, 60).At(0, -300)->SetText("Unbreakable");
    Kit::Text(Root, {}, Theme::Caption.Sized(24)).Size(300, 60).At(0, -150)->SetText("Tiny");
    Loop::Frame();

    std::vector<std::string> found;
    for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(30)) {
        found.push_back(label.Language + " " + label.Text + (label.Cut ? " cut" : " small"));
    }
    EXPECT_THAT(found, testing::UnorderedElementsAre("de Jetzt geht es wirklich los small", "en Unbreakable cut",
                                                     "en Tiny small"));
    EXPECT_THAT(Inspector::CrampedLabels(10), testing::SizeIs(1)) << "only the cut one, when less is readable";
}

// A wrapping label whose words take one short line in its wide box is covered only by what is drawn over the words
// themselves, as a popup's title beside its info button is not.
TEST_F(TextTest, TheInspectorFindsAWrappingLabelCoveredOnlyOverItsWords) {
    for (const auto& [x, covered] : {std::pair{-250.f, false}, std::pair{0.f, true}}) {
        SCOPED_TRACE(x);
        const auto box = Kit::Group(Root, "Box").Size(600, 100);
        const auto title = Kit::Text(box, {}).Fill();
        title->Wraps = true;
        title->SetText("Bank");
        Kit::Solid(box, Theme::Red).Size(60, 60).At(x, 0);
        Loop::Frame();
        bool found = false;
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(10)) found |= label.Text == "Bank";
        EXPECT_EQ(found, covered);
        box->Destroy();
        Loop::Frame();
    }
}

// The game starts by reading every language's table on other threads; a table so read says what it says when it is
// read on demand, and takes added terms as well.
TEST_F(TextTest, ATableReadAsideSaysWhatItSaysWhenReadOnDemand) {
    const std::string onDemand = Localization::TranslateInto("splash.loading", "German");
    Loop::Shutdown();
    Localization::ReadAllAside();
    Localization::AddTerms("de", {{"t.more", "Mehr"}});
    EXPECT_EQ(Localization::TranslateInto("splash.loading", "German"), onDemand);
    EXPECT_EQ(Localization::TranslateInto("t.more", "German"), "Mehr");
    EXPECT_THAT(onDemand, testing::HasSubstr("geladen"));
}

TEST_F(TextTest, ParametersPickThePluralForm) {
    Localization::AddTerms("en", {{"t.n.one", "{n} level"}, {"t.n.other", "{n} levels"}});
    Localization::AddTerms("pl", {{"t.n.one", "{n} poziom"}, {"t.n.few", "{n} poziomy"}, {"t.n.many", "{n} poziomów"}});
    const std::array<const char*, 3> cases[] = {
        {"Polish", "1", "1 poziom"}, {"Polish", "22", "22 poziomy"}, {"Polish", "12", "12 poziomów"},
        {"English", "1", "1 level"}, {"English", "0", "0 levels"},   {"English", "some", "some levels"},
    };
    for (const auto& [language, count, text] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::Translate("t.n", {{"n", count}}), text);
    }
}

TEST_F(TextTest, EachLanguageCountsByItsOwnRule) {
    struct Case {
        const char* Code;
        std::vector<int64_t> Counts;
        const char* Form;
    };
    const Case cases[] = {
        {"en", {1}, "one"},
        {"en", {0, 2, 11, 21, 101}, "other"},
        {"de", {1}, "one"},
        {"de", {0, 2, 21}, "other"},
        {"es", {1}, "one"},
        {"es", {0, 2, 21}, "other"},
        {"pt", {1}, "one"},
        {"pt", {0, 2, 21}, "other"},
        {"fr", {0, 1}, "one"},
        {"fr", {2, 21, 101}, "other"},
        {"ru", {1, 21, 101, 1001}, "one"},
        {"ru", {2, 3, 4, 22, 34, 102}, "few"},
        {"ru", {0, 5, 11, 12, 14, 19, 20, 25, 111, 112}, "many"},
    };
    for (const Case& test : cases) {
        for (const int64_t count : test.Counts)
            EXPECT_EQ(PluralForm(test.Code, count), test.Form) << test.Code << count;
    }
}

TEST_F(TextTest, AWeekStartsOnSundayInEnglishAndBrazilianPortugueseAndOnMondayInEurope) {
    for (const char* code : {"en", "pt", "pt-BR"}) {
        EXPECT_EQ(FirstDayOfWeek(code), DayOfWeek::Sunday) << code;
        EXPECT_EQ(ColumnInWeek(DayOfWeek::Sunday, code), 0) << code;
        EXPECT_EQ(ColumnInWeek(DayOfWeek::Saturday, code), 6) << code;
    }
    for (const char* code : {"de", "fr", "es", "es-ES", "ru"}) {
        EXPECT_EQ(FirstDayOfWeek(code), DayOfWeek::Monday) << code;
        EXPECT_EQ(ColumnInWeek(DayOfWeek::Monday, code), 0) << code;
        EXPECT_EQ(ColumnInWeek(DayOfWeek::Sunday, code), 6) << code;
    }
}

TEST_F(TextTest, GroupedNumbersTakeTheLanguagesOwnMark) {
    struct Case {
        const char* Language;
        const char* Million;
        const char* MinusThousand;
    };
    for (const auto& [language, million, minusThousand] : {
             Case{"German", "1.234.567", "-1.000"},
             Case{"Spanish", "1.234.567", "-1.000"},
             Case{"Portuguese", "1.234.567", "-1.000"},
             Case{"French", "1\u202F234\u202F567", "-1\u202F000"},
             Case{"Russian", "1\u202F234\u202F567", "-1\u202F000"},
             Case{"English", "1,234,567", "-1,000"},
         }) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Format("{0:N0} {1:N0}", 1234567, 999), std::string(million) + " 999") << language;
        EXPECT_EQ(ToString(-1000, "#,0"), minusThousand) << language;
    }
}

TEST_F(TextTest, ACountedTextTakesTheFormOfTheNumberItShows) {
    Localization::AddTerms("en", {{"t.left.one", "{0} level left: {1}"}, {"t.left.other", "{0} levels left: {1}"}});
    Localization::AddTerms("ru", {{"t.left.one", "Остался {0} уровень: {1}"},
                                  {"t.left.few", "Осталось {0} уровня: {1}"},
                                  {"t.left.many", "Осталось {0} уровней: {1}"}});
    Localization::AddTerms("de", {{"t.left", "noch {0}: {1}"}});
    // A zero line of its own is taken for none, in the language that has it.
    Localization::AddTerms("en", {{"t.shared.one", "shared with {0}"}, {"t.shared.other", "shared with {0}"}});
    Localization::AddTerms("en", {{"t.shared.zero", "all yours"}});
    Localization::AddTerms("fr", {{"t.shared.one", "partagé avec {0}"}, {"t.shared.other", "partagé avec {0}"}});
    const std::array<const char*, 4> cases[] = {
        {"English", "t.left", "1", "1 level left: x"},
        {"English", "t.left", "0", "0 levels left: x"},
        {"Russian", "t.left", "21", "Остался 21 уровень: x"},
        {"Russian", "t.left", "3", "Осталось 3 уровня: x"},
        {"Russian", "t.left", "11", "Осталось 11 уровней: x"},
        {"German", "t.left", "2", "noch 2: x"},
        {"English", "t.shared", "0", "all yours"},
        {"English", "t.shared", "2", "shared with 2"},
        {"French", "t.shared", "0", "partagé avec 0"},
    };
    for (const auto& [language, term, count, text] : cases) {
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::TranslateCount(term, std::stoll(count), "x"), text) << language << term << count;
    }
}

}  // namespace
}  // namespace Code
