/*
 * Stacks small widgets from the top of a card downwards. Adding and removing both end in
 * `ResetViews`, which places the whole column afresh and then tells the listeners.
 */
#include "ui/widgets/mini_widgets_container.h"

namespace Code {
namespace {

// What two widgets leave of the card's height, so that with both slots taken the column fills the
// card exactly.
constexpr float Spacing = ITopPanelGalleryView::CardHeight - MiniWidgetsContainer::Slots * IMiniWidget::Size;

}  // namespace

REGISTER_TEMPLATE(MiniWidgetsContainer);

void MiniWidgetsContainer::Build() {
    Self().SetSize({IMiniWidget::Size, CardHeight});
}

void MiniWidgetsContainer::AddWidget(Handle<IMiniWidget> widget) {
    if (_activeViews.Count() >= Slots) return;
    _activeViews.Add(widget);
    widget->Self().SetParent(Self());
    // This changes only the drawing order; the place in the column follows the order of adding.
    if (widget->IsDrawnFirst()) widget->Self().SetAsFirstSibling();
    ResetViews();
}

void MiniWidgetsContainer::RemoveWidget(Handle<IMiniWidget> widget) {
    _activeViews.Remove(widget);
    ResetViews();
}

void MiniWidgetsContainer::ResetViews() {
    float top = 0;
    for (const auto& widget : _activeViews) {
        Node& node = widget->Self();
        // Measured down from the card's top edge to the widget's middle: a first widget 200 tall
        // stands at -100.
        node.SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -(top + node.Height() / 2)});
        top += node.Height() + Spacing;
    }
    OnViewsUpdated.Raise();
}

}  // namespace Code
