#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"
#include "levels/data/vec2int.h"
#include "levels/hint_mark.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

struct FatArrowRuleTileData;
struct FatArrowsConfig;

/// One cell of a Lines arrow: a tile, an overlay on it, and their shadows.
class FatArrowSegmentView : public Behaviour {
public:
    Handle<Node> TileTransform;
    Handle<SpriteRenderer> TileSpriteRenderer;
    Handle<SpriteRenderer> TileShadowSpriteRenderer;
    Handle<SpriteRenderer> ArrowSpriteRenderer;
    Handle<SpriteRenderer> ArrowShadowSpriteRenderer;
    /// The hint's rim round the tile and glow round that, off but while its arrow is marked.
    Handle<SpriteRenderer> HintRimRenderer;
    Handle<SpriteRenderer> HintGlowRenderer;
    Vector2Int GridPosition{0, 0};
    Vector2 BasePosition{0, 0};
    /// The step to the next cell; the head keeps the step into it.
    Vector2Int Direction{0, 1};
    /// The coloured style's shadow of the tile's shape, and the heavier edge that takes its place once the arrow fails.
    Sprite EdgeSprite;
    Sprite FailedEdgeSprite;
    /// The tile's sprite, and the hatched one that takes its place once the arrow fails.
    Sprite TileSprite;
    Sprite FailedTileSprite;

    void Build();
    void SetRendererSize(Vector2 size);
    void SetSortingOrder(int order);
    /// Lifts the segment above every arrow that is not, and its glow with it, or lays it back at its order.
    void SetRaised(bool raised);
    void SetShown(bool shown);
    bool IsShown() const;

private:
    void ApplyOrder();

    int _order = 0;
    bool _isRaised = false;
};

/// A dot of the picture under an arrow's cell.
class FatArrowDotView : public Behaviour {
public:
    Handle<SpriteRenderer> Renderer;
    float Scale = 0.42f;
    float UpScale = 1.35f;

    void Build();
    /// From the picture's packed colour.
    void SetColor(std::uint32_t color);
    void SetPosition(Vector2 position);
    void AnimateBounce(float startScale, float startDelay);
    void Cleanup();

private:
    Tween _bounce;
};

/// A whole Lines arrow, drawn at any distance along its own path: the tail draws in cell by cell while the head
/// stretches forward, and then the whole bar slides on.
class FatArrowFullView : public Behaviour {
public:
    Ref<FatArrowsConfig> FatArrowsConfig;
    bool UseDefaultSprite = false;
    bool UseMonochromeSprite = false;

    void Build();

    Handle<FatArrowSegmentView> CreateSegment(bool usePool);
    /// One segment a cell, tail first, at order `levelHeight - y`.
    void SetupSegments(std::span<const vec2int> cells, int levelHeight, bool usePool);
    int SegmentCount() const { return _segments.Count(); }
    const List<Handle<FatArrowSegmentView>>& Segments() const { return _segments; }

    void SetDistanceTravelled(float distance, bool processDotAnimation);
    Vector2 GetHeadPosition() const;
    Vector2 GetEndPosition() const;
    void RefreshSprites();
    void RefreshSegmentSprites(int index, bool useDefaultSprite, bool useMonochromeSprite);
    void ApplySegmentStyle(int index, bool useDefaultSprite, bool useMonochromeSprite, Color color);
    static Sprite GetTileSprite(const FatArrowRuleTileData& tileData, bool useDefaultSprite, bool useMonochromeSprite);

    void SetColor(Color color);
    Color CurrentColor() const { return _currColor; }
    /// A blocked arrow that has failed keeps a mark beside the error colour, which alone does not read on a board of
    /// red arrows: a dark chevron, and the dark edge of every arrow grown thicker and carried round the whole tile.
    void SetFailedMark(bool isFailed);
    bool HasFailedMark() const { return _isFailed; }
    void AnimateOneColor(Color color, float customDuration = -1);
    void AnimateTwoColors(Color first, Color second, float customDuration = -1);

    void SetDotViews(List<Handle<FatArrowDotView>> dotViews, List<Vector2Int> dotPositions);
    const List<Handle<FatArrowDotView>>& DotViews() const { return _dotViews; }
    void AnimateDots(float distance);

    /// Blinks the arrow `amount` times, and leaves the hint's mark on it from the first blink on.
    Tween AnimateHint(Color baseColor, int amount, float pause, float colorBlend);
    bool IsHintMarked() const { return _hintMark.IsShown(); }
    /// For a hint at another arrow: one mark shows at a time.
    void HideHintMark() { _hintMark.Hide(); }
    Tween AnimateHintMove();
    void ScaleHead(float stretch, Vector2 basePos);

    void Cleanup(bool usePool);

private:
    void OnDestroy() override;
    void ApplySegmentColor(FatArrowSegmentView& segment, Color color) const;
    void ShowHintMark();
    bool IsDefaultStyle() const { return UseDefaultSprite; }

    float _hintMoveDistance = 0.35f;
    float _hintMoveDuration = 0.12f;
    float _hintScaleDuration = 0.08f;
    float _hintScaleUp = 0.25f;
    float _hintScaleDown = -0.15f;

    List<Handle<FatArrowSegmentView>> _segments;
    List<Handle<FatArrowDotView>> _dotViews;
    List<Vector2Int> _dotPositions;
    HashSet<int> _animatedDots;
    int _lastStep = -1;
    Color _currColor = Color::White();
    bool _isFailed = false;
    Tween _colorSequence;
    Tween _hintSequence;
    HintMark _hintMark;
};

}  // namespace Code
