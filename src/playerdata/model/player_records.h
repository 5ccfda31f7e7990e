#pragma once

#include "foundation/prelude.h"
#include "playerdata/model/nullable_text.h"

namespace Code {

enum class BadgeTier;
enum class GameLostOfferType;

/// How often a rewarded placement was watched, and until when it cools down.
struct PlacementData {
    int TimesWatched = 0;
    int CooldownTimestamp = 0;
    RECORD(TimesWatched, CooldownTimestamp);
};

/// An offer that the lose screen has shown.
struct NoAdsHistoryData {
    GameLostOfferType Type{};
    NullableText HistoryID;
    RECORD(Type, HistoryID);

    bool operator==(const NoAdsHistoryData&) const = default;
};

/// A run of reveals of one size.
struct NewLevelRevealData {
    int RevealAmount = 0;
    int PremiumStep = 0;
    int TimesUsed = 0;
    RECORD(RevealAmount, PremiumStep, TimesUsed);
};

/// How many of the new gallery levels have been revealed, and when.
struct NewLevelHistory {
    int LevelsRevealed = 0;
    int PrevLevelsRevealed = 0;
    int RevealsSeen = 0;
    int CheckTimestamp = 0;
    int TimesUpdated = 0;
    bool AdaptiveEnabled = false;
    int CustomAdditionalRevealAmount = 0;  // granted by rewards
    int CustomAddDays = 0;                 // granted by rewards
    List<NewLevelRevealData> RevealData;
    RECORD(LevelsRevealed, PrevLevelsRevealed, RevealsSeen, CheckTimestamp, TimesUpdated, AdaptiveEnabled,
           CustomAdditionalRevealAmount, CustomAddDays, RevealData);
};

/// The daily secret level.
struct SecretLevelState {
    int TotalCompleted = 0;
    bool CurrentLevelCompleted = false;
    bool CurrentLevelCompleteSeen = false;
    bool SecretOpenSeen = false;
    NullableText CurrentLevel;
    RECORD(TotalCompleted, CurrentLevelCompleted, CurrentLevelCompleteSeen, SecretOpenSeen, CurrentLevel);

    void ResetDay();
    void CompleteLevel();
    /// Whether the completion is still to be shown.
    bool IsShowCompleteProgress() const { return CurrentLevelCompleted && !CurrentLevelCompleteSeen; }
};

/// The streaks that steer the difficulty from one tournament to the next.
struct TournamentStatisticsData {
    int WinStreakToChangeDifficulty = 0;
    int LoseStreakToChangeDifficulty = 0;
    int CurrentDifficultyIndex = 0;
    RECORD(WinStreakToChangeDifficulty, LoseStreakToChangeDifficulty, CurrentDifficultyIndex);
};

/// A badge that the player has won.
struct BadgeRewardData {
    std::string BadgeID;
    int Timestamp = 0;
    std::string BadgeName;
    BadgeTier Tier{};
    bool IsLeaguesBadge = false;
    RECORD(BadgeID, Timestamp, BadgeName, Tier, IsLeaguesBadge);
};

}  // namespace Code
