/*
 * Merges the test groups of remote configuration and of the ad mediation into one list, and
 * derives from it the text that analytics attaches to events. A start-up load fills the list
 * silently, while a later update compares the old list with the new one and sends each change to
 * analytics. The `CurrentABGroups` event stands apart: raising it does not touch the list.
 */
#include "content/remote/ab_group_utils.h"

#include "content/remote/firebase_remote_config.h"
#include "sdks/ads/applovin_initializer.h"
#include "sdks/analytics/shell_events.h"

namespace Code {
namespace {

Static<List<TestInfo>> CurrentGroups;
Static<std::string> AnalyticsString;
Static<Event<bool, std::string, std::string>> GroupUpdated;

// Tests without a name are left out. If there are tests but none of them has a name, the previous
// text stays; an empty list does clear it.
void ReloadAnalyticsString() {
    List<std::string> named;
    for (const TestInfo& test : *CurrentGroups) {
        if (!test.TestName.empty()) named.Add(test.TestName + ":" + test.VariantName);
    }
    if (CurrentGroups->IsEmpty() || !named.IsEmpty()) *AnalyticsString = Join(named, "/");
}

// Reads what both sources hold at the moment, so they have to be loaded or refilled before this
// runs.
void GatherGroups() {
    *CurrentGroups = FirebaseRemoteConfig::CurrentABGroups();
    CurrentGroups->AddRange(ApplovinInitializer::CurrentABGroups());
    ReloadAnalyticsString();
}

const TestInfo* FindNamesake(const List<TestInfo>& tests, const TestInfo& wanted) {
    return tests.Find([&](const TestInfo& test) { return test.TestName == wanted.TestName; });
}

void Report(bool added, const TestInfo& test) {
    ShellEvents::SendAbTestChanged(added, test.TestName, test.VariantName);
}

// Tests are matched by name. From A:1, B:1 to A:2, C:1 it reports A:1 left, A:2 joined, B:1 left
// and C:1 joined, in that order.
void ReportDifferences(const List<TestInfo>& before, const List<TestInfo>& after) {
    for (const TestInfo& test : before) {
        const TestInfo* fresh = FindNamesake(after, test);
        if (!fresh || fresh->VariantName == test.VariantName) continue;
        Report(false, test);
        Report(true, *fresh);
    }
    for (const TestInfo& test : before) {
        if (!FindNamesake(after, test)) Report(false, test);
    }
    for (const TestInfo& test : after) {
        if (!FindNamesake(before, test)) Report(true, test);
    }
}

}  // namespace

const std::string& AbGroupUtils::CurrentAbGroupString() {
    return *AnalyticsString;
}

void AbGroupUtils::LoadGroups() {
    ApplovinInitializer::LoadGroups();
    FirebaseRemoteConfig::LoadGroups();
    GatherGroups();
}

void AbGroupUtils::UpdateAbGroups() {
    // Taken before `GatherGroups` overwrites the list, as the comparison needs both states.
    const List<TestInfo> before = *CurrentGroups;
    GatherGroups();
    ReportDifferences(before, *CurrentGroups);
}

Event<bool, std::string, std::string>& CurrentABGroups::OnAbGroupUpdate() {
    return *GroupUpdated;
}

void CurrentABGroups::AddABGroup(const std::string& testName, const std::string& variantName) {
    GroupUpdated->Raise(true, testName, variantName);
}

void CurrentABGroups::RemoveABGroup(const std::string& testName, const std::string& variantName) {
    GroupUpdated->Raise(false, testName, variantName);
}

}  // namespace Code
