/*
 * Passes the card's clicks on through the view's own OnClick; Build must run before SetIcon, which
 * writes to the image that Build creates.
 */
#include "views/level/win/event_win_button_view.h"

#include "ui/kit/kit.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

void IEventWinButtonView::Build() {
    const auto widget = Kit::Place(this).Size(WidgetColumnView::WidgetSize);
    const auto button = Kit::CardButton(widget, "Open", Theme::Paper, 44).Fill();
    button->OnClick.Connect(this, OnClick);
    _icon = Kit::Icon(button, {}, 108).At(0, 12);
    // Keeps the tag's label rather than the tag, within reach of derived classes.
    _caption = WidgetColumnView::CardBadge(button, "common.play", Theme::Green, 54)
                   .Bottom(-WidgetColumnView::CaptionBelow)
                   ->Caption;
}

void IEventWinButtonView::SetIcon(const Sprite& icon) {
    _icon->Sprite = icon;
}

}  // namespace Code
