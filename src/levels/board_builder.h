#pragma once

#include "foundation/prelude.h"

namespace Code {

class EasterBasketsContext;
class LevelContext;
class LevelImageContext;
struct HardSecretData;
struct LevelData;
struct LevelProgress;

/// Turns a level's data into entities, and puts saved progress back onto them. Levels are downloaded and saves grow
/// old, so whatever names no cell of the board is skipped.
namespace BoardBuilder {

/// Throws for data that no board can be made of.
void Validate(const LevelData& data);

/// With `useBigArrows`, each group of linked cells acts as one arrow.
void CreateArrows(const LevelData& data, bool useBigArrows, LevelContext& level, LevelImageContext& cells);
void CreateEasterBaskets(const LevelData& data, EasterBasketsContext& baskets);

/// Open, golden, timer and bomb cells.
void RestoreCells(const LevelProgress& progress, LevelImageContext& cells);
/// These three also give the progress its entries when the level is new.
void RestoreBaskets(LevelProgress& progress, EasterBasketsContext& baskets);
void RestoreBlockedAreas(const LevelData& data, LevelProgress& progress, LevelImageContext& cells);
void RestoreHardSecrets(const HardSecretData& secrets, LevelProgress& progress, LevelImageContext& cells);

}  // namespace BoardBuilder
}  // namespace Code
