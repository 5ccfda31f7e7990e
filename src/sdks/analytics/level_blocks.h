#pragma once

#include "sdks/analytics/analytics_parameters.h"

namespace Code {

struct GeneralLevelData;

/// The runs of parameters that the events of a level share.
namespace LevelBlocks {

AnalyticsParameters Name(const GeneralLevelData& level);
AnalyticsParameters Start(const GeneralLevelData& level);
AnalyticsParameters Difficulty(const GeneralLevelData& level);
AnalyticsParameters Size(const GeneralLevelData& level);
AnalyticsParameters Boosters(const GeneralLevelData& level);
AnalyticsParameters Hearts(const GeneralLevelData& level);
AnalyticsParameters Spaces(const GeneralLevelData& level);

/// The blocks one after another.
AnalyticsParameters Joined(std::initializer_list<AnalyticsParameters> blocks);

}  // namespace LevelBlocks
}  // namespace Code
