#include "scripted/tutorials/tutorial_hand_animator.h"

#include <limits>

#include "content/assets/asset_provider.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "scripted/tutorials/tutorial_hand_config.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/tutorials/tutorial_view.h"

namespace Code {
namespace {

void Restart(TutorialHandView& hand, Vector2 mirroring) {
    hand.Sequence.Kill();
    hand.HandGo->SetActive(true);
    hand.MainTransform->SetLocalScale(mirroring);
}

Tween Glide(Handle<TutorialHandView> hand, Vector2 position, float angle, float scale, float duration) {
    return Tweens::Sequence(hand)
        .Append(Tweens::AnchorMove(hand->ParentTransform, position, duration))
        .Join(Tweens::Rotate(hand->ParentTransform, angle, duration))
        .Join(Tweens::Scale(hand->ParentTransform, scale, duration));
}

void PlayOnce(Handle<TutorialHandView> hand, const Tween& sequence) {
    hand->Animating = true;
    hand->Sequence = sequence.OnComplete(hand, [hand] { hand->Animating = false; });
}

/// Where the hand's picture lies on the screen.
Rect OnScreen(const TutorialHandView& hand) {
    const Node& image = hand.Hand->Self();
    const Rect box = image.LocalRect();
    Vector2 low{std::numeric_limits<float>::infinity()};
    Vector2 high = -low;
    for (const Vector2 corner :
         {box.Min, box.Max(), Vector2(box.Min.x, box.Max().y), Vector2(box.Max().x, box.Min.y)}) {
        const Vector2 point = ScreenSpace::FromLocal(image, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::Between(low, high);
}

/// How much of those areas the stroke covers.
float Covered(const Rect& stroke, const List<Rect>& areas) {
    float covered = 0;
    for (const Rect& area : areas) {
        const Vector2 low = glm::max(stroke.Min, area.Min);
        const Vector2 high = glm::min(stroke.Max(), area.Max());
        if (low.x < high.x && low.y < high.y) covered += (high.x - low.x) * (high.y - low.y);
    }
    return covered;
}

}  // namespace

REGISTER_SERVICE(TutorialHandAnimator);

Promise<> TutorialHandAnimator::Initialize() {
    _config = co_await _assetProvider.LoadSingleConfig<TutorialHandConfig>();
}

Vector2 TutorialHandAnimator::GetHandTapStart() const {
    return HandPixelPos + (_rotateHand ? -_config->TapStartOffset : _config->TapStartOffset);
}

void TutorialHandAnimator::AnimateHandTap(Hand handView, bool rotateHand, bool flipX, bool flipY, int loops,
                                          const List<Rect>& keepInSight, std::optional<Rect> pressInside) {
    if (!handView) return;
    Restart(*handView, {flipX ? -1 : 1, flipY ? -1 : 1});
    handView->Hand->Color.A = 1;
    // Upright, the hand hangs below what it points at, and to its right; where that would take it off the screen, as
    // under a button at the screen's foot, or lie over what is to stay in sight, as the arrow under the one to tap, it
    // points from above instead, or from the other side, as long as it shows whole there.
    std::optional<Rect> stroke;
    const auto turn = [&](bool rotate, bool flip) {
        _rotateHand = rotate;
        handView->MainTransform->SetLocalScale({flip ? -1 : 1, flipY ? -1 : 1});
        _pressShift = {0, 0};
        if (pressInside) PressInside(*handView, *pressInside);
        stroke = WholeStroke(*handView);
        return stroke.has_value();
    };
    const std::pair<bool, bool> sides[] = {
        {rotateHand, flipX}, {!rotateHand, flipX}, {!rotateHand, !flipX}, {rotateHand, !flipX}};
    std::optional<std::pair<bool, bool>> best;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& [rotate, flip] : sides) {
        if (!turn(rotate, flip)) continue;
        const float covered = Covered(*stroke, keepInSight);
        if (covered < least) {
            best = std::pair(rotate, flip);
            least = covered;
        }
        if (covered == 0) break;
    }
    turn(best.value_or(sides[0]).first, best.value_or(sides[0]).second);
    // The hand never covers the note: from above, the note that stands over the button moves above the stroke; upright,
    // a note that its stroke would reach, as under a large card, moves below it.
    const auto overlay = _scene.TryGetObject<TutorialView>();
    if (stroke && overlay && overlay->TutorialHandView == handView) overlay->KeepTextsClear(*stroke, _rotateHand);
    PoseForTap(*handView, 0);
    handView->Sequence = Tweens::Sequence(handView)
                             .AppendInterval(_config->TapStartDelay)
                             .Append(TapStroke(handView, 0, 1, _config->TapMoveInDuration))
                             .AppendInterval(_config->TapPauseDelay)
                             .Append(TapStroke(handView, 1, 0, _config->TapMoveOutDuration))
                             .SetLoops(loops);
}

Tween TutorialHandAnimator::TapStroke(Hand hand, float from, float to, float duration) {
    return Tweens::Value(hand, from, to, duration, [this, hand](float pressed) { PoseForTap(*hand, pressed); });
}

void TutorialHandAnimator::PoseForTap(const TutorialHandView& hand, float pressed) const {
    const float angle = Tweens::Blend(_config->TapStartRotation, _config->TapTargetRotation, pressed);
    hand.ParentTransform->SetAnchoredPosition(Tweens::Blend(GetHandTapStart(), HandPixelPos, pressed) + _pressShift)
        .SetLocalRotation(angle + (_rotateHand ? 180 : 0))
        .SetLocalScale(Tweens::Blend(_config->TapStartScale, 1.0f, pressed));
}

void TutorialHandAnimator::PressInside(const TutorialHandView& hand, const Rect& area) {
    // Near the edge that the hand comes from, as on a large target, but no nearer than this share of the area.
    constexpr float Inset = 0.15f;
    const auto overlay = _scene.TryGetObject<TutorialView>();
    if (!overlay) return;
    PoseForTap(hand, 1);
    const Vector2 tip = ScreenSpace::FromLocal(hand.Hand->Self(), {0, 0});
    const Vector2 inset = area.Size * Inset;
    const Vector2 inside = glm::clamp(tip, area.Min + inset, area.Max() - inset);
    _pressShift = overlay->FromScreen(inside - tip);
}

std::optional<Rect> TutorialHandAnimator::WholeStroke(const TutorialHandView& hand) const {
    const Rect screen{{0, 0}, Screen::Size()};
    Rect stroke;
    for (const float pressed : {0.0f, 1.0f}) {
        PoseForTap(hand, pressed);
        const Rect place = OnScreen(hand);
        if (!screen.Contains(place.Min) || !screen.Contains(place.Max())) return std::nullopt;
        stroke =
            pressed == 0 ? place : Rect::Between(glm::min(stroke.Min, place.Min), glm::max(stroke.Max(), place.Max()));
    }
    return stroke;
}

void TutorialHandAnimator::AnimateHandTapViewPort(Vector2 viewportPosition, Hand handView,
                                                  const List<Rect>& keepInSight, std::optional<Rect> pressInside) {
    const auto overlay = _scene.TryGetObject<TutorialView>();
    if (!overlay) return;
    HandPixelPos = overlay->FromViewport(viewportPosition);
    AnimateHandTap(handView, false, false, false, Tween::Endless, keepInSight, pressInside);
}

void TutorialHandAnimator::ClearHandViews(Hand handView) {
    if (!handView) return;
    handView->Sequence.Kill();
    handView->HandGo->SetActive(false);
    handView->Animating = false;
}

Tween TutorialHandAnimator::Approach(Vector2 target, Hand hand) const {
    Restart(*hand, {1, 1});
    hand->ParentTransform->SetAnchoredPosition(target + _config->MoveStartOffset);
    return Glide(hand, target, 0, 1, _config->MoveInitialDuration)
        .Join(Tweens::Fade(hand->Hand, 1, _config->MoveFadeDuration));
}

void TutorialHandAnimator::AppearHand(Vector2 pixelPosition, Hand handView) {
    if (handView) PlayOnce(handView, Approach(pixelPosition, handView));
}

void TutorialHandAnimator::DisappearHand(Vector2 pixelPosition, Hand handView) {
    if (!handView) return;
    handView->Sequence.ToPromise().Then(handView, [this, pixelPosition, handView] {
        handView->HandGo->SetActive(true);
        const Tween away = Glide(handView, pixelPosition + _config->MoveStartOffset, _config->MoveInitialRotation,
                                 _config->MoveInitialScale, _config->MoveInitialDuration);
        PlayOnce(handView, away.Append(Tweens::Fade(handView->Hand, 0, _config->MoveFadeDuration)));
    });
}

void TutorialHandAnimator::AnimateHandMove(Vector2 pixelPosition, Vector2 endPosition, Hand handView) {
    if (!handView) return;
    const Handle<Node> body = handView->ParentTransform;
    body->SetLocalRotation(_config->MoveInitialRotation).SetLocalScale(_config->MoveInitialScale);
    handView->Hand->Color.A = 0;
    handView->Animating = true;
    handView->Sequence = Approach(pixelPosition, handView)
                             .AppendInterval(_config->MoveInitialDelay)
                             .Append(Tweens::AnchorMove(body, endPosition, _config->MoveDragDuration))
                             .Append(Tweens::Fade(handView->Hand, 0, _config->MoveFadeDuration))
                             .AppendInterval(_config->MoveEndDelay)
                             .SetLoops(Tween::Endless);
}

}  // namespace Code
