/*
 * Small helpers that format and parse numbers and examine lists of strings and A/B test variants.
 */
#include "foundation/utils/strings_utils.h"

namespace Code::StringsUtils {

std::string ToNFIString(double value) {
    return ToString(value, "0.######");
}

int ParsePositiveInteger(std::string_view text) {
    // The digit check rejects signs, spaces and points before parsing; digits that ParseInt cannot
    // turn into a number also give 0.
    return text.find_first_not_of("0123456789") == std::string_view::npos ? ParseInt(text).value_or(0) : 0;
}

int CountNonEmptyValues(const List<std::string>& list) {
    return list.CountIf([](const std::string& entry) { return entry.empty(); });
}

bool AbTestsArrayValuesAreSame(const List<TestInfo>& a, const List<TestInfo>& b) {
    return a.Count() == b.Count() && a.All([&](const TestInfo& test) { return b.Contains(test); });
}

}  // namespace Code::StringsUtils
