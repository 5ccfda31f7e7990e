#pragma once

#include "foundation/prelude.h"

namespace Code::StringsUtils {

/// Up to six decimals, without trailing zeros.
std::string ToNFIString(double value);
/// 0 unless the text is all digits.
int ParsePositiveInteger(std::string_view text);
/// Despite its name, counts the entries that are empty.
int CountNonEmptyValues(const List<std::string>& list);

/// Whether both lists hold the same tests and variants, in any order.
template <class TestInfo>
bool AbTestsArrayValuesAreSame(const List<TestInfo>& a, const List<TestInfo>& b) {
    return a.Count() == b.Count() && a.All([&](const TestInfo& test) {
        return b.Any([&](const TestInfo& other) {
            return other.TestName == test.TestName && other.VariantName == test.VariantName;
        });
    });
}

}  // namespace Code::StringsUtils
