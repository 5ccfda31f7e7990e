#include "ui/windows/ui_window.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

constexpr float SlideDuration = 0.4f;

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
    if (const auto group = GetCanvasGroup()) group->Interactable = group->BlocksRaycasts = open;
    if (const auto canvas = GetCanvas()) canvas->SetEnabled(open);
    if (const auto raycaster = GetGraphicRaycaster()) raycaster->SetEnabled(open);
}

Promise<> UiWindow::Show(Handle<Image> back, Handle<Node> panel) {
    return UiWindowsUtils::Show(back, panel, ShowDuration, _defaultAlpha);
}

Promise<> UiWindow::Hide(Handle<Image> back, Handle<Node> panel, float duration) {
    return UiWindowsUtils::Hide(back, panel, duration, _defaultAlpha);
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

void UiWindow::Center() {
    _showTween.Kill(true);
    Self().SetAnchoredPosition({0, 0});
}

Promise<> UiWindow::Slide(float fromWidths, float toWidths) {
    _showTween.Kill(true);
    const float width = Self().Width();
    Self().SetAnchoredPosition({fromWidths * width, 0});
    _showTween = Tweens::AnchorMoveX(Self(), toWidths * width, SlideDuration);
    return _showTween;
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
