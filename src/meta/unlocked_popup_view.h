#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A popup that celebrates something newly opened: the title and the description punch in, pictures play on the
/// view's own stage, rays turn behind them, and an open and a later button fade in last.
class UnlockedPopupView : public UiWindow {
public:
    Event<> OnOpenClick;
    Event<> OnHomeClick;

    /// Resolves once the whole show has played and the buttons can be pressed.
    Promise<> ShowView();
    Promise<> HideView();

protected:
    /// Between the card's sides and what it holds; the stage is as wide as the room between.
    static constexpr float CardPadding = 48;
    static float StageWidth();

    void Awake() override;

    /// The backdrop and the panel, whose title and description follow at once; the stage comes after them.
    Handle<Node> BuildPanel(float spacing, std::string_view titleTerm, std::string_view descriptionTerm);
    /// Rays on the stage, behind whatever is added to it next.
    void BuildRays(Handle<Node> stage);
    void BuildButtons(Handle<Node> panel, std::string_view openTerm, std::string_view homeTerm);

    /// Texts small and clear, buttons and rays hidden, ready for the show.
    void ResetIntro();
    /// What the view plays on its stage, alongside the texts and the buttons.
    virtual Tween AnimateStage() = 0;
    /// Called once the popup has gone, to return what the stage borrowed.
    virtual void ClearStage() {}

    Handle<Image> _bg;
    Handle<Node> _panelRectTransform;
    Handle<Kit::PushButton> _openButton;
    Handle<Kit::PushButton> _homeButton;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    Handle<CanvasGroup> _buttonsCanvasGroup;
    Handle<Node> _raysTransform;
    Handle<CanvasGroup> _raysCanvasGroup;
    Tween _raysTween;
    float _bgRestAlpha = 0;

    float _titleStartScale = 0.5f;
    float _titlePunchedScale = 1.2f;
    float _titleScaleDuration = 0.6f;
    float _titleDefaultDuration = 0.4f;
    float _fadeTitleDuration = 0.5f;
    float _descriptionStartScale = 0.5f;
    float _descriptionPunchedScale = 1.15f;
    float _descriptionScaleDuration = 0.35f;
    float _descriptionDefaultDuration = 0.25f;
    float _fadeDescriptionDuration = 0.5f;
    float _fadeRaysDuration = 0.5f;
    float _showButtonButtonsDelay = 2;
    float _raysRotationDuration = 24;

private:
    Tween AnimateTexts();
    Tween AnimateButtons();
    Tween StartRays();
    void SetButtonsInteractable(bool interactable);
};

}  // namespace Code
