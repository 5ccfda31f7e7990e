#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class LevelType;
struct LevelProgress;
struct LevelProgressPayload;

/// Knows which levels exist, and how far the player is with each.
// UNFINISHED: nearly all of it; FillLoadList and LoadAssetsOnDayUpdate only need to ask BundleLoadList
class LevelUtilsProvider : public Service {
public:
    static float GetFillFromProgress(const LevelProgress& progress);

    bool TutorialCompleted() const { return false; }
    int GetTutorialLevelsCompletedCount() const { return 0; }
    void RefreshNewLevels() {}
    List<std::string> ActiveNewLevels() const { return {}; }
    Ref<LevelProgress> GetLevelProgress(const LevelProgressPayload&) const { return nullptr; }
    bool IsLevelCompleted(const LevelProgressPayload&) const { return false; }
    int GetLevelNumber(const LevelProgressPayload&) const { return 0; }
    static std::string GetTypedLevelNumber(const LevelProgressPayload&, int) { return {}; }
    Event<LevelType> OnNotRestartComplete;
    Event<bool, int, int> OnAdaptiveUpdated;
    void IncrementTotalCompleteCount(bool restart, LevelType type, bool isInitialTutorLevel) {}
};

}  // namespace Code
