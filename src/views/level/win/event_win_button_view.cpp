#include "views/level/win/event_win_button_view.h"

#include "ui/kit/kit.h"
#include "views/level/win/widget_column_view.h"

namespace Code {
namespace {

/// The share of a tag's height that it keeps on either side of its words.
constexpr float TagSideShare = 0.2f;

}  // namespace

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
    // next card's. Its words reach into the pill's round ends, which stand clear of its letters, so that an event's
    // short name such as "Meadow" keeps to the smallest text first.
    const float side = height * TagSideShare;
    const Kit::Item<Kit::Plate> badge = Kit::Badge(parent, term, tone, height);
    badge.Padding(side, 0);
    Kit::Place(badge->Caption->Self()).MaxWidth(WidgetColumnView::WidgetSize - 2 * side);
    return badge;
}

void IEventWinButtonView::SetIcon(const Sprite& icon) {
    _icon->Sprite = icon;
}

}  // namespace Code
