#pragma once

#include "ui/view.h"

namespace Code {

/// How a reward travels: its time in seconds, and how far its way bows to the right of the straight line, in the
/// canvas's units. Without a bow it goes straight.
struct FlightCourse {
    float Duration = 1;
    float Bow = 0;
};

/// A reward in a window, which `RewardViewController` can fly to where that kind of reward lives.
class IRewardView : public Behaviour {
public:
    virtual void RecycleView() = 0;
    virtual Handle<Node> RectTransform() const { return Self(); }
    /// Flies under `flyParent` to a screen position and then, if there is an `initParent`, goes back under that.
    virtual Promise<> FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount, Handle<Node> flyParent,
                                Handle<Node> initParent, FlightCourse course = {}) = 0;
};

/// The usual flight, and a return to the pool that happens once for each use.
class FlyingRewardView : public IRewardView {
public:
    void RecycleView() override;
    Promise<> FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount, Handle<Node> flyParent,
                        Handle<Node> initParent, FlightCourse course = {}) override;

protected:
    bool _recycled = false;
};

}  // namespace Code
