#pragma once

#include "ui/view.h"

namespace Code {

/// A row that shows how far a pack has come, and ticks it off.
class PackProgressView : public Behaviour {
public:
    void Build();
    void Init(std::string_view titleTerm, int current, int target);
    void SetCanvasGroup(float alpha);

    Promise<> AnimateShow(float speedMultiplier);
    Promise<> Animate(int oldCurrent, int newCurrent, int newTarget, float speedMultiplier);
    Promise<> AnimateCheckmark(float speedMultiplier);

private:
    void ShowAmount(int current, int target);

    Handle<Node> _root;
    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _title;
    Handle<Label> _amount;
    Handle<Image> _fill;
    Handle<CanvasGroup> _checkmark;
};

}  // namespace Code
