/*
 * Throws two pooled shield halves apart and moves them by hand in Update, without a tween.
 * SpawnPair takes each half from the pool, Setup clears what its last use left and draws a random
 * velocity, and Animate lets Update run. Once its time is up, the half returns itself to the pool.
 */
#include "views/level/hud/heart_half_shield_view.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(HeartHalfShieldView);

namespace {
constexpr float Duration = 1;
constexpr float Speedup = 2;
const Vector2 Gravity{0, -500};
}  // namespace

void HeartHalfShieldView::SpawnPair(Handle<Node> parent) {
    for (const bool left : {true, false}) {
        const auto half = ObjectPool::CreatePoolAndSpawn<HeartHalfShieldView>(parent);
        // Under whatever else the parent holds: a heart's own layer for them lies under the heart it has just saved.
        half->Self().SetSiblingIndex(0);
        half->Setup(left);
        half->Animate();
    }
}

void HeartHalfShieldView::Build() {
    _image = Kit::Icon(this, {}, 124);
}

void HeartHalfShieldView::Setup(bool left) {
    _image->Sprite = Sprite(left ? "ui/hud/shield_left" : "ui/hud/shield_right");
    _image->Color = Theme::White;
    Self().SetAnchoredPosition({0, 0});
    const float sideways = Random::Range(20.0f, 70.0f);
    _velocity = {left ? -sideways : sideways, Random::Range(100.0f, 200.0f)};
    _animating = false;
    _timePassed = 0;
}

void HeartHalfShieldView::Update() {
    if (!_animating) return;

    const float dt = Time::DeltaTime();
    // Uses the velocity from before this frame's gravity plus half of g·t², so the path hardly
    // depends on the frame rate. Speedup stretches the distance alone: thrown up at 100, a half
    // has moved 2 * (100 - 250) = -300 after one second.
    const Vector2 step = _velocity * dt + Gravity * (dt * dt / 2);
    Self().SetAnchoredPosition(Self().AnchoredPosition() + step * Speedup);
    _velocity += Gravity * dt;
    _timePassed += dt;
    _image->Color = Theme::White.WithAlpha(Clamp01(1 - _timePassed / Duration));

    if (_timePassed <= Duration) return;
    _animating = false;
    ObjectPool::Recycle(Self());
}

}  // namespace Code
