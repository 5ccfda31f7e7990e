#pragma once

#include "events/digging/digging_event_data.h"
#include "sdks/analytics/feature_events.h"
#include "views/events/digging/digging_event_state.h"

namespace Code {

class AnalyticsFacade;
class AudioController;
class ClaimRewardViewController;
class CurrencyProcessor;
class DiggingCellShadowView;
class DiggingEvent;
class DiggingEventCellView;
class DiggingEventChestView;
class DiggingEventMainView;
class DiggingEventTreasuresPlacer;
class DiggingPointsAnimationController;
class DiggingTreasureView;
class FoundTreasureView;
class PlayerDataController;
class SceneObjectContainer;
class TutorialHandAnimator;
class TutorialView;

/// Runs the field of the digging window: lays out its cells, places its treasures from the saved seed, digs on taps,
/// reveals what is found, pays the chest of a cleared field and moves on to the next.
class DiggingEventMainViewController : public Service {
public:
    static constexpr float MaxCellSize = 148;
    static constexpr float CellGrowStep = 10;
    static constexpr float ShadowSizeModifier = 1.108f;
    static constexpr float FieldOffset = 16;
    static constexpr int MaxAttemptsForPlacing = 100;

    /// One placed treasure.
    struct TreasurePlaceData {
        std::string TreasureId;
        List<Vector2Int> Cells;
    };

    /// The last chest's reward window was closed.
    Event<> OnEndWinAnimation;
    /// The player confirmed leaving on the last showing.
    Event<> OnLastExitClicked;

    void Setup(Handle<DiggingEventMainView> view, const DiggingEventPayload& payload);
    Promise<> ShowField(bool isChangingField);
    void SetActiveFinalRewardBubble(bool isActive);
    void PlayTutorial();
    void ShowExitPanel();
    void OnUpdate();
    void SetSource(std::string source) { _source = std::move(source); }
    DiggingEventMainAnalyticsData GetAnalyticsData() const;
    void Dispose();

    // For trying the event by hand; the game itself never calls them.
    /// Takes every treasure off the field and pays its chest.
    Promise<> FastWin();
    /// Takes every cover off the field.
    void RevealCurrentField();
    int GetCurrentSeed() const;
    /// Shows the first visit's hand and line over that cell, in place of any shown.
    void PlayTutorialAt(Vector2Int cell);

    /// Cell numbers: column × rows + row.
    int GetCellNumberForSave(Vector2Int cell) const { return cell.x * _field.FieldSize.y + cell.y; }
    Vector2Int GetCellPositionFromNumber(int number) const {
        return {number / _field.FieldSize.y, number % _field.FieldSize.y};
    }
    /// The placement of the current field, for a seed; empty when it fails.
    List<TreasurePlaceData> PlaceTreasures(int seed);
    int CurrentFieldIndex() const { return _fieldIndex; }

private:
    void CreateField();
    bool TryPlaceRewards(List<TreasurePlaceData>& placed);
    void CreateRewards(const List<TreasurePlaceData>& placed);
    void CreateFoundTreasures();
    void ArrangeFoundTreasures();
    float GetFoundTreasuresScaleFactor() const;
    void OnCellClick(Handle<DiggingEventCellView> cell);
    Promise<> RevealTreasure(Handle<DiggingTreasureView> treasure);
    Promise<> CheckWin();
    Promise<> GiveRewards(int index);
    void SetChests();
    void SetChestVisual(int index);
    Promise<> ProcessChestClick(int index);
    /// Between the strip's left edge and the final prize.
    bool IsChestVisible(int index) const;
    void ShowRewards(int index);
    void HideRewards(bool instant);
    void ClearField();
    void CloseTutorial();
    Vector2 CellCentre(Vector2Int cell) const;
    int CoveredTreasureCells() const;
    void Save();

    CurrencyProcessor& _currency = Inject();
    PlayerDataController& _playerData = Inject();
    DiggingEventTreasuresPlacer& _placer = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    SceneObjectContainer& _scene = Inject();
    AudioController& _audio = Inject();
    AnalyticsFacade& _analytics = Inject();
    TutorialHandAnimator& _hand = Inject();
    DiggingPointsAnimationController& _pickaxesFlight = Inject();

    Lifetime _visit;
    Handle<DiggingEventMainView> _view;
    Ref<DiggingEvent> _event;
    Ref<DiggingEventData> _data;
    Ref<DiggingEventProgress> _progress;
    std::string _remoteId;
    int _fieldIndex = -1;
    DiggingFieldData _field;
    float _cellSide = MaxCellSize;
    List<Handle<DiggingEventChestView>> _chests;
    Dictionary<std::string, Handle<FoundTreasureView>> _counters;
    Dictionary<int, Handle<DiggingEventCellView>> _cells;
    Dictionary<int, Handle<DiggingCellShadowView>> _shadows;
    Dictionary<int, Handle<DiggingTreasureView>> _treasureCells;
    List<Handle<DiggingTreasureView>> _treasures;
    List<Handle<DiggingTreasureView>> _revealed;
    Handle<TutorialView> _tutorialView;
    Vector2Int _tutorialCell{-1, -1};
    std::string _source;
    bool _clickedOnGiftSpawn = false;
    bool _isLastReward = false;
    bool _showingFinalReward = false;
    bool _wasTouching = false;
    /// The cove has ended and this is its last opening: pickaxes run out for good here.
    bool _lastShowing = false;
};

}  // namespace Code
