#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A column of widgets beside the won picture, which pop in row by row.
class WidgetColumnView : public Behaviour {
public:
    static constexpr float WidgetSize = 170;
    static constexpr float RowStep = 206;

    /// Goes from row `maxCount - 1` down to 0. An empty row takes its turn too, so that two columns keep in step.
    Promise<> AnimateItems(float delayBetween, float duration, int maxCount);
    void SetAnimationSpeed(float speed);
    void SetAnimValuesToComplete();
    /// Cuts a running animation short, and does nothing without one.
    void OnRemoveButton();

protected:
    /// Puts the widgets in their places, and returns them from row 0 on.
    virtual List<Handle<Node>> Refresh() = 0;

private:
    void FinishAnimation();

    Tween _sequence;
    Promise<> _promise;
    float _currentAnimSpeed = 1;
};

}  // namespace Code
