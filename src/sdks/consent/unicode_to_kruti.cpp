/*
 * Turns Unicode Devanagari into the character sequence a legacy font needs, where marks are stored
 * in drawing order. Convert works on 32-bit characters, so that one index is one sign: it pairs
 * the quotes, composes nuktas, then moves the short i and the reph. Only then does the text go
 * back to UTF-8 for the glyph table, whose rows are applied in order.
 */
#include "sdks/consent/unicode_to_kruti.h"

#include "engine/assets/asset_files.h"
#include "engine/core/serialize.h"

namespace Code::UnicodeToKruti {
namespace {

constexpr char32_t Nukta = U'\u093C';
constexpr char32_t Virama = U'\u094D';
constexpr char32_t ShortI = U'\u093F';
constexpr std::u32string_view Reph = U"\u0930\u094D";
constexpr std::u32string_view SignsAfterConsonant = U"ािीुूृेैोौं:ँॅ";

// The swap changes only local copies, so each call begins with an opening mark: 'a' 'b' becomes
// ^a* ^b*.
void AlternateQuotes(std::u32string& text, char32_t quote, char32_t opening, char32_t closing) {
    for (char32_t& character : text) {
        if (character != quote) continue;
        character = opening;
        std::swap(opening, closing);
    }
}

void ComposeNuktas(std::u32string& text) {
    constexpr std::u32string_view Bases = U"कखगजडढनफयर";
    // Matches Bases position by position; both lists must keep the same order and length.
    constexpr std::u32string_view Composed = U"\u0958\u0959\u095A\u095B\u095C\u095D\u0929\u095E\u095F\u0931";
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const size_t base = Bases.find(text[i]);
        if (text[i + 1] == Nukta && base != Bases.npos) text.replace(i, 2, 1, Composed[base]);
    }
}

// The sign is drawn before its consonant, or before the whole conjunct.
void MoveShortI(std::u32string& text) {
    for (size_t sign = text.find(ShortI); sign != text.npos; sign = text.find(ShortI, sign)) {
        // Steps back over consonant and virama pairs: in स्थि the sign is at 3, start goes from 2
        // to 0, and the result is fस्थ. This needs nuktas composed already, so that each consonant
        // is one character.
        size_t start = sign > 0 ? sign - 1 : 0;
        while (start >= 2 && text[start - 1] == Virama) start -= 2;
        text.erase(sign, 1).insert(start, 1, U'f');
    }
}

// A leading half "ra" is drawn as a hook after its syllable.
void MoveReph(std::u32string& text) {
    for (size_t reph = text.find(Reph); reph != text.npos; reph = text.find(Reph, reph)) {
        text.erase(reph, Reph.size());
        // Clamped because a reph may end the text. In र्मा the erase leaves मा, end moves from 1
        // past the vowel sign to 2, and the result is माZ.
        size_t end = std::min(reph + 1, text.size());
        while (end + 1 < text.size() && text[end] == Virama) end += 2;
        end = std::min(text.find_first_not_of(SignsAfterConsonant, end), text.size());
        text.insert(end, 1, U'Z');
    }
}

std::string ApplyTable(std::string text, const List<Replacement>& table) {
    for (const auto& [from, to] : table) {
        if (from.empty()) continue;
        // Repeats because a replacement can form a new match: "aa" to "a" takes "aaaa" to "aa",
        // then "a". A To that contains its From is applied once, as it would never run out.
        do {
            text = Replace(text, from, to);
        } while (Contains(text, from) && !Contains(to, from));
    }
    return text;
}

}  // namespace

std::string Convert(std::string_view text) {
    return Convert(text, FromJson<List<Replacement>>(AssetFiles::Read("HindiGlyphTable")));
}

std::string Convert(std::string_view text, const List<Replacement>& table) {
    std::u32string characters = ToCharacters(text);
    AlternateQuotes(characters, U'\'', U'^', U'*');
    AlternateQuotes(characters, U'"', U'ß', U'Þ');
    ComposeNuktas(characters);
    MoveShortI(characters);
    MoveReph(characters);
    return ApplyTable(FromCharacters(characters), table);
}

}  // namespace Code::UnicodeToKruti
