#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The variant of one A/B test that the player is in.
struct TestInfo {
    std::string TestName;
    std::string VariantName;

    RECORD(TestName, VariantName);
    bool operator==(const TestInfo&) const = default;
};

namespace StringsUtils {

/// Up to six decimals, without trailing zeros.
std::string ToNFIString(double value);
/// 0 unless the text is all digits.
int ParsePositiveInteger(std::string_view text);
/// Despite its name, counts the entries that are empty.
int CountNonEmptyValues(const List<std::string>& list);

/// Whether both lists hold the same tests and variants, in any order.
bool AbTestsArrayValuesAreSame(const List<TestInfo>& a, const List<TestInfo>& b);

}  // namespace StringsUtils
}  // namespace Code
