#pragma once

#include <array>
#include <initializer_list>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Code {

/// The confetti of a win: a shower and a burst from each corner or, in the small set, two bursts alone.
/// At scale 1 it fills a view that is 7 units tall.
class CongratulationsView : public Behaviour {
public:
    /// A burst has gone off.
    Event<> OnParticlePlay;

    void Build();

    void ShowClouds(bool isShown);
    void SetUseSmallParticle(bool isSmall);
    void SetScale(float size);
    /// Places the show afresh: each burst is announced again when it goes off.
    void SetParticlePositions(Vector2 shower, Vector2 topLeft, Vector2 topRight, Vector2 bottomLeft,
                              Vector2 bottomRight);
    void SetParticlesSmallPositions(Vector2 first, Vector2 second);
    /// Moves the small set's two bursts with the camera they follow; one already in the air is not announced again.
    void MoveParticlesSmall(Vector2 first, Vector2 second);
    /// Spreads the full show over what the camera sees: the shower from its top, the bursts from its corners.
    void FitTo(const Camera& camera);
    /// Keeps the full show spread over the camera's view as it moves, announcing no burst a second time.
    void Follow(const Camera& camera);
    /// Keeps the show, with its haze, where it is seen now, in front of the screens drawn over the world at `order`,
    /// and fades it out after `delay` over `duration`: the win's screen fades so above the menu. It is back in the
    /// world, at its own order and whole, once hidden.
    void FadeAboveScreens(int order, float delay, float duration);
    bool FadesAboveScreens() const;
    /// Plays the show for a win from its start, its bursts going off again: one still on, or still fading above the
    /// screens from the last win, is put back in the world whole first, so that its fade cannot take the new show.
    void Show();
    /// Announces a burst that has begun, and returns whether it now counts as played.
    bool CheckParticle(bool isPlayed, int particleCount);

private:
    // The bursts, by their corner of the view.
    static constexpr int TopLeft = 0;
    static constexpr int TopRight = 1;
    static constexpr int BottomLeft = 2;
    static constexpr int BottomRight = 3;
    static constexpr int CornerCount = 4;

    struct Burst {
        Handle<ParticleSystem> Particles;
        bool Played = false;
    };

    void Awake() override;
    void OnDisable() override;
    void ReturnToWorld();
    void ForEachSystem(const Action<ParticleSystem&>& act) const;
    void SetAlpha(float alpha);
    void Update() override;
    void Spread(const Camera& camera);
    void Forget(std::initializer_list<int> corners);

    Handle<ParticleSystem> _shower;
    Handle<Node> _clouds;
    std::array<Handle<SpriteRenderer>, 2> _cloudSprites;
    std::array<Burst, CornerCount> _bursts;
    Tween _fade;
};

}  // namespace Code
