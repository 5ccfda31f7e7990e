#pragma once

#include "ecs/components/particle_type.h"
#include "foundation/prelude.h"

namespace Code {

class BoardServices;
class ItemEntity;
class LevelImageEntity;

using CellList = List<Handle<LevelImageEntity>>;

// How boosters and blasts take arrows off the board where they stand.
namespace EcsExtensions {

/// Whether the cell holds a covered arrow that can be broken: no egg, and not in a locked area.
bool IsBreakable(Handle<LevelImageEntity> cell);
/// The cell and those linked to it.
CellList LinkedCells(const BoardServices& board, const LevelImageEntity& cell);
/// The same or, for a long arrow, all of its cells.
CellList WholeArrow(const BoardServices& board, Handle<LevelImageEntity> cell);

/// Opens the cells that are still covered, and shrinks their views away.
void BreakCells(BoardServices& board, const CellList& cells, bool useEvent);
/// Breaks a whole arrow, with a burst at each of its views. Gives its cells.
CellList BurstArrow(BoardServices& board, Handle<LevelImageEntity> cell, bool useEvent);
/// At the cell's view.
Handle<ItemEntity> RequestParticle(BoardServices& board, ParticleType type, const LevelImageEntity& cell);

}  // namespace EcsExtensions
}  // namespace Code
