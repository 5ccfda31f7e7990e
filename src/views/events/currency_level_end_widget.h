#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

struct EndWidgetData {
    Engine::Color Color;
    Sprite Icon;
};

/// A badge that flies in and counts an amount of a currency up.
class CurrencyLevelEndWidget : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void SetData(int amount, const EndWidgetData& data);
    Promise<> Animate() { return Animate(0, _amount); }
    Promise<> Animate(int from, int to);
    /// Counts a bonus on top of the amount.
    Promise<> AnimateAdditional(int addAmount);
    void Clear() { OnClick.Clear(); }

private:
    Tween CountUp(int from, int to, float duration, const char* format);

    Handle<Node> _parent;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Image> _outline;
    Handle<Image> _icon;
    Handle<Label> _amountText;
    int _amount = 0;
};

}  // namespace Code
