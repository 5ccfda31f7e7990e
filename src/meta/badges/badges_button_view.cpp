#include "meta/badges/badges_button_view.h"

#include "ui/kit/kit.h"

namespace Code {

void BadgesButtonView::Build(std::string_view name, std::string_view term) {
    _term = term;
    _textColor = Theme::Quiet;
    _textSelectColor = Theme::White;
    _buttonSelectColor = Theme::Blue;

    const auto button = Kit::BareButton(Kit::Place(this).Size(330, 112), name).Fill();
    _button = button;
    _buttonImage = Kit::Rounded(button, Theme::Blue, Theme::FullyRound);
    _button->Face = _buttonImage;
    _text = Kit::Text(button, term, Theme::Strong.Sized(Kit::TabTextSize)).Fill().FillWidth(24);
    _button->Caption = _text;
    _informerImage = Kit::Dot(button);
}

void BadgesButtonView::Awake() {
    _button->OnClick.Connect(this, OnClick);
    _informerImage->SetActive(false);
}

void BadgesButtonView::OnDestroy() {
    _button->OnClick.Disconnect(this);
}

void BadgesButtonView::SetState(bool isSelected) {
    _buttonImage->Color = isSelected ? _buttonSelectColor : Color{0, 0, 0, 0};
    _text->Color = isSelected ? _textSelectColor : _textColor;
    _button->Interactable = !isSelected;
    ShowInformer();
}

void BadgesButtonView::SetInformer(bool active) {
    _hasNews = active;
    ShowInformer();
}

void BadgesButtonView::ShowInformer() {
    // The open sub-tab needs no mark for its news: its own cards show what is new.
    _informerImage->SetActive(_hasNews && _button->Interactable);
}

void BadgesButtonView::Translate() {
    if (!_term.empty()) _text->SetTerm(_term);
}

void BadgesButtonView::SetButtonText() {
    Translate();
    Layout::Refresh(_text->Self());
}

}  // namespace Code
