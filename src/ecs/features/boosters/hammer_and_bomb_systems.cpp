/*
 * Turns taps on the board into hammer strikes and bomb blasts. An armed booster finds the tapped
 * cells through StrikeTargets, which calls its own Strike. The hammer finishes there, while a bomb
 * leaves a fuse: an input entity with a timer and a blast centre. When the timer is removed,
 * ProcessExplosionFromBombSystem blasts around that centre. Bomb cells light fuses of the same
 * kind.
 */
#include "ecs/features/boosters/hammer_and_bomb_systems.h"

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "ecs/features/mechanics/blocked_area_systems.h"
#include "ecs/item_context.h"
#include "ecs/rules/arrow_breaking.h"
#include "ecs/rules/arrow_moves.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "states/level/boosters/boosters_controller.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"

namespace Code {
namespace {

bool IsTarget(Handle<LevelImageEntity> cell) {
    return EcsExtensions::IsBreakable(cell) && !cell->isArrowFlying();
}

// One blast for the cell and one for each that is linked to it. The particle shows at once, and is heard with them.
void LightFuses(BoardServices& board, const LevelImageEntity& cell, BombType type, ParticleType particle, float delay) {
    // The sound gets the same delay as the fuses.
    EcsExtensions::RequestParticle(board, particle, cell)->ReplaceAudioDelay(delay);
    for (const auto part : EcsExtensions::LinkedCells(board, cell)) {
        part->isArrowToExplode(true);
        board.Input.CreateEntity()
            ->ReplaceTimer(delay, delay)
            ->ReplaceProcessExplosionFromBomb(part->GridPosition(), type);
    }
}

}  // namespace

REGISTER_SERVICE(ProcessHammerBoosterSystem);
REGISTER_SERVICE(ProcessBombBoosterSystem);
REGISTER_SERVICE(ProcessExplosionFromBombSystem);
REGISTER_SERVICE(ProcessBombCellExplodeSystem);

bool TargetedBoosterSystem::StrikeTargets() {
    bool hasHit = false;
    for (const auto tap : _tapGroup) {
        const auto cell =
            _board.Cells.GetEntityWithGridPosition(_board.CameraView().CellAt(tap->pictureTap().Position));
        if (!IsTarget(cell)) continue;
        Strike(cell);
        hasHit = true;
    }
    // Rechecks are requested once, after all taps are handled, and not at all on a miss.
    if (hasHit) _board.RequestRechecks();
    return hasHit;
}

void ProcessHammerBoosterSystem::Execute() {
    // While the bar still slides, a tap does nothing and the mode stays armed.
    if (!_board.Input.isProcessHammerBooster() || _tapGroup.IsEmpty() || !_slides.IsEmpty()) return;
    _board.Input.isProcessHammerBooster(false);
    if (!StrikeTargets()) return;
    _blockedAreas.UpdateBlockedAreaCounters();
    // One hammer is spent per run, however many of the taps hit.
    _boosters.Spend(BoosterType::Hammer);
    ++_board.Level.LevelProgress()->HammerBoosterUsed;
    _board.PlayerData.Save();
}

void ProcessHammerBoosterSystem::Strike(Handle<LevelImageEntity> target) {
    EcsExtensions::BreakCells(_board, EcsExtensions::WholeArrow(_board, target), true);
    EcsExtensions::RequestParticle(_board, ParticleType::HammerBooster, *target);
}

void ProcessBombBoosterSystem::Execute() {
    if (!_board.Input.isProcessBombBooster() || _tapGroup.IsEmpty() || !_slides.IsEmpty()) return;
    const bool hasHit = StrikeTargets();
    // A hit ends the mode. After a miss it stays armed only if cancelling is locked; otherwise the
    // miss cancels it without spending a bomb.
    _board.Input.isProcessBombBooster(!hasHit && _boosters.CancelLocked());
    if (!hasHit) return;
    _boosters.Spend(BoosterType::Bomb);
    ++_board.Level.LevelProgress()->BombBoostersUsed;
    _board.PlayerData.Save();
}

void ProcessBombBoosterSystem::Strike(Handle<LevelImageEntity> target) {
    _board.Input.ReplaceTutorialArrowClicked({target->GridPosition(), true});
    const CellList arrow = EcsExtensions::WholeArrow(_board, target);
    EcsExtensions::BreakCells(_board, arrow, false);
    // The mark keeps these cells in line for the announcement that follows the blast; those with a
    // pending unlock are then picked up by _pendingArrows.
    for (const auto& cell : arrow) cell->isArrowToExplode(true);
    LightFuses(_board, *target, BombType::Booster, ParticleType::BombBooster, _boosters.GetBombDelay());
}

bool ProcessExplosionFromBombSystem::Filter(Handle<InputEntity> fuse) const {
    // Other input entities can carry timers too, and a fuse that has been given a new timer is
    // still burning.
    return fuse->hasProcessExplosionFromBomb() && !fuse->hasTimer();
}

void ProcessExplosionFromBombSystem::React(const List<Handle<InputEntity>>& fuses) {
    for (const auto& fuse : fuses) {
        fuse->isCleanup(true);
        Blast(fuse->processExplosionFromBomb().Value, fuse->processExplosionFromBomb().Type);
    }
    // Runs after every blast of this batch, so a cell reached by two of them is announced once, on
    // a board where both are done. Clearing the mark takes the cell out of the group, so that a
    // later batch does not announce it again.
    for (const auto cell : _pendingArrows) {
        EcsExtensions::InvokeOnCellUnlocked(_board, cell);
        cell->isArrowToExplode(false);
    }
    _board.RequestRechecks();
    _blockedAreas.UpdateBlockedAreaCounters();
}

void ProcessExplosionFromBombSystem::Blast(Vector2Int center, BombType type) {
    const List<Vector2Int>& pattern = type == BombType::Booster
                                          ? _boosters.GetDeltaPattern()
                                          : _board.Configs.MergeViewsConfig->BombCellData.DeltaPattern;
    // Offsets are relative to the centre: with the centre at (4, 5), an offset of (1, 0) tests the
    // cell at (5, 5). Cells that are no target are skipped without stopping the blast.
    for (const Vector2Int offset : pattern) {
        const auto hit = _board.Cells.GetEntityWithGridPosition(center + offset);
        if (!IsTarget(hit)) continue;
        for (const auto cell : EcsExtensions::BurstArrow(_board, hit, false)) cell->isArrowToExplode(true);
    }
}

void ProcessBombCellExplodeSystem::Execute() {
    for (const auto request : _explodeGroup) {
        const auto cell = _board.Cells.GetEntityWithGridPosition(request->bombExplode().Position);
        // A request whose cell is not ready is kept, and tried again on the next run.
        if (!cell || !cell->hasArrowDirection() || !cell->hasLevelArrowView() || !cell->hasColor32()) continue;

        cell->LevelArrowView()->KillTrail();
        // Shrinks the arrow to nothing, as the particle takes its place at once while the blast
        // waits for the fuse.
        cell->LevelArrowView()->Self().SetLocalScale(0);
        const bool isPumpkin = cell->hasBombCell() && cell->BombCell() == BombCellType::Pumpkin;
        LightFuses(_board, *cell, BombType::Cell, isPumpkin ? ParticleType::PumpkinBomb : ParticleType::BombBooster,
                   _boosters.GetBombDelay());
        request->Destroy();
    }
}

}  // namespace Code
