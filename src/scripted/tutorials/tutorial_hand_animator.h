#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class SceneObjectContainer;
class TutorialHandView;
struct TutorialHandConfig;

/// Moves the hand that points the way in tutorials. Positions are in the overlay's units, and nothing happens without
/// a hand.
class TutorialHandAnimator : public Service {
public:
    using Hand = Handle<TutorialHandView>;

    /// What the hand taps. A running tap follows it.
    Vector2 HandPixelPos{0, 0};

    Promise<> Initialize();

    /// Of the sides that show the hand whole, it takes the first that leaves the most of `keepInSight` uncovered: the
    /// screen's areas of what lies around the target, such as the arrows beside the one to tap. Given the screen's
    /// area of the target itself, the fingertip presses inside it, near its edge, however small it is drawn.
    void AnimateHandTap(Hand handView, bool rotateHand = false, bool flipX = false, bool flipY = false,
                        int loops = Tween::Endless, const List<Rect>& keepInSight = {},
                        std::optional<Rect> pressInside = std::nullopt);
    void AnimateHandTapViewPort(Vector2 viewportPosition, Hand handView, const List<Rect>& keepInSight = {},
                                std::optional<Rect> pressInside = std::nullopt);
    void ClearHandViews(Hand handView);
    Vector2 GetHandTapStart() const;

    void AppearHand(Vector2 pixelPosition, Hand handView);
    /// Waits for the hand's running animation.
    void DisappearHand(Vector2 pixelPosition, Hand handView);
    /// Shows a drag, over and over.
    void AnimateHandMove(Vector2 pixelPosition, Vector2 endPosition, Hand handView);

private:
    /// `from` and `to` run from 0, at rest, to 1, on the target.
    Tween TapStroke(Hand hand, float from, float to, float duration);
    void PoseForTap(const TutorialHandView& hand, float pressed) const;
    /// Where the hand, as it is turned now, lies on the screen over its press, if it shows whole there.
    std::optional<Rect> WholeStroke(const TutorialHandView& hand) const;
    Tween Approach(Vector2 target, Hand hand) const;
    /// Moves the press so that the fingertip, as the hand is turned now, lands inside that area of the screen.
    void PressInside(const TutorialHandView& hand, const Rect& area);

    AssetProvider& _assetProvider = Inject();
    SceneObjectContainer& _scene = Inject();

    Ref<TutorialHandConfig> _config;
    /// The hand is upside down, and rests on the other side of its target.
    bool _rotateHand = false;
    /// Where the hand presses beside `HandPixelPos`, so that its fingertip stays on a small target.
    Vector2 _pressShift{0, 0};
};

}  // namespace Code
