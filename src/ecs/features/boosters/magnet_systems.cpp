/*
 * Carries a magnet pull from the chosen side to the last arrow in flight. The pick marks the
 * matching arrows with a place in their line and a timer; those whose timer is gone are sent off,
 * and while they fly they break what lies under them. The systems share no fields and hand arrows
 * on through the marks on the cells: MagnetUnlockedArrow, MagnetArrowComboSound, Timer,
 * UnlockedArrow and ArrowFlying. Renaming or dropping a mark in one step therefore changes which
 * arrows the next one sees.
 */
#include "ecs/features/boosters/magnet_systems.h"

#include "content/configs/booster_type.h"
#include "ecs/features/mechanics/blocked_area_systems.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/rules/arrow_breaking.h"
#include "ecs/rules/arrow_moves.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/ecs_utils.h"
#include "ecs/rules/magnet_pull.h"
#include "levels/data/level_data.h"
#include "levels/position_extensions.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"

namespace Code {

REGISTER_SERVICE(ProcessMagnetBoosterSystem);
REGISTER_SERVICE(ProcessMagnetArrowsSystem);
REGISTER_SERVICE(DestroyArrowsUnderFlyingByMagnetSystem);
REGISTER_SERVICE(ShowMagnetWaitSystem);

void ProcessMagnetBoosterSystem::Execute() {
    InputContext& input = _board.Input;
    // While a magnet slide is in process the request is left as it is, and a later frame takes it
    // up.
    if (!input.hasProcessMagnetSideClicked() || !input.isProcessMagnetBooster() || !_slides.IsEmpty()) return;
    const MagnetSide side = input.ProcessMagnetSideClicked();
    // Read before the flags are cleared below, as the cost is settled only after the pull.
    const bool isFree = input.isFreeMagnetBooster();
    input.RemoveProcessMagnetSideClicked();
    input.isProcessMagnetBooster(false);
    input.isFreeMagnetBooster(false);
    if (side == MagnetSide::None) return;
    // A pull that meets no arrow costs nothing, and the button shows the magnet as held again.
    if (!UnlockArrowsByDirection(side)) return _boosters.UpdateSingleView(true, BoosterType::Magnet, false);

    if (_board.Level.isBlockedAreas()) _board.Level.ReplaceCheckBlockedAreas(true);
    // A free magnet skips the cost alone: its side and its use are still counted in the progress.
    if (!isFree) _boosters.Spend(BoosterType::Magnet);
    _board.Level.LevelProgress()->UsedMagnetSides.Add(side);
    ++_board.Level.LevelProgress()->MagnetBoostersUsed;
    _board.PlayerData.Save();
}

bool ProcessMagnetBoosterSystem::UnlockArrowsByDirection(MagnetSide side) {
    const LevelData& data = *_board.Level.LevelData();
    const ArrowDirection direction = EcsExtensions::PulledDirection(side);
    const bool alongRows = IsHorizontal(direction);
    // Up and Right start from the last row or column, the other sides from 0. On a board 5 wide
    // and 7 high, Right gives edge 4 and seven lines, from (4, 0) to (4, 6).
    const int edge = side == MagnetSide::Up ? data.Height - 1 : side == MagnetSide::Right ? data.Width - 1 : 0;
    bool hasMet = false;
    for (int line = 0; line < (alongRows ? data.Height : data.Width); ++line) {
        // The compound assignment calls PickLine for each line; a short-circuiting || would stop
        // picking after the first line that met an arrow.
        hasMet |= PickLine(alongRows ? Vector2Int(edge, line) : Vector2Int(line, edge), direction);
    }
    return hasMet;
}

bool ProcessMagnetBoosterSystem::PickLine(Vector2Int edge, ArrowDirection direction) {
    const LevelData& data = *_board.Level.LevelData();
    const Vector2Int outwards = PositionExtensions::GetArrowDelta(direction);
    int place = 0;
    for (int depth = 0; depth < (IsHorizontal(direction) ? data.Width : data.Height); ++depth) {
        // Walks inwards from the edge, so the arrow nearest to it gets place 0 and leaves first.
        // With edge x = 4 and outwards (1, 0), the cells are x = 4, 3, 2 and so on.
        const auto met = _board.Cells.GetEntityWithGridPosition(edge - depth * outwards);
        if (!EcsExtensions::IsPulled(met, direction)) continue;
        const CellList arrow = EcsExtensions::LinkedCells(_board, *met);
        if (!arrow.Any([](const auto& cell) { return cell->hasEasterEggBasketIndex(); })) {
            // With a delay of 0.1 the third arrow of a line waits 2 * 0.1 = 0.2. Linked cells
            // share one wait, so they go together.
            const float wait = place * _boosters.GetMagnetDelay();
            for (const auto& cell : arrow) {
                cell->ReplaceMagnetArrowComboSound(place)->ReplaceTimer(wait, wait)->isMagnetUnlockedArrow(true);
            }
        }
        // An arrow with an egg basket is not marked, yet it takes a place, and those behind it
        // keep their gaps.
        ++place;
    }
    return place > 0;
}

void ProcessMagnetArrowsSystem::Execute() {
    // Losing the combo mark also takes the cell out of this group, so it is handled once.
    for (const auto cell : _lost) {
        cell->isMagnetUnlockedArrow(false);
        cell->RemoveMagnetArrowComboSound();
        if (cell->hasTimer()) cell->RemoveTimer();
    }

    std::optional<int> comboLevel;
    for (const auto arrow : _arrowsGroup) {
        // Arrows of the same place in different lines have equal waits and may leave in one frame;
        // the first one's place sets the pitch of a single sound for them all.
        if (!comboLevel) comboLevel = arrow->MagnetArrowComboSound();
        Release(arrow);
    }
    if (!comboLevel) return;
    _board.RequestRechecks();
    // The area system's own turn in the frame comes before the magnet's, so the counters are
    // brought up to date by hand.
    _blockedAreas.UpdateBlockedAreaCounters();
    _board.Audio.PlayArrowClickedSound(*comboLevel);
    _board.Audio.PlayArrowFlySound();
    HapticsController::PlayHaptic(_board.Audio.GetSuccessArrowClickHaptic());
}

void ProcessMagnetArrowsSystem::Release(Handle<LevelImageEntity> arrow) {
    CellList leaving = EcsExtensions::LinkedCells(_board, *arrow);
    if (arrow->hasLongArrow()) {
        // The end flies alone, with whatever shares its view.
        for (const auto cell : EcsExtensions::WholeArrow(_board, arrow)) {
            // Cells already open, or pointing the same way as the end, are passed over.
            if (cell->isUnlockedArrow() || cell->ArrowDirection() == arrow->ArrowDirection()) continue;
            if (cell->LevelArrowView() == arrow->LevelArrowView()) {
                leaving.Add(cell);
            } else {
                EcsExtensions::BreakCells(_board, {cell}, false);
                EcsExtensions::RequestParticle(_board, ParticleType::ArrowExplosion, *cell);
            }
        }
    }
    EcsExtensions::StartArrowMoveSuccess(_board, leaving.Select([](const auto& cell) { return cell->UniqueId(); }));
}

void DestroyArrowsUnderFlyingByMagnetSystem::Execute() {
    for (const auto arrow : _arrowsGroup) {
        // The cell is taken from where the view is now, since the arrow is on its way across the
        // board.
        const Vector2Int point = PositionExtensions::RoundToCell(arrow->LevelArrowView()->Self().Position());
        const auto under = _board.Cells.GetEntityWithGridPosition(point);
        if (!EcsExtensions::IsBreakable(under)) continue;
        // The direction test also spares the flying arrow itself while it is still over its own
        // cell.
        if (under->isGoldenArrow() || under->ArrowDirection() == arrow->ArrowDirection()) continue;

        EcsExtensions::BurstArrow(_board, under, !under->hasLongArrow());
        _board.RequestRechecks();
        _blockedAreas.UpdateBlockedAreaCounters();
    }
}

// The wait begins as the side is picked, while the bar slides back and before the pull has marked its arrows: the
// button comes home already grey rather than in colour for the moment of its slide.
void ShowMagnetWaitSystem::Execute() {
    const InputContext& input = _board.Input;
    const bool isPicked = input.isProcessMagnetBooster() && input.hasProcessMagnetSideClicked() &&
                          input.ProcessMagnetSideClicked() != MagnetSide::None;
    // The pull drops the side and marks its arrows in the same call, so one half of this test
    // takes over from the other without a gap.
    const bool isWaiting = isPicked || !_activeMagnets.IsEmpty();
    if (isWaiting == _isWaiting) return;
    _isWaiting = isWaiting;
    const auto bar = _boosters.Bar();
    if (const auto button = bar ? bar->TryGetBoosterView(BoosterType::Magnet) : nullptr) {
        button->ToggleWaiting(isWaiting);
    }
}

void ShowMagnetWaitSystem::TearDown() {
    // Only the remembered state is reset, so that a level left in the middle of a pull does not
    // pass it on.
    _isWaiting = false;
}

}  // namespace Code
