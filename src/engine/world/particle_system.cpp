#include "engine/world/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/world/particle_graphic.h"

namespace Engine {

namespace {

float FactorAt(const std::vector<float>& factors, float progress) {
    if (factors.empty()) return 1;
    const std::size_t last = factors.size() - 1;
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(factors[index], factors[std::min(index + 1, last)], place - static_cast<float>(index));
}

float LargestFactor(const std::vector<float>& factors) {
    float largest = factors.empty() ? 1 : 0;
    for (const float factor : factors) largest = std::max(largest, std::abs(factor));
    return largest;
}

/// Widens a bound on a particle's reach past the rounding of the size that its own look works out.
constexpr float Slack = 1.01f;

/// A white square in a clear rim, so that its edges stay smooth as it turns.
Sprite SmoothSquare() {
    constexpr int Side = 12;
    const auto texture = std::make_shared<Texture>(Side, Side);
    const Texture::Bytes white((Side - 2) * (Side - 2) * 4, 255);
    texture->SetBlock(1, 1, Side - 2, Side - 2, white);
    return Sprite::Create(texture);
}

/// How many particles a system makes room for as its first is born.
constexpr int RoomOnFirstBirth = 32;

/// Takes the whole part out of a running total.
int TakeWhole(float& owed, int most) {
    const float whole = std::floor(owed);
    owed = std::isfinite(owed) ? owed - whole : 0;
    return whole > 0 ? static_cast<int>(std::min(whole, static_cast<float>(most))) : 0;
}

}  // namespace

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>())
        system->_emitting = system->_justEnabled = false;
}

void ParticleSystem::Clear() {
    for (const Handle<ParticleSystem>& system : Self().GetAllInChildren<ParticleSystem>()) {
        system->_particles.clear();
        system->_birthplaces.clear();
        system->_largestBirthStretch = 0;
    }
}

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < std::min(count, Settings.MaxParticles); ++index) Spawn(Self().LocalToWorld());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    _justEnabled = true;
}

// A system that is switched off, such as the trail of a board view waiting in its pool, keeps no room for particles:
// the pools hold many of them, and most never emit again.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles = std::vector<Particle>();
    _birthplaces = std::vector<Affine>();
    _largestBirthStretch = 0;
}

// Playing on enable waits for the end of the frame, by when the system has been set up and placed.
void ParticleSystem::LateUpdate() {
    if (std::exchange(_justEnabled, false) && Settings.PlayOnEnable) Begin();
    const float seconds = Settings.Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Move(seconds);
    if (_emitting) RunSchedule(seconds);
}

void ParticleSystem::Begin() {
    if (std::exchange(_emitting, true)) return;
    _time = _owedByTime = _owedByDistance = 0;
}

// One pass ages, moves and keeps: a board's trails hold hundreds of particles, and each is fetched once a frame.
// The birthplaces are moved only from the first particle let go on, and most frames let none go.
void ParticleSystem::Move(float seconds) {
    const float slowing = std::exp(-Settings.Drag * seconds);
    std::size_t kept = 0;
    for (std::size_t index = 0; index < _particles.size(); ++index) {
        Particle& particle = _particles[index];
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) continue;
        particle.Velocity.y -= Settings.Gravity * seconds;
        particle.Velocity *= slowing;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        if (kept != index) {
            _particles[kept] = particle;
            _birthplaces[kept] = _birthplaces[index];
        }
        ++kept;
    }
    _particles.resize(kept);
    _birthplaces.resize(kept);
    if (kept == 0) _largestBirthStretch = 0;
}

void ParticleSystem::RunSchedule(float seconds) {
    const float from = _time - Settings.StartDelay;
    const float to = from + seconds;
    if (_time == 0 || to <= 0) _lastPosition = Self().Position();
    _time += seconds;
    if (to <= 0) return;

    FireBursts(from, to);
    _owedByTime += Settings.RateOverTime * seconds;
    Emit(TakeWhole(_owedByTime, Settings.MaxParticles));
    EmitAlongPath();
    if (to < Settings.Duration) return;
    _emitting = Settings.Loop && Settings.Duration > 0;
    if (_emitting) {
        const float intoNextLoop = std::fmod(to, Settings.Duration);
        _time = Settings.StartDelay + intoNextLoop;
        FireBursts(0, intoNextLoop);
    }
}

void ParticleSystem::FireBursts(float from, float to) {
    for (const ParticleBurst& burst : Settings.Bursts) {
        if (from <= burst.Time && burst.Time < to) Emit(burst.Count);
    }
}

/// Spreads the particles over the way that the node came, so that a fast one leaves no gaps.
void ParticleSystem::EmitAlongPath() {
    const Vector2 position = Self().Position();
    const Vector2 back = std::exchange(_lastPosition, position) - position;
    const Vector2 localBack = Self().LocalToWorld().Inverse().Direction(back);
    _owedByDistance += Settings.RateOverDistance * Length(localBack);
    const int count = TakeWhole(_owedByDistance, Settings.MaxParticles);
    for (int index = count - 1; index >= 0; --index) {
        const float share = static_cast<float>(index) / static_cast<float>(count);
        Spawn(Affine{.Origin = back * share} * Self().LocalToWorld());
    }
}

void ParticleSystem::Spawn(const Affine& birthplace) {
    if (ParticleCount() >= Settings.MaxParticles) return;
    if (_particles.empty()) {
        _inInterface = ParticleGraphic::AttachIfUnderCanvas(*this);
        // A trail or a burst comes to some dozens at once: made room for together, rather than step by step as the
        // first are born.
        const auto room = static_cast<std::size_t>(std::min(Settings.MaxParticles, RoomOnFirstBirth));
        _particles.reserve(room);
        _birthplaces.reserve(room);
    }
    const float heading = (Settings.Direction + Pick({-0.5f, 0.5f}) * Settings.Spread) * DegToRad;
    const Vector2 way{std::cos(heading), std::sin(heading)};
    const Vector2 inBox{Pick({-0.5f, 0.5f}) * Settings.Box.x, Pick({-0.5f, 0.5f}) * Settings.Box.y};
    const Color hue = Settings.Colors.empty() ? Color{1, 1, 1, 1} : Settings.Colors[PickIndex(Settings.Colors.size())];
    _birthplaces.push_back(birthplace);
    _largestBirthStretch = std::max(_largestBirthStretch, DrawList::LargestStretchOf(birthplace));
    _particles.push_back({.Position = inBox + way * (Settings.Radius * std::sqrt(Pick({0, 1}))),
                          .Velocity = way * Pick(Settings.StartSpeed),
                          .Age = 0,
                          .Lifetime = std::max(Pick(Settings.StartLifetime), 0.001f),
                          .Size = Pick(Settings.StartSize),
                          .Rotation = Pick(Settings.StartRotation),
                          .Spin = Pick(Settings.Spin),
                          .Tumble = Pick(Settings.Tumble),
                          .Color = hue * Settings.StartColor,
                          .SpriteIndex = static_cast<std::uint32_t>(PickIndex(Settings.Sprites.size()))});
}

void ParticleSystem::Draw(DrawList& list) {
    if (!_inInterface) DrawParticles(list, Alpha);
}

// The pictures of a system's sprites are looked up once a frame for all its particles, for up to this many sprites.
constexpr std::size_t LooksAtOnce = 8;

ParticleSystem::Look ParticleSystem::LookOf(std::size_t spriteIndex) const {
    static const Sprite plain = SmoothSquare();
    const Sprite& sprite = spriteIndex < Settings.Sprites.size() ? Settings.Sprites[spriteIndex] : plain;
    if (!sprite) return {nullptr, {}, Vector2(1)};
    const SpriteFrame& frame = sprite.Frame();
    return {frame.Texture.get(), frame.Uv(), frame.Rect.Size};
}

void ParticleSystem::DrawParticles(DrawList& list, float alpha) const {
    // Quads of no opacity are left out, unless they make a mask.
    if (_particles.empty() || (alpha <= 0 && !list.WritesMask())) return;
    list.SetMaterial(Settings.Additive ? Material::Additive() : Material());
    std::array<Look, LooksAtOnce + 1> looks;
    const std::size_t lookedUp = std::min(Settings.Sprites.size(), LooksAtOnce);
    // With few sprites, the last look is the plain square's, for the particles past them.
    for (std::size_t index = 0; index <= lookedUp; ++index) looks[index] = LookOf(index);
    const Affine& placement = Self().LocalToWorld();
    const Affine placed = list.ToScreen(placement);
    // How far a particle of the looks at hand reaches for each unit of its start size, at the largest that it grows
    // to: a trail left behind out of the window, most of a frame's particles in a win, is passed over on that alone.
    float reachPerSize = 0;
    for (std::size_t index = 0; index <= lookedUp; ++index) {
        const Vector2 pixels = looks[index].Pixels;
        reachPerSize =
            std::max(reachPerSize, Length(FarCorner() * pixels * Settings.Stretch) / std::max(pixels.x, pixels.y));
    }
    reachPerSize *= LargestFactor(Settings.SizeOverLife) * Slack;
    // A look of no pixels draws nothing and adds no reach (the maximum passes over its NaN); a reach that runs to
    // infinity gives no bound, and its particles are looked at one by one.
    if (!std::isfinite(reachPerSize)) reachPerSize = DrawList::Unseen;
    // In the world, a particle is looked at where it lies there, its reach bounded by the largest stretch of the
    // birthplaces and the view's: most of a trail's lie out of the window, and are passed over before their own way
    // to the screen is made.
    const float reachOnScreenPerSize = reachPerSize * _largestBirthStretch * list.ViewStretch();
    for (std::size_t each = 0; each < _particles.size(); ++each) {
        const Particle& particle = _particles[each];
        const std::size_t index = std::min<std::size_t>(particle.SpriteIndex, Settings.Sprites.size());
        const bool isLookedUp = index <= lookedUp;
        const float size = std::abs(particle.Size);
        const Affine& frame = Settings.WorldSpace ? _birthplaces[each] : placement;
        if (isLookedUp &&
            (Settings.WorldSpace ? list.IsOutOfSightInWorld(frame.Point(particle.Position), reachOnScreenPerSize * size)
                                 : list.IsOutOfSight(placed, particle.Position, reachPerSize * size)))
            continue;
        DrawParticle(list, particle, alpha, isLookedUp ? looks[index] : LookOf(index), frame,
                     Settings.WorldSpace ? list.ToScreen(frame) : placed);
    }
}

// A particle out of the window is passed over before its turn is worked out; a frame of confetti has many.
void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, float alpha, const Look& look,
                                  const Affine& frame, const Affine& frameOnScreen) const {
    const float progress = particle.Age / particle.Lifetime;
    const Vector2 pixels = look.Pixels;
    Vector2 size = pixels * Settings.Stretch *
                   (particle.Size * FactorAt(Settings.SizeOverLife, progress) / std::max(pixels.x, pixels.y));
    // The tumble only narrows it, and a turn keeps it within its corner farthest from the pivot.
    if (list.IsOutOfSight(frameOnScreen, particle.Position, Length(FarCorner() * size))) return;
    const float facing = Settings.FaceVelocity ? std::atan2(particle.Velocity.y, particle.Velocity.x) * RadToDeg : 0;
    // The cosine of no turn is 1.
    if (particle.Tumble != 0) size.y *= std::cos(particle.Tumble * particle.Age * 2 * Pi);
    Color color = particle.Color;
    color.A *= alpha * FactorAt(Settings.AlphaOverLife, progress);

    list.SetTransform(frame * Affine::From(particle.Position, particle.Rotation + facing, size));
    list.AddQuad(look.Texture, Rect{-Settings.Pivot, {1, 1}}, look.Uv, color);
}

Vector2 ParticleSystem::FarCorner() const {
    return {0.5f + std::abs(Settings.Pivot.x - 0.5f), 0.5f + std::abs(Settings.Pivot.y - 0.5f)};
}

float ParticleSystem::Pick(ParticleRange range) {
    return _random.Range(range.Min, range.Max);
}

std::size_t ParticleSystem::PickIndex(std::size_t count) {
    return count == 0 ? 0 : _random.NextBits() % count;
}

}  // namespace Engine
