#pragma once

#include "content/remote/patch_set.h"
#include "foundation/utils/strings_utils.h"

/// Reads the lists that remote configuration spreads over several parameters.
namespace Code::RemoteConfigUtils {

using ValueSource = Function<std::string(const std::string& key)>;

/// The A/B tests in "testName" and "testVariant", "testName_2" and "testVariant_2", and so on.
void FillTestsToBuffer(const ValueSource& getConfigValue, List<TestInfo>& testsBuffer);

/// The patches in the parameters that "active" names. If any of them is malformed, there are none.
void FillActiveMutations(PatchSet& mutations, const ValueSource& getConfigValue);

}  // namespace Code::RemoteConfigUtils
