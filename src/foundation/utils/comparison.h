#pragma once

#include "foundation/prelude.h"

namespace Code {

struct Version;

NAMED_ENUM(Comparison, Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual);

/// Applies a configured comparison, with `first` on its left.
namespace ComparisonExtensions {

/// Floats closer than this are equal.
constexpr float Delta = 0.0001f;

bool Compare(Comparison comparison, int first, int second);
bool Compare(Comparison comparison, float first, float second);
/// Texts have no order: only Equal and NotEqual can hold.
bool Compare(Comparison comparison, std::string_view first, std::string_view second);
bool Compare(Comparison comparison, const Version& first, const Version& second);

}  // namespace ComparisonExtensions

/// Device thresholds, which mean "at least" unless a comparison is switched on.
namespace AndroidInfoComparer {

bool CompareDeviceVersion(int version, int versionToCompare, bool useComparer, Comparison comparison);
bool CompareDeviceMemory(int systemMemory, int memoryToCompare, bool useComparer, Comparison comparison);

}  // namespace AndroidInfoComparer
}  // namespace Code
