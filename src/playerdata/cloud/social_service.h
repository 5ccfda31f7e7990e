/*
 * Defines what the game may ask of a social platform, and the plain records that carry the
 * questions and answers. An implementation supplies the pure virtual calls; the other ones are
 * built on them and need no override. Achievement changes report their outcome as an
 * `AchievementProgressionResult`, while recording statistics returns nothing. An event is filled
 * by chained `AddProperty` calls and then handed over for recording.
 */
#pragma once

#include "foundation/prelude.h"
#include "platform/game_services/game_services.h"

namespace Code {

// `None` is the zero value, so a value-initialized reason means that there is none.
enum class AchievementProgressionFailureReason { None, NotSupported, AuthenticationFailed, RequestFailed };

// Made through `Successful` or `Failed`, which keep the flag and the reason in step as long as
// `Failed` is given a reason other than `None`. A default one has `Success` false and no reason.
struct AchievementProgressionResult {
    bool Success = false;
    AchievementProgressionFailureReason FailureReason{};

    static AchievementProgressionResult Successful() { return {true, AchievementProgressionFailureReason::None}; }
    static AchievementProgressionResult Failed(AchievementProgressionFailureReason reason) { return {false, reason}; }
};

struct SocialAchievement {
    std::string Id;
    std::string Title;
    std::string AchievedDescription;
    std::string UnachievedDescription;
    double PercentCompleted = 0;
    bool IsHidden = false;
    bool IsCompleted = false;
    int64_t LastReportedDate = 0;  // Unix seconds
};

/// An entry for the platform's game statistics.
struct SocialGameStatsEvent {
    using Value = Platform::GameServices::StatisticValue;

    // Explicit, so that a bare string is not taken for an event.
    explicit SocialGameStatsEvent(std::string name) : Name(std::move(name)) {}

    /// Replaces a property of the same name.
    SocialGameStatsEvent& AddProperty(const std::string& name, Value value) {
        Properties.Set(name, std::move(value));
        return *this;
    }

    std::string Name;
    Dictionary<std::string, Value> Properties;
};

/// The platform's player account, achievements and statistics. To cancel a wait, take its promise `While(owner)`.
class ISocialService {
public:
    using Progression = Promise<AchievementProgressionResult>;

    virtual ~ISocialService() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual Promise<bool> SilentSignInAsync() = 0;
    virtual Promise<bool> SignInAsync() = 0;
    virtual std::string GetUserDisplayName() const = 0;
    virtual std::string GetUserId() const = 0;

    virtual void ShowAchievementUI() = 0;
    virtual Promise<List<SocialAchievement>> LoadAchievementsAsync() = 0;
    virtual Progression SetAchievementStepsAtLeastAsync(std::string id, int steps) = 0;
    virtual Progression TryIncrementAchievementAsync(std::string id, int steps) = 0;
    virtual Progression TryUnlockAchievementAsync(std::string id) = 0;
    // Drops the result: a failure that is reported as a result and not as a rejection goes
    // unnoticed here. Use `TryIncrementAchievementAsync` when the outcome matters.
    Promise<> IncrementAchievementAsync(const std::string& id, int steps) {
        return TryIncrementAchievementAsync(id, steps);
    }
    // Drops the result in the same way as `IncrementAchievementAsync`.
    Promise<> UnlockAchievementAsync(const std::string& id) { return TryUnlockAchievementAsync(id); }

    /// Statistics are dropped while the player is not signed in.
    virtual void RecordGameStatsEvents(const List<SocialGameStatsEvent>& gameEvents, bool requestUpload) = 0;
    // Makes a list of one, so each call with `requestUpload` asks for an upload of its own;
    // several events passed together need one request.
    void RecordGameStatsEvent(const SocialGameStatsEvent& gameEvent, bool requestUpload) {
        RecordGameStatsEvents({gameEvent}, requestUpload);
    }
    virtual void RequestGameStatsUpload() = 0;
};

}  // namespace Code
