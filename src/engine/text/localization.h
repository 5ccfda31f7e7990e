#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/strings.h"

/// Terms and their translations. A language's table is read when it is first needed; what it lacks comes from English.
/// The first start takes the device's language if there is a table for it.
namespace Engine::Localization {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// A text that is no term is given back as it is.
std::string Translate(std::string_view term);
std::string TranslateInto(std::string_view term, std::string_view language);
/// Fills in "{name}". When a parameter is a whole number, the term's plural form for it is used if there is one:
/// "levels.one", "levels.few", "levels.many" or "levels.other" for "levels", and "levels.zero" before them for 0.
std::string Translate(std::string_view term, const Parameters& parameters);
/// The term's plural form for `count`: "levels.few" for 3 in Russian, say.
std::string TranslateFor(std::string_view term, long long count);
/// A counted text: `count` fills "{0}" and picks the plural form, and `more` fill "{1}" onwards.
template <class... Args>
std::string TranslateCount(std::string_view term, long long count, const Args&... more) {
    return Format(TranslateFor(term, count), count, more...);
}
bool HasTerm(std::string_view term);

/// Languages go by their English names.
std::vector<std::string> Languages();
std::string CodeOf(std::string_view language);
std::string CurrentLanguage();
std::string CurrentLanguageCode();
/// Remembered for the next start. An unknown or the current language changes nothing.
void SetLanguage(std::string_view language);

/// Starts reading every language's table on other threads, for a start that will soon ask for them all.
void ReadAllAside();

/// Adds terms to a language, or replaces them, and has every text translated again.
void AddTerms(std::string_view languageCode, const Parameters& terms);

Event<>& OnLanguageChanged();
/// Grows whenever translations may have changed.
int Revision();

}  // namespace Engine::Localization
