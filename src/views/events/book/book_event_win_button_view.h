#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class BookEvent;

/// Leads from the win screen to the book: it counts the levels of the working page, or offers its picture.
class BookEventWinButtonView : public IEventWinButtonView {
public:
    Ref<Code::BookEvent> BookEvent;

    void Build();
    /// Such as "3/5".
    void SetProgress(const std::string& text);
    void SetPlayState();
    /// The page that the count or the play is for, from 1: a new page's count starts again at 0.
    void SetPage(int pageNumber);

private:
    Handle<Label> _page;
};

}  // namespace Code
