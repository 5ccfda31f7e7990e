/*
 * Builds the two download popups from kit parts over a shared OK button, whose clicks are passed
 * on through OnOkClick.
 */
#include "ui/popups/download_windows.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(DownloadWindow);
REGISTER_TEMPLATE(DownloadWindowNoInternet);

void OkWindow::BuildOkButton(Kit::Box popup) {
    _button = Kit::TextButton(popup, "Ok", "common.ok");
    _button->OnClick.Connect(this, OnOkClick);
}

// Needs the button, so BuildOkButton must have run first.
void OkWindow::SetButtonActive(bool isActive) {
    _button->Interactable = isActive;
    _button->SetTone(isActive ? Theme::Green : Theme::Muted);
}

void OkWindow::Dismiss() {
    // The window is reused from its pool, and a handler left connected would also answer the
    // clicks of its next use. The button's own link to OnOkClick is not touched here.
    OnOkClick.Clear();
    ObjectPool::Recycle(Self());
}

void DownloadWindow::Build() {
    const auto popup = Kit::Popup(this);
    Kit::Title(popup, "download.title");
    Kit::Hero(popup, "emoji/framed-picture");
    _loadingText = Kit::Text(popup, {}, Theme::Body);
    _fill = Kit::Bar(popup, Theme::Blue).Width(720)->Fill;
    BuildOkButton(popup);
}

void DownloadWindow::SetProgress(float progress) {
    _fill->FillAmount = progress;
    // The fraction becomes a whole percentage before it enters the translated text: 0.25 is
    // written as 25.
    _loadingText->SetText(Format(Localization::Translate("download.progress"), Format("{0:F0}", progress * 100)));
}

void DownloadWindowNoInternet::Build() {
    const auto popup = Kit::Popup(this);
    Kit::Title(popup, "no_internet.title");
    Kit::Hero(popup, "emoji/satellite-antenna");
    _needInternetTextGo = Kit::Paragraph(popup, "no_internet.content_needed");
    BuildOkButton(popup);
}

}  // namespace Code
