#pragma once

#include "content/configs/gift.h"
#include "engine/core/date_time.h"
#include "events/event_theme.h"
#include "events/leagues/league_type.h"
#include "foundation/utils/gradient_colors.h"

namespace Code {

/// One rung of the ladder.
struct LeagueData {
    LeagueType Type{};
    /// Into `LeaguesEventBotConfig::BotDifficultiesParameters`.
    int BotDifficultyIndex = 0;
    /// The last so many places move down; none at 0.
    int DemotionZone = 0;
    /// The first so many places move up; none at 0.
    int PromotionZone = 0;
    /// Once this league is reached, the one below it is a floor.
    bool ProtectsPreviousLeague = false;
    Sprite BigIcon;
    Sprite SmallIcon;
    Sprite SilhouetteIcon;
    GradientColors BackgroundGradient;
    GradientColors WinPanelGradient;
    Color SilhouetteColor = Color::Hex(0xB9C1DC);
    Color MainPatternColor = Color::Hex(0xFFFFFF, 0.2f);
    Color CardBottomPanelColor = Color::Hex(0x141A38, 0.3f);
    Color CardOutlineColor = Color::Hex(0xD9DFF2);
    Color WinCardOutlineColor = Color::Hex(0xD9DFF2);
    Color MainLineColor = Color::Hex(0xFFFFFF, 0.4f);
    Color MainSmallLineColor = Color::Hex(0xFFFFFF, 0.2f);
    std::string TitleTerm;
    std::string BadgeID;
    /// Entry i is the gift of place i + 1.
    List<GiftReward> GiftRewards;

    RECORD(Type, BotDifficultyIndex, DemotionZone, PromotionZone, ProtectsPreviousLeague, BigIcon, SmallIcon,
           SilhouetteIcon, BackgroundGradient, WinPanelGradient, SilhouetteColor, MainPatternColor,
           CardBottomPanelColor, CardOutlineColor, WinCardOutlineColor, MainLineColor, MainSmallLineColor, TitleTerm,
           BadgeID, GiftRewards);
};

/// A weekly table against simulated players, on a ladder of leagues.
struct LeaguesEventData : ThemedEventData {
    /// The card's pattern for Bronze to Gold, and for Ruby to Diamond.
    Sprite WavesLower;
    Sprite WavesHigher;
    /// With the player, who takes the one place the bots leave.
    int PlayersPlaces = 50;
    int LevelTilesPerPoint = 50;
    int MinPointsPerLevel = 1;
    int MaxPointsPerLevel = 15;
    DayOfWeek RestartDay = DayOfWeek::Monday;
    /// On the game clock.
    int RestartHour = 0;
    /// A cycle begun closer than this to the restart runs on for another week.
    int LateStartThresholdHours = 6;
    std::string BadgeTitleTerm;
    /// Lowest first.
    List<LeagueData> Leagues;

    DERIVED_RECORD(ThemedEventData, WavesLower, WavesHigher, PlayersPlaces, LevelTilesPerPoint, MinPointsPerLevel,
                   MaxPointsPerLevel, RestartDay, RestartHour, LateStartThresholdHours, BadgeTitleTerm, Leagues);

    EventDataType Type() const override { return EventDataType::LeaguesEvent; }
};

}  // namespace Code
