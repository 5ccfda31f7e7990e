#include "views/level/win/event_win_button_view.h"

#include "ui/kit/kit.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

void IEventWinButtonView::Build() {
    const auto widget = Kit::Place(this).Size(WidgetColumnView::WidgetSize);
    const auto button = Kit::CardButton(widget, "Open", Theme::Paper, 44).Fill();
    button->OnClick.Connect(this, OnClick);
    _icon = Kit::Icon(button, {}, 108).At(0, 12);
    _caption = CardBadge(button, "common.play", Theme::Green, 54).Bottom(-WidgetColumnView::CaptionBelow)->Caption;
}

Kit::Item<Kit::Plate> IEventWinButtonView::CardBadge(Kit::Box parent, std::string_view term, const Theme::Tone& tone,
                                                     float height) {
    // A word too long for the card shrinks, so that its tag stays on the card, inside the content's edges and off the
    // next card's.
    const Kit::Item<Kit::Plate> badge = Kit::Badge(parent, term, tone, height);
    Kit::KeepBadgeWithin(*badge, WidgetColumnView::WidgetSize);
    return badge;
}

void IEventWinButtonView::SetIcon(const Sprite& icon) {
    _icon->Sprite = icon;
}

}  // namespace Code
