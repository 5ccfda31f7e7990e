#pragma once

#include "ui/bars/tab_main_button.h"
#include "ui/windows/ui_window.h"

namespace Code {

/// The menu's row of tabs.
class BottomPanelView : public UiWindow {
public:
    BottomPanelView() { PauseWhileHidden(); }

    Handle<TabMainButton> GalleryButton;
    Handle<TabMainButton> DailyButton;
    Handle<TabMainButton> StoriesButton;
    Handle<TabMainButton> MyWorksButton;
    Handle<TabMainButton> RewardsButton;
    Handle<TabMainButton> SkinShopButton;

    void Build();

    List<Handle<TabMainButton>> Buttons() const;
    void LockTabSwitch();
    void UnlockTabSwitch();
    /// From the bottom of the screen to the top of the bar.
    float GetBottomHeight() const;
    /// The top of the bar in the world, where what stands over the menu's column ends at its foot.
    float WorldTop() const;
    void Rebuild();

private:
    void Awake() override { Disable(); }
    void LateUpdate() override { ShareRoom(); }
    /// The tabs share the bar evenly, save that one whose caption needs more in the language shown takes it from the
    /// others' shares, so that a long word keeps clear of its neighbours.
    void ShareRoom();

    Handle<LayoutGroup> _layout;
    Handle<Node> _buttonsRt;
    Handle<Node> _safeArea;
    /// What the shares were last worked out for: the texts' revision, which tabs showed and the row's width.
    std::tuple<int, unsigned, float> _sharedFor{-1, 0, 0.f};
};

}  // namespace Code
