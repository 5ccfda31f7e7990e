#include <nlohmann/json.hpp>
#include <regex>
#include <span>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/plurals.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

using ShippedTexts = EngineTest;

using Table = std::map<std::string, std::string>;

constexpr std::string_view PluralForms[] = {"one", "few", "many", "other"};

Json ReadJson(const std::string& key) {
    return Json::parse(AssetFiles::Read(key));
}

Table TermsOf(const std::string& code) {
    return ReadJson("text/" + code).get<Table>();
}

List<std::string> ShippedCodes() {
    List<std::string> codes;
    for (const std::string& key : AssetFiles::KeysWithLabel("Language")) codes.Add(key.substr(std::size("text/") - 1));
    return codes;
}

/// The arguments a text takes, by what they name; how each is written (as "{0:00}") is the language's own.
std::set<std::string> ArgumentsOf(const std::string& text) {
    static const std::regex argument(R"(\{([^{}:]*)[^{}]*\})");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), argument); match != std::sregex_iterator();
         ++match)
        found.insert((*match)[1].str());
    return found;
}

/// A term is a plural form when English gives its stem an "other" form.
std::optional<std::pair<std::string, std::string>> PluralOf(const std::string& term, const Table& english) {
    const size_t dot = term.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string stem = term.substr(0, dot), form = term.substr(dot + 1);
    if (std::ranges::find(PluralForms, form) == std::end(PluralForms) || !english.contains(stem + ".other"))
        return std::nullopt;
    return std::pair{stem, form};
}

std::set<std::string> FormsNeededBy(const std::string& code) {
    std::set<std::string> forms;
    for (int count = 0; count <= 1000; ++count) forms.insert(std::string(PluralForm(code, count)));
    return forms;
}

/// Every text of a JSON document.
void CollectTexts(const Json& value, List<std::string>& texts) {
    if (value.is_string()) texts.Add(value.get<std::string>());
    if (value.is_structured())
        for (const Json& item : value) CollectTexts(item, texts);
}

TEST_F(ShippedTexts, EveryLanguageHasTheEnglishTermsWithTheirArgumentsAndAColumnOfBotNames) {
    const std::pair<const char*, const char*> languages[] = {{"en", "English"},   {"de", "Deutsch"},
                                                             {"es", "Español"},   {"fr", "Français"},
                                                             {"pt", "Português"}, {"ru", "Русский"}};
    std::set<std::string> expected;
    for (const auto& [code, name] : languages) expected.insert(code);
    const List<std::string> shipped = ShippedCodes();
    EXPECT_EQ(std::set<std::string>(shipped.begin(), shipped.end()), expected);

    const Table english = TermsOf("en");
    Json names = ReadJson("GeneratedNamesConfig");
    const std::vector<std::string> columns = names["Languages"];
    names.erase("Languages");
    int column = 0;
    for (const auto& [code, name] : languages) {
        SCOPED_TRACE(code);
        const Table terms = TermsOf(code);
        EXPECT_EQ(terms.at("language.name"), name);

        std::map<std::string, std::set<std::string>> forms;
        for (const auto& [term, text] : english) {
            const auto plural = PluralOf(term, english);
            if (!plural) EXPECT_TRUE(terms.contains(term)) << "lacks " << term;
            if (plural) forms[plural->first];
        }
        for (const auto& [term, text] : terms) {
            EXPECT_FALSE(text.empty()) << term;
            const auto plural = PluralOf(term, english);
            const std::string source = plural ? plural->first + ".other" : term;
            if (plural) forms[plural->first].insert(plural->second);
            if (!english.contains(source))
                ADD_FAILURE() << "has no English " << term;
            else
                EXPECT_EQ(ArgumentsOf(text), ArgumentsOf(english.at(source))) << term << ": " << text;
        }
        for (const auto& [stem, given] : forms) EXPECT_EQ(given, FormsNeededBy(code)) << stem;

        // Saved bots' names hold their column, so a column never moves: English first, then these in this order.
        const int index = static_cast<int>(std::ranges::find(columns, code) - columns.begin());
        ASSERT_EQ(index, column++);
        for (const auto& [list, lists] : names.items()) EXPECT_GT(std::ssize(lists), index) << list;
    }
}

// "Win {0} more levels" would read "Win 1 more levels": a number before a plural noun asks for the term's forms.
// "{0} of your hearts" reads well for any number, since the plural names the whole it is taken from.
TEST_F(ShippedTexts, AnEnglishTextThatCountsSomethingHasPluralForms) {
    static const std::regex counted(R"(\{\w+\}(?! of\b)(?: [a-z]+){0,2} (?!is\b)[a-z]+s\b)");
    const Table english = TermsOf("en");
    for (const auto& [term, text] : english) {
        if (!PluralOf(term, english)) EXPECT_FALSE(std::regex_search(text, counted)) << term << ": " << text;
    }
}

// The shop names each skin on its card, a gift of the wheel as well as one that is bought.
TEST_F(ShippedTexts, EverySkinHasAName) {
    const Table english = TermsOf("en");
    const List<std::string> skins = AssetFiles::KeysWithLabel("Skin");
    ASSERT_GT(skins.Count(), 0);
    for (const std::string& skin : skins) EXPECT_TRUE(english.contains("skins.name." + skin)) << skin;
}

// The words of a text, lower-cased: Latin letters, and those of other scripts; no marks, spaces or arguments.
std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> found;
    std::u32string word;
    for (const char32_t code : ToCharacters(ToLower(text)) + U" ") {
        const bool isLetter = (code >= U'a' && code <= U'z') || code >= 0xC0;
        if (isLetter) word += code;
        if (!isLetter && !word.empty()) found.insert(FromCharacters(std::exchange(word, {})));
    }
    return found;
}

void ExpectNoSharedWord(std::span<const std::pair<const char*, const char*>> apart) {
    for (const std::string& code : ShippedCodes()) {
        const Table texts = TermsOf(code);
        for (const auto& [first, second] : apart) {
            std::set<std::string> shared;
            std::ranges::set_intersection(WordsOf(texts.at(first)), WordsOf(texts.at(second)),
                                          std::inserter(shared, shared.begin()));
            EXPECT_TRUE(shared.empty()) << code << ": " << first << " and " << second << " share "
                                        << Join(shared, ", ");
        }
    }
}

// Buttons that stand on one screen and do different things are told apart by their words, in every language: the win
// screen's ways to take the level's reward, and the pass's widget beside them that leads to a gift of the pass; the
// gallery's mark on a picture that an ad unlocks, and the buttons of the cards above it that open their screens.
TEST_F(ShippedTexts, ButtonsOfOneScreenThatDoDifferentThingsShareNoWord) {
    const std::pair<const char*, const char*> apart[] = {
        {"pass_event.get", "win.claim"},
        {"pass_event.get", "win.multiply"},
        {"gallery_item.unlock", "gallery_button_show_event"},
        {"gallery_item.unlock", "tiles_rush.open"},
        {"gallery_item.unlock", "pass_event.open"},
        {"gallery_item.unlock", "piggy.open"},
        {"gallery_item.watch", "gallery_button_show_event"},
        {"gallery_item.watch", "tiles_rush.open"},
        {"gallery_item.watch", "pass_event.open"},
        {"gallery_item.watch", "piggy.open"},
    };
    ExpectNoSharedWord(apart);
}

// Two things are never named alike, so that neither reads as the other: the shop of coins and the piggy bank.
TEST_F(ShippedTexts, TwoThingsShareNoWordOfTheirNames) {
    const std::pair<const char*, const char*> apart[] = {{"bank.title", "piggy.title"}};
    ExpectNoSharedWord(apart);
}

// One thing has one name: each tab of the works screen is named as the screen that its works come from, and that its
// button leads to while the tab is empty, in every language.
TEST_F(ShippedTexts, EachWorksTabIsNamedAsTheScreenItsWorksComeFrom) {
    const std::pair<const char*, const char*> named[] = {
        {"my_works.tab_gallery", "tabs.gallery"},
        {"my_works.tab_daily", "calendar.title"},
        {"my_works.tab_collections", "badges.collections_tab"},
        {"my_works.tab_stories", "badges.stories_tab"},
    };
    for (const std::string& code : ShippedCodes()) {
        const Table texts = TermsOf(code);
        for (const auto& [tab, screen] : named) EXPECT_EQ(texts.at(tab), texts.at(screen)) << code << ": " << tab;
    }
}

// The arrows' looks have one name in each language, on the settings' row, on the tab and on their screen, and every
// language but English has its own word for it: German had kept the English "Skins".
TEST_F(ShippedTexts, TheArrowsLooksAreNamedInEachLanguageAsOneThing) {
    const char* const named[] = {"settings.skins", "tabs.skins", "skins.title"};
    const Table english = TermsOf("en");
    for (const std::string& code : ShippedCodes()) {
        const Table texts = TermsOf(code);
        for (const char* term : named) {
            EXPECT_EQ(texts.at(term), texts.at(named[0])) << code << ": " << term;
            if (code != "en") EXPECT_NE(texts.at(term), english.at(term)) << code << ": " << term;
        }
    }
}

// A cup's table mixes rivals of every language, so each of its names is spelt in Latin letters, which a player of any
// language reads; a league's table speaks the player's language alone, so its names are spelt as that language does.
TEST_F(ShippedTexts, BotNamesAreInLettersTheirReadersRead) {
    const auto expectLetters = [&](const Json& names, const std::string& letters, const std::string& which) {
        List<std::string> texts;
        CollectTexts(names, texts);
        ASSERT_FALSE(texts.IsEmpty()) << which;
        for (const std::string& text : texts) {
            EXPECT_TRUE(std::ranges::all_of(ToCharacters(text),
                                            [&](char32_t letter) {
                                                if (letter == U' ' || letter == U'.') return true;
                                                return letters == "ru" ? letter >= 0x400 && letter < 0x500
                                                                       : letter < 0x250;
                                            }))
                << which << ": " << text;
        }
    };
    Json generated = ReadJson("GeneratedNamesConfig");
    const std::vector<std::string> columns = generated["Languages"];
    generated.erase("Languages");
    for (int column = 0; column < std::ssize(columns); ++column) {
        for (const Json& part : generated) expectLetters(part.at(column), "en", "cup, " + columns[column]);
    }
    const Json league = ReadJson("LeaguesBotNamesConfig");
    expectLetters(league.at("Names"), "en", "league");
    for (const std::string& code : ShippedCodes()) {
        if (code != "en") expectLetters(league.at("NamesByLanguage").at(code), code, "league, " + code);
    }
}

TEST_F(ShippedTexts, EveryCharacterOfEveryLanguageIsInAFontThatShips) {
    const Font bold(AssetFiles::Read("font/bold")), black(AssetFiles::Read("font/black"));
    std::vector<std::unique_ptr<Font>> fallbacks;
    for (const std::string& key : AssetFiles::KeysWithLabel("FallbackFont"))
        fallbacks.push_back(std::make_unique<Font>(AssetFiles::Read(key)));
    const auto drawn = [&](const Font& own, char32_t code) {
        return own.Has(code) || std::ranges::any_of(fallbacks, [&](const auto& font) { return font->Has(code); });
    };

    const List<std::string> codes = ShippedCodes();
    std::map<std::string, List<std::string>> texts;
    for (const std::string& code : codes) CollectTexts(ReadJson("text/" + code), texts[code]);
    const Json consent = ReadJson("UserConsentLocalization");
    for (const Json& entry : consent.at("languages")) {
        const std::string code = Split(entry.at("languageIso").get<std::string>(), "-").First();
        if (codes.Contains(code)) CollectTexts(entry, texts[code]);
    }
    CollectTexts(ReadJson("GeneratedNamesConfig"), texts["bot names"]);
    CollectTexts(ReadJson("LeaguesBotNamesConfig"), texts["bot names"]);

    for (const auto& [language, list] : texts) {
        std::set<char32_t> missing;
        for (const std::string& text : list) {
            for (const char32_t code : ToCharacters(StripMarkup(text))) {
                if (code >= U' ' && (!drawn(bold, code) || !drawn(black, code))) missing.insert(code);
            }
        }
        EXPECT_EQ(FromCharacters(std::u32string(missing.begin(), missing.end())), "") << language;
    }
}

// A quotation is set in each language's own marks: «» in Russian, French and Spanish, „“ in German, “” in English and
// Portuguese; never in straight quotes, nor in another language's marks.
TEST_F(ShippedTexts, EachLanguageQuotesInItsOwnMarks) {
    const std::map<std::string, std::u32string> own{{"en", U"“”"}, {"de", U"„“"}, {"es", U"«»"},
                                                    {"fr", U"«»"}, {"pt", U"“”"}, {"ru", U"«»"}};
    const std::u32string marks = U"\"“”„«»";
    std::map<std::string, List<std::string>> texts;
    for (const std::string& code : ShippedCodes()) CollectTexts(ReadJson("text/" + code), texts[code]);
    const Json consent = ReadJson("UserConsentLocalization");
    for (const Json& entry : consent.at("languages")) {
        const std::string code = Split(entry.at("languageIso").get<std::string>(), "-").First();
        if (texts.contains(code)) CollectTexts(entry, texts[code]);
    }
    for (const auto& [code, list] : texts) {
        ASSERT_TRUE(own.contains(code)) << code << " has no marks of its own here";
        for (const std::string& text : list) {
            for (const char32_t mark : ToCharacters(StripMarkup(text))) {
                if (marks.find(mark) != std::u32string::npos)
                    EXPECT_NE(own.at(code).find(mark), std::u32string::npos) << code << ": " << text;
            }
        }
    }
}

}  // namespace
