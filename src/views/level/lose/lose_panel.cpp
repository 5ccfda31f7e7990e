#include "views/level/lose/lose_panel.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {

Kit::Box LosePanel::BuildPanel(std::string_view titleTerm) {
    const auto panel = Kit::Place(this).Width(930).HugHeight().AsColumn(36).Padding(44, 44, 72, 48 + Theme::Lip);
    panel.With<Canvas>();
    panel.With<GraphicRaycaster>();
    Kit::Card(panel, Theme::Paper, Theme::PopupRadius).Fill()->Face->RaycastTarget = true;
    TitleText = Kit::Title(panel, titleTerm);
    return panel;
}

Promise<> LosePanel::PopIn() {
    Enable();
    Self().SetLocalScale(0);
    return Tweens::Scale(Self(), 1, ShowDuration);
}

void LosePanel::Dismiss() {
    Tweens::Kill(Self());
    Tweens::Scale(Self(), 0, HideDuration).OnComplete(this, [this] { ObjectPool::Recycle(Handle(Self())); });
}

}  // namespace Code
