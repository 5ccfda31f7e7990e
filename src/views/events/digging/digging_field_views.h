#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// One undug cell of the field.
class DiggingEventCellView : public Behaviour {
public:
    Event<Handle<DiggingEventCellView>> OnClick;

    void Build();
    void SetSprite(const Sprite& sprite);

private:
    Handle<Image> _image;
};

/// The brown of the shadow that a cell casts on the cells around it.
constexpr Color CellShadowColor = Color::Hex(0x8A5A2E);

/// The shadow that a cell casts on the cells around it.
class DiggingCellShadowView : public Behaviour {
public:
    void Build();
};

/// A treasure on the field, under its cells until they are dug, and then on its way to its counter.
class DiggingTreasureView : public Behaviour {
public:
    std::string Treasure;
    /// How much larger than its counter's silhouette the treasure lands.
    float AnimationSizeModifier = 1;

    void Build();
    void SetSprite(const Sprite& sprite);
    /// Rises over the field, and lands in the counter's slot. `afterDelay` runs as it starts to move.
    Promise<> StartRevealAnimation(Handle<Node> target, Handle<Node> field, Action<> afterDelay, float targetScale,
                                   float durationUp, float durationDown);
    void SetToTargetFast(Handle<Node> target);

private:
    void OnEnable() override { ResetGlows(); }
    void OnDisable() override { _seq.Kill(); }
    void ResetGlows();

    Handle<Image> _image;
    Handle<Image> _glow;
    Handle<Image> _glowRev;
    Tween _seq;
};

/// The burst of a broken cell.
class DiggingEventParticleView : public Behaviour {
public:
    void Build();
    /// Resolves when the burst has ended.
    Promise<> ShowParticle();

private:
    void OnDisable() override { _tween.Kill(); }

    List<Handle<Image>> _bits;
    Tween _tween;
};

/// The counter of one kind of treasure: its silhouette, filled as they are found, and how many are left.
class FoundTreasureView : public Behaviour {
public:
    int Count = 0;
    int MaxCount = 0;
    Handle<Node> TreasureImageRt;
    Handle<Node> MainObjRt;

    void Build();
    void SetSprite(const Sprite& silhouette);
    void SetState(bool completed);
    void ApplyCountFast();
    void AnimateApplyCount(float durationUp, float durationDown, float scale, float switchDelay);

private:
    void OnEnable() override;
    void OnDestroy() override { _sequence.Kill(); }

    Handle<Image> _treasureImage;
    Handle<Node> _counterRt;
    Handle<Kit::Plate> _countPlate;
    Handle<Node> _doneImage;
    Tween _sequence;
};

}  // namespace Code
