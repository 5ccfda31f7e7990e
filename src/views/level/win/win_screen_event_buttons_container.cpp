/*
 * Stacks the event buttons without gaps: the filled slots are gathered in one fixed order, and a
 * button's place in that list, not its slot, decides its row.
 */
#include "views/level/win/win_screen_event_buttons_container.h"

#include "ui/kit/kit.h"
#include "views/events/book/book_event_win_button_view.h"
#include "views/events/digging/digging_event_win_button_view.h"
#include "views/events/pass/pass_event_win_button_view.h"

namespace Code {

void WinScreenEventButtonsContainer::Build() {
    Kit::Place(this).Size(WidgetSize);
}

List<Handle<Node>> WinScreenEventButtonsContainer::Refresh() {
    PlaceRows();
    return FilledSlots();
}

void WinScreenEventButtonsContainer::PlaceRows() {
    const List<Handle<Node>> buttons = FilledSlots();
    for (int row = 0; row < buttons.Count(); ++row) {
        // With only the pass and digging slots filled, pass takes row 0, at no offset, and digging
        // row 1, one pitch along.
        buttons[row]->SetAnchoredPosition(RowDirection() * RowPitch() * static_cast<float>(row));
    }
}

void WinScreenEventButtonsContainer::OnRemoveButton() {
    WidgetColumnView::OnRemoveButton();
    PlaceRows();
}

// The order of these checks is the order of the rows on screen.
List<Handle<Node>> WinScreenEventButtonsContainer::FilledSlots() const {
    List<Handle<Node>> buttons;
    if (BookEventWinButtonView) buttons.Add(BookEventWinButtonView->Self());
    if (PassEventWinButtonView) buttons.Add(PassEventWinButtonView->Self());
    if (DiggingEventWinButtonView) buttons.Add(DiggingEventWinButtonView->Self());
    return buttons;
}

}  // namespace Code
