/*
 * Gives waiting arrows their views and dresses them by kind, size and skin; a refresh takes the
 * same path without the creation step. Linked cells share one view, which CreateView hands to the
 * whole group, so members met later in the loop are no longer new. Size relies on the ViewScale
 * set at creation. Nothing happens until a skin is selected, and the cells go on waiting.
 */
#include "ecs/features/view/create_arrow_views_system.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/skins_config.h"
#include "content/configs/timer_mode_config.h"
#include "content/data/golden_tile_skin.h"
#include "content/data/long_arrow_skin.h"
#include "ecs/level_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/ingredients.h"
#include "ecs/rules/level_state.h"
#include "events/book/book_event.h"
#include "foundation/utils/random_extensions.h"
#include "levels/data/level_data.h"
#include "playerdata/model/level_progress.h"
#include "views/level/board/item_factory.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/mechanics/halloween_cauldron_level_view.h"

namespace Code {
namespace {

// How much larger than its cells a tile's sprite is, with its lip and shadow.
const Vector2 TileMargin{0.1f, 0.23f};

// Needs at least one cell, as it divides by their count. Cells at x 3 and 4 give 3.5, the line
// between them.
Vector2 MiddleOf(const List<Handle<LevelImageEntity>>& cells) {
    Vector2 sum{0, 0};
    for (const auto& cell : cells) sum += cell->GridPosition();
    return sum / static_cast<float>(cells.Count());
}

// Exact for the rectangles that linked cells form.
Vector2 ExtentOf(const List<Handle<LevelImageEntity>>& cells) {
    Vector2Int min = cells.First()->GridPosition();
    Vector2Int max = min;
    for (const auto& cell : cells) {
        const Vector2Int point = cell->GridPosition();
        // Swaps the whole point, not one coordinate. In a filled rectangle the lower left corner
        // displaces whichever cell is held, and no cell displaces it; the upper right corner wins
        // max likewise.
        if (point.x < min.x || point.y < min.y) min = point;
        if (point.x > max.x || point.y > max.y) max = point;
    }
    // Positions are cell middles, so one is added: cells 3 to 4 span 2.
    return max - min + 1;
}

int StepsBetween(Vector2Int a, Vector2Int b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

Sprite WagonOf(const StraightArrowSkin& skin, ArrowDirection direction, int segment, int lastSegment) {
    const StraightLineSkin& line = IsHorizontal(direction) ? skin.HorizontalLineSkin : skin.VerticalLineSkin;
    if (segment != 0 && segment != lastSegment) return RandomExtensions::GetRandom(line.MiddleWagons);
    // Segment 0 holds the head. For Down and Left the head is at the low end and takes the First
    // sprite, with Last at the tail; for Up and Right the two swap. An arrow of one segment is
    // treated as a head.
    const bool headIsFirst = direction == ArrowDirection::Down || direction == ArrowDirection::Left;
    return (segment == 0) == headIsFirst ? line.MainWagonFirst : line.MainWagonLast;
}

// One wagon serves a few cells of a straight arrow.
void SetStraightArrowViewToSegment(const LevelImageEntity& cell, LevelArrowView& view, const StraightArrowSkin& skin,
                                   const LevelImageContext& cells) {
    const auto& arrow = cell.longArrow();
    // The head knows its own direction; other cells look along the link that leads to the head.
    const ArrowDirection direction = arrow.IsHead ? cell.ArrowDirection() : arrow.LinkHeadDir;
    const Vector2Int step = PositionExtensions::GetArrowDelta(direction);
    // Keeps a segment length of zero out of the division below.
    const int length = std::max(skin.SegmentLength, 1);
    // With a length of 2, a cell 3 steps from the head is in segment 1, which covers steps 2 and
    // 3.
    const int segment = StepsBetween(cell.GridPosition(), arrow.HeadPosition) / length;

    List<Handle<LevelImageEntity>> covered;
    for (int i = 0; i < length; ++i) {
        const auto part = cells.GetEntityWithGridPosition(arrow.HeadPosition - (segment * length + i) * step);
        // Passes over places beyond the tail and cells that belong to another arrow.
        if (!part || !part->hasLongArrow() || part->longArrow().HeadPosition != arrow.HeadPosition) continue;
        // Sharing the view here means that the segment's remaining cells are not new when the loop
        // in Execute reaches them.
        part->ReplaceLevelArrowView(view);
        covered.Add(part);
    }
    if (!covered.IsEmpty()) view.Self().SetLocalPosition(MiddleOf(covered));
    // Steps plus one is the arrow's length in cells: 6 cells at 2 to a segment give 6 / 2 - 1 = 2,
    // the last of segments 0 to 2.
    const int lastSegment = (StepsBetween(arrow.TailPosition, arrow.HeadPosition) + 1) / length - 1;
    view.SetLong(WagonOf(skin, direction, segment, lastSegment), false);
}

void SetLinkedArrowLook(const LevelImageEntity& cell, LevelArrowView& view, const LongArrowSkin& skin) {
    const auto& arrow = cell.longArrow();
    if (arrow.IsHead || arrow.IsTail) {
        // An end piece has a link on one side, so its sprite is chosen by that side: towards the
        // tail for the head, towards the head for the tail.
        const ArrowDirection inwards = arrow.IsHead ? arrow.LinkTailDir : arrow.LinkHeadDir;
        view.SetLong(skin.DirectionSprites.GetOr(static_cast<int>(inwards)), true);
    } else {
        view.SetLong(RandomExtensions::GetRandom(skin.LinkSprites), false);
    }
    // A cell draws the joint on its tail side, so neighbours do not both draw the one between
    // them, and a cell with no such link draws none.
    if (arrow.LinkTailDir == ArrowDirection::None) return;
    view.SetConnectors(skin.Connector, skin.ConnectorPositions.GetOr(static_cast<int>(arrow.LinkTailDir), {0, 0}),
                       IsHorizontal(arrow.LinkTailDir) ? 0 : 90, skin.ConnectorViewTemplate);
}

}  // namespace

REGISTER_SERVICE(CreateArrowViewsSystem);

void CreateArrowViewsSystem::Execute() {
    if (_waiting.IsEmpty() || !_level.hasSelectedSkin()) return;
    for (const auto cell : _waiting) {
        cell->isNeedRefreshView(false);
        const bool isNew = !cell->hasLevelArrowView();
        if (isNew) CreateView(*cell);

        LevelArrowView& view = *cell->LevelArrowView();
        ApplyKind(*cell, view);
        if (cell->isGoldenArrow())
            view.SetGolden(_level.GoldTileSkin()->GoldenTrailParticle, _level.GoldTileSkin()->Cell);
        ApplySize(view);
        // Kept to new views because wagons and links are picked at random; repeating it on a
        // refresh would change the arrow's look.
        if (isNew && cell->hasLongArrow()) ApplyLongArrowLook(*cell, view);
        view.ApplyArrowOffsets();
        view.UpdateView();
    }
    // AnimateReadyEasterEggsSystem skips eggs that have no view, so it has to look again now that
    // views exist.
    if (_level.isEasterEggs()) _level.ReplaceCheckEasterEggs(true);
}

void CreateArrowViewsSystem::CreateView(LevelImageEntity& cell) {
    ArrowGroup linked;
    EcsExtensions::FillLinkedArrowsList(cell.UniqueId(), linked, _level, _cells);
    const auto group = linked.Ids.Select([&](int id) { return _cells.GetEntityWithUniqueId(id); });

    LevelArrowView& view = *_factory.GetLevelArrowView();
    // The whole group gets the view before the loop moves on; otherwise its next member would
    // create a second one.
    for (const auto& member : group) member->ReplaceLevelArrowView(view);
    const Vector2 position = MiddleOf(group);
    view.Self().SetLocalPosition(position);
    view.ViewScale = ExtentOf(group);

    // AddEventArrows compares the first two members, so a single cell must not get there.
    if (group.Count() > 1 && _level.hasEventArrowsData()) {
        AddEventArrows(view, group);
    } else {
        view.AddArrowView({0, 0}, cell.AverageColor32());
    }
    view.SetSquareColor(LevelArrowColorState::Default);
    view.SetSkin(*_level.SelectedSkin(), cell.ArrowDirection());
    // The layer order follows the height, cut to a whole number: a view at y 4.5 gets order 4.
    view.SetOrderInLayer(TruncateToInt(position.y));
}

void CreateArrowViewsSystem::AddEventArrows(LevelArrowView& view, const List<Handle<LevelImageEntity>>& group) {
    for (const auto& member : group) {
        member->isPlaysSparksParticle(true);
        member->isEventArrow(true);
        // Offsets are taken from the view's position, which must already be the group's middle:
        // members at x 3 and 4 around 3.5 sit at -0.5 and 0.5.
        view.AddArrowView(Vector2(member->GridPosition()) - view.Self().LocalPosition(), member->Color32());
    }
    view.SetDecorationVertical(group[0]->GridPosition().x != group[1]->GridPosition().x);
}

void CreateArrowViewsSystem::ApplyKind(LevelImageEntity& cell, LevelArrowView& view) {
    // The first match wins, so a timer cell that also has a bomb or an egg is shown as a timer.
    if (cell.isTimerCell()) {
        view.SetTimerCell(_configs.TimerModeConfig->TimerCellSprite);
        if (cell.isTimerCellAnimation()) view.PunchView();
        // Cleared after use, so that later refreshes do not punch the view again.
        cell.isTimerCellAnimation(false);
    } else if (cell.hasBombCell()) {
        const MergeViewsConfig& config = *_configs.MergeViewsConfig;
        const bool isPumpkin = cell.BombCell() == BombCellType::Pumpkin;
        view.SetBombCell(isPumpkin ? config.PumpkinBombCellSprite : config.BombCellSprite, cell.BombCell());
    } else if (cell.hasEasterEggSpriteIndex()) {
        ApplyEgg(cell, view);
    } else {
        view.SetSquareColor(LevelArrowColorState::Default);
        view.SetSkin(*_level.SelectedSkin(), cell.ArrowDirection());
    }
}

void CreateArrowViewsSystem::ApplyEgg(const LevelImageEntity& cell, LevelArrowView& view) {
    if (!EcsExtensions::IsHalloweenCauldron(_level)) {
        view.SetEasterEgg(_level.BookEvent()->Data->EggSprites.GetOr(cell.EasterEggSpriteIndex()));
    } else if (const auto* ingredient =
                   EcsExtensions::GetHalloweenIngredientPlacement(*_level.LevelData(), cell.CellIndex())) {
        // An ingredient can cover several cells, and the last argument is true for the anchor cell
        // alone.
        view.SetHalloweenIngredient(HalloweenCauldronLevelView::GetIngredientSprite(ingredient->Type),
                                    GetFieldSize(ingredient->Type), ingredient->AnchorIndex() == cell.CellIndex());
    }
}

void CreateArrowViewsSystem::ApplySize(LevelArrowView& view) {
    if (_level.LevelLinks().IsEmpty() || !_level.LevelProgress()->BigArrows) return view.SetDefaultArrowSizeValues();

    // The big sprites are drawn for two cells.
    const float side = std::min(view.ViewScale.x, view.ViewScale.y);
    // From a shorter side of 2 the big sprite is used and the scale is halved to match: 2 by 2
    // gives scale 1, 3 by 3 gives 1.5. A view of 1 by 2 keeps the small sprite at scale 1.
    if (side >= 2) view.SetBigArrowSprites(_configs.SkinsConfig->ArrowShadowsBig, _configs.SkinsConfig->ArrowBigSprite);
    view.ArrowContainer().SetLocalScale(side >= 2 ? side / 2 : side);

    if (view.ViewScale.x > 1 || view.ViewScale.y > 1) {
        const bool isEvent = _level.hasEventArrowsData();
        const EventArrowsData look = isEvent ? _level.EventArrowsData() : EventArrowsData();
        view.SetIsEvent(isEvent, look.ArrowSprite, look.DecorationSpriteVertical, look.DecorationSpriteHorizontal,
                        look.TrailParticle);
    }
    // The root stays unscaled and the sliced sprite is sized instead, which keeps its borders from
    // stretching: a view of 2 by 1 cells gets a sprite of 2.1 by 1.23.
    view.Self().SetLocalScale(1);
    view.DrawMode = SpriteDrawMode::Sliced;
    view.SpriteSize = view.ViewScale + TileMargin;
}

void CreateArrowViewsSystem::ApplyLongArrowLook(const LevelImageEntity& cell, LevelArrowView& view) {
    if (!_level.hasLevelLongArrowsSkin()) return;
    if (const auto straight = _level.LevelLongArrowsSkin().As<StraightArrowSkin>()) {
        SetStraightArrowViewToSegment(cell, view, *straight, _cells);
    } else if (const auto linked = _level.LevelLongArrowsSkin().As<LongArrowSkin>()) {
        SetLinkedArrowLook(cell, view, *linked);
    }
}

}  // namespace Code
