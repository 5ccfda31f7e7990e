#include "ui/windows/ui_window.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/kit/box.h"
#include "ui/kit/buttons.h"
#include "ui/kit/theme.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

/// How dark a screen grows under a page that covers it, as a share of a popup's dim.
constexpr float ShadeUnderPage = 0.4f;

/// The shade that darkens the screen beneath a page, left of the page's side, moving with it; made at the first slide.
Handle<Image> ShadeBeside(Node& page) {
    if (const Handle<Node> made = page.Find("ShadeBeside")) return made->Get<Image>();
    const Kit::Item<Image> shade = Kit::Add<Image>(Kit::Box(page)).Named("ShadeBeside");
    shade.Root->SetAnchors({-1, 0}, {0, 1}).SetOffsets({0, 0}, {0, 0});
    shade.Root->SetSiblingIndex(0);
    shade->Color = Theme::Dim.WithAlpha(0);
    return shade;
}

}  // namespace

Handle<Canvas> UiWindow::GetCanvas() const {
    return Self().Get<Canvas>();
}

Handle<GraphicRaycaster> UiWindow::GetGraphicRaycaster() const {
    return Self().Get<GraphicRaycaster>();
}

Handle<CanvasGroup> UiWindow::GetCanvasGroup() const {
    return Self().Get<CanvasGroup>();
}

void UiWindow::Enable() {
    SetOpen(true);
    // A hidden window is not laid out, and its owner may measure it before the frame ends.
    Layout::Refresh(Self());
}

void UiWindow::Disable() {
    if (IsAlive()) SetOpen(false);
}

bool UiWindow::IsEnabled() const {
    return GetCanvas() && GetCanvas()->Enabled();
}

void UiWindow::SetOpen(bool open) {
    ViewEnabled = open;
    if (const auto group = GetCanvasGroup()) {
        group->BlocksRaycasts = open;
        (_moving ? _interactableAfterMove : group->Interactable) = open;
    }
    if (const auto canvas = GetCanvas()) canvas->SetEnabled(open);
    if (const auto raycaster = GetGraphicRaycaster()) raycaster->SetEnabled(open);
}

Promise<> UiWindow::Show(Handle<Image> back, Handle<Node> panel) {
    return UiWindowsUtils::Show(back, panel, ShowDuration, _defaultAlpha);
}

Promise<> UiWindow::Hide(Handle<Image> back, Handle<Node> panel, float duration) {
    return UiWindowsUtils::Hide(back, panel, duration, _defaultAlpha);
}

Promise<> UiWindow::Leave(Handle<Image> back, Handle<Node> panel, float duration) {
    return UiWindowsUtils::Leave(back, panel, duration, _defaultAlpha);
}

Promise<> UiWindow::ShowFromLeft() {
    return Slide(-1, 0);
}

Promise<> UiWindow::ShowFromRight() {
    return Slide(1, 0);
}

Promise<> UiWindow::HideToLeft() {
    return Slide(0, -1);
}

Promise<> UiWindow::HideToRight() {
    return Slide(0, 1);
}

Promise<> UiWindow::SlideIn() {
    return Slide(1, 0, SlideDuration, true);
}

Promise<> UiWindow::SlideOut() {
    // One that is still coming in turns back where it stands, in the share of the time that its way back takes.
    const float width = Self().Width();
    const float from = width > 0 ? std::clamp(Self().AnchoredPosition().x / width, 0.0f, 1.0f) : 0;
    return Slide(from, 1, SlideDuration * (1 - from), true);
}

void UiWindow::Center() {
    _showTween.Kill(true);
    Self().SetAnchoredPosition({0, 0});
}

Promise<> UiWindow::Slide(float fromWidths, float toWidths, float duration, bool isPage) {
    _showTween.Kill(true);
    const float width = Self().Width();
    Self().SetAnchoredPosition({fromWidths * width, 0});
    HoldPressesWhileMoving(isPage);
    _leaving = isPage && toWidths != 0;
    // A page that comes in under a finger, as the bank does under a tap on a price short of coins, pays for nothing
    // until it has stood a moment untouched.
    if (isPage && toWidths == 0) Kit::HoldWhatSpends(Self(), duration);
    _showTween = Tweens::AnchorMoveX(Self(), toWidths * width, duration);
    if (!isPage) return _showTween;
    // At one pace with the slide, so that the screen beneath is as dark as the share of it that the page covers.
    const Handle<Image> shade = ShadeBeside(Self());
    const float darkest = Theme::Dim.A * ShadeUnderPage;
    Tweens::Kill(shade);
    shade->Color.A = darkest * (1 - fromWidths);
    Tweens::Fade(shade, darkest * (1 - toWidths), duration);
    // However it ends, unless another slide has taken over meanwhile; so does whoever waits for it.
    return _showTween.WhenEnded().Then(this, [this] {
        if (_showTween.IsActive()) return;
        HoldPressesWhileMoving(false);
        _leaving = false;
    });
}

/// A press that lands on the window meanwhile does nothing, and goes no further to what lies beneath it.
void UiWindow::HoldPressesWhileMoving(bool isMoving) {
    if (_moving == isMoving) return;
    _moving = isMoving;
    CanvasGroup& group = *Kit::Box(Self()).With<CanvasGroup>();
    if (isMoving)
        _interactableAfterMove = std::exchange(group.Interactable, false);
    else
        group.Interactable = _interactableAfterMove;
}

List<std::string> UiWindow::ShownNames() {
    List<std::string> names;
    for (const Handle<UiWindow>& handle : Node::World().GetAllInChildren<UiWindow>()) {
        const UiWindow& window = *handle;
        if (window.GetCanvas() && window.GetCanvas()->IsShown()) names.Add(SimpleTypeName(typeid(window)));
    }
    return names;
}

}  // namespace Code
