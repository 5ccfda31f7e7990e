/*
 * Runs the part of a Lines level in which the player may tap arrows. Enter opens input on the
 * shared FatArrowsContext, hooks up the bars, the hint and the back key, and may start the
 * tutorial; Exit takes these down, stores the camera's view and shuts input. The tutorial talks to
 * the board through flags on the context: it sets them at the start, and Update polls
 * TutorialArrowClicked to end the lesson. _exiting and _bankOpened keep the bank and the way out
 * from overlapping, so the click handlers test them before they act.
 */
#include "states/lines/lines_gameplay_state.h"

#include "engine/render/camera.h"
#include "events/lines/lines_event.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/lines/fat_arrow_views.h"
#include "levels/lines/fat_arrows_code.h"
#include "levels/lines/fat_arrows_context.h"
#include "levels/lines/fat_arrows_context_container.h"
#include "levels/lines/fat_arrows_utils.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/tutorials/tutorial_hand_animator.h"
#include "scripted/tutorials/tutorial_view.h"
#include "sdks/analytics/economy_events.h"
#include "sdks/analytics/level_events.h"
#include "shop/bank/bank_controller.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/level/tip_area.h"
#include "states/lines/lines_game_state.h"
#include "states/lines/lines_hint_booster_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/level/board/lines_board_card.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(LinesGameplayState);

namespace {

// Probes from the cell one step past the head: a head at (3, 2) whose direction has the delta (0,
// 1) is checked from (3, 3). The direction's number indexes DirectionDeltas, so the enum and that
// table must keep the same order.
bool CanLeave(const FatArrowsContext& context, const FatArrowEntity& entity) {
    const Vector2Int ahead =
        entity.HeadPosition + FatArrowsContext::DirectionDeltas.at(static_cast<int>(entity.Direction));
    return FatArrowsPositionExtensions::CheckIfBlocked(ahead, entity.Direction, context).CanUnlock;
}

}  // namespace

// Takes the first match in stored order, so the same board gives the same arrow. headPosition is
// written only on success; test the result for -1 before reading it.
int LinesGameplayState::FindUnlockableArrow(const FatArrowsContext& context, Vector2Int& headPosition) {
    for (const FatArrowEntity& entity : context.Entities) {
        if (entity.ArrowUnlocked || !CanLeave(context, entity)) continue;
        headPosition = entity.HeadPosition;
        return entity.ArrowIndex;
    }
    return -1;
}

void LinesGameplayState::Enter() {
    // This object serves one level after another, and a flag left set by the last one would block
    // the exit and the bank here.
    _exiting = _bankOpened = false;
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context) return;
    context->IsInputAvailable = context->CanProcessInput = true;
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->OnExitClick.Connect(this, &LinesGameplayState::OnExitClick);
        bars->CoinsBarView->OnClick.Connect(this, &LinesGameplayState::OnCoinsClick);
    }
    // A hint that the player can't pay for leads to the bank through the same handler as the coins
    // bar, and so under the same guards.
    _hint.OnNotEnoughCoins.Connect(this, &LinesGameplayState::OnCoinsClick);
    // Dropped before it is connected, so that a second Enter without an Exit between them still
    // leaves one connection.
    _backKey.OnBack.Disconnect(this);
    _backKey.OnBack.Connect(this, &LinesGameplayState::OnBack);
    // Handed over as a callback, since the area depends on the camera, which the player can move
    // after this.
    TipRoom::KeepClear(*this, [this] { return TipAreaInPlay(); });
    TryStartTutorial();
}

std::optional<TipArea> LinesGameplayState::TipAreaInPlay() const {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context || !context->MetaCameraView || !context->GameplayData) return std::nullopt;
    // What stands over the board keeps off its card too.
    const Rect board = LinesBoardCard::Bounds(FatArrowsUtils::GetLevelRect(*context->GameplayData));
    return TipAreas::BetweenBars(_scene, context->MetaCameraView->PictureCamera(), board.Min, board.Max());
}

// Relies on Enter having returned early when there is no context, as it reads the context without
// a test of its own.
void LinesGameplayState::TryStartTutorial() {
    const Ref<FatArrowsContext> context = _container.Context;
    const auto& payload = _linesGame.Payload;
    const Handle<TutorialView> view = _scene.TryGetObject<TutorialView>();
    // The lesson's text comes from the event, so a level without one starts no lesson and leaves
    // LinesTutorialCompleted unset for a later level.
    if (_playerData.Model().LinesTutorialCompleted || !payload || !payload->Event || !view) return;
    Vector2Int head{0, 0};
    const int arrow = FindUnlockableArrow(*context, head);
    // With no arrow free to leave, the lesson would wait for a tap that can't succeed.
    if (arrow < 0) return;

    // From here a set _tutorialView means that a lesson is running: Update, OnBack and
    // OnCoinsClick all go by it.
    _tutorialView = view;
    context->TutorialArrowIndex = arrow;
    // This flag also makes the hint booster's CanUse refuse, so no hint can start during the
    // lesson.
    context->NeedToClickTutorialArrow = true;
    context->TutorialArrowClicked = context->AllowAnyTutorialArrowClick = false;
    view->Enable();
    // The overlay must not take touches itself, or the tap would not reach the arrow below it.
    view->SetActiveRaycaster(false);
    const std::optional<Vector2> viewport = TutorialHeadInViewport(*context);
    // The text keeps clear of the hand, so that neither hides the other.
    view->ShowText(payload->Event->Data->TutorialTerm, TutorialTextScreenHeight, true,
                   viewport ? std::optional(view->FromViewport(*viewport)) : std::nullopt);
    PressOnTutorialArrow(*context);
}

std::optional<Vector2> LinesGameplayState::TutorialHeadInViewport(const FatArrowsContext& context) {
    if (!context.MetaCameraView || context.TutorialArrowIndex < 0) return std::nullopt;
    // The index came from an entity's ArrowIndex and is used here as a place in Entities, so the
    // two must agree.
    const Vector2Int head = context.Entities.at(context.TutorialArrowIndex).HeadPosition;
    return context.MetaCameraView->PictureCamera().WorldToViewportPoint(FatArrowsUtils::GetRealPosition(head));
}

void LinesGameplayState::PressOnTutorialArrow(const FatArrowsContext& context) {
    const std::optional<Vector2> viewport = TutorialHeadInViewport(context);
    if (!viewport || !_tutorialView) return;
    const int arrow = context.TutorialArrowIndex;
    // The hand taps the head, its fingertip at the head's edge, so that the arrowhead, which tells the way the piece
    // goes, stays in sight.
    const Rect head = CellOnScreen(context, context.Entities.at(arrow).HeadPosition);
    // Two coordinate spaces meet in this call: the tap point is in the viewport, while the areas
    // and the head's rectangle are in screen points.
    _hand.AnimateHandTapViewPort(*viewport, _tutorialView->TutorialHandView, PiecesAround(context, arrow), head);
}

// Projects two opposite corners of the cell and sorts them on each axis, so the rectangle is well
// formed whichever way the screen's axes run: corners at (120, 300) and (180, 240) give (120, 240)
// to (180, 300). The context must have a camera; PressOnTutorialArrow makes sure of that first.
Rect LinesGameplayState::CellOnScreen(const FatArrowsContext& context, Vector2Int cell) {
    const Camera& camera = context.MetaCameraView->PictureCamera();
    const Vector2 center = FatArrowsUtils::GetRealPosition(cell);
    const Vector2 low = camera.WorldToScreenPoint(center - FatArrowsUtils::CellPositionSize * 0.5f);
    const Vector2 high = camera.WorldToScreenPoint(center + FatArrowsUtils::CellPositionSize * 0.5f);
    return Rect::Between(glm::min(low, high), glm::max(low, high));
}

List<TutorialHandAnimator::Sight> LinesGameplayState::PiecesAround(const FatArrowsContext& context, int pointedAt) {
    List<TutorialHandAnimator::Sight> areas;
    areas.Add({.Area = CellOnScreen(context, context.Entities.at(pointedAt).HeadPosition), .Firm = true});
    for (const FatArrowEntity& entity : context.Entities) {
        if (entity.ArrowUnlocked || entity.ArrowIndex == pointedAt) continue;
        // Worked out once for a piece, as its cells share the answer: a free arrow of four cells
        // adds four areas, each with the value 1.
        const bool free = CanLeave(context, entity);
        for (const vec2int cell : context.Cells(entity.ArrowIndex)) {
            areas.Add({CellOnScreen(context, {cell.x, cell.y}), free ? 1 : TutorialHandAnimator::Sight::Blocked});
        }
    }
    return areas;
}

// The click flag is raised outside this class. StopTutorial clears _tutorialView, so completion is
// saved once; a lesson cut short by Exit never gets here and stays uncompleted.
void LinesGameplayState::Update() {
    const Ref<FatArrowsContext> context = _container.Context;
    if (!_tutorialView || !context) return;
    if (!context->TutorialArrowClicked) return;
    StopTutorial();
    _playerData.Model().LinesTutorialCompleted = true;
    _playerData.Save();
}

// Exit calls this whether or not a lesson is running. Without one it only resets the context's
// flags and returns at the empty view.
void LinesGameplayState::StopTutorial() {
    if (const Ref<FatArrowsContext> context = _container.Context) {
        context->NeedToClickTutorialArrow = context->TutorialArrowClicked = false;
        context->TutorialArrowIndex = -1;
    }
    const Handle<TutorialView> view = std::exchange(_tutorialView, nullptr);
    if (!view) return;
    _hand.ClearHandViews(view->TutorialHandView);
    view->HideTextInstantly();
    view->SetActiveRaycaster(true);
    view->Disable();
}

void LinesGameplayState::OnCoinsClick() {
    const Ref<FatArrowsContext> context = _container.Context;
    if (_exiting || _bankOpened || _tutorialView || _hint.InUse() || !context || !context->CanProcessInput) return;
    _bankOpened = true;
    // Besides holding the board still under the bank, this makes the hint's CanUse refuse until
    // OnBankExit opens input again.
    context->IsInputAvailable = context->CanProcessInput = false;
    _bank.OnExit.Connect(this, &LinesGameplayState::OnBankExit);
    _bank.Setup(BankEnterType::Game, false, false);
}

void LinesGameplayState::OnBankExit() {
    _bank.OnExit.Disconnect(this);
    _bank.Dispose();
    _bankOpened = false;
    // Input stays shut once the level is being left.
    if (_exiting) return;
    if (const Ref<FatArrowsContext> context = _container.Context)
        context->IsInputAvailable = context->CanProcessInput = true;
}

void LinesGameplayState::OnExitClick() {
    const Ref<FatArrowsContext> context = _container.Context;
    if (_exiting || _bankOpened || !context) return;
    // A level that is won, lost or about to be lost can't be left this way, so no Leave result is
    // sent for it.
    if (context->GameWon || context->GameLost || context->WaitingForGameLost) return;
    // Set before the state change, so that a second click returns at the first test and sends no
    // second finish.
    _exiting = true;
    _linesGame.SendLevelFinish(LevelEndType::Leave, 0);
    _playerData.Save(true);
    // Needs a payload in _linesGame, which holds one only while a level runs.
    _game.Enter<MetaGameState>(_linesGame.Payload->ExitPayload);
}

void LinesGameplayState::OnBack() {
    if (_tutorialView || _hint.InUse() || ExitViewMediator::IsPopupActive()) return;
    OnExitClick();
}

void LinesGameplayState::LeaveBeforePlay(bool byBackKey) {
    const auto& payload = _linesGame.Payload;
    // Repeats the main conditions of TryStartTutorial, because before play _tutorialView is not
    // yet set and can't tell that a lesson is due.
    const bool lessonComes = !_playerData.Model().LinesTutorialCompleted && payload && payload->Event;
    if (byBackKey && (lessonComes || ExitViewMediator::IsPopupActive())) return;
    // Play has not begun: what these say is left from the level before.
    _exiting = _bankOpened = false;
    OnExitClick();
}

void LinesGameplayState::Exit() {
    _backKey.OnBack.Disconnect(this);
    // Closing the bank here can switch input back on, so the lines that shut it must stay at the
    // end of this method.
    if (_bankOpened) OnBankExit();
    _hint.OnNotEnoughCoins.Disconnect(this);
    if (const auto bars = _scene.TryGetObject<GameplayBarsView>()) {
        bars->OnExitClick.Disconnect(this);
        bars->CoinsBarView->OnClick.Disconnect(this);
    }
    // Comes before the context test, since the overlay and the hand have to go even when the
    // context is already gone.
    StopTutorial();
    const Ref<FatArrowsContext> context = _container.Context;
    if (!context) return;
    // Without a camera or a progress record, the view stored earlier is left as it was.
    if (context->MetaCameraView && context->LevelProgress) {
        const Vector2 position = context->MetaCameraView->PictureCameraTransform().Position();
        context->LevelProgress->CameraSize = context->MetaCameraView->CameraSize();
        context->LevelProgress->CameraPositionX = position.x;
        context->LevelProgress->CameraPositionY = position.y;
    }
    context->IsInputAvailable = context->CanProcessInput = false;
}

}  // namespace Code
