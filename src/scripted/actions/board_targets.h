#pragma once

#include "foundation/prelude.h"

namespace Code {

class EasterBasketsContext;
class EasterBasketsEntity;
class LevelImageContext;
class LevelImageEntity;

/// Finds the things on the board that tutorials point at.
namespace BoardTargets {

/// The cells of the arrows that are still there.
List<Vector2Int> RemainingArrows(LevelImageContext& cells);
/// The cells whose arrows have left, or are leaving, and that show their dot of the picture.
List<Vector2Int> OpenedCells(LevelImageContext& cells);

/// Each of these logs an error when it finds none that is on show.
Handle<LevelImageEntity> TutorialEgg(LevelImageContext& cells);
Handle<EasterBasketsEntity> FilledBasket(EasterBasketsContext& baskets);
Handle<EasterBasketsEntity> NotEmptyBasket(EasterBasketsContext& baskets);

}  // namespace BoardTargets
}  // namespace Code
