#pragma once

#include <optional>

#include "scripted/tutorials/tutorial_hand_animator.h"
#include "states/lines/lines_state_machine.h"

namespace Code {

class BankController;
class ExitViewMediator;
class FatArrowsContextContainer;
class GameStateMachine;
class LinesGameState;
class LinesHintBoosterController;
class PlayerDataController;
class SceneObjectContainer;
class TutorialView;
struct FatArrowsContext;
struct TipArea;

/// Play: the first-time tutorial, the coins bar that opens the bank, and the way out.
class LinesGameplayState : public Service, public ILinesState, public IState, public IUpdatable {
public:
    static constexpr float TutorialTextScreenHeight = 0.45f;

    void Enter() override;
    void Exit() override;
    void Update() override;

    /// The way out while the camera still moves in, before play: the exit button's, and the back key's unless a lesson
    /// is to come or a window lies over the board.
    void LeaveBeforePlay(bool byBackKey);

    /// The first arrow that can leave; -1 when none can.
    static int FindUnlockableArrow(const FatArrowsContext& context, Vector2Int& headPosition);

private:
    void TryStartTutorial();
    /// Where the head of the piece that the lesson asks for lies in the picture camera's viewport.
    static std::optional<Vector2> TutorialHeadInViewport(const FatArrowsContext& context);
    /// Starts the hand's press on that piece anew.
    void PressOnTutorialArrow(const FatArrowsContext& context);
    /// Where a cell of the board lies on the screen.
    static Rect CellOnScreen(const FatArrowsContext& context, Vector2Int cell);
    /// The cells of the pieces still on the board but the one pointed at, which the hand is to leave in sight: most of
    /// all those of the pieces that the player could tap, and the head of the one pointed at, never to lie under it.
    static List<TutorialHandAnimator::Sight> PiecesAround(const FatArrowsContext& context, int pointedAt);
    void StopTutorial();
    /// Where a tip may stand: between the bars, off the board.
    std::optional<TipArea> TipAreaInPlay() const;
    void OnCoinsClick();
    void OnBankExit();
    void OnExitClick();
    /// The exit button's, unless the tutorial or the hint is under way or a window lies over the board.
    void OnBack();

    FatArrowsContextContainer& _container = Inject();
    SceneObjectContainer& _scene = Inject();
    PlayerDataController& _playerData = Inject();
    GameStateMachine& _game = Inject();
    LinesGameState& _linesGame = Inject();
    LinesHintBoosterController& _hint = Inject();
    BankController& _bank = Inject();
    TutorialHandAnimator& _hand = Inject();
    ExitViewMediator& _backKey = Inject();

    bool _exiting = false;
    bool _bankOpened = false;
    Handle<TutorialView> _tutorialView;
};

}  // namespace Code
