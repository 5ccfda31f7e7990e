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
    // One question at a time: a panel still shrinking away gives way at once, as a popup does to one shown over it.
    for (const Handle<LosePanel>& other : Self().Parent()->GetAllInChildren<LosePanel>()) {
        if (other != Handle<LosePanel>(this) && other->_isLeaving) other->Leave();
    }
    _isLeaving = false;
    Enable();
    Self().SetLocalScale(0);
    Kit::HoldPresses(Self(), ShowDuration + Kit::SettlingTime);
    return Tweens::Scale(Self(), 1, ShowDuration);
}

void LosePanel::Dismiss() {
    _isLeaving = true;
    Tweens::Kill(Self());
    Tweens::Scale(Self(), 0, HideDuration).OnComplete(this, [this] { Leave(); });
}

void LosePanel::Leave() {
    _isLeaving = false;
    Tweens::Kill(Self());
    ObjectPool::Recycle(Handle(Self()));
}

}  // namespace Code
