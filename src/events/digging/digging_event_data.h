#pragma once

#include "engine/render/sprite.h"
#include "events/event_theme.h"

namespace Code {

class ICurrency;

/// The pickaxes that a won level of one difficulty pays.
struct DifficultyRewardData {
    int Difficulty = 0;
    int PickaxesAmount = 0;

    RECORD(Difficulty, PickaxesAmount);
};

/// A treasure that can lie under the cells: its picture, its silhouette in the row of found ones, and its cells.
struct DiggingTreasureData : DataModel {
    Sprite TreasureImage;
    Sprite TreasureBackImage;
    /// Columns by rows.
    Vector2Int Size{1, 1};

    DERIVED_RECORD(DataModel, TreasureImage, TreasureBackImage, Size);
};

/// How many of one treasure a field hides.
struct DiggingTreasureOnFieldCount {
    /// The key of its `DiggingTreasureData`.
    std::string DiggingTreasure;
    int Count = 1;

    RECORD(DiggingTreasure, Count);
};

/// One field: its cells, what lies under them, and its chest.
struct DiggingFieldData {
    /// Columns by rows.
    Vector2Int FieldSize{5, 5};
    List<DiggingTreasureOnFieldCount> Treasures;
    List<Ref<ICurrency>> Rewards;
    Sprite ChestOpenedImage;
    Sprite ChestClosedImage;

    RECORD(FieldSize, Treasures, Rewards, ChestOpenedImage, ChestClosedImage);
};

/// What a digging event is made of.
struct DiggingEventData : ThemedEventData {
    /// Pickaxes given when the event starts.
    int StartEventPoints = 0;
    /// The window opens by itself once, on a visit of the gallery.
    bool ForceShowMainView = true;
    /// Seconds during which the card may not take its ready look again after losing it.
    int CardPumpingCooldownSec = 7200;
    /// On the win screen while the pickaxes are too few for the rest of the field, and otherwise.
    Sprite WinIcon;
    Sprite WinIconActive;
    /// Each undug cell takes one at random.
    List<Sprite> CellsSprites;
    float NoPickaxesTextScale = 1;
    List<DifficultyRewardData> DifficultiesRewardData;
    bool ShowTutorialHand = true;
    List<DiggingFieldData> DiggingFieldsData;
    std::string NoPickaxesTerm = "digging.no_pickaxes";
    std::string DigTerm = "digging.dig";
    std::string FindAllTreasuresTerm = "digging.find_all";
    std::string ClaimRewardStageDescTerm = "digging.chest_reward";
    std::string ClaimRewardFinalDescTerm = "digging.final_reward";
    std::string FinalPrizeTerm = "digging.final_prize";
    std::string Info1Term = "digging.info1";
    std::string Info2Term = "digging.info2";
    std::string Info3Term = "digging.info3";
    float FieldStartScale = 0.8f;
    float FieldUpScale = 1.05f;
    float FieldAnimationDurationUp = 0.2f;
    float FieldAnimationDurationDown = 0.15f;
    float TreasureAnimationUpScale = 1.3f;
    float TreasureAnimationDurationUp = 0.15f;
    float TreasureAnimationDurationDown = 0.15f;
    float CounterAnimationDurationUp = 0.2f;
    float CounterAnimationDurationDown = 0.2f;
    float CounterAnimationDurationTargetScale = 1.3f;
    float SwitchToDoneCounterTime = 0.2f;

    DERIVED_RECORD(ThemedEventData, StartEventPoints, ForceShowMainView, CardPumpingCooldownSec, WinIcon, WinIconActive,
                   CellsSprites, NoPickaxesTextScale, DifficultiesRewardData, ShowTutorialHand, DiggingFieldsData,
                   NoPickaxesTerm, DigTerm, FindAllTreasuresTerm, ClaimRewardStageDescTerm, ClaimRewardFinalDescTerm,
                   FinalPrizeTerm, Info1Term, Info2Term, Info3Term, FieldStartScale, FieldUpScale,
                   FieldAnimationDurationUp, FieldAnimationDurationDown, TreasureAnimationUpScale,
                   TreasureAnimationDurationUp, TreasureAnimationDurationDown, CounterAnimationDurationUp,
                   CounterAnimationDurationDown, CounterAnimationDurationTargetScale, SwitchToDoneCounterTime);

    EventDataType Type() const override { return EventDataType::DiggingEvent; }
};

}  // namespace Code
