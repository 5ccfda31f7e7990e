#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"
#include "ui/windows/loading_cover.h"

namespace Code {

/// Covers the game while it loads: a bar with a percentage, and a button that shows the player's id.
class SplashView : public LoadingCover {
public:
    Event<> OnPlayerIDButtonClickEvent;
    /// While set, the loading states leave the bar alone.
    bool IsFinalAnim = false;
    /// How long the splash takes to fade in or out.
    static constexpr float FadeDuration = 0.3f;

    void Build();

    void SetFillInstant(float amount);
    void SetFillAmount(float amount);
    Promise<> WaitForAnimationComplete(float amount);
    void SetDownloading(bool isDownloading) { _isDownloading = isDownloading; }
    void ShowPlayerIDButton();

    Promise<> Show();
    Promise<> Hide();
    Promise<> HideFaster();
    /// Once the player has answered a window in front of it, the dim that the splash keeps till it goes; none before.
    std::optional<Color> KeptDim() const;
    /// The colour of the windows' dim, whole.
    Color DimColor() const;
    /// Whether a window stands in front of it, waiting for the player's answer or on its way out after it.
    bool IsAsking() const;
    /// Once no more of the consent's windows are to come, the dim that they left lifts as the last of them goes.
    void LiftDim() { _isLifting = true; }
    /// The splash's last picture is held: a window waiting to go goes in it.
    void HandOver();
    /// Whether a window waits, answered, for the hand-over.
    bool HoldsLastWindow() const { return _lastWindowGoes.IsPending(); }
    /// Whether that dim is still lifting.
    bool IsLifting() const { return _isLifting && _keptDim > 0; }

protected:
    Promise<bool> WhenLastWindowMayGo() override;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void SetFillScale(float amount);
    /// Whether a window stands in front; with `waiting`, only one that still takes the player's presses.
    bool HasWindowInFront(bool waiting) const;
    Promise<> Fade(float from, float to, float duration);

    Handle<CanvasGroup> _canvasGroup;
    /// All that the splash shows but its dim.
    Handle<CanvasGroup> _content;
    Handle<Image> _fillImage;
    Handle<Node> _bar;
    Handle<Label> _loadingText;
    Handle<Button> _playerIDButton;
    Handle<Label> _playerIDButtonText;
    Handle<Canvas> _playerIdLayer;
    Handle<CanvasGroup> _playerIdFader;
    Handle<Image> _dim;

    Tween _fadeTween;
    Tween _fillTween;
    Promise<> _promise;
    Promise<bool> _lastWindowGoes;
    std::string _lastPlayerID;
    float _currentValue = 0;
    /// The darkest that the windows over the splash have dimmed it.
    float _keptDim = 0;
    /// When the last window in front was answered, on the unscaled clock.
    float _answeredAt = 0;
    bool _visible = true;
    bool _playerIdFading = false;
    bool _isLifting = false;
    bool _isDownloading = false;
};

}  // namespace Code
