#include "views/events/digging/digging_event_card_view.h"

#include "ui/kit/kit.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(DiggingEventCardView);

void DiggingEventCardView::Build() {
    BuildEventCard();
    // Beside the timer, clear of the hero's accents.
    _pickaxes = AddCounter("emoji/pick", CounterSlot::BesideTimer);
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
