#pragma once

#include <optional>
#include <string_view>

/// What the migrations need to know about the content of earlier versions.
namespace Code::LegacyContent {

std::optional<std::string_view> CollectionOfLevel(std::string_view levelId);
/// The start of the month that a badge was won in.
std::optional<int> BadgeTimestamp(std::string_view badgeId);

}  // namespace Code::LegacyContent
