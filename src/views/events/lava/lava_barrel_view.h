#pragma once

#include "content/configs/sound_clip.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A bubble that pops up where a barrel has sunk.
class LavaBubbleView : public Behaviour {
public:
    static constexpr float Size = 56;

    Handle<Node> RectTransform;

    void Build();
};

/// A barrel floating in the lava, on which the players of a stage stand. It bobs, bounces when a badge lands on it,
/// and sinks when the group has left it.
class LavaBarrelView : public Behaviour {
public:
    Event<Handle<LavaBarrelView>> OnClick;

    Handle<Node> Rect;
    Handle<Node> BodyRect;
    Handle<Node> WaterRect;
    Handle<Node> WaterDrawnRect;
    Handle<Node> BubblesParentRect;
    /// Where the badges of this barrel stand.
    Handle<Node> PlayersPointRect;
    Handle<Image> WaterImage;
    Handle<Image> WaterDrawnImage;
    Handle<CanvasGroup> BodyCanvasGroup;
    Handle<Image> BottomImage;
    /// The rocks beside the barrel, on which the rivals of its stage stand; they bob and sink with it.
    Handle<CanvasGroup> RocksGroup;
    Handle<Image> TopImage;
    Handle<Node> TopImageRect;

    float BodyEndYPos = -10;
    float BodyDuration = 0.6f;
    Ease BodyIdleDownEase = Ease::OutQuad;
    Ease BodyIdleUpEase = Ease::OutQuad;
    float BodyJumpEndYPos = -26;
    float BodyJumpDuration = 0.18f;
    Ease BodyJumpDownEase = Ease::OutQuad;
    Ease BodyJumpUpEase = Ease::OutQuad;
    float WaterJumpEndScale = 1.35f;
    float WaterJumpDuration = 0.3f;
    float BodyDrawnEndYPos = -150;
    float BodyDrawnDuration = 0.9f;
    Ease BodyDrownEase = Ease::OutQuad;
    float DrawnFadeDuration = 0.3f;
    Vector2 WaterDrawnEndScale{1.8f, 1.8f};
    float WaterEndScale = 1.25f;
    float WaterDuration = 0.6f;

    bool IsDrowned = false;
    /// The player stands on it.
    bool IsFirst = false;

    void Build();
    void Awake() override;

    /// Picks and mirrors the lid, so that neighbours differ.
    void SetTop(int index);
    void Reset();
    Tween PlayIdle();
    Tween PlayJump();
    Tween PlayDrown(SoundType drownSound);
    Tween SpawnBubbles();
    /// A rock of `width` at each spot, in the frame of `PlayersPointRect`, and no other; faded in over `fade` seconds.
    void SetRocks(const List<Vector2>& spots, float width, float fade = 0);
    /// The rocks that stand now, and those hidden for later.
    const List<Handle<Image>>& Rocks() const { return _rocks; }
    void StopIdle();
    void StopAll();
    void Clear();

private:
    Tween Bob(float endY, float duration, Ease down, Ease up, float ringScale, float ringDuration);
    void RecycleBubbles();

    List<Sprite> _topSprites;
    List<Handle<Image>> _rocks;
    Tween _sequence;
    Tween _bubbleSequence;
    Vector2 _bodyStartPos{0, 0};
    List<Handle<LavaBubbleView>> _bubbles;
    const std::array<float, 10> _sizes{1, 0.8f, 0.7f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.3f, 0.2f};
};

/// A crocodile that swims to and fro in the lava.
class LavaCrocView : public Behaviour {
public:
    Handle<Node> BodyRect;
    Handle<Node> WaterRect;
    Handle<Image> WaterImage;
    Vector2 BodyEndPos{0, 0};
    float BodyDuration = 3;
    float WaterEndScale = 1.3f;
    float WaterDuration = 1.5f;

    void Build(bool facesLeft, Vector2 travel);
    void Awake() override;
    void StartIdle();
    void StopIdle() { _sequence.Kill(); }

private:
    Tween _sequence;
    Vector2 _bodyStartPos{0, 0};
};

/// A ripple that spreads and fades in the lava, over and over.
class LavaWaterAnimation : public Behaviour {
public:
    Handle<Node> WaterRect;
    Handle<Image> WaterImage;
    float WaterEndScale = 1.1f;
    float WaterDuration = 1.8f;
    /// The ripple is born this small, and rests unseen this long before the next.
    float WaterStartScale = 0.2f;
    float WaterRest = 1.2f;
    /// How long after the others this one first spreads, so that the lava's ripples do not beat as one.
    float WaterPhase = 0;

    void Build(float width);
    void StartIdle();
    void StopIdle() { _sequence.Kill(); }

private:
    Tween _sequence;
    float _alpha = 0.7f;
};

/// The ring pulse of every piece of lava: it spreads while it fades, and comes back.
Tween RingPulse(Owner owner, Handle<Node> ring, Handle<Image> image, float endScale, float duration);

}  // namespace Code
