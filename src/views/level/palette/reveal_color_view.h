/*
 * Declares a palette chip whose owner builds it, gives it a colour, a place among its siblings and
 * a state, and listens for its clicks.
 */
#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

enum class ColorState;

/// A palette's chip, which shows how far its colour has been discovered.
class RevealColorView : public Behaviour {
public:
    static constexpr float ScaleTime = 0.3f;
    static constexpr float FillScale = 3.5f;
    static constexpr float FillTime = 0.3f;
    static constexpr float FoundTime = 0.25f;

    Event<> OnClick;

    void Build();
    void SetColor(Color color);
    void SetOrder(int index) { Self().SetSiblingIndex(index); }
    // Only keeps the choice: this call touches neither `_energy` nor another node, so by itself it
    // changes nothing on screen.
    void ToggleEnergy(bool isShown) { _showEnergy = isShown; }
    void PunchScale();
    void Reset();
    void SetState(ColorState state);

private:
    Tween AnimateFound();
    Tween AnimateUnlocked();

    Handle<Image> _face;
    Handle<Image> _circle;
    Handle<Node> _question;
    Handle<Node> _check;
    Handle<Node> _energy;
    Color _color;
    Tween _stateSequence;
    bool _showEnergy = false;
};

}  // namespace Code
