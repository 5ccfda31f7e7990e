#pragma once

#include "ui/widgets/fly_animation_view.h"

namespace Code {

/// The layer on which rewards fly. Whoever takes a view moves it, and returns it with `ObjectPool::Recycle`.
class AnimationWindow : public Behaviour {
public:
    Handle<Node> Parent;

    void Build() { Parent = Self(); }

    Handle<FlyAnimationView> GetCoinView(const Sprite& sprite) const;
    Handle<FlyAnimationView> GetTicketView() const;
    Handle<FlyAnimationView> GetBoosterView() const;
    Handle<FlyAnimationView> GetTileRushView() const;
    Handle<FlyAnimationView> GetHeartView() const;
    /// Screen pixels to a unit of the interface.
    Vector2 RootScale() const { return Parent->WorldScale(); }
    /// Flies in front of the level's screen while that fades away above the menu, or back in the menu's own order.
    void SetOverLevel(bool isOver);

private:
    void Start() override;
    Handle<FlyAnimationView> Spawn(const char* key) const;
};

}  // namespace Code
