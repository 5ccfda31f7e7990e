/*
 * Decides on request which arrows are hidden, then shows the change. SecretRuleSystem counts an
 * arrow's open sides and hands them to the rule that fits the level; the rules change components,
 * not views, and those changes wake ToggleSecretArrowsSystem. Both stages share the request
 * component: the rule system uses up IsCheck but leaves the component in place, as
 * PlayUnlockedParticle is read afterwards to choose between animating and switching at once.
 */
#include "ecs/features/mechanics/secret_arrow_systems.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "ecs/level_context.h"
#include "foundation/utils/grid_mean.h"
#include "levels/position_extensions.h"
#include "playerdata/model/level_progress.h"
#include "views/level/board/level_arrow_view.h"

namespace Code {
namespace {

// A side counts as open when it has no cell, a cell without an arrow or an unlocked arrow. An
// arrow with nothing to its left thus has at least one open side, and the plain rule does not hide
// it.
int CountOpenSides(const LevelImageEntity& cell, const LevelImageContext& cells) {
    return static_cast<int>(std::ranges::count_if(PositionExtensions::Neighbours, [&](Vector2Int side) {
        const auto neighbour = cells.GetEntityWithGridPosition(cell.GridPosition() + side);
        return !neighbour || !neighbour->hasArrowDirection() || neighbour->isUnlockedArrow();
    }));
}

}  // namespace

REGISTER_SERVICE(ProcessSecretArrowsSystem);
REGISTER_SERVICE(ProcessHardSecretArrowsSystem);
REGISTER_SERVICE(ToggleSecretArrowsSystem);

void SecretRuleSystem::Execute() {
    LevelImageContext& cells = _board.Cells;
    // The rule whose mode does not match must leave before the exchange below, or it would swallow
    // the request meant for the other.
    if (!_board.Level.isSecretArrows() || _board.Level.hasHardSecretArrows() != _isHard) return;
    if (!cells.hasCheckSecretArrowsRequest() || !std::exchange(cells.checkSecretArrowsRequest().IsCheck, false)) return;
    for (const auto arrow : _arrows) Apply(*arrow, CountOpenSides(*arrow, cells));
}

void ProcessHardSecretArrowsSystem::Apply(LevelImageEntity& arrow, int openSides) {
    if (!arrow.isSecretArrow() || !arrow.hasSecretArrowStage()) return;
    const int started = arrow.secretArrowStage().Started;
    const int current = arrow.secretArrowStage().Current;
    auto& saved = *_board.Level.LevelProgress()->HardSecretCells;

    // An arrow that started at stage 2 drops to 1 when one side is open, then to 0 in a later
    // check with two open. A third open side exceeds 2 and uncovers it.
    const bool stepsDown = (current == started && openSides == 1) || (current == started - 1 && openSides >= 2);
    const int stage = stepsDown ? current - 1 : current;
    if (openSides > started || stage < 0) {
        arrow.isSecretArrow(false);
        // The save changes along with the entity in both branches, so saved progress matches the
        // board.
        saved.Remove(arrow.CellIndex());
    } else if (stepsDown) {
        arrow.ReplaceSecretArrowStage(started, stage);
        saved[arrow.CellIndex()].Stage = stage;
    }
}

ToggleSecretArrowsSystem::ToggleSecretArrowsSystem() {
    Watch(_board.Cells, LevelImageMatcher::SecretArrow.AddedOrRemoved());
    // A hard secret can change its stage while it stays secret, which the first watch would miss.
    Watch(_board.Cells, LevelImageMatcher::SecretArrowStage.AddedOrRemoved());
}

void ToggleSecretArrowsSystem::React(const List<Handle<LevelImageEntity>>& cells) {
    const bool isAnimated =
        _board.Cells.hasCheckSecretArrowsRequest() && _board.Cells.checkSecretArrowsRequest().PlayUnlockedParticle;
    // Gathered first, since the order of the reveal depends on where all of them lie.
    List<Handle<LevelImageEntity>> revealed;
    for (const auto& cell : cells) {
        if (_board.Level.hasHardSecretArrows()) {
            ShowHardSecret(*cell, isAnimated);
        } else if (isAnimated && !cell->isSecretArrow()) {
            revealed.Add(cell);
        } else {
            cell->LevelArrowView()->SetSecret(cell->isSecretArrow());
        }
        cell->isNeedRefreshView(true);
    }
    // Up to three changed cells let the reveal run in turn; with four, the delays are all zero.
    if (!revealed.IsEmpty()) AnimateArrows(revealed, cells.Count() <= HighestSequnceAnimationArrowsCount);
}

void ToggleSecretArrowsSystem::ShowHardSecret(const LevelImageEntity& cell, bool isAnimated) {
    LevelArrowView& view = *cell.LevelArrowView();
    if (!cell.isSecretArrow()) {
        return isAnimated ? view.AnimateSecretDisable(*_board.Configs.MergeViewsConfig, 0, true)
                          : view.SetSecret(false);
    }
    const auto& look = _board.Level.hardSecretArrows();
    const int stage = cell.hasSecretArrowStage() ? std::max(cell.secretArrowStage().Current, 0) : 0;
    // Stages past the last sprite reuse it: stage 5 with 3 sprites reads index 2. With no sprites
    // the index is -1, and GetOr falls back to its default.
    view.SetHardSecret(look.Sprites.GetOr(std::min(stage, look.Sprites.Count() - 1)));
    view.SetCustomParticleUnlock(look.ParticleView);
    if (isAnimated) view.PlaySecretUnlockParticle();
}

// Arrows go clockwise round their middle. Which of two comes first, by the side of the other that it lies on, is an
// order only among arrows within half a turn of each other: the round starts just past the widest gap between them,
// which keeps that order wherever it holds.
List<int> ToggleSecretArrowsSystem::RevealOrder(const List<Vector2Int>& cells) {
    const Vector2Int center = PositionExtensions::RoundToCell(PositionExtensions::Mean(cells));
    const auto angleOf = [center](Vector2Int cell) {
        const Vector2 offset = cell - center;
        return std::atan2(offset.y, offset.x);
    };
    List<float> angles;
    for (const Vector2Int cell : cells) {
        if (cell != center) angles.Add(angleOf(cell));
    }
    angles.Sort();
    float start = 0;
    float widestGap = -1;
    for (int i = 0; i < angles.Count(); ++i) {
        // After the last angle the gap wraps round to the first. For arrows to the right, above
        // and to the left, the angles are 0, Pi / 2 and Pi and the last gap, Pi, is widest, so the
        // round starts on the left and runs left, above, right.
        const float gap = i + 1 < angles.Count() ? angles[i + 1] - angles[i] : angles.First() + 2 * Pi - angles[i];
        if (gap > widestGap) {
            widestGap = gap;
            start = angles[i];
        }
    }
    // An arrow on the middle lies on no side of the others: it goes first.
    const auto turnFromStart = [&](Vector2Int cell) {
        // Angles grow anticlockwise, so subtracting from the start measures a clockwise turn.
        // Repeat keeps it from going negative, which leaves -1 below them all.
        return cell == center ? -1 : Repeat(start - angleOf(cell), 2 * Pi);
    };
    List<int> order;
    for (int i = 0; i < cells.Count(); ++i) order.Add(i);
    // Sorts indices and not cells, so that the caller can find the matching views.
    order.SortBy([&](int i) { return turnFromStart(cells[i]); });
    return order;
}

void ToggleSecretArrowsSystem::AnimateArrows(const List<Handle<LevelImageEntity>>& revealed, bool inTurn) {
    const MergeViewsConfig& config = *_board.Configs.MergeViewsConfig;
    const List<int> order = RevealOrder(revealed.Select([](const auto& cell) { return cell->GridPosition(); }));
    for (int turn = 0; turn < order.Count(); ++turn) {
        const float delay = inTurn ? turn * config.SecretSpritePerArrowDelay : 0;
        revealed[order[turn]]->LevelArrowView()->AnimateSecretDisable(config, delay, false);
    }
}

}  // namespace Code
