#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// The washes of colour under which the board slips away at the top and the bottom, and the strip behind the banner.
class GameplayGradientsView : public UiWindow {
public:
    Handle<Engine::CanvasGroup> CanvasGroup;

    void Build();

    void ToggleBannerMask(bool canShowBanner);
    void SetBannerOffset(float offset);
    void SetUseCustomGradients(bool value);
    void SetCustomGradientsColor(Color color);
    /// White stands for the game's ordinary look.
    void SetTopGradientColor(Color top, Color bottom);
    void SetBotGradientColor(Color color);

private:
    void Awake() override;

    Handle<Node> _defaultGo;
    Handle<Node> _customGo;
    Handle<Image> _topGradient;
    Handle<Image> _botGradientImage;
    List<Handle<Image>> _customGradientImages;
    Handle<Node> _bannerMask;
    Handle<Node> _bannerGradient;
    bool _lastBannerState = true;
};

}  // namespace Code
