#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Code {

/// Draws what the ad stand-in is showing: the plainly labelled full-screen ad, and the banner strip.
class AdPlaceholderView : public Behaviour {
public:
    /// A phone banner of 320 by 50 points, in the column's units.
    static constexpr Vector2 BannerSlot{960, 150};

    void Build();

protected:
    void Awake() override;

private:
    void BuildFullscreen();
    void BuildBanner();
    void Refresh();
    void Update() override;

    Handle<Node> _fullscreen;
    Handle<Label> _note;
    Handle<Label> _seconds;
    Handle<Image> _ring;
    Handle<Image> _banner;
    Handle<Image> _bannerShade;
};

}  // namespace Code
