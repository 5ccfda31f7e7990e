#pragma once

#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "levels/data/hard_secret_cell_data.h"
#include "levels/level_type.h"

namespace Code {

class BookEvent;
class CommonEvent;
class CommonKeysEvent;
class ParticleView;
class TournamentEvent;
class TravelEvent;
struct Coins;
struct LevelCollection;
struct LongArrowSkinBase;
struct MonthLevelsData;
struct Story;
struct TapChainData;

/// The hard-secret cells of a book page. The page gives the cells; their look is added while the level loads.
struct HardSecretData {
    bool Valid = false;
    List<Sprite> Sprites;
    Template<Code::ParticleView> ParticleView;
    List<HardSecretCellData> SecretCellsData;
};

/// Which arrow level is played, why, and with what options. Made anew for each start.
struct LevelStartData {
    std::string LevelId;
    LevelType Type = LevelType::Main;
    bool IgnoreCost = false;
    /// Where the start came from, for analytics.
    std::string StartSource;
    bool IsTodayCalendar = false;
    /// A premium level was unlocked with a ticket or an ad, and may be filled with golden arrows.
    bool IsSpawnGold = false;
    DateTime CalendarDateTime;
    int StoryIndex = 0;
    bool StoryNextStage = false;
    /// Even a replay counts as a new completion.
    bool CountsAsNewLevel = false;
    LevelGameplayType GameplayType = LevelGameplayType::Regular;
    float TimerModeLevelModifier = 1;

    Ref<Code::CommonEvent> CommonEvent;
    Ref<Code::CommonKeysEvent> CommonKeysEvent;
    Ref<Code::BookEvent> BookEvent;
    Ref<Code::TournamentEvent> TournamentEvent;
    Ref<Code::TravelEvent> TravelEvent;
    /// The last level of a secret stage of the travel event.
    bool UseSecretArrows = false;
    Ref<TapChainData> CustomTapChains;
    Code::HardSecretData HardSecretData;
    Ref<LongArrowSkinBase> LongArrowSkin;

    /// The entry price shown on the level's card.
    Ref<Coins> CoinsPrice;
    Ref<LevelCollection> Collection;
    Ref<MonthLevelsData> CalendarMonth;
    Ref<Code::Story> Story;

    bool CustomDifficultyColor = false;
    Color TopGradientColor = Color::White();
    bool Premium = false;
    bool EnteredFromMyWorks = false;
    bool IsRestartAfterLose = false;
    /// Neither begun nor completed before.
    bool IsFirstStart = false;
};

}  // namespace Code
