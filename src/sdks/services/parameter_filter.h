#pragma once

#include "sdks/analytics/analytics_parameters.h"

namespace Code {

/// The parameters that the product analytics keeps of an event, in its own order, since it takes only 25.
/// Nothing for an event that goes out whole.
std::optional<AnalyticsParameters> TryFilterParameters(std::string_view eventName, const AnalyticsParameters& data);

}  // namespace Code
