/*
 * Declares social calls that forward to the platform, with one private step shared by the
 * achievement changes and one remembered promise for the achievements screen.
 */
#pragma once

#include "foundation/injection/service.h"
#include "playerdata/cloud/social_service.h"

namespace Code {

/// The social service on top of the platform's game services.
class GooglePlaySocialService : public Service, public ISocialService {
public:
    static constexpr std::string_view LogTag = "[GooglePlaySocialService]";

    bool IsAuthenticated() const override;
    Promise<bool> SilentSignInAsync() override;
    Promise<bool> SignInAsync() override;
    std::string GetUserDisplayName() const override;
    std::string GetUserId() const override;

    void ShowAchievementUI() override;
    // The form of `ShowAchievementUI` that can be awaited. It is not in the interface, so a caller
    // needs this class.
    Promise<> ShowAchievementUIAsync();
    Promise<List<SocialAchievement>> LoadAchievementsAsync() override;
    Progression SetAchievementStepsAtLeastAsync(std::string id, int steps) override;
    Progression TryIncrementAchievementAsync(std::string id, int steps) override;
    Progression TryUnlockAchievementAsync(std::string id) override;

    void RecordGameStatsEvents(const List<SocialGameStatsEvent>& gameEvents, bool requestUpload) override;
    void RequestGameStatsUpload() override;

private:
    // `operation` is just a word for the log. `request` runs once, or not at all when the player
    // is signed out.
    Progression Progress(std::string operation, std::string id, Function<Promise<bool>()> request);

    // Outlives the call that set it, since the next call checks whether it is still pending.
    Promise<std::string> _achievementUi;
};

}  // namespace Code
