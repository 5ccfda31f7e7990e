#pragma once

#include <array>

#include "engine/core/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/prelude.h"

namespace Code {

class BlockedAreaZoneView;
class BookEvent;
class CommonEvent;
class CommonKeysEvent;
class EndAnimationView;
class LevelBgImage;
class ParticleView;
class TournamentEvent;
class TravelEvent;
struct GoldenTileSkin;
struct LevelCollection;
struct LevelData;
struct LevelProgress;
struct LongArrowSkinBase;
struct MonthLevelsData;
struct Skin;
struct Story;
struct TapChainData;
struct TravelEnergyConfig;
enum class LevelGameplayType;
enum class LevelTag;
enum class LevelType;

using CellLinkMap = Dictionary<int, int>;
// The four offsets that place the picture behind the board.
using LevelPadding = std::array<int, 4>;

// How a book event dresses its double arrows.
struct EventArrowsData {
    bool Valid = false;
    Sprite ArrowSprite;
    Sprite DecorationSpriteVertical;
    Sprite DecorationSpriteHorizontal;
    Template<ParticleView> TrailParticle;
};

}  // namespace Code
