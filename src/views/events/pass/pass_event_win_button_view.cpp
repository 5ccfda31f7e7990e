#include "views/events/pass/pass_event_win_button_view.h"

#include "events/pass/pass_event.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PassEventWinButtonView);

void PassEventWinButtonView::Build() {
    IEventWinButtonView::Build();
}

void PassEventWinButtonView::Setup(const Sprite& icon, std::string passTerm, std::string getTerm) {
    SetIcon(icon);
    _passTerm = std::move(passTerm);
    _getTerm = std::move(getTerm);
    Translate();
}

void PassEventWinButtonView::Translate() {
    if (!_passTerm.empty()) _caption->SetTerm(_passTerm);
    if (!_getTerm.empty()) _caption->SetTerm(_getTerm);
}

}  // namespace Code
