#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// A banner across the screen. A golden tile sweeps over it and leaves "Perfect combo!" behind.
class PerfectComboView : public Behaviour {
public:
    Event<> OnClick;

    void Build();

    void TogglePerfectCombo(bool isVisible);
    void SetButtonInteractable(bool interactable);
    void ShowTapToContinue();
    void HideTapToContinue();
    /// `congratsParticles` runs as the tile sets off. `promiseResolve` runs, and the promise resolves, as the banner
    /// begins to fade.
    Promise<> AnimatePerfectCombo(Action<> congratsParticles = {}, Action<> promiseResolve = {});

private:
    void Awake() override;
    void Sweep();
    /// Moves the tile and the mask that it drags along, while the text stays where it is.
    void PlaceCell(float x);
    float SweepReach() const;

    Handle<Canvas> _canvas;
    Handle<CanvasGroup> _panel;
    Handle<Node> _cell;
    Handle<Node> _trail;
    Handle<Node> _textMask;
    Handle<Node> _text;
    Handle<Label> _tapToContinue;
    Handle<Button> _button;
    Tween _sequence;
};

}  // namespace Code
