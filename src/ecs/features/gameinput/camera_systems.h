#pragma once

#include "ecs/input_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/board_services.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/quick_solve_forecast.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"
#include "ui/kit/edge_marks.h"

namespace Code {

class BoardServices;
class ConfigsProvider;
class GameVariables;
class IBoardUnderOverlay;
class LevelContext;
class MergeStateMachine;
class SceneObjectContainer;
class TutorialController;

/// Keeps track of how much of the screen the bars cover, and keeps the board framed between them as they change.
class UpdateCameraOffsetsSystem : public Service, public System {
    void Initialize() override { _due = true; }
    void Execute() override;
    void HoldSide();
    const bool* DueFlag() const override { return &_due; }

    // Until the level is over and its bars have gone, which the next level's start undoes.
    bool _due = true;

    GameVariables& _variables = Inject();
    SceneObjectContainer& _scene = Inject();
    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    TutorialController& _tutorials = Inject();
    IBoardUnderOverlay& _overlay = Inject();
    BoardServices& _board = Inject();
    IQuickSolveForecast& _quickSolve = Inject();
};

/// Shows the grounds under the bars as bars where the board goes on under them, and marks the ends where it does.
class ShowBoardUnderBarsSystem : public Service, public System {
    void Initialize() override { _due = true; }
    void Execute() override;
    void KeepTilesLeft();
    /// For each run of those columns that go on past the view's top or its foot, the span on the window, up it, from
    /// that end in to the face of the nearest arrow still to play in them, a row at most, and none where such a face
    /// reaches across the end; where `asked`, else none.
    void ClearInside(const List<int>& lines, const Rect& view, bool top, bool asked, List<Vector2>& clear) const;
    const bool* DueFlag() const override { return &_due; }

    // Until the level is over and its bars have gone, which the next level's start undoes.
    bool _due = true;

    GameVariables& _variables = Inject();
    SceneObjectContainer& _scene = Inject();
    BoardServices& _board = Inject();
    Group<LevelImageEntity>& _arrowsLeft =
        _board.Cells.GetGroup(LevelImageMatcher::AllOf(LevelImageMatcher::DataArrow, LevelImageMatcher::GridPosition)
                                  .NoneOf(LevelImageMatcher::UnlockedArrow));
    // How many were left when the lines' spans of them were last taken.
    int _arrowsCounted = -1;
    // Those of the last frame, whose room the next one takes over.
    CameraRules::LinesPast _columns;
    CameraRules::LinesPast _rows;
    LinesAlongEdges _lines;
    // How far across the window the columns that each caret at the top stands for reach.
    List<Vector2> _topReach;
    // Where the offers' timers stand on the window, beside the carets at the top.
    List<Vector2> _timers;
    // The same for the carets at the foot: how far their columns reach, and the booster's card they keep off.
    List<Vector2> _bottomReach;
    List<Vector2> _cards;
    // What the arrows of the columns of each caret at the top and at the foot leave free inside that end.
    List<Vector2> _topClear;
    List<Vector2> _bottomClear;
    // The view of the last frame, to tell whether it has come to rest.
    Vector2 _lastPosition{0, 0};
    float _lastSize = -1;
};

/// Keeps what the camera sees, and what it may see, up to date.
class CalculateInputRectsSystem : public Service, public System {
    void Execute() override;

    GameVariables& _variables = Inject();
    ConfigsProvider& _configs = Inject();
};

/// A double tap zooms in on its place or, from close by, out to the whole picture.
class DoubleTapZoomSystem : public Service, public ReactiveSystem<InputEntity> {
public:
    DoubleTapZoomSystem() { Watch(_input, InputMatcher::PictureDoubleTap.Added()); }

private:
    bool Filter(Handle<InputEntity> entity) const override { return entity->hasPictureDoubleTap(); }
    void React(const List<Handle<InputEntity>>&) override;

    InputContext& _input = Inject();
    GameVariables& _variables = Inject();
    TutorialController& _tutorials = Inject();
    MergeStateMachine& _states = Inject();
};

class GetZoomDeltaFromTouchSystem : public Service, public System {
    void Execute() override;

    InputContext& _input = Inject();
};

/// The mouse wheel pinches at the pointer.
class GetZoomDeltaFromScrollSystem : public Service, public System {
    void Execute() override;

    InputContext& _input = Inject();
    ConfigsProvider& _configs = Inject();
    TutorialController& _tutorials = Inject();
};

/// Applies the waiting zoom, and keeps the view within the padded board.
class ZoomFieldSystem : public Service, public System {
public:
    /// Cells a frame towards the middle of a pinch.
    static constexpr float CameraSpeed = 0.2f;

private:
    void Execute() override;
    bool CanZoom() const;
    void Fit();

    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    GameVariables& _variables = Inject();
    TutorialController& _tutorials = Inject();
};

/// One finger drags the board.
class MoveFieldOnTouchSystem : public Service, public System {
    void Execute() override;
    bool CanPan() const;
    bool IsDragging() const;

    InputContext& _input = Inject();
    LevelContext& _level = Inject();
    GameVariables& _variables = Inject();
    TutorialController& _tutorials = Inject();
};

/// Notes the camera in the level's progress, for a resumed level to start from.
class StoreCameraPositionSystem : public Service, public System {
    void Execute() override;

    GameVariables& _variables = Inject();
};

}  // namespace Code
