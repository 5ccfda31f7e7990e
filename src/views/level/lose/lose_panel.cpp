#include "views/level/lose/lose_panel.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {

Kit::Box LosePanel::BuildPanel(std::string_view titleTerm) {
    const auto panel = Kit::Place(this).Width(930).HugHeight().AsColumn(36).Padding(44, 44, 72, 48 + Theme::Lip);
    panel.With<Canvas>();
    panel.With<GraphicRaycaster>();
    _card = Kit::Card(panel, Theme::Paper, Theme::PopupRadius).Fill().Named("PanelCard");
    _card->Face->RaycastTarget = true;
    TitleText = Kit::Title(panel, titleTerm);
    return panel;
}

Promise<> LosePanel::PopIn() {
    // One question at a time: a panel still shrinking away ends its shrink, and this one grows in after it.
    float wait = 0;
    for (const Handle<LosePanel>& other : Self().Parent()->GetAllInChildren<LosePanel>()) {
        if (other == Handle<LosePanel>(this) || !other->_isLeaving) continue;
        wait = std::max(wait, other->_leaving ? other->_leaving.Duration() - other->_leaving.Elapsed() : 0.0f);
    }
    _isLeaving = false;
    Enable();
    Self().SetLocalScale(0);
    Kit::HoldPresses(Self(), wait + ShowDuration + Kit::SettlingTime);
    return Tweens::Scale(Self(), 1, ShowDuration).SetDelay(wait);
}

void LosePanel::Dismiss() {
    _isLeaving = true;
    Tweens::Kill(Self());
    _leaving = Tweens::Scale(Self(), 0, HideDuration).OnComplete(this, [this] { Leave(); });
}

void LosePanel::SetCardShown(bool isShown) {
    if (_card) _card->Self().SetActive(isShown);
}

void LosePanel::Leave() {
    _isLeaving = false;
    SetCardShown(true);
    Tweens::Kill(Self());
    ObjectPool::Recycle(Handle(Self()));
}

}  // namespace Code
