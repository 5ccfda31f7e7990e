#pragma once

#include <span>
#include <string_view>

namespace Code {

/// A fixed set of names, compared exactly.
class NameList {
public:
    constexpr explicit NameList(std::span<const std::string_view> names) : _names(names) {}

    bool Contains(std::string_view name) const;

private:
    std::span<const std::string_view> _names;
};

/// Which service forwards which events.
namespace AnalyticEventNames {

// The part in brackets belongs to the name.
inline constexpr std::string_view TypedLevelStart = "level_start (value → level_number)";
inline constexpr std::string_view TypedLevelComplete = "level_complete (value → level_number)";
inline constexpr std::string_view ResourceTransaction = "virtual_resource_transaction (value → transaction_amount)";

extern const NameList ApplovinEvents;
extern const NameList FacebookEvents;
extern const NameList FirebaseEvents;
extern const NameList AppsFlyerEvents;
extern const NameList AppMetricaEvents;
/// After one of these the metrics service sends what it has buffered.
extern const NameList BufferEvents;

}  // namespace AnalyticEventNames

namespace UserPropertyNames {

extern const NameList FirebaseProperties;

}  // namespace UserPropertyNames

}  // namespace Code
