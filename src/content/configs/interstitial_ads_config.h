#pragma once

#include "content/configs/ad_placements.h"
#include "foundation/prelude.h"
#include "scripted/condition.h"

namespace Code {

struct InterstitialPlacementDelayData {
    InterstitialPlacementType Placement{};
    /// Seconds since the previous interstitial, by how many were shown since the last reset. The last entry repeats.
    List<int> Delays;

    RECORD(Placement, Delays);
};

/// A set of values that replaces the config's own while its conditions hold.
struct ExtendedInterstitialAdsData {
    List<Ref<IConditionData>> UseConditions;
    int DelaysResetCooldown = 0;  ///< minutes
    bool ResetEveryStartup = false;
    List<InterstitialPlacementType> ActivePlacements;
    int InLevelAdDelay = 0;
    int StartUpDelay = 0;
    int RewardedAdDelay = 0;
    int TicketUseDelay = 0;
    List<int> Delays;
    List<InterstitialPlacementDelayData> PlacementDelays;

    RECORD(UseConditions, DelaysResetCooldown, ResetEveryStartup, ActivePlacements, InLevelAdDelay, StartUpDelay,
           RewardedAdDelay, TicketUseDelay, Delays, PlacementDelays);
};

/// When interstitial ads may show. Delays are whole seconds.
struct InterstitialAdsConfig {
    bool IsEnabled = false;
    bool StartWithConditions = false;
    bool UseSeveralAdUnits = false;
    List<Ref<IConditionData>> Conditions;
    Ref<IConditionData> PreloadAdsConditionsTech;
    List<InterstitialPlacementType> ActivePlacements;
    int InLevelAdDelay = 0;
    int StartUpDelay = 0;
    int RewardedAdDelay = 0;
    int TicketUseDelay = 0;
    /// The pause after the n-th interstitial. The last entry repeats.
    List<int> Delays;
    bool UseExtendedInterstitialsSettings = false;
    List<ExtendedInterstitialAdsData> ExtendedInterstitialAds;

    RECORD(IsEnabled, StartWithConditions, UseSeveralAdUnits, Conditions, PreloadAdsConditionsTech, ActivePlacements,
           InLevelAdDelay, StartUpDelay, RewardedAdDelay, TicketUseDelay, Delays, UseExtendedInterstitialsSettings,
           ExtendedInterstitialAds);
};

}  // namespace Code
