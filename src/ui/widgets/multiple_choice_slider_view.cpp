/*
 * Lays three buttons over one track and keeps a plate under the chosen third. A press raises that
 * choice's event but moves nothing: the plate and `_state` change only through `SetState`, which
 * the listener has to call if it accepts the choice.
 */
#include "ui/widgets/multiple_choice_slider_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

// Counts on the enum's order from left to right. `Daily` is 1, so it covers the track from 1/3 to
// 2/3.
void CoverThird(Node& node, MyWorksSliderState state) {
    const float left = static_cast<float>(state) / 3;
    node.SetAnchors({left, 0}, {left + 1.f / 3, 1});
}

}  // namespace

void MultipleChoiceSliderView::Build(std::string_view commonTerm, std::string_view dailyTerm,
                                     std::string_view secretTerm) {
    Kit::Rounded(Kit::Place(this).Size(Theme::ContentWidth, Theme::TouchSize), Theme::Line, Theme::FullyRound);
    // Made before the buttons, so that it is drawn beneath their texts.
    _slider = Kit::Rounded(this, Theme::White, Theme::FullyRound).Fill(8);
    AddChoice(MyWorksSliderState::Common, commonTerm, OnCommonClick);
    AddChoice(MyWorksSliderState::Daily, dailyTerm, OnDailyClick);
    AddChoice(MyWorksSliderState::Secret, secretTerm, OnSecretClick);
    SetState(MyWorksSliderState::Common);
}

void MultipleChoiceSliderView::SetState(MyWorksSliderState state) {
    _state = state;
    CoverThird(*_slider, state);
}

void MultipleChoiceSliderView::AddChoice(MyWorksSliderState state, std::string_view term, Event<>& onClick) {
    const auto button = Kit::BareButton(this, ToString(state)).Fill();
    CoverThird(*button.Root, state);
    Kit::Text(button, term);
    button->OnClick.Connect(this, [this, state, raise = onClick.Raiser()] {
        // Compared at the press, so it is the choice standing then that stays silent.
        if (_state != state) raise();
    });
}

}  // namespace Code
