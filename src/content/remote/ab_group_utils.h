#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The A/B tests that the player is in, by remote configuration and by the ad mediation.
namespace AbGroupUtils {

/// "test:variant/other:variant", as analytics attaches it to events.
const std::string& CurrentAbGroupString();
/// Takes up the groups of the previous run, without reporting them.
void LoadGroups();
/// Takes up the fresh groups, and reports what changed.
void UpdateAbGroups();

}  // namespace AbGroupUtils

/// Lets anyone announce that a test was joined (true) or left, with its name and variant.
namespace CurrentABGroups {

Event<bool, std::string, std::string>& OnAbGroupUpdate();
void AddABGroup(const std::string& testName, const std::string& variantName);
void RemoveABGroup(const std::string& testName, const std::string& variantName);

}  // namespace CurrentABGroups
}  // namespace Code
