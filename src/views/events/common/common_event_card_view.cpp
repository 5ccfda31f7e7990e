/*
 * Adds a picture counter beside the card's timer. An unchanged count returns early; a new one is
 * followed by placing the counter again, next to the timer.
 */
#include "views/events/common/common_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventCardView);

void CommonEventCardView::Build() {
    BuildEventCard();
    _pictures = AddCounter("glyph/image-fill", CounterSlot::BesideTimer);
}

void CommonEventCardView::SetLevelsCount(int count) {
    const std::string text = std::to_string(count);
    if (_pictures->Caption->Text() == text) return;
    _pictures->Caption->SetText(text);
    KeepPictureRightOfTimer();
}

}  // namespace Code
