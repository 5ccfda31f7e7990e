/*
 * Adds a page badge to the win screen's button. SetProgress and SetPlayState write the same
 * caption, so the later call wins; Build must precede SetPage, which needs the label stored in
 * _page.
 */
#include "views/events/book/book_event_win_button_view.h"

#include "ui/kit/kit.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

REGISTER_TEMPLATE(BookEventWinButtonView);

void BookEventWinButtonView::Build() {
    IEventWinButtonView::Build();
    _page = WidgetColumnView::CardBadge(this, {}, Theme::Blue, 48).Top(-WidgetColumnView::BadgeAbove)->Caption;
}

void BookEventWinButtonView::SetPage(int pageNumber) {
    _page->SetText(Format(Localization::Translate("book.page_tag"), pageNumber));
}

void BookEventWinButtonView::SetProgress(const std::string& text) {
    _caption->SetText(text);
}

void BookEventWinButtonView::SetPlayState() {
    _caption->SetTerm("common.play");
}

}  // namespace Code
