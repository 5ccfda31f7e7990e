#pragma once

#include "foundation/prelude.h"
#include "levels/point.h"
#include "playerdata/model/nullable_text.h"

namespace Code {

enum class BombCellType;
enum class MagnetSide;

struct BombCellData {
    Code::Point Point;
    BombCellType Type{};
    RECORD(Point, Type);

    bool operator==(const BombCellData&) const = default;
};

/// How far a cell of a hard secret level has been worn down. Saved as the text "Stage StartStage".
struct HardSecretLevelData {
    int Stage = 0;
    int StartStage = 0;

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonReader& reader);
};

struct EasterBasketData {
    int CurrentAmount = 0;
    bool IsUnlocked = false;
    List<int> EggsSpriteIndices;
    RECORD(CurrentAmount, IsUnlocked, EggsSpriteIndices);
};

struct BlockedAreaData {
    int RightTapsCount = 0;
    bool IsUnlocked = false;
    RECORD(RightTapsCount, IsUnlocked);
};

/// The board of an unfinished level, from which play resumes.
struct LevelProgress {
    HashSet<Point> OpenedCells;
    HashSet<Point> GoldCells;
    HashSet<Point> TimerCells;
    HashSet<BombCellData> BombCells;
    /// By cell index; absent until a hard secret level fills it.
    std::optional<Dictionary<int, HardSecretLevelData>> HardSecretCells;
    float CameraX = 0;
    float CameraY = 0;
    float CameraSize = 0;

    int BombBoostersUsed = 0;
    int MagnetBoostersUsed = 0;
    HashSet<MagnetSide> UsedMagnetSides;
    int HammerBoosterUsed = 0;
    int HintBoostersUsed = 0;
    int GlobalHintBoostersUsed = 0;

    int TotalCells = 0;
    int MovesRemaining = 0;
    int HeartsRemaining = 0;
    int HeartsRestoreUsed = 0;
    int PriceHeartRestoresUsed = 0;
    int OfferHeartRestoreUsed = 0;
    int AdsHeartsRestoreUsed = 0;

    int ChainIndex = 0;
    int CurrentChainTapAmount = 0;
    int MaxChainTapAmount = 0;
    int TapChainAmount = 0;
    /// A wrong move empties the step in hand and ends the current combo; the step and the best combo stay.
    void BreakCombo() { TapChainAmount = CurrentChainTapAmount = 0; }
    int CollectedGold = 0;
    int InstantGold = 0;
    int Fails = 0;
    int ArrowTaps = 0;
    int LastArrowX = 0;
    int LastArrowY = 0;

    float LevelTime = 0;
    float TimeRemaining = 0;
    float TimeSpent = 0;
    float TimeFrozen = 0;
    float TimeAdded = 0;
    int Errors = 0;
    bool TimerStarted = false;

    NullableText StartSourceInitial;
    bool BigArrows = false;
    /// By booster type, the step reached in its rising price; empty until one is bought.
    List<int> BoostersProgressivePrice;
    Dictionary<int, EasterBasketData> EasterBaskets;
    Dictionary<int, BlockedAreaData> BlockedAreas;
    RECORD(OpenedCells, GoldCells, TimerCells, BombCells, HardSecretCells, CameraX, CameraY, CameraSize,
           BombBoostersUsed, MagnetBoostersUsed, UsedMagnetSides, HammerBoosterUsed, HintBoostersUsed,
           GlobalHintBoostersUsed, TotalCells, MovesRemaining, HeartsRemaining, HeartsRestoreUsed,
           PriceHeartRestoresUsed, OfferHeartRestoreUsed, AdsHeartsRestoreUsed, ChainIndex, CurrentChainTapAmount,
           MaxChainTapAmount, TapChainAmount, CollectedGold, InstantGold, Fails, ArrowTaps, LastArrowX, LastArrowY,
           LevelTime, TimeRemaining, TimeSpent, TimeFrozen, TimeAdded, Errors, TimerStarted, StartSourceInitial,
           BigArrows, BoostersProgressivePrice, EasterBaskets, BlockedAreas);
};

/// A story's current level, and the gold and combo that carry over from one of its levels to the next.
struct StoryProgress {
    int LevelIndex = 0;
    Ref<Code::LevelProgress> LevelProgress;  // null until the level is started
    int CollectedGold = 0;
    int InstantGold = 0;
    int ChainIndex = 0;
    int CurrentChainTapAmount = 0;
    int MaxChainTapAmount = 0;
    int TapChainAmount = 0;
    RECORD(LevelIndex, LevelProgress, CollectedGold, InstantGold, ChainIndex, CurrentChainTapAmount, MaxChainTapAmount,
           TapChainAmount);
};

struct CollectionProgress {
    bool AllLevelsCompleted = false;
    Dictionary<std::string, Ref<LevelProgress>> LevelsProgress;
    HashSet<std::string> CompletedLevels;
    RECORD(AllLevelsCompleted, LevelsProgress, CompletedLevels);
};

}  // namespace Code

template <>
struct std::hash<Code::BombCellData> {
    size_t operator()(const Code::BombCellData& cell) const { return std::hash<Code::Point>()(cell.Point); }
};
