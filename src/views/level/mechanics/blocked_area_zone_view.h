#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Engine {
class Label;
class SpriteRenderer;
}  // namespace Engine

namespace Code {

class BlockedAreaCellView;

/// The clouds over a locked area, and the count of taps that it still asks for.
class BlockedAreaZoneView : public Behaviour {
public:
    static constexpr int CloudBaseOrder = 2000;
    static constexpr int CounterOrder = 3000;

    void Build();
    /// A counter that is not `visible` shows a question mark.
    void Setup(const List<Vector2Int>& tilePositions, int unlockCount, const Sprite& cloud, const List<Sprite>& borders,
               const Sprite& counterBg, bool visible);
    void UpdateCounter(int currentTaps, int unlockCount, bool visible);
    void ShowCounterAnimated();
    /// The clouds lift row by row, from the top.
    Promise<> PlayUnlockAnimation(float maxAnimationDuration, Action<> onTileDisappear);
    void Dispose();

    Vector2 GetCenter() const;
    Vector2 GetSize() const;
    /// The tiles that the cloud covers, from the first to the last, in rows and columns alike.
    Rect GetBounds() const;

private:
    Vector2 CounterPosition() const;
    void ShowCount(int count);

    Handle<Node> _counterRoot;
    Handle<SpriteRenderer> _counterBg;
    Handle<Label> _counterText;

    List<Handle<BlockedAreaCellView>> _cells;
    List<Vector2Int> _cellPositions;
    Tween _sequence, _counterTween, _showTween;
    int _currentCounterValue = 0;
    bool _visible = false;
};

}  // namespace Code
