/*
 * Builds and runs the confetti of a win: a looping shower with a haze at its source, and four
 * timed corner bursts. `Show()` restarts it by switching the view off and on; switching off passes
 * through `ReturnToWorld()`, which undoes what `FadeAboveScreens()` did. `Update()` watches the
 * number of pieces in each burst and raises `OnParticlePlay` when one first has some, keeping the
 * answer in `Played`. Placement comes in two kinds: calls that place a new show clear `Played`
 * through `Forget()`, while those that only follow a moving camera leave it alone.
 */
#include "views/level/win/congratulations_view.h"

#include "engine/render/camera.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/layers.h"
#include "ui/kit/theme.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {
namespace {

constexpr int Order = Layers::Level - 100;
constexpr int BurstCount = 45;
constexpr int SmallSetBurstCount = 200;
constexpr float CloudAlpha = 0.5f;

struct BurstLook {
    float Direction;
    float StartDelay;
    float TopSpeed;
    float Spread;
    /// The box that the pieces are born in, and how far along their way past it: a burst opens as a spray over this
    /// much, never as a clump that sits beside the headline on its first frames.
    Vector2 Area;
    float Reach;
};

// The bursts at the top corners fly out at the headline's height, and those at the bottom up past it: they all wait
// until it has come in, so that they pass behind whole letters rather than show through them as they fade in.
constexpr float AfterHeadline = GameplayWinView::HeadlineFadeIn + 0.1f;
// Read by corner index, so the rows must keep the order `TopLeft`, `TopRight`, `BottomLeft`,
// `BottomRight`. The bursts go off 0, 0.25, 0.55 and 0.8 after the wait for the headline.
const BurstLook CornerLooks[] = {{20, AfterHeadline, 3.2f, 200, {0.6f, 0.6f}, 0.75f},
                                 {160, AfterHeadline + 0.25f, 3.2f, 200, {0.6f, 0.6f}, 0.75f},
                                 {80, AfterHeadline + 0.55f, 13, 45, {1.6f, 0.8f}, 1},
                                 {100, AfterHeadline + 0.8f, 13, 45, {1.6f, 0.8f}, 1}};

ParticleSettings Confetti() {
    return {.Colors = {Theme::Red, Theme::Gold, Theme::Green, Theme::Blue, Theme::Violet},
            .StartSize = {0.045f, 0.065f},
            .Stretch = {1.8f, 1},
            .StartRotation = {0, 360},
            .Spin = {-200, 200},
            .Tumble = {0.4f, 1.4f},
            .AlphaOverLife = {1, 1, 1, 1, 0}};
}

ParticleSettings Shower() {
    ParticleSettings shower = Confetti();
    shower.Loop = true;
    // With lives of 3.5 to 4.5, about 12 * 4 = 48 pieces are in the air once the shower is steady.
    shower.RateOverTime = 12;
    shower.Box = {4.6f, 0.1f};
    shower.Direction = -90;
    shower.Spread = 30;
    shower.StartSpeed = {0.6f, 1.1f};
    shower.StartLifetime = {3.5f, 4.5f};
    return shower;
}

ParticleSettings CornerBurst(BurstLook look) {
    ParticleSettings burst = Confetti();
    burst.StartDelay = look.StartDelay;
    burst.Bursts = {{BurstCount}};
    burst.Direction = look.Direction;
    burst.Spread = look.Spread;
    burst.Box = look.Area;
    burst.Radius = look.Reach;
    burst.StartSpeed = {look.TopSpeed / 2, look.TopSpeed};
    burst.StartLifetime = {2, 2.8f};
    burst.Gravity = 2.2f;
    burst.Drag = 2.2f;
    return burst;
}

Handle<ParticleSystem> AddParticles(Node& parent, const char* name, const ParticleSettings& settings) {
    const Node& node = Node::Build(name, parent, [&](Node& fresh) {
        ParticleSystem& particles = fresh.Add<ParticleSystem>();
        particles.Settings = settings;
        particles.SortingOrder = Order;
    });
    return node.Get<ParticleSystem>();
}

}  // namespace

REGISTER_SCENE_VIEW(CongratulationsView, SceneRoot::World, 0);

void CongratulationsView::Build() {
    _shower = AddParticles(Self(), "Shower", Shower());
    for (int corner = 0; corner < CornerCount; ++corner) {
        _bursts[corner].Particles = AddParticles(Self(), "Burst", CornerBurst(CornerLooks[corner]));
    }

    // The haze that the shower falls out of.
    _clouds = _shower->Self().AddChild("Clouds");
    for (int side = 0; side < 2; ++side) {
        // The clouds hang under the shower, so they move, scale and hide with it. Centred at -1.3
        // and 1.3 and 3 wide, they overlap by 0.4 and span 5.6, wider than the shower's box of
        // 4.6.
        const float x = side == 0 ? -1.3f : 1.3f;
        SpriteRenderer& cloud = _clouds->AddChild("Cloud").SetLocalPosition({x, 0}).Add<SpriteRenderer>();
        cloud.SetSprite(Sprite("ui/glow"));
        cloud.SetDrawMode(SpriteDrawMode::Sliced);
        cloud.SetSize({3, 1.2f});
        cloud.Color = Theme::White.WithAlpha(CloudAlpha);
        cloud.SortingOrder = Order + 1;
        _cloudSprites[side] = cloud;
    }
}

void CongratulationsView::Awake() {
    SetActive(false);
}

void CongratulationsView::OnDisable() {
    ReturnToWorld();
}

void CongratulationsView::FadeAboveScreens(int order, float delay, float duration) {
    const Handle<Camera> camera = Camera::Main();
    // Without a camera there is no view to hold on to, and a hidden show has nothing to fade:
    // either way everything stays as it is.
    if (!camera || !Self().ActiveInHierarchy()) return;
    // The haze is made after the confetti, so that at one order it stays in front of it, as it is in the world.
    const Affine view = camera->WorldToScreen();
    // The view is taken once, so later camera moves do not shift the show while it fades.
    ForEachSystem([&](ParticleSystem& particles) { particles.DrawOverScreens(view, order); });
    for (const Handle<SpriteRenderer>& cloud : _cloudSprites) cloud->DrawOverScreens(view, order);
    _fade.Kill();
    _fade = Tweens::Value(this, 1, 0, duration, [this](float alpha) { SetAlpha(alpha); })
                .SetDelay(delay)
                .OnComplete(this, [this] { SetActive(false); });
}

void CongratulationsView::Show() {
    // Off and on again: leaving brings the show back to the world whole, and each system coming on plays afresh.
    SetActive(false);
    SetActive(true);
}

void CongratulationsView::SetAlpha(float alpha) {
    ForEachSystem([&](ParticleSystem& particles) { particles.Alpha = alpha; });
    for (const Handle<SpriteRenderer>& cloud : _cloudSprites) cloud->SetAlpha(CloudAlpha * alpha);
}

bool CongratulationsView::FadesAboveScreens() const {
    return _fade.IsActive();
}

void CongratulationsView::ReturnToWorld() {
    // Killed first, or the fade would go on lowering the alpha that is made whole below.
    _fade.Kill();
    ForEachSystem([](ParticleSystem& particles) { particles.ReturnToWorld(); });
    for (const Handle<SpriteRenderer>& cloud : _cloudSprites) cloud->ReturnToWorld();
    SetAlpha(1);
}

void CongratulationsView::ForEachSystem(const Action<ParticleSystem&>& act) const {
    act(*_shower);
    for (const Burst& burst : _bursts) act(*burst.Particles);
}

void CongratulationsView::Update() {
    for (Burst& burst : _bursts) burst.Played = CheckParticle(burst.Played, burst.Particles->ParticleCount());
}

bool CongratulationsView::CheckParticle(bool isPlayed, int particleCount) {
    if (particleCount > 0 && !isPlayed) OnParticlePlay.Raise();
    // An empty burst still counts as played while the top left one has pieces in the air; once
    // that is empty too, it counts as unplayed and its next pieces are announced again. A burst
    // that stays at 45 pieces for many frames thus raises the event on the first of them only.
    return particleCount > 0 || (isPlayed && _bursts[TopLeft].Particles->ParticleCount() > 0);
}

void CongratulationsView::ShowClouds(bool isShown) {
    _clouds->SetActive(isShown);
}

void CongratulationsView::SetUseSmallParticle(bool isSmall) {
    _shower->SetActive(!isSmall);
    for (const int corner : {TopLeft, TopRight}) _bursts[corner].Particles->SetActive(!isSmall);
    for (const int corner : {BottomLeft, BottomRight}) {
        ParticleSettings& settings = _bursts[corner].Particles->Settings;
        // The settings are changed in place, so both sets must write both values: the small one
        // fires 200 pieces from each bottom corner at once, the full one 45 after the delay in
        // `CornerLooks`.
        settings.StartDelay = isSmall ? 0 : CornerLooks[corner].StartDelay;
        settings.Bursts = {{isSmall ? SmallSetBurstCount : BurstCount}};
    }
    // This overrides an earlier `ShowClouds()`, so a caller that wants another choice has to make
    // it afterwards.
    ShowClouds(!isSmall);
}

void CongratulationsView::SetScale(float size) {
    _shower->Self().SetLocalScale(size);
    for (const Burst& burst : _bursts) burst.Particles->Self().SetLocalScale(size);
}

void CongratulationsView::SetParticlePositions(Vector2 shower, Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft,
                                               Vector2 bottomRight) {
    _shower->Self().SetLocalPosition(shower);
    _bursts[TopLeft].Particles->Self().SetLocalPosition(topLeft);
    _bursts[TopRight].Particles->Self().SetLocalPosition(topRight);
    SetParticlesSmallPositions(bottomLeft, bottomRight);
    Forget({TopLeft, TopRight});
}

void CongratulationsView::FitTo(const Camera& camera) {
    Spread(camera);
    Forget({TopLeft, TopRight, BottomLeft, BottomRight});
}

void CongratulationsView::Follow(const Camera& camera) {
    // With no `Forget()` here, this can run each frame: clearing `Played` with pieces in the air
    // would raise the event again at the next `Update()`.
    Spread(camera);
}

void CongratulationsView::Spread(const Camera& camera) {
    const float size = camera.OrthographicSize;
    // The orthographic size is half the view's height: at size 7 and aspect 0.5 the bursts lie
    // 2.45 across and 4.9 up or down from the centre, the shower 7 up, and the scale is 2.
    const Vector2 corner = Vector2(camera.Aspect(), 1) * (0.7f * size);
    Self().SetPosition(camera.Self().Position());
    // Scales the particle systems' nodes rather than this one, so the local positions set below
    // are not scaled along with them.
    SetScale(size / 3.5f);
    _shower->Self().SetLocalPosition({0, size});
    _bursts[TopLeft].Particles->Self().SetLocalPosition({-corner.x, corner.y});
    _bursts[TopRight].Particles->Self().SetLocalPosition(corner);
    MoveParticlesSmall(-corner, {corner.x, -corner.y});
}

void CongratulationsView::SetParticlesSmallPositions(Vector2 first, Vector2 second) {
    MoveParticlesSmall(first, second);
    Forget({BottomLeft, BottomRight});
}

void CongratulationsView::MoveParticlesSmall(Vector2 first, Vector2 second) {
    _bursts[BottomLeft].Particles->Self().SetLocalPosition(first);
    _bursts[BottomRight].Particles->Self().SetLocalPosition(second);
}

void CongratulationsView::Forget(std::initializer_list<int> corners) {
    for (const int corner : corners) _bursts[corner].Played = false;
}

}  // namespace Code
