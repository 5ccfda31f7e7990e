/*
 * Parses dotted version texts and compares them number by number, so 1.10 is newer than 1.9.
 */
#include "foundation/utils/version_utils.h"

namespace Code {

std::optional<Version> Version::Parse(std::string_view text) {
    // A part that does not parse becomes -1, which the check below rejects together with real
    // negatives.
    const List<int> numbers =
        Split(text, ".").Select([](const std::string& number) { return ParseInt(number).value_or(-1); });
    if (numbers.Count() < 2 || numbers.Count() > 4 || numbers.Any([](int number) { return number < 0; })) return {};
    return Version{numbers[0], numbers[1], numbers.GetOr(2, -1), numbers.GetOr(3, -1)};
}

bool VersionUtils::IsNewVersion(std::string_view version, std::string_view versionToCompare) {
    const std::optional<Version> other = Version::Parse(versionToCompare);
    // An empty optional orders below any version, so an unreadable first text gives false by
    // itself, but an unreadable second one needs the explicit test.
    return other && Version::Parse(version) > other;
}

}  // namespace Code
