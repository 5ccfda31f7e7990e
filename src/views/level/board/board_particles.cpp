// The particle effects of the board. Lengths are in cells.

#include "engine/scene/template.h"
#include "engine/world/particle_system.h"
#include "views/level/board/particle_view.h"

#define REGISTER_PARTICLE(key, order, ...) \
    REGISTER_TEMPLATE_AS(ParticleView, key, [](ParticleView& view) { view.Build({__VA_ARGS__}, order); })

namespace Code {
namespace {

constexpr Color Sky = Color::Hex(0x9DB2FF);
constexpr Color Gold = Color::Hex(0xFFC233);
constexpr Color Cream = Color::Hex(0xFFF0B8);
constexpr Color Flame = Color::Hex(0xFF8A3D);
constexpr Color Violet = Color::Hex(0x8E5CFF);
constexpr Color Smoke = Color::Hex(0xC5CCE6);
constexpr Color Mint = Color::Hex(0x3CCFB4);
constexpr Color Rose = Color::Hex(0xFF7EB3);
constexpr Color White = Color::White();

ParticleSettings Streak(Color color) {
    return {.Sprites = {Sprite("board/streak")},
            .Colors = {color},
            .Loop = true,
            .RateOverDistance = 8,
            .WorldSpace = true,
            .StartLifetime = 0.2f,
            .StartSize = 0.8f,
            .SizeOverLife = {1, 0.8f, 0.3f},
            .AlphaOverLife = {0.4f, 0.22f, 0}};
}

ParticleSettings Glitter(Color color, float perCell) {
    return {.Sprites = {Sprite("board/spark")},
            .Colors = {color, White},
            .Loop = true,
            .RateOverDistance = perCell,
            .WorldSpace = true,
            .Box = {0.7f, 0.7f},
            .StartLifetime = {0.25f, 0.45f},
            .StartSpeed = {0.2f, 0.9f},
            .StartSize = {0.18f, 0.36f},
            .SizeOverLife = {0.6f, 1, 0}};
}

ParticleSettings Glint(Color color) {
    return {.Sprites = {Sprite("board/spark")},
            .Colors = {color},
            .Duration = 0.9f,
            .Bursts = {{1}},
            .Box = {0.7f, 0.7f},
            .StartLifetime = 0.9f,
            .StartSize = {0.34f, 0.5f},
            .Spin = {-90, 90},
            .SizeOverLife = {0, 1, 0}};
}

ParticleSettings Shards(int count, float speed) {
    return {.Sprites = {Sprite("board/shard")},
            .Colors = {White, Sky, Smoke},
            .Duration = 0.7f,
            .Bursts = {{count}},
            .Radius = 0.3f,
            .StartLifetime = {0.4f, 0.7f},
            .StartSpeed = {speed / 2, speed},
            .StartSize = {0.2f, 0.4f},
            .StartRotation = {0, 360},
            .Spin = {-400, 400},
            .Gravity = 9,
            .SizeOverLife = {1, 1, 0}};
}

ParticleSettings Puffs(int count, float reach, std::vector<Color> colors) {
    return {.Sprites = {Sprite("ui/circle")},
            .Colors = std::move(colors),
            .Duration = 0.6f,
            .Bursts = {{count}},
            .Radius = reach * 0.4f,
            .StartLifetime = {0.35f, 0.6f},
            .StartSpeed = {reach * 2, reach * 4},
            .StartSize = {reach * 0.4f, reach * 0.8f},
            .Drag = 5,
            .SizeOverLife = {0.6f, 1, 0.7f, 0},
            .AlphaOverLife = {1, 1, 0.5f}};
}

ParticleSettings Sparks(int count, float speed, Color color) {
    return {.Sprites = {Sprite("board/spark")},
            .Colors = {color, Cream},
            .Bursts = {{count}},
            .StartLifetime = {0.3f, 0.55f},
            .StartSpeed = {speed / 2, speed},
            .StartSize = {0.3f, 0.55f},
            .Drag = 4,
            .SizeOverLife = {1, 1, 0}};
}

ParticleSettings Steam() {
    return {.Sprites = {Sprite("board/dot")},
            .Colors = {White, Smoke},
            .Duration = 1.5f,
            .RateOverTime = 14,
            .RateOverDistance = 2,
            .WorldSpace = true,
            .StartLifetime = {0.3f, 0.5f},
            .StartSpeed = {0.3f, 1},
            .StartSize = {0.4f, 0.7f},
            .SizeOverLife = {0.5f, 1, 1.2f},
            .AlphaOverLife = {0.9f, 0.7f, 0}};
}

ParticleSettings Shockwave(float size, Color color) {
    return {.Sprites = {Sprite("ui/ring")},
            .Colors = {color},
            .Bursts = {{1}},
            .StartLifetime = 0.35f,
            .StartSize = size,
            .SizeOverLife = {0.15f, 0.7f, 0.92f, 1},
            .AlphaOverLife = {0.9f, 0.6f, 0}};
}

// The hammer's picture: where its striking face and the end of its handle lie, from its lower left corner in units of
// its size.
constexpr Vector2 HammerFace{0.18f, 0.62f};
constexpr Vector2 HammerGrip{0.86f, 0.14f};
constexpr float HammerSize = 1.5f;
/// How far the hammer has turned, anticlockwise, as its face meets the cell, how far it was raised before, and how
/// fast it swings: raised by as much as it turns in two frames, it lands with the shards, ring and sparks that burst
/// at the tap.
constexpr float HammerStrike = 30;
constexpr float HammerSwing = 120;
constexpr float HammerRaised = HammerSwing * 2 / 60;

// The hammer itself comes down on the cell: held by the end of its handle, it swings its head down onto the cell and
// on through the blow, and is gone as the shards settle. It keeps its size, so that its face lands on the cell.
ParticleSettings Blow() {
    return {.Sprites = {Sprite("emoji/hammer")},
            .Duration = 0.35f,
            .Bursts = {{1}},
            .StartLifetime = 0.35f,
            .StartSize = HammerSize,
            .StartRotation = HammerStrike - HammerRaised,
            .Pivot = HammerGrip,
            .Spin = HammerSwing,
            .AlphaOverLife = {1, 1, 1, 0}};
}

// The hammer swings from where its handle is held, off the cell by as much as its face lies from its grip when it
// strikes.
void BuildHammer(ParticleView& view) {
    view.Build({Shards(12, 6), Shockwave(2.4f, Sky), Sparks(8, 7, Gold), Blow()}, ParticleView::AboveBoard);
    view.Systems().Last()->Self().SetLocalPosition(-Rotated((HammerFace - HammerGrip) * HammerSize, HammerStrike));
}

// A glow that swells on the bombed cell while sparks fizz off it, for as long as a fuse burns by default.
List<ParticleSettings> Fuse(Color glow, Color fizz) {
    constexpr float Burn = 0.5f;
    return {{.Sprites = {Sprite("ui/circle")},
             .Colors = {glow},
             .Duration = Burn,
             .Bursts = {{1}},
             .StartLifetime = Burn,
             .StartSize = 1.3f,
             .SizeOverLife = {0.35f, 0.55f, 0.45f, 0.75f, 0.65f, 1},
             .AlphaOverLife = {0.55f, 0.8f, 0.7f, 0.95f}},
            {.Sprites = {Sprite("board/spark")},
             .Colors = {fizz, Cream},
             .Duration = Burn - 0.05f,
             .RateOverTime = 36,
             .Radius = 0.25f,
             .StartLifetime = {0.15f, 0.3f},
             .StartSpeed = {1.5f, 3},
             .StartSize = {0.16f, 0.32f},
             .Drag = 3,
             .SizeOverLife = {1, 0.8f, 0}}};
}

// The fuse plays at the tap; the blast waits for the cue, which the board sets to the bomb's delay, so that the
// flash comes with the sound and with the arrows it takes.
void BuildBomb(ParticleView& view, Color glow, Color ring, std::vector<Color> puffs, Color sparks) {
    view.Build(Fuse(glow, sparks), ParticleView::AboveBoard);
    view.AddCued({Shards(14, 9), Shockwave(2 * ParticleView::BlastReach, ring), Puffs(18, 1.8f, std::move(puffs)),
                  Sparks(14, 13, sparks)});
}

}  // namespace

REGISTER_PARTICLE("ArrowTrail", 0, Streak(Sky), Glitter(Sky, 0.6f));
REGISTER_PARTICLE("GoldenTrail", 0, Streak(Gold), Glitter(Gold, 2.5f));
REGISTER_PARTICLE("SecretUnlockParticle", 0, Puffs(9, 0.7f, {White, Smoke}), Sparks(4, 4, Violet));
REGISTER_PARTICLE("GoldSparkParticle", ParticleView::AboveBoard, Glint(White));
REGISTER_PARTICLE("ArrowExplosionParticle", ParticleView::AboveBoard, Shards(7, 4.5f));
REGISTER_TEMPLATE_AS(ParticleView, "HammerBoosterParticle", BuildHammer);
REGISTER_TEMPLATE_AS(ParticleView, "BombBoosterParticle",
                     [](ParticleView& view) { BuildBomb(view, Flame, Flame, {Flame, Gold, Cream}, Gold); });
REGISTER_TEMPLATE_AS(ParticleView, "PumpkinBombBoosterParticle",
                     [](ParticleView& view) { BuildBomb(view, Violet, Violet, {Flame, Violet}, Flame); });

// For the boards of book events.
REGISTER_PARTICLE("ChainLinkParticle", ParticleView::AboveBoard, Puffs(7, 0.6f, {Mint, White}), Sparks(4, 4, Mint));
REGISTER_PARTICLE("TrainSteamParticle", ParticleView::AboveBoard, Steam());
REGISTER_PARTICLE("IceCrackParticle", 0, Shards(6, 3.5f), Sparks(4, 3, Sky));
REGISTER_PARTICLE("RibbonTrail", 0, Streak(Rose), Glitter(Rose, 2.5f));
REGISTER_PARTICLE("RibbonGlowParticle", ParticleView::AboveBoard, Glint(Rose));
REGISTER_PARTICLE("BasketExplosionParticle", ParticleView::AboveBoard, Puffs(24, 2, {Rose, Mint, Gold, Sky}),
                  Shockwave(7, Rose), Sparks(16, 13, Gold));

}  // namespace Code
