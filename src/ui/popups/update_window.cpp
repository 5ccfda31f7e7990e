/*
 * Shows the update popup and holds one pending promise until the player closes it. Pressing update
 * raises an event and leaves the popup open; Clear is what drops the listeners, hides it and
 * returns it to the pool.
 */
#include "ui/popups/update_window.h"

#include "foundation/pools/object_pool.h"
#include "foundation/utils/promise_extensions.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(UpdateWindow);

void UpdateWindow::Build() {
    const auto popup = BuildPopup();
    _title = Kit::Title(popup, "update.title");
    Kit::Hero(popup, "emoji/rocket");
    _description = Kit::Paragraph(popup, "update.description");
    Kit::TextButton(popup, "Update", "update.button")->OnClick.Connect(this, [this] {
        if (_buttonsActive) OnUpdate.Raise();
    });
    _exitButton = Kit::CloseButton(popup);
    _exitButton->OnClick.Connect(this, &UpdateWindow::TryClose);
}

void UpdateWindow::TryClose() {
    if (_buttonsActive && _exitButton->Self().ActiveSelf()) PromiseExtensions::ResolveAndClear(_promise);
}

Promise<> UpdateWindow::ShowWindow(bool criticalUpdate) {
    // A second call while it is open gets the same promise, and its criticalUpdate is ignored.
    if (_promise) return _promise;
    // Taps count only once the popup has finished coming in; until then both buttons do nothing.
    _buttonsActive = false;
    _exitButton->SetActive(!criticalUpdate);
    // A build that can no longer be played says so, rather than inviting the player to a newer one.
    _title->SetTerm(criticalUpdate ? "update.critical.title" : "update.title");
    _description->SetTerm(criticalUpdate ? "update.critical.description" : "update.description");
    Enable();
    Show().Then(this, [this] { _buttonsActive = true; });
    return _promise = Promise<>::Pending();
}

void UpdateWindow::Clear() {
    OnUpdate.Clear();
    Hide().Then(this, [this] { ObjectPool::Recycle(Self()); });
}

}  // namespace Code
