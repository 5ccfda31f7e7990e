/*
 * Holds the settings button on a canvas of its own, whose sorting can be switched apart from the
 * rest. Awake passes the button's clicks on to OnSettingsClick and starts the panel hidden, with
 * its own sorting on. Showing and fading act on the canvas group, while TakeTaps acts on the
 * button alone.
 */
#include "views/level/hud/in_game_overlay_top_panel_view.h"

#include "foundation/utils/tween_extensions.h"
#include "ui/kit/kit.h"
#include "views/level/hud/hud_metrics.h"

namespace Code {

REGISTER_SCENE_VIEW(InGameOverlayTopPanelView, SceneRoot::Game, Layers::LevelRaisedBars);

void InGameOverlayTopPanelView::Build() {
    const auto panel = Kit::Fader(this);
    _canvasGroup = panel;
    _settingsButton =
        Kit::IconButton(Kit::ContentColumn(Kit::Safe(panel)), "Settings", "glyph/gear-fill", HudMetrics::ButtonSize)
            .Right(Theme::Margin)
            .Top(HudMetrics::ButtonTop);
}

void InGameOverlayTopPanelView::Awake() {
    _settingsButton->OnClick.Connect(this, OnSettingsClick);
    ToggleCanvasGroup(false);
    ToggleOverrideSorting(true);
}

void InGameOverlayTopPanelView::ToggleCanvasGroup(bool isVisible) {
    // A fade still running would go on changing the alpha after the state is set, so it is stopped
    // first.
    Tweens::Kill(_canvasGroup);
    TweenExtensions::ToggleCanvas(_canvasGroup, isVisible);
}

void InGameOverlayTopPanelView::ToggleOverrideSorting(bool isOverride) {
    GetCanvas()->OverrideSorting = isOverride;
}

void InGameOverlayTopPanelView::TakeTaps(bool isTaking) {
    _settingsButton->Interactable = isTaking;
}

void InGameOverlayTopPanelView::FadeOut(float fadeOutDuration) {
    Tweens::Kill(_canvasGroup);
    TweenExtensions::ToggleCanvas(_canvasGroup, false, fadeOutDuration);
}

}  // namespace Code
