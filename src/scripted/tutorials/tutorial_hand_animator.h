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
        /// The weight of an arrow that cannot leave yet.
        static constexpr float Blocked = 0.3f;
        Rect Area;
        float Weight = 1;
        /// Never to lie under the hand, not even a corner of its palm, where some side keeps off it, as a button or
        /// a count beside the target.
        bool Firm = false;
    };

    /// Of the sides that show the hand whole, under or over its target, beside it or across a corner, it takes the
    /// first whose picture covers none of the firm areas of `keepInSight` and the least of the rest, at rest and all
    /// through the stroke, what lies within a tile of the fingertip counting most. Given the screen's area of the
    /// target itself, the fingertip presses inside it, near its edge, however small it is drawn, and the hand keeps off
    /// the rest of it; where every side still lies over what is beside the fingertip, the fingertip presses further
    /// inside, away from it. Given only `crowdedTarget`, the hand leaves that in sight as well, as a button whose
    /// picture says what it does, and where every side beside it lies over something to keep in sight, as by a booster
    /// in its row, the fingertip presses on its rim, from nearer by where the whole stroke would leave the screen;
    /// there the notes shown weigh before the firm areas, so that none moves once read.
    void AnimateHandTap(Hand handView, bool rotateHand = false, bool flipX = false, bool flipY = false,
                        int loops = Tween::Endless, const List<Sight>& keepInSight = {},
                        std::optional<Rect> pressInside = std::nullopt,
                        std::optional<Rect> crowdedTarget = std::nullopt);
    void AnimateHandTapViewPort(Vector2 viewportPosition, Hand handView, const List<Sight>& keepInSight = {},
                                std::optional<Rect> pressInside = std::nullopt);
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
    void PoseForTap(const TutorialHandView& hand, float stroke) const;
    /// Turns the hand so, and has it press where it would on that area, or on `tip` inside it.
    void Turn(const TutorialHandView& hand, Side side, bool flipY, const std::optional<Rect>& pressInside,
              std::optional<Vector2> tip = std::nullopt);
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
    /// As the hand is turned now, at rest and through its stroke. The target's own area counts as one beside the
    /// fingertip, but for the place that it presses.
    Cover Covered(const TutorialHandView& hand, const List<Sight>& areas, const std::optional<Rect>& target);
    Tween Approach(Vector2 target, Hand hand) const;
    /// Moves the press so that the fingertip, as the hand is turned now, lands inside that area of the screen, or on
    /// that point of it.
    void PressInside(const TutorialHandView& hand, const Rect& area, std::optional<Vector2> tip);
    /// Shortens the stroke, as the hand is turned now, until its fingertip at rest lies inside that area too.
    void KeepTipInside(const TutorialHandView& hand, const Rect& area);
    /// Reads where the hand's picture is opaque, once.
    void ReadShape(const TutorialHandView& hand);

    AssetProvider& _assetProvider = Inject();
    SceneObjectContainer& _scene = Inject();

    Ref<TutorialHandConfig> _config;
    /// How far the hand is turned from upright, and so where it rests beside its target.
    float _turn = 0;
    /// Where the hand presses beside `HandPixelPos`, so that its fingertip stays on a small target.
    Vector2 _pressShift{0, 0};
    /// The share of its full travel that the hand's stroke takes, so that its fingertip keeps on a small target all
    /// through it.
    float _travel = 1;
    /// The middles of the small squares in which the hand's picture is opaque, in its own space, and their side.
    List<Vector2> _shape;
    float _shapeCell = 0;
};

}  // namespace Code
