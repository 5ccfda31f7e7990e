/*
 * Gives the rest of the game small reads and writes on the live record, so that callers need not
 * touch its fields themselves. Most setters change the record first and then ask for a delayed
 * save, which lets changes made close together share one write. None of the methods checks for a
 * missing record, so the save must have been read before they are used.
 */
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

void PlayerDataController::CompleteTutorial(const std::string& tutorialId) {
    _model->CompletedTutorials.Add(tutorialId);
    Save();
}

void PlayerDataController::RemoveEvent(const std::string& eventId) {
    // An empty id, or one without an entry, starts no save.
    if (!eventId.empty() && _model->Events.Remove(eventId)) Save();
}

void PlayerDataController::SetSeenStories(bool seen) {
    _model->HasSeenStories = seen;
    Save();
}

void PlayerDataController::SetSeenStoriesWindow(bool seen) {
    _model->HasSeenStoriesWindow = seen;
    Save();
}

void PlayerDataController::SetNeedToShowStoriesUnlocked(bool needed) {
    _model->NeedToShowStoriesWindow = needed;
    Save();
}

void PlayerDataController::InitRegDate(int timestamp) {
    // The registration day is itself the first active day, so both dates start equal and the count
    // starts at 1. Calling this again restarts the count.
    _model->RegDateTimeStamp = timestamp;
    _model->PrevActiveDateTimeStamp = timestamp;
    _model->ActiveDays = 1;
    Save();
}

void PlayerDataController::SetActiveDateTimestamp(int timestamp) {
    // The day count is left alone here; IncrementActiveDays changes it separately.
    _model->PrevActiveDateTimeStamp = timestamp;
    Save();
}

void PlayerDataController::IncrementActiveDays() {
    ++_model->ActiveDays;
    Save();
}

void PlayerDataController::SetRowRemoveEnabled(bool enabled) {
    _model->RowRemoveEnabled = enabled;
    Save();
}

void PlayerDataController::IncreaseInterstitialWatched() {
    ++_model->InterstitialWatched;
    Save();
}

void PlayerDataController::UpdateLastSeenCalendarDay(int day) {
    _model->LastSeenCalendarDay = day;
    Save();
}

void PlayerDataController::SetStartBoosterAcquired(BoosterType boosterType) {
    _model->BoostersAcquired[boosterType] = true;
    Save();
}

void PlayerDataController::AddCollection(const std::string& id) {
    _model->AcquiredCollections.Add(id);
    Save();
}

void PlayerDataController::UnlockCollectionFromEvent(const std::string& id) {
    // This list is separate from AcquiredCollections, but the return bonus treats a collection
    // found in either as owned and does not choose it.
    _model->CollectionsFromEvents.Add(id);
    Save();
}

void PlayerDataController::AddSeenCollection(const std::string& id) {
    _model->SeenCollections.Add(id);
    Save();
}

void PlayerDataController::AddUnseenCollectionsWindow(const std::string& id) {
    _model->UnseenCollectionsWindows.Add(id);
    Save();
}

void PlayerDataController::AddPurchasedOffer(const std::string& id) {
    _model->PurchasedOffers.Add(id);
    Save();
}

void PlayerDataController::IncreaseRewardedWatched(RewardedPlacementType placementType) {
    // One view raises three counters: two overall and one for its placement. The record is not
    // marked dirty, so Tick will not write these counts on their own account.
    ++_model->RewardedWatchedCounter;
    ++_model->RewardedWatchedTotal;
    ++_model->RewardedPlacements[placementType].TimesWatched;
}

void PlayerDataController::IncreaseBannerWatched() {
    ++_model->BannerWatched;
}

bool PlayerDataController::TutorialCompleted(const std::string& tutorialId) const {
    return _model->CompletedTutorials.Contains(tutorialId);
}

Ref<EventInfo> PlayerDataController::TryGetEventInfo(const std::string& remoteId) const {
    return _model->Events.GetOr(remoteId);
}

int PlayerDataController::GetPrevActiveDateTimestamp() const {
    return _model->PrevActiveDateTimeStamp;
}

int PlayerDataController::GetRegDateTimeStamp() const {
    return _model->RegDateTimeStamp;
}

bool PlayerDataController::IsRowRemoveEnabled() const {
    return _model->RowRemoveEnabled;
}

bool PlayerDataController::HasTickets() const {
    return _model->Tickets > 0;
}

}  // namespace Code
