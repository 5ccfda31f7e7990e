/*
 * Builds one popup in two forms, chosen by the state given to Build: an invitation to play with a
 * running timer, or a closing popup that lists goods to claim and has neither timer nor exit
 * button. The stored state then steers SetTexts and UpdateTimer. At the start the labels are
 * handed their terms directly, while at the end the terms are kept and the texts composed again at
 * each change of language.
 */
#include "views/events/pass/pass_event_popup_view.h"

#include "engine/text/markup.h"
#include "events/event_theme.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PassEventPopupView);
REGISTER_TEMPLATE_AS(PassEventPopupView, "PassEventEndPopupView",
                     [](PassEventPopupView& view) { view.Build(PassPopupState::Rewards); });

void PassEventPopupView::Build(PassPopupState state) {
    _state = state;
    const bool isStart = state == PassPopupState::Start;
    const Kit::Box extras = BuildEventPopup(isStart ? "Play" : "Claim", isStart ? "common.play" : "common.claim");
    if (isStart) return;
    BuildGoods(extras);
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    // The pass's end stays until its Claim is tapped: the back key leaves it as it is.
    _backKey = BackKey::Ignored;
    // Its texts are made of several terms, which follow the language together.
    Localization::OnLanguageChanged().Connect(this, &PassEventPopupView::TranslateEnd);
}

void PassEventPopupView::TranslateEnd() {
    // The language can change before SetTexts has supplied any terms; the labels are then left
    // alone.
    if (_endTerms.Title.empty()) return;
    _titleText->SetText(
        Format(Localization::Translate("event.ended"), KeepTogether(Localization::Translate(_endTerms.Title))));
    if (!_endTerms.Description.empty()) {
        _descriptionText->SetText(Localization::TranslateFor(_endTerms.Description, _endTerms.Gifts));
    }
}

void PassEventPopupView::Setup(const ThemedEventData& data, Function<int()> endTimestamp) {
    EventPopupView::Setup(data, std::move(endTimestamp));
}

void PassEventPopupView::SetTexts(const std::string& titleTerm, const std::string& buttonTerm,
                                  const std::string& descriptionTerm, int gifts) {
    if (_state == PassPopupState::Start) {
        _titleText->SetTerm(titleTerm);
        if (!descriptionTerm.empty()) _descriptionText->SetTerm(descriptionTerm);
    } else {
        // Stored before translating, because TranslateEnd reads nothing else and needs the gift
        // count again at a later language change.
        _endTerms = {titleTerm, descriptionTerm, gifts};
        TranslateEnd();
    }
    if (!buttonTerm.empty()) _playButton->Caption->SetTerm(buttonTerm);
}

void PassEventPopupView::UpdateTimer(int currentTime) {
    // Build hides the timer in the rewards state, so ticks are dropped there.
    if (_state == PassPopupState::Start) EventPopupView::UpdateTimer(currentTime);
}

}  // namespace Code
