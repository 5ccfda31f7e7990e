#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class LevelType;
struct LevelProgress;

/// Knows which levels exist, and how far the player is with each.
// UNFINISHED: nearly all of it; FillLoadList and LoadAssetsOnDayUpdate only need to ask BundleLoadList
class LevelUtilsProvider : public Service {
public:
    static float GetFillFromProgress(const LevelProgress& progress);

    bool TutorialCompleted() const { return false; }
    int GetTutorialLevelsCompletedCount() const { return 0; }
    void RefreshNewLevels() {}
    void IncrementTotalCompleteCount(bool restart, LevelType type, bool isInitialTutorLevel) {}
};

}  // namespace Code
