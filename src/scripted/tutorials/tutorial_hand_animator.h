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

    /// An area of the screen that the hand is to leave in sight, as an arrow around the one that it points at. One of
    /// more weight, as an arrow that the player could tap, is kept clear first.
    struct Sight {
        /// The weight of an arrow that cannot leave yet, and of a cell already opened, whose dot a fingertip resting
        /// beside it would seem to mean.
        static constexpr float Blocked = 0.3f;
        static constexpr float Opened = 0.3f;
        Rect Area;
        float Weight = 1;
        /// Never to lie under the hand, not even a corner of its palm, where some side keeps off it, as a button or
        /// a count beside the target.
        bool Firm = false;
    };

    /// Of the sides that show the hand whole, under or over its target, beside it or across a corner, it takes the
    /// first whose picture covers none of the firm areas of `keepInSight` and the least of the rest, at rest and all
    /// through the stroke, what lies within a tile of the fingertip counting most. The fingertip presses on
    /// `HandPixelPos` itself; or, given the `tile` on the screen that it taps there, at that tile's edge on the side
    /// the hand comes from, so that what the tile shows stays in sight under the finger.
    void AnimateHandTap(Hand handView, bool rotateHand = false, bool flipX = false, bool flipY = false,
                        int loops = Tween::Endless, const List<Sight>& keepInSight = {},
                        std::optional<Rect> tile = std::nullopt);
    void AnimateHandTapViewPort(Vector2 viewportPosition, Hand handView, const List<Sight>& keepInSight = {},
                                std::optional<Rect> tile = std::nullopt);
    /// Where the hand's picture lies on the screen over the whole of the tap it now shows, at rest and pressing, if it
    /// shows whole; and how much of an area it covers at most on the way. Both leave the hand as it stands.
    std::optional<Rect> StrokeOnScreen(const TutorialHandView& hand);
    float CoveredShare(const TutorialHandView& hand, const Rect& area);
    /// How far under the screen's foot the hand's stroke would reach, hanging upright under its target to point up at
    /// it, in window pixels; none where it shows whole there. It leaves the hand as it stands.
    float ReachUnderFoot(const TutorialHandView& hand);
    void ClearHandViews(Hand handView);
    Vector2 GetHandTapStart() const;

    void AppearHand(Vector2 pixelPosition, Hand handView);
    /// Waits for the hand's running animation.
    void DisappearHand(Vector2 pixelPosition, Hand handView);
    /// Shows a drag, over and over.
    void AnimateHandMove(Vector2 pixelPosition, Vector2 endPosition, Hand handView);

private:
    /// A way for the hand to stand to its target: turned that far from upright, and mirrored or not.
    struct Side {
        float Turn = 0;
        bool Mirrored = false;
    };

    /// `from` and `to` run from 0, at rest, to 1, on the target.
    Tween TapStroke(Hand hand, float from, float to, float duration);
    void PoseForTap(const TutorialHandView& hand, float pressed) const;
    void Turn(const TutorialHandView& hand, Side side, bool flipY);
    /// How far the fingertip rests from `HandPixelPos`, as the hand is turned now: out to the tapped tile's edge,
    /// towards the hand.
    Vector2 ToTileEdge(const TutorialHandView& hand);
    /// Where the hand, as it is turned now, lies on the screen over its press, if it shows whole there.
    std::optional<Rect> WholeStroke(const TutorialHandView& hand) const;
    /// How much of some areas the hand's picture covers: of each the largest share that it covers at once, by its
    /// weight.
    struct Cover {
        /// Of those beside the fingertip.
        float BesideTip = 0;
        /// Of all, those beside the fingertip counting many times.
        float Total = 0;
        /// Of the firm ones, by their share only.
        float Firm = 0;
    };
    /// As the hand is turned now, at rest and through its stroke.
    Cover Covered(const TutorialHandView& hand, const List<Sight>& areas);
    Tween Approach(Vector2 target, Hand hand) const;
    /// Reads where the hand's picture is opaque, once.
    void ReadShape(const TutorialHandView& hand);

    AssetProvider& _assetProvider = Inject();
    SceneObjectContainer& _scene = Inject();

    Ref<TutorialHandConfig> _config;
    /// How far the hand is turned from upright, and so where it rests beside its target.
    float _turn = 0;
    /// The tile on the screen that the hand taps, whose edge its fingertip rests at, if it is given one.
    std::optional<Rect> _tile;
    /// Where the fingertip rests from `HandPixelPos`, in the overlay's units.
    Vector2 _tipOffset{0, 0};
    /// The middles of the small squares in which the hand's picture is opaque, in its own space, and their side.
    List<Vector2> _shape;
    float _shapeCell = 0;
};

}  // namespace Code
