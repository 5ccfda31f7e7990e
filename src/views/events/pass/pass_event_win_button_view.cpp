/*
 * Adds a name badge and a choice of two captions to the win screen's event button; Build creates
 * the badge's label, which SetName needs.
 */
#include "views/events/pass/pass_event_win_button_view.h"

#include "events/pass/pass_event.h"
#include "ui/kit/kit.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

REGISTER_TEMPLATE(PassEventWinButtonView);

void PassEventWinButtonView::Build() {
    IEventWinButtonView::Build();
    _name = WidgetColumnView::CardBadge(this, {}, Theme::Blue, 48).Top(-WidgetColumnView::BadgeAbove)->Caption;
}

void PassEventWinButtonView::SetName(const std::string& term) {
    // The label's parent is switched, so that no empty badge stays behind the text.
    _name->Self().Parent()->SetActive(!term.empty());
    if (!term.empty()) _name->SetTerm(term);
}

void PassEventWinButtonView::Setup(const Sprite& icon, std::string passTerm, std::string getTerm) {
    SetIcon(icon);
    _passTerm = std::move(passTerm);
    _getTerm = std::move(getTerm);
    Translate();
}

void PassEventWinButtonView::Translate() {
    if (!_passTerm.empty()) _caption->SetTerm(_passTerm);
    // Set last, so it overrides the pass term; with both empty the caption keeps its text.
    if (!_getTerm.empty()) _caption->SetTerm(_getTerm);
}

}  // namespace Code
