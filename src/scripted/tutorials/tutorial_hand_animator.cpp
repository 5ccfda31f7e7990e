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

/// Puts the hand back where it stood, turned and scaled as it was, once a measure that poses it is done.
class KeptPose {
public:
    explicit KeptPose(const TutorialHandView& hand)
        : _node(*hand.ParentTransform),
          _position(_node.AnchoredPosition()),
          _rotation(_node.LocalRotation()),
          _scale(_node.LocalScale()) {}
    KeptPose(const KeptPose&) = delete;
    KeptPose& operator=(const KeptPose&) = delete;
    ~KeptPose() { _node.SetAnchoredPosition(_position).SetLocalRotation(_rotation).SetLocalScale(_scale); }

private:
    Node& _node;
    Vector2 _position;
    float _rotation;
    Vector2 _scale;
};

/// How many times more an area beside the fingertip counts than one further off.
constexpr float BesideTip = 10;
/// How much less a side must cover than one tried before it to be taken instead.
constexpr float Tolerance = 0.02f;
/// Below this share of a firm area, two sides touch it alike.
constexpr float FirmTolerance = 1e-4f;
/// The poses of the stroke that are judged, from the hand at rest to its press.
constexpr float StrokePoses[] = {0, 0.25f, 0.5f, 0.75f, 1};
/// How much a side whose stroke reaches a note counts, as a note that moves away then: as much as an arrow further off
/// that it would cover whole.
constexpr float NoteWeight = 1;
/// The hand's picture is judged in squares of this share of its width.
constexpr int ShapeCells = 40;

/// Where a node's space lies on the screen.
Affine ToScreen(const Node& node) {
    const Vector2 origin = ScreenSpace::FromLocal(node, {0, 0});
    return {ScreenSpace::FromLocal(node, {1, 0}) - origin, ScreenSpace::FromLocal(node, {0, 1}) - origin, origin};
}

float DistanceTo(const Rect& area, Vector2 point) {
    return glm::distance(point, glm::clamp(point, area.Min, area.Max()));
}

float AreaOf(const Rect& area) {
    return area.Width() * area.Height();
}

}  // namespace

REGISTER_SERVICE(TutorialHandAnimator);

Promise<> TutorialHandAnimator::Initialize() {
    _config = co_await _assetProvider.LoadSingleConfig<TutorialHandConfig>();
}

Vector2 TutorialHandAnimator::GetHandTapStart() const {
    return HandPixelPos + _tipOffset + Rotated(_config->TapStartOffset, _turn);
}

void TutorialHandAnimator::AnimateHandTap(Hand handView, bool rotateHand, bool flipX, bool flipY, int loops,
                                          const List<Sight>& keepInSight, std::optional<Rect> tile) {
    if (!handView) return;
    _tile = tile;
    Restart(*handView, {flipX ? -1 : 1, flipY ? -1 : 1});
    handView->Hand->Color.A = 1;
    // Upright, the hand hangs below what it points at, and to its right; where that would take it off the screen, as
    // under a button at the screen's foot, or lie over what is to stay in sight, as the arrow under the one to tap, it
    // points from above instead, or from the other side, or across a corner, or from beside, as long as it shows whole
    // there. Whichever way it comes, its fingertip presses on the point it is given.
    const float upright = rotateHand ? 180 : 0;
    List<Side> sides{{upright, flipX}, {upright + 180, flipX}, {upright + 180, !flipX}, {upright, !flipX}};
    for (const float turn :
         {22.5f, -22.5f, 157.5f, -157.5f, 45.f, -45.f, 135.f, -135.f, 67.5f, -67.5f, 112.5f, -112.5f, 90.f, -90.f}) {
        for (const bool mirrored : {flipX, !flipX}) sides.Add({upright + turn, mirrored});
    }
    // It keeps off the notes shown too, where a side does, so that none has to make way for it once read.
    const auto overlay = _scene.TryGetObject<TutorialView>();
    const bool overlaysNotes = overlay && overlay->TutorialHandView == handView;
    const List<Rect> notes = overlaysNotes ? overlay->TextsOnScreen() : List<Rect>();
    struct Choice {
        Side Way;
        Cover Covers;
    };
    std::optional<Choice> best;
    for (const Side side : sides) {
        Turn(*handView, side, flipY);
        const std::optional<Rect> stroke = WholeStroke(*handView);
        if (!stroke) continue;
        Choice choice{side, Covered(*handView, keepInSight)};
        if (notes.Any([&stroke](const Rect& note) { return note.Overlaps(*stroke); }))
            choice.Covers.Total += NoteWeight;
        // A side off the firm areas beats any that touches one; among those that touch, the one that covers least.
        const Cover& covers = choice.Covers;
        const bool better =
            !best || covers.Firm < best->Covers.Firm - FirmTolerance ||
            (covers.Firm <= best->Covers.Firm + FirmTolerance && covers.Total < best->Covers.Total - Tolerance);
        if (better) best = choice;
        if (best->Covers.Firm == 0 && best->Covers.Total <= Tolerance) break;
    }
    Turn(*handView, best ? best->Way : sides[0], flipY);
    const std::optional<Rect> stroke = WholeStroke(*handView);
    // The hand never covers the note: where every side would, from above, the note that stands over the button moves
    // above the stroke; upright, a note that its stroke would reach, as under a large card, moves below it.
    if (stroke && overlaysNotes) {
        PoseForTap(*handView, 1);
        const Vector2 tip = ScreenSpace::FromLocal(handView->Hand->Self(), {0, 0});
        overlay->KeepTextsClear(*stroke, stroke->Center().y > tip.y);
    }
    PoseForTap(*handView, 0);
    handView->Sequence = Tweens::Sequence(handView)
                             .AppendInterval(_config->TapStartDelay)
                             .Append(TapStroke(handView, 0, 1, _config->TapMoveInDuration))
                             .AppendInterval(_config->TapPauseDelay)
                             .Append(TapStroke(handView, 1, 0, _config->TapMoveOutDuration))
                             .SetLoops(loops);
}

void TutorialHandAnimator::Turn(const TutorialHandView& hand, Side side, bool flipY) {
    _turn = side.Turn;
    hand.MainTransform->SetLocalScale({side.Mirrored ? -1 : 1, flipY ? -1 : 1});
    _tipOffset = {0, 0};
    if (_tile) _tipOffset = ToTileEdge(hand);
}

Vector2 TutorialHandAnimator::ToTileEdge(const TutorialHandView& hand) {
    ReadShape(hand);
    if (_shape.IsEmpty()) return {0, 0};
    // The hand lies behind its fingertip, the way from the tip to the middle of its picture; the tip steps back that
    // way from the tile's middle until it meets the tile's edge.
    PoseForTap(hand, 1);
    const Affine toScreen = ToScreen(hand.Hand->Self());
    const Vector2 tip = toScreen.Point({0, 0});
    Vector2 body{0, 0};
    for (const Vector2 point : _shape) body += toScreen.Point(point);
    body = body / static_cast<float>(_shape.Count()) - tip;
    if (Length(body) <= 0) return {0, 0};
    const Vector2 way = body / Length(body);
    const Vector2 half = _tile->Size / 2.0f;
    float reach = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        if (std::abs(way[axis]) > 1e-4f) reach = std::min(reach, half[axis] / std::abs(way[axis]));
    }
    const Vector2 edge = _tile->Center() + way * reach;
    // From the screen back to the overlay's units, in which the hand is placed.
    return ToScreen(*hand.ParentTransform->Parent()).Inverse().Direction(edge - tip);
}

TutorialHandAnimator::Cover TutorialHandAnimator::Covered(const TutorialHandView& hand, const List<Sight>& areas) {
    if (areas.IsEmpty()) return {};
    ReadShape(hand);
    const Node& image = hand.Hand->Self();
    PoseForTap(hand, 1);
    const Vector2 tip = ScreenSpace::FromLocal(image, {0, 0});
    List<float> shares = List<float>::Filled(areas.Count(), 0);
    for (const float pressed : StrokePoses) {
        PoseForTap(hand, pressed);
        const Affine toScreen = ToScreen(image);
        const float cell = std::abs(toScreen.Determinant()) * _shapeCell * _shapeCell;
        const List<Vector2> points = _shape.Select([&toScreen](Vector2 point) { return toScreen.Point(point); });
        for (int i = 0; i < areas.Count(); ++i) {
            const Rect& area = areas[i].Area;
            const float inside =
                static_cast<float>(points.CountIf([&](Vector2 point) { return area.Contains(point); }));
            shares[i] = std::max(shares[i], inside * cell / AreaOf(area));
        }
    }
    Cover covers;
    for (int i = 0; i < areas.Count(); ++i) {
        const Rect& area = areas[i].Area;
        const float tile = std::max(area.Width(), area.Height());
        (DistanceTo(area, tip) < tile ? covers.BesideTip : covers.Total) += areas[i].Weight * shares[i];
        if (areas[i].Firm) covers.Firm += shares[i];
    }
    covers.Total += BesideTip * covers.BesideTip;
    return covers;
}

void TutorialHandAnimator::ReadShape(const TutorialHandView& hand) {
    if (_shapeCell > 0) return;
    ImageCells cells = OpaqueCells(*hand.Hand, ShapeCells);
    _shapeCell = cells.Side;
    _shape = std::move(cells.Centers);
    // A picture that could not be read is judged as the square it stands in.
    if (!_shape.IsEmpty()) return;
    const Rect area = hand.Hand->DrawnArea();
    for (float y = area.Min.y + _shapeCell / 2; y < area.Max().y; y += _shapeCell) {
        for (float x = area.Min.x + _shapeCell / 2; x < area.Max().x; x += _shapeCell) _shape.Add({x, y});
    }
}

Tween TutorialHandAnimator::TapStroke(Hand hand, float from, float to, float duration) {
    return Tweens::Value(hand, from, to, duration, [this, hand](float pressed) { PoseForTap(*hand, pressed); });
}

void TutorialHandAnimator::PoseForTap(const TutorialHandView& hand, float pressed) const {
    const float angle = Tweens::Blend(_config->TapStartRotation, _config->TapTargetRotation, pressed);
    hand.ParentTransform->SetAnchoredPosition(Tweens::Blend(GetHandTapStart(), HandPixelPos + _tipOffset, pressed))
        .SetLocalRotation(angle + _turn)
        .SetLocalScale(Tweens::Blend(_config->TapStartScale, 1.0f, pressed));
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

std::optional<Rect> TutorialHandAnimator::StrokeOnScreen(const TutorialHandView& hand) {
    const KeptPose kept(hand);
    if (!WholeStroke(hand)) return std::nullopt;
    ReadShape(hand);
    Vector2 low{std::numeric_limits<float>::infinity()};
    Vector2 high = -low;
    for (const float pressed : StrokePoses) {
        PoseForTap(hand, pressed);
        const Affine toScreen = ToScreen(hand.Hand->Self());
        for (const Vector2 point : _shape) {
            low = glm::min(low, toScreen.Point(point));
            high = glm::max(high, toScreen.Point(point));
        }
    }
    // The squares' middles lie half a square inside the picture's edge.
    const float half = _shapeCell / 2 * std::sqrt(std::abs(ToScreen(hand.Hand->Self()).Determinant()));
    return Rect::Between(low - Vector2(half), high + Vector2(half));
}

float TutorialHandAnimator::CoveredShare(const TutorialHandView& hand, const Rect& area) {
    const KeptPose kept(hand);
    return Covered(hand, {{area, 1, true}}).Firm;
}

float TutorialHandAnimator::ReachUnderFoot(const TutorialHandView& hand) {
    const KeptPose kept(hand);
    const float turn = _turn;
    const Vector2 tipOffset = _tipOffset;
    const Vector2 mirroring = hand.MainTransform->LocalScale();
    Turn(hand, {}, false);
    float lowest = std::numeric_limits<float>::infinity();
    for (const float pressed : {0.0f, 1.0f}) {
        PoseForTap(hand, pressed);
        lowest = std::min(lowest, OnScreen(hand).Min.y);
    }
    _turn = turn;
    _tipOffset = tipOffset;
    hand.MainTransform->SetLocalScale(mirroring);
    return std::max(0.0f, -lowest);
}

void TutorialHandAnimator::AnimateHandTapViewPort(Vector2 viewportPosition, Hand handView,
                                                  const List<Sight>& keepInSight, std::optional<Rect> tile) {
    const auto overlay = _scene.TryGetObject<TutorialView>();
    if (!overlay) return;
    HandPixelPos = overlay->FromViewport(viewportPosition);
    AnimateHandTap(handView, false, false, false, Tween::Endless, keepInSight, tile);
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
