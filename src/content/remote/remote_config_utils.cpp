/*
 * Assembles lists from single remote parameters, read through a function that the caller passes
 * in. Both fillers empty their target first, so the result never mixes with an earlier one.
 */
#include "content/remote/remote_config_utils.h"

#include "content/remote/firebase_remote_config.h"
#include "content/remote/mutation_utils.h"

namespace Code::RemoteConfigUtils {
namespace {

/// Keeps an absurd count from the server from stalling the frame.
constexpr int MostTests = 1000;

/// The value, or the empty text for one that is not valid.
std::string ValidValue(const ValueSource& getConfigValue, const std::string& key) {
    const std::string value = getConfigValue(key);
    return FirebaseRemoteConfig::ValidRemoteConfigData(value) ? value : "";
}

}  // namespace

void FillTestsToBuffer(const ValueSource& getConfigValue, List<TestInfo>& testsBuffer) {
    testsBuffer.Clear();
    // The default "0" is not valid and arrives here as the empty text.
    const int count = StringsUtils::ParsePositiveInteger(ValidValue(getConfigValue, "max_ab_tests_count"));
    // Numbers start at 1, and the first has no suffix: a count of 3 reads "testName", "testName_2"
    // and "testName_3". A missing name is skipped without ending the loop, so gaps are allowed.
    for (int number = 1; number <= std::min(count, MostTests); ++number) {
        const std::string suffix = number == 1 ? "" : Format("_{0}", number);
        const std::string name = ValidValue(getConfigValue, "testName" + suffix);
        if (!name.empty()) testsBuffer.Add({name, ValidValue(getConfigValue, "testVariant" + suffix)});
    }
}

void FillActiveMutations(PatchSet& mutations, const ValueSource& getConfigValue) {
    mutations.Clear();
    const std::string active = ValidValue(getConfigValue, "active");
    if (active.empty()) return;
    try {
        // "active" holds a JSON array of parameter names, and each of those parameters holds an
        // array of patches.
        for (const std::string& parameter : FromJson<List<std::string>>(active)) {
            const std::string patches = ValidValue(getConfigValue, parameter);
            if (!patches.empty()) MutationUtils::ParseMutationArray(patches, mutations);
        }
    } catch (const JsonError& error) {
        Log::Exception(error);
        // Parameters read before the faulty one have already added their patches, so these are
        // dropped too.
        mutations.Clear();
    }
}

}  // namespace Code::RemoteConfigUtils
