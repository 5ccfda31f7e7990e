#include "views/level/win/end_animation_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_pixel_view.h"

namespace Code {
namespace {

/// How many of the shrinking dots ahead of the one being scaled are asked of the memory.
constexpr int LookAhead = 8;

}  // namespace

REGISTER_TEMPLATE(EndAnimationView);

void EndAnimationView::Build() {
    _covers.Build();
    SortingOrder = LevelBgImage::DefaultOrder + 1;
}

void EndAnimationView::Setup(Vector2 center, int width, int height, Color background) {
    StopAnimating();
    // Over whatever of its order was made before the wave.
    TakePlace(SetAsidePlaces(1));
    _covers.Lay(Self(), center - Vector2(width, height) / 2.0f + 0.5f, width, height, background);
}

void EndAnimationView::Uncover(LevelBgImage& picture) {
    _covers.Hold(picture.Renderers);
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
    _covers.Clear();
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
        _covers.SetScale(i, left * left);
        if (Node* dot = DotOf(i)) dot->SetLocalScale(left * left);
        hapticDue |= std::exchange(cell.Haptic, false);
        cell.IsGone = left == 0;
    }
    _shrinking.RemoveAll([this](int i) { return _cells[i].IsGone; });
    if (hapticDue) HapticsController::PlayHaptic(HapticType::Light);

    if (_timeElapsed >= _totalDuration) StopAnimating();
    _timeElapsed += Time::DeltaTime();
}

void EndAnimationView::Draw(DrawList& list) {
    _covers.Draw(list, Self().LocalToWorld());
}

}  // namespace Code
