/*
 * Looks up texts by term in one table per language, all held in a single shared state. A lookup
 * runs from `TextOf` through `FindForm` and `FindIn` to `TableOf`, which fills a table the first
 * time it is asked for. What a language lacks is sought in English, and a term found nowhere
 * stands for itself. The current language is chosen on first use, and later changes go through
 * `AnnounceChange`.
 */
#include "engine/text/localization.h"

#include <future>
#include <map>
#include <unordered_map>

#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/core/workers.h"
#include "engine/text/plurals.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Engine::Localization {
namespace {

constexpr std::string_view PreferenceKey = "language";
constexpr std::string_view KeyPrefix = "text/";
constexpr const char* English = "en";

constexpr std::pair<std::string_view, std::string_view> EnglishNames[] = {
    {"ar", "Arabic"},  {"de", "German"}, {"en", "English"}, {"es", "Spanish"},
    {"fr", "French"},  {"he", "Hebrew"}, {"hi", "Hindi"},   {"id", "Indonesian"},
    {"it", "Italian"}, {"nl", "Dutch"},  {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ru", "Russian"}, {"th", "Thai"},   {"tr", "Turkish"}, {"uk", "Ukrainian"},
};

using Table = std::unordered_map<std::string, std::string>;

struct LocalizationState {
    // Adding a language leaves references to the other tables valid, which the pointers `FindIn`
    // returns rely on.
    std::map<std::string, Table> Tables;
    /// Tables being read on other threads.
    std::map<std::string, std::future<Table>> Coming;
    // Empty until `CurrentLanguageCode` first chooses a language.
    std::string Code;
    // Starts at 1, so that a holder whose own count starts at 0 is out of date at first.
    int Revision = 1;
    Event<> LanguageChanged;
};

Static<LocalizationState> State;

std::string EnglishNameOf(const std::string& code) {
    for (const auto& [known, name] : EnglishNames) {
        if (known == code) return std::string(name);
    }
    // A code outside the list is its own name, so a language added under it can still be chosen.
    return code;
}

// English first.
List<std::string> Codes() {
    List<std::string> codes{English};
    const auto add = [&](const std::string& code) {
        if (!codes.Contains(code)) codes.Add(code);
    };
    // Every key must begin with the prefix: "text/de" gives "de".
    for (const std::string& key : AssetFiles::KeysWithLabel("Language")) add(key.substr(KeyPrefix.size()));
    // Languages that came only from `AddTerms` have a table but no key.
    for (const auto& [code, table] : State->Tables) add(code);
    return codes;
}

// Touches no shared state, so it can run on a worker. Of a repeated term the last text stays.
Table Parse(const std::string& json) {
    Table table;
    const JsonDocument document(json);
    document.Root().ForEachMember(
        [&](const std::string& term, const JsonReader& text) { table[term] = text.String(); });
    return table;
}

Table& TableOf(const std::string& code) {
    // The entry is made before anything is read, so a language without a file keeps an empty table
    // and is not looked for again.
    const auto [entry, isNew] = State->Tables.try_emplace(code);
    Table& table = entry->second;
    if (!isNew) return table;
    if (const auto coming = State->Coming.find(code); coming != State->Coming.end()) {
        std::future<Table> read = std::move(coming->second);
        State->Coming.erase(coming);
        // Waits if the worker has not finished.
        table = read.get();
    } else if (const std::string key = std::string(KeyPrefix) + code; AssetFiles::Has(key)) {
        table = Parse(AssetFiles::Read(key));
    }
    return table;
}

const std::string* FindIn(const std::string& code, const std::string& term) {
    const Table& table = TableOf(code);
    const auto entry = table.find(term);
    return entry == table.end() ? nullptr : &entry->second;
}

// A counted text may say none in words of its own, "term.zero", where "0 of them" would read wrong.
const std::string* FindForm(const std::string& code, const std::string& term, std::optional<long long> count) {
    // For "levels" and 3 in Russian this tries "levels.few", "levels" and "levels.other", then
    // starts over in English, where the form for 3 is "levels.other". The English round is the
    // last.
    const std::string* text = count == 0 ? FindIn(code, term + ".zero") : nullptr;
    if (!text && count) text = FindIn(code, Format("{0}.{1}", term, PluralForm(code, *count)));
    if (!text) text = FindIn(code, term);
    if (!text) text = FindIn(code, term + ".other");
    return text || code == English ? text : FindForm(English, term, count);
}

std::string TextOf(const std::string& code, std::string_view term, std::optional<long long> count = {}) {
    const std::string* text = FindForm(code, std::string(term), count);
    return text ? *text : std::string(term);
}

// Numbers are grouped in the language's own way: 1.000 in German, 1 000 in French.
void TakeNumberMarks(const std::string& code) {
    SetGroupMark(TextOf(code, "number.group_mark"));
}

void AnnounceChange() {
    // `AddTerms` may come before a language is chosen; English marks serve until then.
    TakeNumberMarks(State->Code.empty() ? English : State->Code);
    // Counted up before the event, so that listeners already see the new revision.
    ++State->Revision;
    State->LanguageChanged.Raise();
}

}  // namespace

std::string Translate(std::string_view term) {
    return TextOf(CurrentLanguageCode(), term);
}

std::string TranslateInto(std::string_view term, std::string_view language) {
    return TextOf(CodeOf(language), term);
}

std::string Translate(std::string_view term, const Parameters& parameters) {
    std::optional<long long> count;
    // The first parameter that is a whole number decides the form; later numbers are only filled
    // in.
    for (const auto& [name, value] : parameters) count = count ? count : ParseLong(value);
    std::string text = TextOf(CurrentLanguageCode(), term, count);
    for (const auto& [name, value] : parameters) text = Replace(text, "{" + name + "}", value);
    return text;
}

std::string TranslateFor(std::string_view term, long long count) {
    // The count only picks the form here; "{0}" stays in the text for `TranslateCount` to fill.
    return TextOf(CurrentLanguageCode(), term, count);
}

bool HasTerm(std::string_view term) {
    // Asked without a count, so a term that has only "term.one" is not found, while "term.other"
    // is enough.
    return FindForm(CurrentLanguageCode(), std::string(term), {}) != nullptr;
}

std::vector<std::string> Languages() {
    std::vector<std::string> names;
    for (const std::string& code : Codes()) names.push_back(EnglishNameOf(code));
    return names;
}

std::string CodeOf(std::string_view language) {
    for (const std::string& code : Codes()) {
        if (EnglishNameOf(code) == language) return code;
    }
    // An unknown name yields the current code, which is why `SetLanguage` then does nothing.
    return CurrentLanguageCode();
}

std::string CurrentLanguage() {
    return EnglishNameOf(CurrentLanguageCode());
}

std::string CurrentLanguageCode() {
    if (State->Code.empty()) {
        const std::string wanted = Platform::Preferences::GetString(PreferenceKey, Platform::Device::LanguageCode());
        // A stored or device code counts only if it matches a known one exactly. The choice is
        // neither stored nor announced.
        State->Code = Codes().Contains(wanted) ? wanted : English;
        TakeNumberMarks(State->Code);
    }
    return State->Code;
}

void SetLanguage(std::string_view language) {
    const std::string code = CodeOf(language);
    if (code == CurrentLanguageCode()) return;
    State->Code = code;
    Platform::Preferences::SetString(PreferenceKey, code);
    AnnounceChange();
}

void ReadAllAside() {
    for (const std::string& key : AssetFiles::KeysWithLabel("Language")) {
        const std::string code = key.substr(KeyPrefix.size());
        // Skips tables already read or on their way, so calling this again starts no second read.
        if (State->Tables.contains(code) || State->Coming.contains(code)) continue;
        // `ReadLater` is called on this thread; only the reading and parsing run on the worker,
        // and `TableOf` collects the result.
        State->Coming.emplace(code, Workers::Run([read = AssetFiles::ReadLater(key)] { return Parse(read()); }));
    }
}

void AddTerms(std::string_view languageCode, const Parameters& terms) {
    // Brings in the language's own table first, so that the new terms replace its texts and not
    // the other way round.
    Table& table = TableOf(std::string(languageCode));
    for (const auto& [term, text] : terms) table[term] = text;
    AnnounceChange();
}

Event<>& OnLanguageChanged() {
    return State->LanguageChanged;
}

int Revision() {
    return State->Revision;
}

}  // namespace Engine::Localization
