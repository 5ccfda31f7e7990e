#include "views/level/win/end_animation_view.h"

#include <algorithm>

#include "content/configs/sound_clip.h"
#include "engine/core/time.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/pools/object_pool.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_pixel_view.h"

namespace Code {
namespace {

constexpr int PreparedBlocks = 1024;
// A block is a soft round cover twice as wide as its cell, so that its neighbours close every gap until they shrink:
// the picture comes through in a soft wave rather than behind a grid of squares.
constexpr float CoverDiameter = 2;
/// How many of the shrinking blocks ahead of the one being scaled are asked of the memory.
constexpr int LookAhead = 8;

}  // namespace

REGISTER_TEMPLATE(BgAnimBlockView);
REGISTER_TEMPLATE(EndAnimationView);

void BgAnimBlockView::Build() {
    Node& cover = Self().AddChild("Cover");
    Renderer = cover.Add<SpriteRenderer>();
    Renderer->Sprite = Sprite("win/cover");
    Renderer->SortingOrder = LevelBgImage::DefaultOrder + 1;
    cover.SetLocalScale(CoverDiameter / Renderer->Sprite.Bounds().Width());
}

void EndAnimationView::Awake() {
    ObjectPool::CreatePoolAsync(Template<BgAnimBlockView>::Default(), PreparedBlocks);
}

void EndAnimationView::Setup(Vector2 center, int width, int height, Color background) {
    StopAnimating();
    const Vector2 first = center - Vector2(width, height) / 2.0f + 0.5f;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto block = ObjectPool::CreatePoolAndSpawn<BgAnimBlockView>(Self());
            block->Self().SetPosition(first + Vector2(column, row)).SetLocalScale(1);
            block->Renderer->Color = background;
            block->Renderer->SetEnabled(true);
            AnimViews.Add(block);
        }
    }
}

void EndAnimationView::StartAnimation(float cellFadeDuration, List<WaveCell> cells, float totalDuration) {
    _cellFadeDuration = cellFadeDuration;
    _cells = std::move(cells);
    _byDelay.Clear();
    for (int i = 0; i < _cells.Count(); ++i) {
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
    _byDelay.Clear();
    _started = 0;
    _shrinking.Clear();
    ObjectPool::RecycleAll(AnimViews);
}

// The blocks, the dots and their nodes lie apart on the heap, and the frame would wait on the memory at each: a block
// and its dot are asked for some turns before their own, their nodes once the views have come, and the nodes under
// those, which scaling marks to be placed again, once the nodes have come.
void EndAnimationView::Prefetch(int shrinking) const {
    if (shrinking + LookAhead < _shrinking.Count()) {
        const int ahead = _shrinking[shrinking + LookAhead];
        __builtin_prefetch(AnimViews[ahead].Get());
        __builtin_prefetch(_cells[ahead].PixelView.Get());
    }
    if (shrinking + LookAhead / 2 < _shrinking.Count()) {
        const int ahead = _shrinking[shrinking + LookAhead / 2];
        if (const BgAnimBlockView* block = AnimViews[ahead].Get()) block->Self().Prefetch();
        if (const LevelPixelView* pixel = _cells[ahead].PixelView.Get()) pixel->Self().Prefetch();
    }
    if (shrinking + LookAhead / 4 < _shrinking.Count()) {
        const int ahead = _shrinking[shrinking + LookAhead / 4];
        if (const BgAnimBlockView* block = AnimViews[ahead].Get()) block->Self().PrefetchFirstChild();
        if (const LevelPixelView* pixel = _cells[ahead].PixelView.Get()) pixel->Self().PrefetchFirstChild();
    }
}

void EndAnimationView::Update() {
    if (!_animating) return;

    // A frame looks only at the blocks that are shrinking: most of the grid is waiting or gone.
    const int shrinking = _shrinking.Count();
    for (; _started < _byDelay.Count() && _cells[_byDelay[_started]].Delay <= _timeElapsed; ++_started)
        _shrinking.Add(_byDelay[_started]);
    if (_shrinking.Count() != shrinking) std::sort(_shrinking.Data(), _shrinking.Data() + _shrinking.Count());

    bool hapticDue = false;
    for (int k = 0; k < _shrinking.Count(); ++k) {
        Prefetch(k);
        const int i = _shrinking[k];
        WaveCell& cell = _cells[i];
        const float age = _timeElapsed - cell.Delay;

        const float left = age < _cellFadeDuration ? 1 - age / _cellFadeDuration : 0;
        AnimViews[i]->Self().SetLocalScale(left * left);
        if (cell.PixelView) cell.PixelView->SetScale(left * left);
        hapticDue |= std::exchange(cell.Haptic, false);
        cell.IsGone = left == 0;
        // A block shrunk away is no longer drawn, nor looked at by the frames that draw the rest.
        if (cell.IsGone) AnimViews[i]->Renderer->SetEnabled(false);
    }
    _shrinking.RemoveAll([this](int i) { return _cells[i].IsGone; });
    if (hapticDue) HapticsController::PlayHaptic(HapticType::Light);

    if (_timeElapsed >= _totalDuration) StopAnimating();
    _timeElapsed += Time::DeltaTime();
}

}  // namespace Code
