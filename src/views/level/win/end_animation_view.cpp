#include "views/level/win/end_animation_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/world/sprite_renderer.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_pixel_view.h"

namespace Code {
namespace {

// A block cuts a disc out of the picture with its cover, twice its cell's width. A mask keeps only the parts of the
// cover that are at least half opaque, out to 0.8 of its radius: the hole has a sharp edge, and a whole block's still
// reaches past its cell's corners, so that the whole blocks of a grid leave no gap. The picture comes through in a
// wave of round holes closing, rather than behind a grid of squares.
constexpr float CoverDiameter = 2;
/// How many of the shrinking dots ahead of the one being scaled are asked of the memory.
constexpr int LookAhead = 8;

}  // namespace

REGISTER_TEMPLATE(EndAnimationView);

void EndAnimationView::Build() {
    _cover = Sprite("win/cover");
    _coverScale = Affine::From({0, 0}, 0, Vector2(CoverDiameter / _cover.Bounds().Width()));
    SortingOrder = LevelBgImage::DefaultOrder + 1;
}

void EndAnimationView::Setup(Vector2 center, int width, int height, Color) {
    StopAnimating();
    // Over whatever of its order was made before the wave.
    TakePlace(SetAsidePlaces(1));
    const Vector2 first = center - Vector2(width, height) / 2.0f + 0.5f;
    _blocks.Clear();
    _placements.Reserve(width * height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            _blocks.Add({Self().InverseTransformPoint(first + Vector2(column, row))});
    }
}

void EndAnimationView::Uncover(LevelBgImage& picture) {
    for (const Handle<SpriteRenderer>& renderer : picture.Renderers) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        renderer->SetEnabled(false);
        _held.Add(renderer);
    }
    _held.SortBy([](const Handle<SpriteRenderer>& renderer) { return renderer->SortingOrder; });
}

void EndAnimationView::StartAnimation(float cellFadeDuration, List<WaveCell> cells, float totalDuration) {
    _cellFadeDuration = cellFadeDuration;
    _cells = std::move(cells);
    _dots.Clear();
    _byDelay.Clear();
    for (int i = 0; i < _cells.Count(); ++i) {
        const LevelPixelView* pixel = _cells[i].PixelView.Get();
        _dots.Add(pixel ? &pixel->Self() : nullptr);
        if (!_cells[i].IsGone) _byDelay.Add(i);
    }
    _byDelay.SortBy([this](int i) { return _cells[i].Delay; });
    _started = 0;
    _shrinking.Clear();
    _totalDuration = totalDuration;
    _timeElapsed = 0;
    _animating = true;
}

void EndAnimationView::StopAnimating() {
    _animating = false;
    _cells.Clear();
    _dots.Clear();
    _byDelay.Clear();
    _started = 0;
    _shrinking.Clear();
    _blocks.Clear();
    for (const Handle<SpriteRenderer>& renderer : _held) {
        if (renderer) renderer->SetEnabled(true);
    }
    _held.Clear();
}

// The dots' nodes lie apart on the heap, and the frame would wait on the memory at each: a dot's node is asked for
// some turns before its own, and the node under it, which scaling marks to be placed again, once the node has come.
void EndAnimationView::Prefetch(int shrinking) const {
    if (shrinking + LookAhead < _shrinking.Count()) {
        if (const Node* dot = _dots[_shrinking[shrinking + LookAhead]]) dot->Prefetch();
    }
    if (shrinking + LookAhead / 2 < _shrinking.Count()) {
        if (const Node* dot = _dots[_shrinking[shrinking + LookAhead / 2]]) dot->PrefetchFirstChild();
    }
}

void EndAnimationView::Update() {
    if (!_animating) return;

    // A frame looks only at the blocks that are shrinking: most of the grid is waiting or gone.
    // A dot that begins to shrink stops whatever it was doing; the wave alone moves it after that.
    const int shrinking = _shrinking.Count();
    for (; _started < _byDelay.Count() && _cells[_byDelay[_started]].Delay <= _timeElapsed; ++_started) {
        const int i = _byDelay[_started];
        if (Node* dot = DotOf(i)) Tweens::Kill(*dot);
        _shrinking.Add(i);
    }
    if (_shrinking.Count() != shrinking) {
        // Those begun this frame join the ones already in the order of the grid.
        int* const begun = _shrinking.Data() + shrinking;
        std::sort(begun, _shrinking.Data() + _shrinking.Count());
        std::inplace_merge(_shrinking.Data(), begun, _shrinking.Data() + _shrinking.Count());
    }

    bool hapticDue = false;
    for (int k = 0; k < _shrinking.Count(); ++k) {
        Prefetch(k);
        const int i = _shrinking[k];
        WaveCell& cell = _cells[i];
        const float age = _timeElapsed - cell.Delay;

        const float left = age < _cellFadeDuration ? 1 - age / _cellFadeDuration : 0;
        _blocks[i].Scale = left * left;
        if (Node* dot = DotOf(i)) dot->SetLocalScale(left * left);
        hapticDue |= std::exchange(cell.Haptic, false);
        cell.IsGone = left == 0;
    }
    _shrinking.RemoveAll([this](int i) { return _cells[i].IsGone; });
    if (hapticDue) HapticsController::PlayHaptic(HapticType::Light);

    if (_timeElapsed >= _totalDuration) StopAnimating();
    _timeElapsed += Time::DeltaTime();
}

// The picture is drawn everywhere but inside its blocks' discs, each at its block's own scale: a block that has not
// begun to shrink hides its cell and its neighbours' edges, one shrunk away hides nothing, and inside a disc no colour
// is laid, so what lies behind the picture shows there, the ground or a win's backdrop.
void EndAnimationView::Draw(DrawList& list) {
    if (_held.IsEmpty()) return;
    const Affine& toWorld = Self().LocalToWorld();
    _placements.Clear();
    for (const Block& block : _blocks) {
        if (block.Scale != 0)
            _placements.Add(toWorld * Affine::From(block.Position, 0, Vector2(block.Scale)) * _coverScale);
    }
    const bool masked = !_placements.IsEmpty();
    if (masked) {
        list.BeginMask();
        list.AddSprites(_cover, {_placements.Data(), static_cast<std::size_t>(_placements.Count())}, Color::White());
        list.UseMask(true);
    }
    for (const Handle<SpriteRenderer>& renderer : _held) {
        if (renderer && renderer->Self().ActiveInHierarchy()) renderer->Draw(list);
    }
    if (masked) list.EndMask();
}

}  // namespace Code
