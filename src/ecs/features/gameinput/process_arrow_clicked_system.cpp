/*
 * Resolves taps on board cells: a free egg or arrow flies off, a buried egg may get a floating
 * text, and a blocked arrow bounces and may cost a heart, a shield or seconds. Execute finds the
 * tapped cell and hands it to the egg or the arrow path. The arrow path fills _group, which later
 * steps read and may narrow, so its content belongs to one tap. Charged mistakes pass through
 * TakeHeartOnFail before RecordTap saves the progress. The mistake chain and the grace after a
 * lost heart outlast the tap and decide what the next mistake costs.
 */
#include "ecs/features/gameinput/process_arrow_clicked_system.h"

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/timer_mode_config.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/level_state.h"
#include "ecs/rules/long_arrows.h"
#include "engine/text/localization.h"
#include "events/book/book_event.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "levels/position_extensions.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {

REGISTER_SERVICE(ProcessArrowClickedSystem);

// Drops any chain left from an earlier run, so the first blocked arrow opens a new one. The chain
// setting is read here once; a later change to the config has no effect until the next call.
void ProcessArrowClickedSystem::Initialize() {
    _currentFailChainArrowEntity = nullptr;
    _failChainView = nullptr;
    _failChainViewUse = nullptr;
    _useFailChains = _board.Configs.GameDifficultyConfig->UseMistakeChains;
}

void ProcessArrowClickedSystem::Execute() {
    // Taps held back here stay unmarked, so they still match _tapGroup and can be taken on a later
    // run, unless they are marked for cleanup first.
    if (IsHeldBack()) return;
    for (const auto tap : _tapGroup) {
        // Marked before the lookup, so a tap that finds no usable cell is used up as well.
        tap->isTapProcessed(true);
        const Cell cell = TappedCell(*tap);
        if (!cell) continue;
        // An egg tap ends the run. Taps not reached by then keep their place in the group.
        if (cell->hasEasterEggBasketIndex()) return TapEgg(cell);
        TapArrow(cell);
    }
}

bool ProcessArrowClickedSystem::IsHeldBack() const {
    const InputContext& input = _board.Input;
    return input.isProcessHammerBooster() || input.isProcessBombBooster() || input.isProcessMagnetBooster() ||
           input.isProcessGlobalHintBooster() || input.isHintBoosterUsed() || input.isAnimatingBlockZones() ||
           _variables.ButtonsBlockedInEndState;
}

ProcessArrowClickedSystem::Cell ProcessArrowClickedSystem::TappedCell(const InputEntity& tap) const {
    const Vector2Int point = _board.CameraView().CellAt(tap.pictureTap().Position);
    const Cell cell = _board.Cells.GetEntityWithGridPosition(point);
    // A lesson lets only its own cells through; any other tap is dropped without a sign.
    if (_board.Input.hasTutorialAllowedArrow() && !_board.Input.TutorialAllowedArrow().Contains(point)) return nullptr;
    // A cell blocked by an area counts as no cell at all, so a tap on it costs nothing.
    return cell && !cell->hasBlockedByArea() ? cell : nullptr;
}

void ProcessArrowClickedSystem::TapEgg(Cell egg) {
    const LevelData& data = *_board.Level.LevelData();
    const auto* ingredient = EcsExtensions::IsHalloweenCauldron(_board.Level)
                                 ? EcsExtensions::GetHalloweenIngredientPlacement(data, egg->CellIndex())
                                 : nullptr;
    // An ingredient can be tapped through a cell other than its anchor, but its state and its
    // flight belong to the anchor, so the anchor takes over from here. The lookup may find
    // nothing, hence the null test that follows.
    if (ingredient) egg = _board.Cells.GetEntityWithCellIndex(ingredient->AnchorIndex());
    if (!egg || egg->isArrowFlying() || egg->isUnlockedArrow()) return;

    if (!EcsExtensions::IsEggAvailable(*egg, _board.Level, _board.Cells)) return ExplainBuriedEgg(*egg);
    if (egg->isTutorialEasterEgg()) egg->isTutorialEasterEggClicked(true);
    EcsExtensions::StartArrowMoveSuccess(_board, {egg->UniqueId()});
    _board.Audio.PlayFieldComboSound(true, true, true);
}

void ProcessArrowClickedSystem::ExplainBuriedEgg(const LevelImageEntity& egg) {
    const auto window = _scene.TryGetObject<FloatingTextWindow>();
    if (!window || !_board.Level.hasBookEvent()) return;
    const BookEventData& book = *_board.Level.BookEvent()->Data;
    const bool isIngredient = EcsExtensions::IsHalloweenCauldron(_board.Level);
    const std::string text =
        Localization::Translate(isIngredient ? book.HalloweenIngredientClickTerm : book.EasterEggClickTerm);
    const Vector2 above = egg.LevelArrowView()->Self().Position() + Vector2(0, 0.5f);
    // The window is placed in viewport units, so the point half a world unit above the egg is
    // converted first.
    const Vector2 point = _board.CameraView().PictureCamera().WorldToViewportPoint(above);
    window->ShowText(point.x, point.y, text, 1);
}

void ProcessArrowClickedSystem::TapArrow(Cell arrow) {
    EcsExtensions::FillLinkedArrowsList(arrow->UniqueId(), _group, _board.Level, _board.Cells);
    bool isLine = false;
    // Linked arrows move as they are; only an arrow without links is widened to the others of its
    // direction. If that finds two more, the group holds three ids and is a line; if it finds
    // none, the count stays 1 and the tap is an ordinary one.
    if (_group.Ids.Count() == 1 && _board.Configs.GameConfig->IsLineTapEnabled) {
        EcsExtensions::FillSameDirectionArrowsList(*arrow, _group, _board.Level, _board.Cells, true);
        isLine = _group.Ids.Count() > 1;
    }
    // One arrow that cannot be tapped holds back the whole group. Leaving here also skips
    // RecordTap, so such a tap is neither counted nor saved.
    if (!_group.Ids.All([&](int id) { return BoardServices::IsTappable(*_board.Cells.GetEntityWithUniqueId(id)); }))
        return;

    const Cell first = _board.Cells.GetEntityWithUniqueId(_group.Ids.First());
    const bool isStraight = first->hasLongArrow() && first->longArrow().IsStraightArrow;
    // The move runs as an argument, so it is finished before RecordTap starts, and the save there
    // includes any fail, error or lost heart of this tap.
    RecordTap(arrow->GridPosition(), isStraight ? ProcessStraightArrow(first) : ProcessArrow(arrow, isLine));
}

void ProcessArrowClickedSystem::RecordTap(Vector2Int position, bool hasMoved) {
    LevelProgress& progress = *_board.Level.LevelProgress();
    // A blocked tap starts the timer and counts as an arrow tap just as a successful one does.
    progress.TimerStarted = true;
    progress.LastArrowX = position.x;
    progress.LastArrowY = position.y;
    ++progress.ArrowTaps;

    const auto clicked = _board.Input.CreateEntity();
    clicked->isArrowClicked(true);
    clicked->isCleanup(true);
    _board.Input.ReplaceTutorialArrowClicked({position, hasMoved});
    _board.Input.tutorialArrowClickedEntity()->isCleanup(true);
    _board.PlayerData.Save();
}

// A straight arrow can leave by either end, so a free end is tried first and a bounce follows only
// when there is none. Mistake chains are not consulted: each bounce goes straight to
// TakeHeartOnFail.
bool ProcessArrowClickedSystem::ProcessStraightArrow(Cell cell) {
    if (const Cell free = EcsExtensions::FindFreeStraightArrowEnd(*cell, _board.Level, _board.Cells)) {
        EcsExtensions::StartStraightArrowMoveSuccess(_board, free->UniqueId(), true);
        _board.Audio.PlayFieldComboSound(true, true, true);
        return true;
    }
    if (const Cell nearer = EcsExtensions::GetStraightArrowEnds(*cell, _board.Cells).GetOr(0)) {
        // Narrowed to the one end that bounces, so the path test gives the wall for that end.
        _group.Ids = {nearer->UniqueId()};
        const int wall = PositionExtensions::HasArrowInPath(_board.Level, _board.Cells, _group).Wall;
        // Read before the charge, which opens a grace of its own.
        const bool isFree = IsHeartSpared();
        EcsExtensions::StartStraightArrowMoveFail(_board, wall, nearer->UniqueId(), LevelArrowColorState::Default,
                                                  isFree);
        TakeHeartOnFail(nearer);
    }
    return false;
}

bool ProcessArrowClickedSystem::ProcessArrow(Cell arrow, bool isLine) {
    const PathTest path = PositionExtensions::HasArrowInPath(_board.Level, _board.Cells, _group);
    if (!path.Blocked) {
        Succeed(isLine);
    } else if (isLine) {
        // Only the tapped arrow bounces, against the next of its line.
        const Vector2Int next = _board.Cells.GetEntityWithUniqueId(_group.Ids[1])->GridPosition();
        _group.Ids.Resize(1);
        // The wall is a coordinate along the arrow's axis. A horizontal arrow at (2, 5) with the
        // next at (3, 5) gets wall 3; a vertical one with the next at (2, 6) gets 6.
        Fail(arrow, IsHorizontal(arrow->ArrowDirection()) ? next.x : next.y);
    } else {
        Fail(arrow, path.Wall);
    }
    return !path.Blocked;
}

void ProcessArrowClickedSystem::Succeed(bool isLine) {
    if (isLine) {
        const GameConfig& config = *_board.Configs.GameConfig;
        EcsExtensions::StartLineArrowsMoveSuccess(_board, _group.Ids, true, config.LineTapHighlightDelay,
                                                  config.LineTapMoveDelay);
    } else if (_board.Cells.GetEntityWithUniqueId(_group.Ids.First())->hasLongArrow()) {
        EcsExtensions::StartLongArrowMoveSuccess(_board, _group.Ids.First());
    } else {
        EcsExtensions::StartArrowMoveSuccess(_board, _group.Ids);
    }
    if (!isLine) _board.Audio.PlayFieldComboSound(true, true, true);
    _board.RequestRechecks();
}

void ProcessArrowClickedSystem::Fail(Cell arrow, int wall) {
    // Read before the charge: the heart it may take would open a grace of its own.
    const bool isSpared = IsHeartSpared();
    // Without chains the default charge stands: a white landing and Charged true, so isSpared
    // alone decides how the bounce looks.
    const ChainCharge charge = _useFailChains ? ChargeInChain(arrow) : ChainCharge{};
    // With hearts that never run out or right after a lost heart a charged tap costs none, and must not look charged;
    // the hearts bar answers it. A tap on the chain's red arrow or behind it is already paid for, and nothing else
    // answers it, in a grace or not: it flashes red as any blocked tap does, and lands on the chain's colours.
    EcsExtensions::StartArrowMoveFail(_board, wall, _group.Ids, charge.EndColor, isSpared && charge.Charged);
    // With chains on, ChargeInChain has already charged a new mistake through
    // SetNewFailArrowChain; calling this then would charge it twice.
    if (!_useFailChains) TakeHeartOnFail(arrow);
}

// Say A is blocked: it opens a chain, is charged and stays red. A tap on B behind it is free and
// lands on the default colour, and A again is free and stays red. A blocked C elsewhere is charged
// and takes over the chain, so A would then be charged anew. A successful move does not end a
// chain.
ProcessArrowClickedSystem::ChainCharge ProcessArrowClickedSystem::ChargeInChain(Cell arrow) {
    if (arrow == _currentFailChainArrowEntity) return {LevelArrowColorState::Error, false};
    if (_currentFailChainArrowEntity) {
        ArrowGroup behind;
        EcsExtensions::FillSameDirectionArrowsList(*_currentFailChainArrowEntity, behind, _board.Level, _board.Cells,
                                                   false);
        if (behind.Ids.Contains(arrow->UniqueId())) return {LevelArrowColorState::Default, false};
    }
    SetNewFailArrowChain(arrow);
    return {LevelArrowColorState::Error, true};
}

// The previous arrow's view may have flown off and gone back to its pool since; then it is no longer its square. One
// still bouncing lands on white too, rather than take the red back as it comes home.
void ProcessArrowClickedSystem::SetNewFailArrowChain(Cell arrow) {
    _currentFailChainArrowEntity = arrow;
    const auto previous = std::exchange(_failChainView, arrow->LevelArrowView());
    // Needs the line before it: _failChainView is already the new view here, so its use is stored
    // while the old view's use comes out.
    const Owner previousUse = std::exchange(_failChainViewUse, _failChainView->CurrentUse());
    if (previous && previousUse.IsAlive()) {
        previous->LandingSquare = LevelArrowColorState::Default;
        previous->SetSquareColor(LevelArrowColorState::Default);
    }
    TakeHeartOnFail(arrow);
}

// The record is settled before the request goes out: a lesson that the mistake opens saves it as it stands then, and
// a player who quits during that lesson comes back to the heart spent and the combo broken.
void ProcessArrowClickedSystem::TakeHeartOnFail(Cell arrow) {
    const bool isShielded = TakeHeart(arrow->LevelArrowView()->Self().Position());
    LevelProgress& progress = *_board.Level.LevelProgress();
    // Fails rises and the combo breaks even when the heart was spared or a shield took the blow.
    ++progress.Fails;
    progress.BreakCombo();
    _board.Input.ReplaceWrongMoveRequest(isShielded);
    _board.Audio.PlayFieldComboSound(false, false, true);
}

bool ProcessArrowClickedSystem::TakeHeart(Vector2 position) {
    LevelContext& level = _board.Level;
    ++level.LevelProgress()->Errors;
    if (level.GameplayType() == LevelGameplayType::TimerMode) {
        TakeSeconds(position);
        return false;
    }
    if (level.GameplayType() != LevelGameplayType::Regular) throw std::out_of_range("GameplayType");
    // Tested before the shield, so a mistake that costs nothing does not use up a booster.
    if (IsWrongMoveFree()) return false;
    if (ProcessLifeDefenseBooster()) return true;

    level.ReplaceHeartsRemaining(level.HeartsRemaining() - 1);
    // The level's heart count drops either way; on an event energy level the loss is recorded as
    // travel energy instead of in the saved hearts.
    if (EcsExtensions::IsEventEnergy(level)) {
        level.TravelEvent()->LoseEnergy();
    } else {
        level.LevelProgress()->HeartsRemaining = level.HeartsRemaining();
    }
    const float graceSeconds = _board.Configs.GameConfig->LifeConsumeDelay;
    // This entity matches _delayGroup while it holds its timer and is not marked for cleanup, and
    // so makes further wrong moves free. A shielded mistake returned earlier and opens no grace.
    const auto grace = _board.Input.CreateEntity();
    grace->isTakeHeartDelay(true);
    grace->ReplaceTimer(graceSeconds, graceSeconds);
    return false;
}

void ProcessArrowClickedSystem::TakeSeconds(Vector2 position) {
    const float penalty = _board.Configs.TimerModeConfig->MissTimePenalty;
    // With no penalty set, neither the clock nor the board shows anything, though the mistake
    // still counts as an error and a fail.
    if (penalty <= 0) return;
    EcsExtensions::RemoveTimeFromLevelTimer(_board.Level, penalty);
    _board.Input.CreateEntity()->ReplaceShowTimerModeTimeRemoved(position);
}

bool ProcessArrowClickedSystem::IsWrongMoveFree() const {
    const LevelContext& level = _board.Level;
    return EcsExtensions::HasInfiniteLives(level) || !_delayGroup.IsEmpty();
}

bool ProcessArrowClickedSystem::IsHeartSpared() const {
    // Timer mode takes its seconds without asking IsWrongMoveFree, so a mistake there must not be
    // shown as spared.
    return _board.Level.GameplayType() == LevelGameplayType::Regular && IsWrongMoveFree();
}

// A shield only ever saves the last heart.
bool ProcessArrowClickedSystem::ProcessLifeDefenseBooster() {
    // With 2 hearts the mistake takes one and leaves 1; at 1 the booster is spent instead and the
    // count stays at 1.
    if (_board.Level.HeartsRemaining() >= 2 || !_boosters.IsBoosterUnlockedAndHasAmount(BoosterType::LifeDefense))
        return false;
    _currencies.Remove(New<BoosterCurrency>(BoosterType::LifeDefense, 1));
    return true;
}

}  // namespace Code
