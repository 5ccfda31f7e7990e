// Taps on the board. They need no proxy: while the Input context lists allowed cells, touches pass the overlay.

#include "ecs/easter_baskets_context.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "engine/render/camera.h"
#include "levels/rectangle_extensions.h"
#include "scripted/actions/board_targets.h"
#include "scripted/actions/tap_arrow.h"
#include "scripted/register_kind.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/mechanics/easter_basket_level_view.h"
#include "views/level/palette/bucket_view.h"

namespace Code::Scripted {

template <class T>
class BoardTapAction : public WaitingAction<T> {
protected:
    /// The hand taps there, and keeps clear of the arrows around it but those of `pointedAt`. On an arrow, its
    /// fingertip presses on the face of the tile it taps, off its middle, so that the arrowhead drawn on it stays in
    /// sight.
    void PointAt(Vector2 worldPoint, const List<Vector2Int>& pointedAt = {}, bool onArrow = false) {
        _target = worldPoint;
        _pointedAt = pointedAt;
        _onArrow = onArrow;
        Press();
    }

    /// Ends the wait with the first tap on one of these cells.
    void AwaitArrowTap(const List<Vector2Int>& allowed, bool mustFly) {
        _input.ReplaceTutorialAllowedArrow(allowed);
        auto& reports = _input.GetGroup(InputMatcher::TutorialArrowClicked);
        reports.OnEntityAdded.Connect(this->_run, [this, allowed, mustFly] {
            const TutorialArrowClickedData tap = _input.TutorialArrowClicked();
            if (allowed.Contains(tap.Position) && (tap.Result || !mustFly)) this->Finish();
        });
    }

    void CleanUp() override {
        _target.reset();
        if (_input.hasTutorialAllowedArrow()) _input.RemoveTutorialAllowedArrow();
    }

    /// Whether nothing holds the cell back: an arrow whose own way is clear, or a cell with no way of its own (a plain
    /// tile, a bomb, a clock, a long arrow's body), which nothing can block.
    bool IsFree(const LevelImageEntity& cell) const {
        if (cell.isUnlockedArrow() || cell.isArrowFlying() || cell.isSecretArrow() || cell.hasBlockedByArea())
            return false;
        return cell.hasArrowDirection() && EcsExtensions::CanArrowMove(cell, _level, _cells);
    }

    InputContext& _input = Inject();
    LevelImageContext& _cells = Inject();
    LevelContext& _level = Inject();

private:
    void Press() {
        if (!_target || !_input.hasCameraView()) return;
        const std::optional<Rect> tile = _onArrow ? std::optional(PressedOnScreen(*_target)) : std::nullopt;
        this->_hand.AnimateHandTapViewPort(TargetInViewport(), this->Hand(), ArrowsAround(), tile);
    }

    /// Where the other arrows on the board lie on the screen, which the hand is to leave in sight: most of all those
    /// that the player could tap, which the hand would seem to point at. The dots of the cells opened near the target
    /// count too, as the one just left by the arrow that made the way free, so that the fingertip rests on the side
    /// of the tile where nothing else could be meant.
    List<TutorialHandAnimator::Sight> ArrowsAround() const {
        List<TutorialHandAnimator::Sight> areas;
        for (const Vector2Int cell : BoardTargets::RemainingArrows(_cells)) {
            const Vector2 center(cell);
            if (_pointedAt.Contains(cell) || glm::distance(center, *_target) < 0.5f) continue;
            const auto arrow = _cells.GetEntityWithGridPosition(cell);
            areas.Add({CellOnScreen(center), arrow && IsFree(*arrow) ? 1 : TutorialHandAnimator::Sight::Blocked});
        }
        for (const Vector2Int cell : BoardTargets::OpenedCells(_cells)) {
            const Vector2 center(cell);
            const Vector2 off = glm::abs(center - *_target);
            if (std::max(off.x, off.y) > OpenedReach) continue;
            areas.Add({CellOnScreen(center), TutorialHandAnimator::Sight::Opened});
        }
        return areas;
    }

    /// How many cells from the target an opened one lies within the hand's reach.
    static constexpr float OpenedReach = 2.5f;

    Rect CellOnScreen(Vector2 center) const {
        constexpr Vector2 Half{0.5f, 0.5f};
        return OnScreen(Rect::Between(center - Half, center + Half));
    }

    /// The middle of the face of the tile drawn there, on whose rim the fingertip presses: well inside the face, so
    /// that the finger plainly points at that arrow, where at the face's rim it came down in the gap between tiles,
    /// as near a neighbour as the arrow.
    Rect PressedOnScreen(Vector2 center) const {
        constexpr float Share = 0.6f;
        const Rect face = OnScreen(LevelArrowView::FaceAround(center));
        return RectangleExtensions::RectCenterDim(face.Center(), face.Size * Share);
    }

    Rect OnScreen(const Rect& world) const {
        const Camera& camera = _input.CameraView()->PictureCamera();
        const Vector2 low = camera.WorldToScreenPoint(world.Min);
        const Vector2 high = camera.WorldToScreenPoint(world.Max());
        return Rect::Between(glm::min(low, high), glm::max(low, high));
    }

    void Follow() override {
        if (_target && _input.hasCameraView())
            this->_hand.HandPixelPos = this->Overlay()->FromViewport(TargetInViewport());
    }
    Vector2 TargetInViewport() const { return _input.CameraView()->PictureCamera().WorldToViewportPoint(*_target); }

    std::optional<Vector2> _target;
    List<Vector2Int> _pointedAt;
    bool _onArrow = false;
};

class TapArrowAction : public BoardTapAction<TapArrow> {
    void Begin() override {
        const auto arrow = _cells.GetEntityWithGridPosition(ChooseCell());
        if (!arrow || arrow->isUnlockedArrow() || arrow->isArrowFlying()) {
            Log::Error("No Arrow found for tap arrow");
            return Finish();
        }
        if (Data.AllowSuccessClickOnAnyArrow) {
            AwaitArrowTap(BoardTargets::RemainingArrows(_cells), true);
            return PointAt(arrow->GridPosition(), {}, true);
        }

        const List<Vector2Int> cells = LinkedCells(*arrow);
        Vector2 sum{0, 0};
        for (const Vector2Int cell : cells) sum += Vector2(cell);
        AwaitArrowTap(cells, false);
        PointAt(sum / static_cast<float>(cells.Count()), cells, true);
    }

    List<Vector2Int> LinkedCells(const LevelImageEntity& arrow) const {
        ArrowGroup group;
        EcsExtensions::FillLinkedArrowsList(arrow.UniqueId(), group, _level, _cells);
        return group.Ids.Select([this](int id) { return _cells.GetEntityWithUniqueId(id)->GridPosition(); });
    }

    Vector2Int ChooseCell() const {
        if (Data.UseLastHintPos && _input.hasLastHintPosition()) return _input.LastHintPosition();
        const auto authored = _cells.GetEntityWithGridPosition(Data.Pos);
        return authored && IsFreeArrow(*authored) ? Data.Pos : ClosestFreeArrow();
    }

    /// A blocked end of a straight arrow would fly at a tap when its other end is free, but counts as blocked here: the
    /// hand goes to the nearest free arrow, which is that free end unless another free arrow lies nearer.
    bool IsFreeArrow(const LevelImageEntity& cell) const { return EcsExtensions::IsFreeArrow(cell, _level, _cells); }

    Vector2Int ClosestFreeArrow() const {
        std::optional<Vector2Int> closest;
        for (const auto cell : _cells.GetGroup(LevelImageMatcher::DataArrow)) {
            const bool isNearer = !closest || Distance(cell->GridPosition(), Data.Pos) <= Distance(*closest, Data.Pos);
            if (isNearer && IsFreeArrow(*cell)) closest = cell->GridPosition();
        }
        if (!closest) Log::Error("No Arrow found");
        return closest.value_or(Vector2Int(0, 0));
    }
};
REGISTER_SCRIPTED_KIND(TapArrowAction);

struct TapAnyArrow : LoggedActionData {};

class TapAnyArrowAction : public BoardTapAction<TapAnyArrow> {
    void Begin() override { AwaitArrowTap(BoardTargets::RemainingArrows(_cells), false); }
};
REGISTER_SCRIPTED_KIND(TapAnyArrowAction);

struct TapEasterEgg : LoggedActionData {};

class TapEasterEggAction : public BoardTapAction<TapEasterEgg> {
    void Begin() override {
        const auto egg = BoardTargets::TutorialEgg(_cells);
        if (!egg) return Finish();
        auto& tappedEggs = _cells.GetGroup(LevelImageMatcher::TutorialEasterEggClicked);
        tappedEggs.OnEntityAdded.Connect(_run, [this](Handle<LevelImageEntity> tapped) {
            tapped->isTutorialEasterEgg(false);
            tapped->isTutorialEasterEggClicked(false);
            Finish();
        });
        _input.ReplaceTutorialAllowedArrow({egg->GridPosition()});
        PointAt(egg->GridPosition());
    }
};
REGISTER_SCRIPTED_KIND(TapEasterEggAction);

struct TapFilledEasterBasket : LoggedActionData {};

class TapFilledEasterBasketAction : public BoardTapAction<TapFilledEasterBasket> {
    void Begin() override {
        const auto basket = BoardTargets::FilledBasket(_baskets);
        if (!basket) return Finish();
        _baskets.GetGroup(EasterBasketsMatcher::EasterBasketClick).OnEntityAdded.Connect(_run, [this] { Finish(); });
        _input.ReplaceTutorialAllowedArrow({basket->GridPosition()});
        PointAt(basket->EasterBasketView()->Self().Position());
    }

    EasterBasketsContext& _baskets = Inject();
};
REGISTER_SCRIPTED_KIND(TapFilledEasterBasketAction);

struct TapBucket : LoggedActionData {};

class TapBucketAction : public BoardTapAction<TapBucket> {
    void Begin() override {
        _input.GetGroup(InputMatcher::BucketModeToggle).OnEntityAdded.Connect(_run, [this](Handle<InputEntity> toggle) {
            _run.End();
            toggle->ReplaceBucketModeToggle(true);
            Finish();
        });
        _input.ReplaceAllowedMove(-1, AllowedMoveType::Merge, -1, AllowedMoveType::Merge);
        if (const auto bucket = _scene.TryGetObject<BucketView>()) PointAt(bucket->Self().Position());
    }

    void CleanUp() override {
        BoardTapAction::CleanUp();
        if (_input.hasAllowedMove()) _input.RemoveAllowedMove();
    }
};
REGISTER_SCRIPTED_KIND(TapBucketAction);

}  // namespace Code::Scripted
