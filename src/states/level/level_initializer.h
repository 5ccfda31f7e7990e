#pragma once

#include <optional>

#include "foundation/injection/service.h"

namespace Code {

class BoostersController;
class CommonKeysViewController;
class EventEnergyViewController;
class ConfigsProvider;
class EasterBasketsContext;
class EventsObserver;
class GameVariables;
class HeartRestorer;
class InputContext;
class LevelContext;
class LevelImageContext;
class LevelUtilsProvider;
class PlayerDataController;
class RestoreKeysButtonController;
class SceneObjectContainer;
class SkinsController;
struct TipArea;
struct BookEventData;
struct LevelData;
struct LevelProgress;
struct LevelStartData;

/// Prepares an arrow level for play: its contexts, its progress, its bars and its camera.
class LevelInitializer : public Service {
public:
    static constexpr float DefaultCameraSize = 8;

    /// False from `StartLevel` until `InvokeLevelStart`.
    bool LevelStarted = false;
    Event<> OnLevelEntered;

    /// Expects empty contexts. Resolves once the arrow skin is in; rejects, changing nothing, for data that is no
    /// board.
    Promise<> StartLevel(Ref<LevelStartData> payload, Ref<LevelData> levelData);
    /// From the view of the whole picture to where play begins.
    Promise<> SetCameraToStartValues(bool needPauseBefore);
    void InvokeLevelStart();
    /// Picks a free arrow to focus on, and gives the camera position that shows it.
    Vector2 InitStartPoint(Vector2 cameraPosition);
    /// Picks a free arrow at random as the level's focused arrow, and gives the middle of its linked cells; none when
    /// no arrow can fly.
    std::optional<Vector2> FocusFreeArrow();
    /// Where play began, no farther out than a cell can still be touched.
    Vector2 StartCameraPosition() const { return _cameraStart.Position; }
    float StartCameraSize() const { return _cameraStart.Size; }

    /// Whether the player has been shown how to zoom and drag the board, or never will be.
    bool ZoomTaught() const;

private:
    /// What the kind of level switches on.
    struct Variant {
        bool BigArrowsAllowed = false;
        bool ForcedSecret = false;
    };

    struct CameraPose {
        Vector2 Position{0, 0};
        float Size = 0;
    };

    void DescribeLevel(const LevelStartData& payload, const LevelData& data);
    Variant ApplyLevelType(const LevelStartData& payload);
    Variant ApplyBookMechanic(const BookEventData& book);
    /// True when a saved attempt goes on.
    bool ContinueOrBegin(LevelStartData& payload, const LevelData& data, bool bigArrows);
    Ref<LevelProgress> NewProgress(const LevelStartData& payload, const LevelData& data, bool bigArrows) const;
    void SetLives(const LevelStartData& payload, const LevelData& data);
    void SetBoardFacts(const LevelStartData& payload, const Ref<LevelData>& data);
    void PlaceGold(const LevelStartData& payload, const LevelData& data);
    void SetStartType(const LevelStartData& payload, bool isContinued);
    void SetUpMechanics(const LevelStartData& payload, const LevelData& data, bool forcedSecret);
    int DifficultyOf(const LevelData& data) const;

    void SpawnBackdrop(const LevelData& data);
    Promise<> RestOnTheWholePicture(Owner owner, float seconds);
    void SetUpBars();
    void SetUpCamera(const LevelData& data);
    /// Where the board's cells lie, that its picture is made of.
    List<Vector2Int> PictureCells();
    /// Where a tip may stand while the board is in play: between the bars, off its arrows.
    void KeepTipsOffTheBoard();
    std::optional<TipArea> TipAreaInPlay() const;

    SceneObjectContainer& _scene = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    InputContext& _input = Inject();
    EasterBasketsContext& _baskets = Inject();
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    SkinsController& _skins = Inject();
    LevelUtilsProvider& _levels = Inject();
    HeartRestorer& _heartRestorer = Inject();
    BoostersController& _boosters = Inject();
    CommonKeysViewController& _keysView = Inject();
    EventEnergyViewController& _eventEnergyView = Inject();
    RestoreKeysButtonController& _restoreKeysButton = Inject();
    GameVariables& _variables = Inject();
    EventsObserver& _events = Inject();

    CameraPose _cameraStart;
    CameraPose _cameraOverview;
    /// The level is the next stage of a story, and the camera comes from the last one.
    bool _storyAnimation = false;
    /// The view is still to glide to where play begins.
    bool _glidesToStart = false;
};

}  // namespace Code
