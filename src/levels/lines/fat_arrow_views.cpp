/*
 * Draws an arrow as a chain of tile views, one per cell from tail to head, and animates its slide,
 * colours, failed look and hint. SetupSegments must run first, since the layout and style methods
 * work on the segments it makes. SetDistanceTravelled then works out the whole layout from the
 * distance alone, so it can run forwards or backwards, and picks new sprites when a whole cell is
 * crossed. Colour tweens go through SetColor, which remembers the colour for later style changes
 * and for the next tween to start from. Cleanup ends the use and must be told the same pooling
 * choice as the setup.
 */
#include "levels/lines/fat_arrow_views.h"

#include "content/configs/fat_arrows_config.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/pools/object_pool.h"
#include "levels/lines/fat_arrows_utils.h"
#include "ui/audio/haptics_controller.h"

namespace Code {
namespace {

// These durations, in seconds, apply when a caller passes a negative one.
constexpr float DefaultFirstFade = 0.25f;
constexpr float DefaultSecondFade = 0.35f;
/// Dots lie under every arrow, and flying arrows over them.
constexpr int DotOrder = -1;
/// A marked arrow is lifted by this much, above the rows of any board, and its glow lies just under it.
constexpr int RaisedOrder = 10000;
// The glow lies at 9998 and the rim at 9999, which leaves both under a raised tile of order 1,
// whose shadow is at 10000.
constexpr int HintGlowOrder = RaisedOrder - 2;
constexpr Color HintRimColor = Color::Hex(0x1FB85A);
/// The chevron of a failed arrow, the ink of the interface, where every other arrow's is white.
constexpr Color FailedChevronColor = Color::Hex(0x232A4D);
// The rim is the tile itself grown round its bar and the shadow under it, as the sprites draw them, by a little more.
const Vector2 HintRimScale{1.29f, 1.33f};
const Vector2 HintRimOffset{0, -0.093f};
const Vector2 HintGlowOffset{0, 0.06f};

Vector2 StepOf(Vector2Int direction) {
    return {static_cast<float>(direction.x), static_cast<float>(direction.y)};
}

bool IsHorizontal(Vector2Int direction) {
    return direction.x != 0;
}

Handle<SpriteRenderer> AddRenderer(Node& parent, std::string name) {
    SpriteRenderer& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    // Slicing keeps the sprite's borders unstretched when its size changes, which lets one tile
    // shrink away or grow over several cells with its ends intact.
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    renderer.SetSize(FatArrowsUtils::ArrowSpriteSize);
    return renderer;
}

}  // namespace

REGISTER_TEMPLATE(FatArrowSegmentView);
REGISTER_TEMPLATE(FatArrowDotView);
REGISTER_TEMPLATE(FatArrowFullView);

// The pictures hang from a child node of their own, so that the hint can squash them and SetShown
// can hide them while the segment's node keeps its place and stays active.
void FatArrowSegmentView::Build() {
    TileTransform = Self().AddChild("Tile");
    TileShadowSpriteRenderer = AddRenderer(*TileTransform, "TileShadow");
    TileSpriteRenderer = AddRenderer(*TileTransform, "Tile");
    ArrowShadowSpriteRenderer = AddRenderer(*TileTransform, "ArrowShadow");
    ArrowSpriteRenderer = AddRenderer(*TileTransform, "Arrow");
    HintRimRenderer = AddRenderer(*TileTransform, "HintRim");
    // The rim takes the same size as the tile, and the scale on its node makes it stand out around
    // it.
    HintRimRenderer->Self().SetLocalScale(HintRimScale).SetLocalPosition(HintRimOffset);
    HintRimRenderer->Color = HintRimColor;
    HintRimRenderer->SortingOrder = HintGlowOrder + 1;
    HintGlowRenderer = TileTransform->AddChild("HintGlow").Add<SpriteRenderer>();
    HintGlowRenderer->Self().SetLocalPosition(HintGlowOffset);
    HintGlowRenderer->SetSprite(Sprite("lines/hint_glow"));
    HintGlowRenderer->SortingOrder = HintGlowOrder;
    // Both stay off until ShowHintMark hands them to the hint mark.
    for (const auto& hint : {HintRimRenderer, HintGlowRenderer}) hint->SetEnabled(false);
}

// The rim has to follow the tile's length, or it would no longer frame a stretched head. The glow
// has a size of its own and is left out.
void FatArrowSegmentView::SetRendererSize(Vector2 size) {
    for (const auto& renderer : {TileSpriteRenderer, TileShadowSpriteRenderer, ArrowSpriteRenderer,
                                 ArrowShadowSpriteRenderer, HintRimRenderer}) {
        renderer->SetSize(size);
    }
}

// The plain order and the raised flag are kept apart, so that changing one doesn't lose the other.
void FatArrowSegmentView::SetSortingOrder(int order) {
    _order = order;
    ApplyOrder();
}

void FatArrowSegmentView::SetRaised(bool raised) {
    _isRaised = raised;
    ApplyOrder();
}

// A segment of order 5 draws its tile at 5 and the tile's shadow at 4; raised, they move to 10005
// and 10004. The rim and the glow keep the fixed orders given in Build.
void FatArrowSegmentView::ApplyOrder() {
    const int order = _order + (_isRaised ? RaisedOrder : 0);
    TileSpriteRenderer->SortingOrder = order;
    TileShadowSpriteRenderer->SortingOrder = order - 1;
    ArrowShadowSpriteRenderer->SortingOrder = order;
    ArrowSpriteRenderer->SortingOrder = order;
}

// The layout calls this for each segment whenever the distance changes, so the node is touched
// only on a real change.
void FatArrowSegmentView::SetShown(bool shown) {
    if (TileTransform->ActiveSelf() != shown) TileTransform->SetActive(shown);
}

bool FatArrowSegmentView::IsShown() const {
    return TileTransform->ActiveSelf();
}

void FatArrowDotView::Build() {
    Renderer = Self().AddChild("Dot").Add<SpriteRenderer>();
    Renderer->SetSprite(Sprite("board/dot"));
    Renderer->SortingOrder = DotOrder;
}

void FatArrowDotView::SetColor(std::uint32_t color) {
    Renderer->Color = Color::Unpack(color);
    Renderer->SetEnabled(true);
}

void FatArrowDotView::SetPosition(Vector2 position) {
    Self().SetLocalScale(Scale).SetLocalPosition(position);
    Renderer->SetEnabled(true);
}

// The dot jumps to the start scale at once, waits, swells to Scale * UpScale and settles at Scale.
// An earlier bounce is stopped first, or the two would both write the scale.
void FatArrowDotView::AnimateBounce(float startScale, float startDelay) {
    _bounce.Kill();
    Self().SetLocalScale(startScale);
    _bounce = Tweens::Sequence(this)
                  .AppendInterval(startDelay)
                  .Append(Tweens::Scale(Self(), Scale * UpScale, 0.15f).SetEase(Ease::OutBack))
                  .Append(Tweens::Scale(Self(), Scale, 0.15f).SetEase(Ease::OutBack));
}

// A bounce stopped halfway leaves the dot at an odd size, so the scale is put back for the next
// use.
void FatArrowDotView::Cleanup() {
    _bounce.Kill();
    Self().SetLocalScale(Scale);
}

void FatArrowFullView::Build() {}

// The choice of pool made here must be repeated in Cleanup, which either recycles the segments or
// destroys them.
Handle<FatArrowSegmentView> FatArrowFullView::CreateSegment(bool usePool) {
    const auto original = Template<FatArrowSegmentView>::Default();
    if (usePool) ObjectPool::CreatePool(original);
    const Handle<FatArrowSegmentView> segment =
        usePool ? ObjectPool::Spawn(original, Self()) : Handle(&original.Instantiate(Self()));
    _segments.Add(segment);
    return segment;
}

// Cells run from tail to head and must be neighbours, because the difference between two cells
// serves as a unit step in the layout. Each segment faces the next cell and the head repeats the
// last step: (2,3), (3,3), (3,4) give (1,0), (0,1), (0,1). Segments are added to those already
// there, so Cleanup must come before a second setup. Sprites are not chosen here; that takes a
// call to RefreshSprites.
void FatArrowFullView::SetupSegments(std::span<const vec2int> cells, int levelHeight, bool usePool) {
    const int count = static_cast<int>(cells.size());
    for (int k = 0; k < count; ++k) {
        const Handle<FatArrowSegmentView> segment = CreateSegment(usePool);
        const Vector2Int cell{cells[k].x, cells[k].y};
        segment->GridPosition = cell;
        if (k + 1 < count) {
            segment->Direction = Vector2Int{cells[k + 1].x, cells[k + 1].y} - cell;
        } else if (k > 0) {
            segment->Direction = cell - Vector2Int{cells[k - 1].x, cells[k - 1].y};
        }
        segment->BasePosition = FatArrowsUtils::GetRealPosition(cell);
        segment->Self().SetLocalPosition(segment->BasePosition);
        // A pooled segment may come back squashed, hidden or resized from its last use, so the
        // scale, place, visibility and size are set afresh.
        segment->TileTransform->SetLocalScale(1).SetLocalPosition({0, 0});
        segment->SetShown(true);
        segment->SetRendererSize(FatArrowsUtils::ArrowSpriteSize);
        // Rows with a smaller y are drawn over those with a larger one: on a board 10 high, y = 0
        // gets order 10 and y = 9 gets order 1.
        segment->SetSortingOrder(levelHeight - cell.y);
    }
}

// Distance is in cells, and negative values count as 0. Take five segments, so link is 3. At 1.5,
// segment 0 is gone, segment 1 is half its length, the link stands still and the head has grown by
// 1.5 cells. From 3 on, just the link and the head remain, and they move on together without
// changing length.
void FatArrowFullView::SetDistanceTravelled(float distance, bool processDotAnimation) {
    const float d = std::max(distance, 0.0f);
    const int n = _segments.Count();
    if (n == 0) return;
    const int link = n - 2;
    for (int i = 0; i < n; ++i) {
        FatArrowSegmentView& segment = *_segments[i];
        const bool horizontal = IsHorizontal(segment.Direction);
        // The sprite's length and the distance between cells are separate measures: a tile shrinks
        // by the first, while the head grows and moves by the second.
        const float a = horizontal ? FatArrowsUtils::ArrowSpriteSize.x : FatArrowsUtils::ArrowSpriteSize.y;
        const float c = horizontal ? FatArrowsUtils::CellPositionSize.x : FatArrowsUtils::CellPositionSize.y;
        const Vector2 u = StepOf(segment.Direction);
        const auto sized = [&](float along) {
            return horizontal ? Vector2{along, FatArrowsUtils::ArrowSpriteSize.y}
                              : Vector2{FatArrowsUtils::ArrowSpriteSize.x, along};
        };
        float along = a;
        Vector2 position = segment.BasePosition;
        bool shown = true;
        const auto fi = static_cast<float>(i);
        if (i < link) {
            if (d >= fi + 1) {
                shown = false;
            } else if (d >= fi) {
                // The tile loses f of its length and its centre moves forward by half of that, so
                // the front edge stays put and the tile shrinks from behind.
                const float f = a * (d - fi);
                along = a - f;
                position += u * (f / 2);
            }
        } else if (i == link) {
            // The link waits until the tiles behind it are gone, then follows the head as the
            // arrow's rear.
            if (d > fi) position += u * (c * (d - fi));
        } else {
            const auto s = static_cast<float>(link);
            // Up to s, the centre moves by half the growth, which keeps the head's rear edge in
            // place. Past s, the length stays at a + c * s and the rest of the distance is plain
            // movement. Both formulas agree at d = s, so there is no jump.
            along = d <= s ? a + c * d : a + c * s;
            position += u * (d <= s ? c * d / 2 : c * s / 2 + c * (d - s));
        }
        segment.SetShown(shown);
        if (!shown) continue;
        segment.SetRendererSize(sized(along));
        segment.Self().SetLocalPosition(position);
    }
    const int step = static_cast<int>(std::floor(d));
    // Tiles vanish at whole distances, so the neighbour masks can't change in between. This comes
    // after the loop because the sprite choice reads which segments are still shown.
    if (step != _lastStep) {
        _lastStep = step;
        RefreshSprites();
    }
    if (processDotAnimation) AnimateDots(d);
}

// The product is taken by component, so the point lies one sprite length ahead of the head
// segment's position, along its direction.
Vector2 FatArrowFullView::GetHeadPosition() const {
    if (_segments.IsEmpty()) return {0, 0};
    const FatArrowSegmentView& head = *_segments.Last();
    return head.Self().Position() + FatArrowsUtils::ArrowSpriteSize * StepOf(head.Direction);
}

// Measured from the last segment but one, which the slide never hides, and which becomes the rear
// once the tiles behind it are gone. A single segment gives its own position.
Vector2 FatArrowFullView::GetEndPosition() const {
    if (_segments.Count() < 2) return _segments.IsEmpty() ? Vector2{0, 0} : _segments.First()->Self().Position();
    const FatArrowSegmentView& link = *_segments[_segments.Count() - 2];
    return link.Self().Position() - FatArrowsUtils::ArrowSpriteSize * StepOf(link.Direction);
}

void FatArrowFullView::RefreshSprites() {
    for (int i = 0; i < _segments.Count(); ++i) RefreshSegmentSprites(i, UseDefaultSprite, UseMonochromeSprite);
}

void FatArrowFullView::RefreshSegmentSprites(int index, bool useDefaultSprite, bool useMonochromeSprite) {
    ApplySegmentStyle(index, useDefaultSprite, useMonochromeSprite, _currColor);
}

void FatArrowFullView::ApplySegmentStyle(int index, bool useDefaultSprite, bool useMonochromeSprite, Color color) {
    FatArrowSegmentView& segment = *_segments[index];
    // A hidden tile behind counts as no neighbour, so the tile that is now last gets the shape of
    // an end.
    const auto before = [&](int at) {
        return _segments.HasIndex(at) && _segments[at]->IsShown() ? _segments[at]->GridPosition
                                                                  : FatArrowsUtils::NoNeighbour;
    };
    // No check for hidden tiles is needed ahead, because tiles vanish from the tail on: whatever
    // lies in front of a shown tile is shown too.
    const auto after = [&](int at) {
        return _segments.HasIndex(at) ? _segments[at]->GridPosition : FatArrowsUtils::NoNeighbour;
    };
    const int mask = FatArrowsUtils::GetSegmentMask(segment.GridPosition, before(index - 1), before(index - 2),
                                                    after(index + 1), after(index + 2));
    const auto tile = FatArrowsConfig->GetTileDataFromMask(mask);
    const auto arrow = FatArrowsConfig->GetArrowDataFromMask(mask, index == _segments.Count() - 1);

    segment.TileSprite = tile ? GetTileSprite(*tile, useDefaultSprite, useMonochromeSprite) : Sprite();
    // The failed look starts as the ordinary one, so a tile without failed art of its own still
    // has something to draw.
    segment.FailedTileSprite = segment.TileSprite;
    segment.TileSpriteRenderer->SetSprite(segment.TileSprite);
    // The rim uses the tile's own sprite, so it follows corners and ends as the shape changes.
    segment.HintRimRenderer->SetSprite(segment.TileSprite);
    // The two styles use different shadows: the default one puts a shadow under the chevron, the
    // coloured one an edge under the tile. Each branch switches off the other's renderer, which
    // may still be on from an earlier style.
    if (useDefaultSprite) {
        segment.ArrowSpriteRenderer->SetSprite(arrow ? arrow->DefaultSprite : Sprite());
        segment.ArrowShadowSpriteRenderer->SetSprite(arrow ? arrow->ShadowSprite : Sprite());
        segment.ArrowShadowSpriteRenderer->SetEnabled(static_cast<bool>(segment.ArrowShadowSpriteRenderer->Sprite()));
        segment.TileShadowSpriteRenderer->SetEnabled(false);
    } else {
        segment.ArrowSpriteRenderer->SetSprite(arrow ? arrow->ColoredSprite : Sprite());
        segment.EdgeSprite = tile ? tile->ColoredShadowSprite : Sprite();
        segment.FailedEdgeSprite = tile && tile->FailedShadowSprite ? tile->FailedShadowSprite : segment.EdgeSprite;
        if (tile && tile->FailedSprite) segment.FailedTileSprite = tile->FailedSprite;
        segment.ArrowShadowSpriteRenderer->SetEnabled(false);
    }
    ApplySegmentColor(segment, color);
}

// The monochrome choice matters only within the default style; the coloured style ignores it.
Sprite FatArrowFullView::GetTileSprite(const FatArrowRuleTileData& tileData, bool useDefaultSprite,
                                       bool useMonochromeSprite) {
    if (useDefaultSprite && useMonochromeSprite) return tileData.MonochromeSprite;
    return useDefaultSprite ? tileData.DefaultSprite : tileData.ColoredSprite;
}

// In the default style the colour goes to the chevron and a failed mark changes nothing. In the
// coloured style the tile takes the colour, and the sprites are set again here because the failed
// flag can change without a style refresh.
void FatArrowFullView::ApplySegmentColor(FatArrowSegmentView& segment, Color color) const {
    if (IsDefaultStyle()) {
        segment.ArrowSpriteRenderer->Color = color;
        segment.TileSpriteRenderer->Color = Color::White();
        return;
    }
    segment.TileSpriteRenderer->Color = color;
    segment.TileSpriteRenderer->SetSprite(_isFailed ? segment.FailedTileSprite : segment.TileSprite);
    segment.ArrowSpriteRenderer->Color = _isFailed ? FailedChevronColor : Color::White();
    SpriteRenderer& edge = *segment.TileShadowSpriteRenderer;
    edge.SetSprite(_isFailed ? segment.FailedEdgeSprite : segment.EdgeSprite);
    edge.SetEnabled(static_cast<bool>(edge.Sprite()));
}

// The present colour is applied again, so marking an arrow changes its sprites and chevron but not
// its tint. Later colour tweens keep the mark, since they pass through the same method.
void FatArrowFullView::SetFailedMark(bool isFailed) {
    if (_isFailed == isFailed) return;
    _isFailed = isFailed;
    for (const auto& segment : _segments) ApplySegmentColor(*segment, _currColor);
}

void FatArrowFullView::SetColor(Color color) {
    _currColor = color;
    for (const auto& segment : _segments) ApplySegmentColor(*segment, color);
}

void FatArrowFullView::AnimateOneColor(Color color, float customDuration) {
    // The arrow has been tapped: the hint has done its work.
    _hintMark.Hide();
    // The old tween is stopped and the new one starts from the colour reached so far, so an
    // interrupted fade doesn't jump.
    _colorSequence.Kill();
    const float duration = customDuration < 0 ? DefaultFirstFade : customDuration;
    _colorSequence = Tweens::Value(this, _currColor, color, duration, [this](Color value) {
                         SetColor(value);
                     }).SetEase(Ease::Linear);
}

// A custom duration applies to each fade and not to their sum: 0.1 makes 0.2 seconds in all, while
// a negative value gives 0.25 and then 0.35.
void FatArrowFullView::AnimateTwoColors(Color first, Color second, float customDuration) {
    _colorSequence.Kill();
    const float firstDuration = customDuration < 0 ? DefaultFirstFade : customDuration;
    const float secondDuration = customDuration < 0 ? DefaultSecondFade : customDuration;
    const auto set = [this](Color value) { SetColor(value); };
    _colorSequence = Tweens::Sequence(this)
                         .Append(Tweens::Value(this, _currColor, first, firstDuration, set).SetEase(Ease::Linear))
                         .Append(Tweens::Value(this, first, second, secondDuration, set).SetEase(Ease::Linear));
}

void FatArrowFullView::SetDotViews(List<Handle<FatArrowDotView>> dotViews, List<Vector2Int> dotPositions) {
    _dotViews = std::move(dotViews);
    _dotPositions = std::move(dotPositions);
    // Forgetting the dots already passed lets the new ones bounce, as they are remembered by
    // index.
    _animatedDots.Clear();
}

void FatArrowFullView::AnimateDots(float distance) {
    if (std::isinf(distance)) return;
    const int whole = static_cast<int>(std::floor(distance));
    // Dot 0 bounces at distance 1, dot 1 at distance 2. At 2.7 the dots 0 and 1 are due, and a
    // jump over several cells in one frame still reaches each dot in between.
    for (int index = 0; index < std::min(whole, _dotViews.Count()); ++index) {
        if (_animatedDots.Contains(index)) continue;
        // Remembering the index keeps later frames from starting the bounce and the haptic again.
        _animatedDots.Add(index);
        if (_dotViews[index]) _dotViews[index]->AnimateBounce(0, 0);
        HapticsController::PlayHaptic(HapticType::Light);
    }
}

Tween FatArrowFullView::AnimateHint(Color baseColor, int amount, float pause, float colorBlend) {
    // The highlight moves towards white by the blend and keeps the base colour's alpha: at 0.5, a
    // channel of 0.2 becomes 0.6.
    const Color highlight = Lerp(baseColor, Color::White().WithAlpha(baseColor.A), Clamp01(colorBlend));
    _hintSequence.Kill();
    const auto set = [this](Color value) { SetColor(value); };
    // The blink may start after a glide, by when the view may be drawing another arrow.
    const Owner use = CurrentUse();
    Tween sequence = Tweens::Sequence(this)
                         .AppendCallback([this, use] {
                             if (use.IsAlive()) ShowHintMark();
                         })
                         .AppendInterval(0.15f);
    for (int blink = 0; blink < amount; ++blink) {
        sequence.Append(Tweens::Value(this, baseColor, highlight, 0.13f, set).SetEase(Ease::InOutSine))
            .AppendInterval(0.1f)
            .Append(Tweens::Value(this, highlight, baseColor, 0.1f, set).SetEase(Ease::InOutSine))
            .Append(AnimateHintMove());
        // The pause separates the blinks, so there is none after the last.
        if (blink + 1 < amount) sequence.AppendInterval(pause);
    }
    return _hintSequence = sequence;
}

// Segments are raised so that the marked arrow, with its rim and glow, lies over its neighbours.
// The callback handed to the mark lowers them again, and skips segments that no longer exist.
void FatArrowFullView::ShowHintMark() {
    List<Handle<SpriteRenderer>> glows;
    for (const auto& segment : _segments) {
        segment->SetRaised(true);
        glows.Add(segment->HintRimRenderer);
        glows.Add(segment->HintGlowRenderer);
    }
    _hintMark.Show(*this, std::move(glows), [this] {
        for (const auto& segment : _segments) {
            if (segment) segment->SetRaised(false);
        }
    });
}

// Plays one nudge: the head squashes, slides forward, stretches there, slides back and squashes
// again. Each squash or stretch runs out and back, and the slide ends at 0, so the arrow finishes
// in its resting layout. Without segments an empty sequence is returned, which the caller can
// still append.
Tween FatArrowFullView::AnimateHintMove() {
    if (_segments.IsEmpty()) return Tweens::Sequence(this);
    const Vector2 p = _segments.Last()->BasePosition;
    const auto squash = [this, p] {
        return Tweens::Value(this, 0.0f, _hintScaleDown, _hintScaleDuration, [this, p](float s) { ScaleHead(s, p); })
            .SetLoops(2, LoopType::Yoyo);
    };
    const auto slide = [this](float from, float to) {
        // The dots are left out of the nudge; otherwise they would bounce with a haptic and be
        // counted as passed before the arrow really leaves.
        return Tweens::Value(this, from, to, _hintMoveDuration, [this](float d) { SetDistanceTravelled(d, false); });
    };
    // The head's place once it has slid forward, taken when the stretch begins.
    const auto q = std::make_shared<Vector2>();
    // The place is not known while the sequence is being built, and the tweens outlive this
    // method, so the callback and the stretch share it through a pointer.
    const auto stretch = [this, q] {
        return Tweens::Value(this, 0.0f, _hintScaleUp, _hintMoveDuration, [this, q](float s) { ScaleHead(s, *q); })
            .SetLoops(2, LoopType::Yoyo);
    };
    return Tweens::Sequence(this)
        .Append(squash())
        .Append(slide(0, _hintMoveDistance))
        .AppendCallback([this, q] { *q = _segments.Last()->Self().LocalPosition(); })
        .Append(stretch())
        .Append(slide(_hintMoveDistance, 0))
        .Append(squash());
}

// Lengthens the head by a given amount of length, not by a factor: with a size of 1.2, a stretch
// of 0.3 gives a scale of 1.25 and a length of 1.5. Only the picture node changes, so the segment
// positions written by the slide are left alone.
void FatArrowFullView::ScaleHead(float stretch, Vector2 basePos) {
    if (_segments.IsEmpty()) return;
    FatArrowSegmentView& head = *_segments.Last();
    const bool horizontal = IsHorizontal(head.Direction);
    const Vector2 size = head.TileSpriteRenderer->Size();
    const float s = horizontal ? size.x : size.y;
    // The size is divided by below, so a head without length is left as it is.
    if (s <= 0) return;
    const float scale = stretch / s + 1;
    head.TileTransform->SetLocalScale(horizontal ? Vector2{scale, 1} : Vector2{1, scale});
    // The base position is turned into an offset from the segment's node, and half the stretch is
    // added along the direction, so the head grows forward while its rear edge stays still.
    head.TileTransform->SetLocalPosition(basePos - head.Self().LocalPosition() +
                                         StepOf(head.Direction) * (stretch / 2));
}

void FatArrowFullView::Cleanup(bool usePool) {
    // The mark is hidden while the segments are still listed, because its callback walks that list
    // to lower them.
    _hintMark.Hide();
    // A view that is used again would otherwise draw its next arrow as failed.
    _isFailed = false;
    // The list is emptied before the first segment is given back, so it never holds segments that
    // are already recycled or destroyed.
    for (const auto& segment : std::exchange(_segments, {})) {
        if (usePool) {
            ObjectPool::Recycle(segment);
        } else {
            segment->Self().Destroy();
        }
    }
    _colorSequence.Kill();
    _colorSequence = {};
    _hintSequence.Kill();
    _dotViews.Clear();
    _dotPositions.Clear();
    _animatedDots.Clear();
}

// The tweens call back into this view, so they are stopped before it goes.
void FatArrowFullView::OnDestroy() {
    _hintMark.Hide();
    _colorSequence.Kill();
    _hintSequence.Kill();
}

}  // namespace Code
