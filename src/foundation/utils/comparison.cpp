/*
 * Evaluates a comparison that is chosen as data. Integers, versions and device figures are reduced
 * to a three-way order, which Holds() tests; floats add a tolerance for equality, and texts are
 * tested for equality alone.
 */
#include "foundation/utils/comparison.h"

#include "foundation/utils/version_utils.h"

namespace Code {
namespace {

bool Holds(Comparison comparison, std::partial_ordering order) {
    switch (comparison) {
        case Comparison::Equal: return order == 0;
        case Comparison::NotEqual: return order != 0;
        case Comparison::Greater: return order > 0;
        case Comparison::Less: return order < 0;
        case Comparison::GreaterOrEqual: return order >= 0;
        case Comparison::LessOrEqual: return order <= 0;
    }
    // Reached by a value outside the enum, such as a number cast to it.
    throw std::out_of_range("comparison");
}

}  // namespace

namespace ComparisonExtensions {

bool Compare(Comparison comparison, int first, int second) {
    return Holds(comparison, first <=> second);
}

bool Compare(Comparison comparison, float first, float second) {
    // Only the equality tests use the tolerance. 1.00005 equals 1.0 here, yet is also Greater,
    // because the order below is exact.
    if (comparison == Comparison::Equal) return std::abs(first - second) < Delta;
    if (comparison == Comparison::NotEqual) return std::abs(first - second) > Delta;
    return Holds(comparison, first <=> second);
}

bool Compare(Comparison comparison, std::string_view first, std::string_view second) {
    // Even GreaterOrEqual is false for two identical texts, since the result has to match Equal or
    // NotEqual itself.
    return comparison == (first == second ? Comparison::Equal : Comparison::NotEqual);
}

bool Compare(Comparison comparison, const Version& first, const Version& second) {
    return Holds(comparison, first <=> second);
}

}  // namespace ComparisonExtensions

namespace AndroidInfoComparer {

bool CompareDeviceVersion(int version, int versionToCompare, bool useComparer, Comparison comparison) {
    // With useComparer off, the given comparison is ignored: 30 against 29 passes even if it says
    // Less.
    return Holds(useComparer ? comparison : Comparison::GreaterOrEqual, version <=> versionToCompare);
}

bool CompareDeviceMemory(int systemMemory, int memoryToCompare, bool useComparer, Comparison comparison) {
    return CompareDeviceVersion(systemMemory, memoryToCompare, useComparer, comparison);
}

}  // namespace AndroidInfoComparer
}  // namespace Code
