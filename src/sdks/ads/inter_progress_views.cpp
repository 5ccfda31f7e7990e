/*
 * Lays out two popups, one announcing an ad that earns a reward and one offering that reward
 * afterwards.
 */
#include "sdks/ads/inter_progress_views.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(InterProgressAdView, SceneRoot::Master, Layers::Overlays);
REGISTER_SCENE_VIEW(InterProgressPostAdView, SceneRoot::Master, Layers::Overlays);

void InterProgressAdView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "ads.progress_title");
    Kit::Hero(popup, "emoji/television", Theme::Violet);
    Kit::Paragraph(popup, "ads.progress_reward");
}

void InterProgressPostAdView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "ads.post_title");
    Kit::Hero(popup, "emoji/wrapped-gift", Theme::Gold);
    // A press is only forwarded to OnGetClick; granting the reward is up to its listeners.
    Kit::TextButton(popup, "Get", "ads.post_get")->OnClick.Connect(this, OnGetClick);
}

}  // namespace Code
