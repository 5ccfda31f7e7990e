/*
 * Picks a plural form by the count's last digits or by whether it is singular.
 */
#include "engine/text/plurals.h"

namespace Engine {

std::string_view PluralForm(std::string_view languageCode, int64_t count) {
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    if (language == "ru" || language == "uk" || language == "pl") {
        const int64_t last = count % 10;
        // Tells 11 to 19 apart in each hundred: 22 is "few", but 112 is "many".
        const bool teen = count % 100 / 10 == 1;
        // 21 is "one" in Russian but "many" in Polish.
        if (language == "pl" ? count == 1 : last == 1 && !teen) return "one";
        return last >= 2 && last <= 4 && !teen ? "few" : "many";
    }
    // French and Hindi say "0 niveau"; Portuguese, like English, says "0 níveis".
    const bool zeroIsSingular = language == "fr" || language == "hi";
    return count == 1 || (count == 0 && zeroIsSingular) ? "one" : "other";
}

}  // namespace Engine
