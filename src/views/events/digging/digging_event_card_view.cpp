#include "views/events/digging/digging_event_card_view.h"

#include "ui/kit/kit.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(DiggingEventCardView);

namespace {
constexpr float PickDiscSize = 52;
}  // namespace

void DiggingEventCardView::Build() {
    BuildEventCard();
    // Beside the timer, clear of the hero's accents.
    _pickaxes = AddCounter("emoji/pick", CounterSlot::BesideTimer);
    // The pick's dark head and handle sit on a light disc, so that they read on the dark pill of any cove's colours.
    // It takes the pick's own place in the row, over the pill's translucent face rather than under it.
    Node& icon = _pickaxes->Icon->Self();
    const auto disc = Kit::Circle(_pickaxes->Self(), PickDiscSize, Theme::White).Named("PickDisc");
    disc->Self().SetSiblingIndex(icon.SiblingIndex());
    icon.SetParent(disc->Self());
    Kit::Place(icon).Size(PickDiscSize * 0.8f).At(0, 0);
}

void DiggingEventCardView::SetPickaxes(int count) {
    const std::string text = std::to_string(count);
    if (_pickaxes->Caption->Text() == text) return;
    _pickaxes->Caption->SetText(text);
    KeepPictureRightOfTimer();
}

void DiggingEventCardView::SetActiveReadyState(bool isActive) {
    _readyTween.Kill();
    Node& icon = _pickaxes->Icon->Self();
    // A swing stopped midway would leave the pick tilted on a card that is no longer ready.
    icon.SetLocalRotation(0);
    if (!isActive) return;
    _readyTween = Tweens::Sequence(CurrentUse())
                      .Append(Tweens::Rotate(icon, 25, 0.25f).SetEase(Ease::OutQuad))
                      .Append(Tweens::Rotate(icon, -10, 0.2f).SetEase(Ease::InQuad))
                      .Append(Tweens::Rotate(icon, 0, 0.15f))
                      .AppendInterval(1.4f)
                      .SetLoops(-1);
}

void DiggingEventCardView::UpdateTimer(int currentTime) {
    if (Data && EventViewUtils::GetRemainingTime(Data->EndTimestampFunction, currentTime) < 1) {
        // An ended cove stays in the gallery only while pickaxes are left: its card calls it the last chance, as
        // the cove's own pill does.
        if (_timer->Caption->Term() == DiggingEventMainView::TimerFinishedTerm) return;
        _timer->Caption->SetTerm(DiggingEventMainView::TimerFinishedTerm);
        KeepPictureRightOfTimer();
        return;
    }
    EventCardView::UpdateTimer(currentTime);
}

}  // namespace Code
