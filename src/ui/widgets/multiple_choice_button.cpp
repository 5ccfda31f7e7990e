/*
 * Wraps one segment of a tab row and reports its press. The press does not mark the tab as chosen;
 * `SetIsActive` does.
 */
#include "ui/widgets/multiple_choice_button.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(MultipleChoiceButton);

void MultipleChoiceButton::Build(std::string_view name, std::string_view term, int state) {
    State = state;
    Kit::Place(this).Size(330, Kit::SegmentHeight);
    _button = Kit::Segment(this, name, term).Fill();
    Text = _button->Caption;
}

void MultipleChoiceButton::Awake() {
    // `State` is read at the press, so a value set later is the one raised.
    _button->OnClick.Connect(this, [this] { OnClick.Raise(State); });
}

void MultipleChoiceButton::SetIsActive(bool isActive) {
    Kit::OpenSegment(*_button, isActive);
}

void MultipleChoiceButton::SetTerm(std::string_view term) {
    Text->SetTerm(term);
}

}  // namespace Code
