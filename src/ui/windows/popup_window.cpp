#include "ui/windows/popup_window.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/kit/buttons.h"
#include "ui/kit/frames.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

/// The popups that are open, in the order they were shown: the last is the one on top.
Static<List<Handle<PopupWindow>>> Open;

/// The layer that a popup is drawn in: of two, the one of the higher layer stays in front whichever came later.
std::pair<DrawLayer, int> LayerOf(const PopupWindow& popup) {
    const Handle<Canvas> canvas = Canvas::Above(popup.Self());
    if (!canvas) return {DrawLayer::World, 0};
    const DrawOrder order = canvas->PlacedOrder();
    return {order.Layer, order.Order};
}

/// Forgets the popups that have gone or were switched off without hiding.
void ForgetClosed() {
    Open->RemoveAll([](const Handle<PopupWindow>& popup) { return !popup || !popup->Self().ActiveInHierarchy(); });
}

}  // namespace

Kit::PopupFrame PopupWindow::BuildPopup(float width) {
    const Kit::PopupFrame popup = Kit::Popup(this, width);
    _back = popup.Back;
    _panel = popup.Panel;
    return popup;
}

Promise<> PopupWindow::Show() {
    StandOnTop();
    // Shown again on its way out, or while it still grows in, it grows in from nothing as at any opening: what was
    // under way stops where it stands and ends, in the next update, for whoever waits for it.
    if (_back) Tweens::Kill(_back);
    if (_panel) Tweens::Kill(_panel);
    if (_holdsQuickPresses) {
        for (const Handle<Node> part : {_back ? Handle<Node>(_back->Self()) : nullptr, _panel}) {
            if (part) Kit::HoldPressesWhileGrowing(*part, ShowDuration, UiWindowsUtils::ShowEase);
        }
    }
    return UiWindow::Show(_back, _panel);
}

Promise<> PopupWindow::Hide(float duration) {
    StepDown();
    for (const Handle<Node> part : {_back ? Handle<Node>(_back->Self()) : nullptr, _panel}) {
        if (part) Kit::HoldAll(*part, duration);
    }
    return Leave(_back, _panel, duration);
}

bool PopupWindow::IsAnyOpen() {
    ForgetClosed();
    return !Open->IsEmpty();
}

void PopupWindow::StandOnTop() {
    ForgetClosed();
    Open->Remove(this);
    // Of what is drawn at its order, a popup opening comes in front of all, as of a floating text raised before it.
    if (const Handle<Canvas> canvas = GetCanvas(); canvas && canvas->OverrideSorting)
        canvas->TakePlace(Drawable::SetAsidePlaces(1));
    // A popup of a lower layer, such as an event's invitation under the update window, waits beneath until those above
    // it have gone, rather than showing through them.
    const auto layer = LayerOf(*this);
    int place = Open->Count();
    while (place > 0 && LayerOf(*(*Open)[place - 1]) > layer) --place;
    if (place < Open->Count()) {
        Open->Insert(place, this);
        SetCovered(true, true);
        return;
    }
    if (!Open->IsEmpty()) Open->Last()->SetCovered(true);
    Open->Add(this);
    SetCovered(false);
}

void PopupWindow::StepDown() {
    const bool wasOnTop = !Open->IsEmpty() && Open->Last() == Handle<PopupWindow>(this);
    Open->Remove(this);
    ForgetClosed();
    // One that goes from under another has no dim left to show.
    if (_covered) SetCovered(true, true);
    if (wasOnTop && !Open->IsEmpty()) Open->Last()->SetCovered(false);
}

void PopupWindow::SetCovered(bool covered, bool atOnce) {
    if (_panel) _panel->SetActive(!covered);
    _givingWay.Kill();
    if (!_back) {
        _covered = covered;
        return;
    }
    Image& back = *_back;
    if (covered) {
        if (!_covered) _uncoveredDim = RestingDim() > 0 ? RestingDim() : back.Color.A;
        _covered = true;
        if (atOnce || !back.Self().ActiveSelf()) {
            back.Self().SetActive(false);
            return;
        }
        _givingWay = Tweens::Fade(_back, 0, ShowDuration).SetUnscaled().OnComplete(this, [this] {
            _back->Self().SetActive(false);
        });
        return;
    }
    // Under one that is going, whose dim fades over it, it comes back whole: the two darken as the darker alone.
    if (_covered) back.Color.A = _uncoveredDim;
    _covered = false;
    back.Self().SetActive(true);
}

PopupCover::PopupCover() {
    ForgetClosed();
    if (Open->IsEmpty()) return;
    _covered = Open->Last();
    _covered->SetCovered(true);
}

PopupCover::~PopupCover() {
    Lift();
}

void PopupCover::Lift() {
    // Unless another popup has come over it since, or it has closed.
    if (_covered && !Open->IsEmpty() && Open->Last() == _covered) _covered->SetCovered(false);
    _covered = nullptr;
}

}  // namespace Code
