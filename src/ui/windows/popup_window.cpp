#include "ui/windows/popup_window.h"

#include "ui/kit/buttons.h"
#include "ui/kit/frames.h"

namespace Code {
namespace {

/// The popups that are open, in the order they were shown: the last is the one on top.
Static<List<Handle<PopupWindow>>> Open;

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
    if (_holdsQuickPresses) {
        for (const Handle<Node> part : {_back ? Handle<Node>(_back->Self()) : nullptr, _panel}) {
            if (part) Kit::HoldPresses(*part, ShowDuration + Kit::SettlingTime);
        }
    }
    return UiWindow::Show(_back, _panel);
}

Promise<> PopupWindow::Hide(float duration) {
    StepDown();
    return UiWindow::Hide(_back, _panel, duration);
}

bool PopupWindow::IsAnyOpen() {
    ForgetClosed();
    return !Open->IsEmpty();
}

void PopupWindow::StandOnTop() {
    ForgetClosed();
    Open->Remove(this);
    if (!Open->IsEmpty()) Open->Last()->SetCovered(true);
    Open->Add(this);
    SetCovered(false);
}

void PopupWindow::StepDown() {
    const bool wasOnTop = !Open->IsEmpty() && Open->Last() == Handle<PopupWindow>(this);
    Open->Remove(this);
    ForgetClosed();
    if (wasOnTop && !Open->IsEmpty()) Open->Last()->SetCovered(false);
}

void PopupWindow::SetCovered(bool covered) {
    if (_back) _back->Self().SetActive(!covered);
    if (_panel) _panel->SetActive(!covered);
}

PopupCover::PopupCover() {
    ForgetClosed();
    if (Open->IsEmpty()) return;
    _covered = Open->Last();
    _covered->SetCovered(true);
}

PopupCover::~PopupCover() {
    // Unless another popup has come over it since, or it has closed.
    if (_covered && !Open->IsEmpty() && Open->Last() == _covered) _covered->SetCovered(false);
}

}  // namespace Code
