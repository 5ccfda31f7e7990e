#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ISocialService;
struct SocialGameStatsEvent;

/// Records the player's progress and feats as statistics of the platform's game services.
class GameStatsService : public Service {
public:
    /// Nothing is recorded before this.
    void Initialize(ISocialService& socialService) { _socialService = &socialService; }

    void RecordProgress(int currentProgress);
    void RecordLevelCompleted(int mistakes, bool isSecret, bool isXL);
    void RecordComboAchieved(int amount);
    void RecordGoldenTilesCollected(int amount);
    void RecordGameStatsEvent(const SocialGameStatsEvent& event, bool requestUpload);
    void RequestUpload();

private:
    ISocialService* _socialService = nullptr;
};

}  // namespace Code
