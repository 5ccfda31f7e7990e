#pragma once

namespace Code {

enum class VersionStatus { Actual, SoftUpdate, CriticalUpdate };

struct BuildData {
    int RecommendedBuild = 0;
    int MinimumBuild = 0;
};

/// How this build stands against the builds that remote configuration asks for.
struct BuildVersionStatus {
    VersionStatus Status = VersionStatus::Actual;
    BuildData Builds;
};

}  // namespace Code
