/*
 * Turns game moments into named events and hands them to the social service. The typed methods
 * build an event and pass it through RecordGameStatsEvent, which drops it while no service is set.
 */
#include "sdks/services/game_stats_service.h"

#include "playerdata/cloud/social_service.h"

namespace Code {

REGISTER_SERVICE(GameStatsService);

// Progress asks for an upload at once; the other typed events pass false and leave that to a later
// request.
void GameStatsService::RecordProgress(int currentProgress) {
    RecordGameStatsEvent(SocialGameStatsEvent("progressUpdate").AddProperty("currentProgress", currentProgress), true);
}

void GameStatsService::RecordLevelCompleted(int mistakes, bool isSecret, bool isXL) {
    SocialGameStatsEvent event("levelCompleted");
    event.AddProperty("mistakes", mistakes).AddProperty("isSecret", isSecret).AddProperty("isXL", isXL);
    RecordGameStatsEvent(event, false);
}

void GameStatsService::RecordComboAchieved(int amount) {
    RecordGameStatsEvent(SocialGameStatsEvent("comboAchieved").AddProperty("amount", amount), false);
}

void GameStatsService::RecordGoldenTilesCollected(int amount) {
    RecordGameStatsEvent(SocialGameStatsEvent("goldenTilesCollected").AddProperty("amount", amount), false);
}

// The service is held by plain pointer, so it must outlive this object.
void GameStatsService::RecordGameStatsEvent(const SocialGameStatsEvent& event, bool requestUpload) {
    if (_socialService) _socialService->RecordGameStatsEvent(event, requestUpload);
}

void GameStatsService::RequestUpload() {
    if (_socialService) _socialService->RequestGameStatsUpload();
}

}  // namespace Code
