/*
 * Answers the game's social calls by asking the platform's game services. Sign-in is looked up
 * anew for each achievement or statistics call and not remembered here. The three achievement
 * changes differ in the request they build and share one path that turns its outcome into a
 * result. Statistics are recorded first and uploaded by a separate request. The one piece of state
 * is the promise of the achievements screen, which keeps a second screen from being asked for
 * while the first is pending.
 */
#include "playerdata/cloud/google_play_social_service.h"

namespace Code {

namespace GameServices = Platform::GameServices;

REGISTER_SERVICE(GooglePlaySocialService, ISocialService);

bool GooglePlaySocialService::IsAuthenticated() const {
    return GameServices::IsSignedIn();
}

Promise<bool> GooglePlaySocialService::SilentSignInAsync() {
    return IsAuthenticated() ? Promise<bool>::Resolved(true) : GameServices::SignInSilently();
}

Promise<bool> GooglePlaySocialService::SignInAsync() {
    return IsAuthenticated() ? Promise<bool>::Resolved(true) : GameServices::SignIn();
}

std::string GooglePlaySocialService::GetUserDisplayName() const {
    return GameServices::CurrentAccount().Name;
}

std::string GooglePlaySocialService::GetUserId() const {
    return GameServices::CurrentAccount().Id;
}

// Starts the request without waiting. The caller gets no promise, so a rejection is logged here or
// it would go unseen.
void GooglePlaySocialService::ShowAchievementUI() {
    ShowAchievementUIAsync().Catch(this, [](const Error& error) {
        Log::Error(Format("{0} ShowAchievementsUI failed: {1}", LogTag, error.Message()));
    });
}

Promise<> GooglePlaySocialService::ShowAchievementUIAsync() {
    // Being busy and being signed out both end the promise normally, so a caller can't tell from
    // it that no screen was shown.
    if (_achievementUi.IsPending()) {
        Log::Info(Format("{0} ShowAchievementsUI ignored because another request is in progress.", LogTag));
    } else if (!IsAuthenticated()) {
        Log::Info(Format("{0} ShowAchievementsUI skipped because user is not authenticated.", LogTag));
    } else {
        // Kept in the field before the wait, so that a call arriving meanwhile finds it pending.
        _achievementUi = GameServices::ShowAchievements();
        const std::string status = co_await _achievementUi;
        Log::Info(Format("{0} ShowAchievementsUI status: {1}", LogTag, status));
    }
}

Promise<List<SocialAchievement>> GooglePlaySocialService::LoadAchievementsAsync() {
    // To the caller, being signed out looks the same as having no achievements.
    if (!IsAuthenticated()) co_return {};
    const List<GameServices::Achievement> achievements = co_await GameServices::LoadAchievements();
    co_return achievements.Select([](const GameServices::Achievement& one) {
        return SocialAchievement{one.Id,        one.Title,    one.AchievedDescription, one.UnachievedDescription,
                                 one.Percent(), one.IsHidden, one.IsUnlocked,          one.LastReported};
    });
}

ISocialService::Progression GooglePlaySocialService::SetAchievementStepsAtLeastAsync(std::string id, int steps) {
    return Progress("SetStepsAtLeast", id, [=] { return GameServices::SetStepsAtLeast(id, steps); });
}

ISocialService::Progression GooglePlaySocialService::TryIncrementAchievementAsync(std::string id, int steps) {
    return Progress("Increment", id, [=] { return GameServices::IncrementAchievement(id, steps); });
}

ISocialService::Progression GooglePlaySocialService::TryUnlockAchievementAsync(std::string id) {
    return Progress("Unlock", id, [=] { return GameServices::UnlockAchievement(id); });
}

// The strings and the request are taken by value because the coroutine still uses them after its
// caller has returned; the lambdas above copy `id` and `steps` for the same reason. A rejected
// request is not turned into a failure result but reaches whoever awaits the promise.
ISocialService::Progression GooglePlaySocialService::Progress(std::string operation, std::string id,
                                                              Function<Promise<bool>()> request) {
    using enum AchievementProgressionFailureReason;
    if (!IsAuthenticated()) co_return AchievementProgressionResult::Failed(AuthenticationFailed);
    if (co_await request()) {
        Log::Info(Format("{0} Achievement {1} success {2}", LogTag, operation, id));
        co_return AchievementProgressionResult::Successful();
    }
    Log::Warning(Format("{0} Achievement {1} failed {2}", LogTag, operation, id));
    co_return AchievementProgressionResult::Failed(RequestFailed);
}

void GooglePlaySocialService::RecordGameStatsEvents(const List<SocialGameStatsEvent>& gameEvents, bool requestUpload) {
    if (!IsAuthenticated()) return;
    bool recordedAny = false;
    for (const SocialGameStatsEvent& event : gameEvents) {
        // Caught for each event, so that one refused as an invalid argument is dropped and the
        // rest are still recorded.
        try {
            GameServices::RecordEvent(event.Name, event.Properties);
            recordedAny = true;
        } catch (const std::invalid_argument& error) {
            Log::Warning(Format("{0} Game Stats event '{1}' skipped: {2}", LogTag, event.Name, error.what()));
        }
    }
    // With one of three events refused the upload is still asked for; with an empty list, or every
    // event refused, it is not.
    if (recordedAny && requestUpload) GameServices::RequestEventsUpload();
}

void GooglePlaySocialService::RequestGameStatsUpload() {
    if (IsAuthenticated()) GameServices::RequestEventsUpload();
}

}  // namespace Code
