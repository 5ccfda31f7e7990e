#include <algorithm>

#include "ecs/easter_baskets_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "scripted/actions/board_targets.h"
#include "scripted/actions/focus_on_arrow.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "states/level/level_initializer.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/mechanics/easter_basket_level_view.h"

namespace Code::Scripted {
namespace {

Tween Glide(MetaCameraView& camera, Vector2 position, float size, float duration) {
    return Tweens::Sequence(camera)
        .Append(camera.TweenCameraSize(size, duration))
        .Join(Tweens::Move(camera.PictureCameraTransform(), position, duration));
}

/// Draws the view in on a target of the board, kept on the board: one that shows whole stays whole, on its middle, and
/// the hand shows the player where to look; a bigger one stands on the target as far as its edges allow.
Tween Focus(MetaCameraView& camera, const GameVariables& variables, Vector2 target) {
    constexpr float Size = 10.08f;
    constexpr float Duration = FocusOnArrow::GlideSeconds;
    constexpr float Slack = 1e-3f;
    const float now = camera.CameraSize();
    const float whole = CameraRules::WholeBoard(variables).Size;
    const float size = now >= whole - Slack ? std::min(std::max(Size, whole), now) : Size;
    return Glide(camera, CameraExtensions::FrameOnBoard(variables, size, target), size, Duration);
}

std::optional<Vector2> PlaceOf(Handle<EasterBasketsEntity> basket) {
    return basket ? std::optional(basket->EasterBasketView()->Self().Position()) : std::nullopt;
}

}  // namespace

/// Glides the board's camera, when the level has one, to a place and a size; a new glide completes the one before.
template <class T>
class CameraGlideAction : public TutorialAction<T> {
protected:
    struct Pose {
        Vector2 Position;
        float Size;
    };

private:
    virtual Pose Target() = 0;

    Promise<> Execute() override {
        const auto camera = this->_scene.template TryGetObject<MetaCameraView>();
        if (!camera) return Promise<>::Resolved();
        const Pose pose = Target();
        _tween.Kill(true);
        return _tween = Glide(*camera, pose.Position, pose.Size, this->Data.Duration);
    }

    Tween _tween;
};

struct ZoomOut : LoggedActionData {
    float Duration = 1.5f;
    RECORD(Duration);
};

class ZoomOutAction : public CameraGlideAction<ZoomOut> {
    Pose Target() override {
        // The lesson shows what drawing out gives the player: the whole picture, past play's farthest zoom.
        const ZoomOutCameraData whole = CameraExtensions::GetZoomOutCameraData(
            PictureFrame{_variables.ImageRect, _variables.SafeAreaTop, _variables.SafeAreaBottom});
        return {{whole.CenterPosition.x, whole.CenterPosition.y + whole.YDelta}, whole.CameraSize};
    }

    GameVariables& _variables = Inject();
};
REGISTER_SCRIPTED_KIND(ZoomOutAction);

class FocusOnArrowAction : public TutorialAction<FocusOnArrow> {
    Promise<> Execute() override { return Focus(*_scene.TryGetObject<MetaCameraView>(), _variables, Data.Position); }

    GameVariables& _variables = Inject();
};
REGISTER_SCRIPTED_KIND(FocusOnArrowAction);

/// Moves the camera to something that has to be looked for, once the level has started.
template <class T>
class SearchingFocusAction : public WaitingAction<T> {
    virtual std::optional<Vector2> FindTarget() = 0;

    void Begin() override {
        if (_levelInitializer.LevelStarted) return Search();
        _levelInitializer.OnLevelEntered.Connect(this->_run, [this] { Search(); });
    }

    void Search() {
        _levelInitializer.OnLevelEntered.Disconnect(this->_run);
        const std::optional<Vector2> target = FindTarget();
        if (!target) return this->Finish();
        MetaCameraView& camera = *this->_scene.template TryGetObject<MetaCameraView>();
        Focus(camera, _variables, *target).OnComplete(this->_run, [this] { this->Finish(); });
    }

    GameVariables& _variables = Inject();
    LevelInitializer& _levelInitializer = Inject();
};

struct FocusOnFilledEasterBasket : LoggedActionData {};

class FocusOnFilledEasterBasketAction : public SearchingFocusAction<FocusOnFilledEasterBasket> {
    std::optional<Vector2> FindTarget() override { return PlaceOf(BoardTargets::FilledBasket(_baskets)); }

    EasterBasketsContext& _baskets = Inject();
};
REGISTER_SCRIPTED_KIND(FocusOnFilledEasterBasketAction);

struct FocusOnNotEmptyBasket : LoggedActionData {};

class FocusOnNotEmptyBasketAction : public SearchingFocusAction<FocusOnNotEmptyBasket> {
    std::optional<Vector2> FindTarget() override { return PlaceOf(BoardTargets::NotEmptyBasket(_baskets)); }

    EasterBasketsContext& _baskets = Inject();
};
REGISTER_SCRIPTED_KIND(FocusOnNotEmptyBasketAction);

struct FocusOnTutorialEgg : LoggedActionData {};

class FocusOnTutorialEggAction : public SearchingFocusAction<FocusOnTutorialEgg> {
    std::optional<Vector2> FindTarget() override {
        const auto egg = BoardTargets::TutorialEgg(_cells);
        return egg ? std::optional<Vector2>(egg->GridPosition()) : std::nullopt;
    }

    LevelImageContext& _cells = Inject();
};
REGISTER_SCRIPTED_KIND(FocusOnTutorialEggAction);

}  // namespace Code::Scripted
