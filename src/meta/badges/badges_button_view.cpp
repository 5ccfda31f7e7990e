/*
 * Builds a sub-tab button, passes its clicks on and shows a news mark on it. Build has to come
 * before Awake, which uses the button and the mark. Selection and news arrive separately, and
 * ShowInformer combines them.
 */
#include "meta/badges/badges_button_view.h"

#include "ui/kit/kit.h"

namespace Code {

void BadgesButtonView::Build(std::string_view name, std::string_view term) {
    _term = term;

    const auto button = Kit::Segment(Kit::Place(this).Size(330, Kit::SegmentHeight), name, term).Fill();
    _button = button;
    _text = button->Caption;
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
    Kit::OpenSegment(*_button, isSelected);
    // ShowInformer reads this as the sign of the open sub-tab, so it must be set first.
    _button->Interactable = !isSelected;
    ShowInformer();
}

void BadgesButtonView::SetInformer(bool active) {
    // Remembered even while the mark is hidden, so it appears once the sub-tab is deselected.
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
