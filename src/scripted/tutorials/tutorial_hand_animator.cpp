#include "scripted/tutorials/tutorial_hand_animator.h"

#include "content/assets/asset_provider.h"
#include "engine/ui/image.h"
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

}  // namespace

REGISTER_SERVICE(TutorialHandAnimator);

Promise<> TutorialHandAnimator::Initialize() {
    _config = co_await _assetProvider.LoadSingleConfig<TutorialHandConfig>();
}

Vector2 TutorialHandAnimator::GetHandTapStart() const {
    return HandPixelPos + (_rotateHand ? -_config->TapStartOffset : _config->TapStartOffset);
}

void TutorialHandAnimator::AnimateHandTap(Hand handView, bool rotateHand, bool flipX, bool flipY, int loops) {
    if (!handView) return;
    _rotateHand = rotateHand;
    Restart(*handView, {flipX ? -1 : 1, flipY ? -1 : 1});
    handView->Hand->Color.A = 1;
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
    hand.ParentTransform->SetAnchoredPosition(Tweens::Blend(GetHandTapStart(), HandPixelPos, pressed))
        .SetLocalRotation(angle + (_rotateHand ? 180 : 0))
        .SetLocalScale(Tweens::Blend(_config->TapStartScale, 1.0f, pressed));
}

void TutorialHandAnimator::AnimateHandTapViewPort(Vector2 viewportPosition, Hand handView) {
    const auto overlay = _scene.TryGetObject<TutorialView>();
    if (!overlay) return;
    HandPixelPos = overlay->FromViewport(viewportPosition);
    AnimateHandTap(handView);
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
