#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AudioController;
class ConfigsProvider;
class FloatingTextFieldController;
class InputContext;
class ItemContext;
class LevelContext;
class LevelImageContext;
class LevelImageEntity;
class MergeStateMachine;
class MetaCameraView;
class PlayerDataController;
class TweenersContext;

/// Everything that the rules and moves of the board work with, as one thing to inject and pass on.
class BoardServices : public Service {
public:
    InputContext& Input = Inject();
    ItemContext& Items = Inject();
    LevelContext& Level = Inject();
    LevelImageContext& Cells = Inject();
    TweenersContext& Tweeners = Inject();
    ConfigsProvider& Configs = Inject();
    PlayerDataController& PlayerData = Inject();
    AudioController& Audio = Inject();
    FloatingTextFieldController& FloatingTexts = Inject();
    MergeStateMachine& States = Inject();

    /// From the runner's initialisation on.
    MetaCameraView& CameraView() const;
    bool IsInGameplay() const;
    /// Gives input back after an animation, unless the level has left play meanwhile.
    void ResumeInput();
    /// Has a cell treated as if the player had tapped it.
    /// Taps the arrow of that cell. Made from outside the frame's systems, as by a tap on the interface, the tap
    /// outlives the timers' pass that comes before the board's, so that the board still reads it.
    void TapCell(Vector2Int cell, bool outsideTheFrame = false);
    /// After cells have opened: asks the level's secret arrows, eggs and locked areas to look again.
    void RequestRechecks();

    /// Whether a tap on that cell may send its arrow flying, as far as the arrow itself goes: it is there, shown and
    /// unlocked, and, of a long one, its head or its tail.
    static bool IsTappable(const LevelImageEntity& cell);
};

}  // namespace Code
