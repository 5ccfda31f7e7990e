/*
 * Builds an event's card on top of the plain top card and keeps its picture clear of the plates
 * beside the timer. SetData fills the card, and UpdateTimer then rewrites the countdown from the
 * function held in the data. Whatever can change a plate's or the card's width ends in
 * KeepPictureRightOfTimer, which measures the laid-out row and rescales the disc. The button's
 * text is worked out anew from the custom term and the data each time one of them is set.
 */
#include "views/events/event_card_view.h"

#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(EventCardView);

void EventCardView::Build() {
    BuildEventCard();
}

Kit::Box EventCardView::BuildEventCard() {
    const Kit::Box card = BuildCard(Theme::Sky, nullptr);
    _art.Build(_hero, _heroDisc->Width());

    const auto row = Kit::Row(card, 14).Size(480, 72).Left(50).Top(146).Aligned(Kit::Align::Left);
    _timerRow = row;
    // The inherited timer gives way to a plate inside the row, so that it is measured together
    // with the counters added beside it.
    _timer->Self().Destroy();
    _timer = Kit::TimerPlate(row, Theme::Shade, 72);
    Kit::MarkLandmark(_timer->Self());
    // The plates' words take another length in another language: the disc makes room for them in the same frame.
    Localization::OnLanguageChanged().Connect(this, &EventCardView::OnLanguageChanged);
    return card;
}

// The texts are written first, because the fit measures the plates at the widths those texts give
// them.
void EventCardView::OnLanguageChanged() {
    WriteTimerTexts();
    KeepPictureRightOfTimer();
}

void EventCardView::SetCardWidth(float width) {
    TopCardView::SetCardWidth(width);
    KeepPictureRightOfTimer();
}

void EventCardView::KeepPictureRightOfTimer() {
    // Shrunk no further than this, the picture still reads; a text longer than that room is the card's to shorten.
    constexpr float LeastScale = 0.6f;
    if (!_heroDisc || !_timerRow) return;
    // Measuring starts from full size; otherwise an earlier shrink would count again, and the disc
    // could never grow back.
    _heroDisc->SetLocalScale(1);
    Layout::Refresh(Self());
    const Rect card = Self().WorldRect();
    if (card.Width() <= 0) return;
    // World lengths are turned into the card's own units, so the sums hold whatever scale the card
    // is drawn at.
    const float unit = Self().Width() / card.Width();
    float rowEnd = 0;
    for (const Node* plate : _timerRow->Children()) {
        if (plate->ActiveSelf()) rowEnd = std::max(rowEnd, (plate->WorldRect().Max().x - card.Min.x) * unit);
    }
    const Rect disc = _heroDisc->WorldRect();
    const float left = (disc.Min.x - card.Min.x) * unit, right = (disc.Max().x - card.Min.x) * unit;
    const float wanted = rowEnd + Theme::Gap;
    // With the disc from 300 to 500 and the plates needing 340, the scale is (500 - 340) / 200 =
    // 0.8; needing 400 would give 0.5, which is raised to 0.6. A disc without width counts as
    // fitting, which avoids a division by zero.
    const bool fits = left >= wanted || right <= left;
    // The title has its say too: the disc stands as large as both the plates and the title leave it.
    FitTitleWithin(fits ? 1 : std::max(LeastScale, (right - wanted) / (right - left)));
}

// A counter in the timer's row takes part in the fit of the picture; one beside the button hangs
// on the row's parent at a fixed place and does not.
Handle<Kit::Plate> EventCardView::AddCounter(const char* picture, CounterSlot slot) {
    const bool isInRow = slot == CounterSlot::BesideTimer;
    const auto counter = Kit::TimerPlate(isInRow ? _timerRow : _timerRow->Parent(), Theme::Shade, 72).Named("Counter");
    counter.AsRow(10).Padding(18, 24, 0, 0);
    if (!isInRow) counter.Left(376).Bottom(40);
    counter->Icon->Sprite = Sprite(picture);
    return counter;
}

// The order of the tests matters: a tournament stays among the tournaments even when completed,
// and for other events completion outranks focus.
CardViewType EventCardView::Type() const {
    if (!Data) return CardViewType::Events;
    if (Data->IsTournament) return Data->IsInFocus ? CardViewType::TournamentInFocus : CardViewType::Tournament;
    if (Data->IsCompleted) return CardViewType::EventsCompleted;
    return Data->IsInFocus ? CardViewType::EventsInFocus : CardViewType::Events;
}

void EventCardView::SetData(Ref<EventCardData> data) {
    ResetIsShowed();
    Data = std::move(data);
    SetColors({Data->Theme.TopGradient, Data->Theme.BottomGradient});
    _art.Show(Data->Theme, Data->PositionSettings);
    _title->SetTerm(Data->Term);
    KeepPictureRightOfTimer();
    RefreshButton();
}

// Needs Data to be set. An unchanged text returns early, which spares the layout refresh that the
// fit would cost.
void EventCardView::UpdateTimer(int currentTime) {
    const int seconds = EventViewUtils::GetRemainingTime(Data->EndTimestampFunction, currentTime);
    const std::string text = NumberExtensions::ToTimer(seconds);
    if (_timer->Caption->Text() == text) return;
    _timer->Caption->SetText(text);
    KeepPictureRightOfTimer();
}

void EventCardView::SetCustomButtonTerm(std::string term) {
    CustomButtonTerm = std::move(term);
    RefreshButton();
}

void EventCardView::SetButtonTerm(std::string term) {
    if (!Data) return;
    Data->ButtonTerm = std::move(term);
    RefreshButton();
}

void EventCardView::SetCompleted(std::string buttonTerm) {
    if (!Data) return;
    Data->IsCompleted = true;
    SetButtonTerm(std::move(buttonTerm));
}

// Only the flag behind Type changes here; the card does not move by itself.
void EventCardView::SetInFocus(bool isInFocus) {
    if (Data) Data->IsInFocus = isInFocus;
}

// The listeners go before the card returns to the pool, so that its next use does not raise clicks
// for the former event.
void EventCardView::ClearView() {
    Data = nullptr;
    OnClick.Clear();
    ObjectPool::Recycle(Self());
}

std::string EventCardView::ButtonTerm() const {
    if (!CustomButtonTerm.empty()) return CustomButtonTerm;
    return Data && !Data->ButtonTerm.empty() ? Data->ButtonTerm : "common.play";
}

void EventCardView::RefreshButton() {
    _button->Caption->SetTerm(ButtonTerm());
}

}  // namespace Code
