#include "views/events/book/book_event_card_view.h"

#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(BookEventCardView);

void BookEventCardView::Build() {
    const Kit::Box card = BuildEventCard();
    // Beside the timer, clear of the hero's accents.
    _pages = AddCounter("emoji/open-book", CounterSlot::BesideTimer);

    const auto locked = Kit::Group(card, "Locked").Left(50).Bottom(36).Size(500, 110);
    Kit::Rounded(locked, Theme::Ink.WithAlpha(0.35f), 55).Fill();
    const auto row = Kit::Row(locked, 16).Fill().Padding(24, 24, 0, 0);
    Kit::Icon(row, "glyph/lock-simple-fill", 60);
    _lockedText = Kit::Text(row, {}, Theme::Strong.In(Theme::White)).Grow();
    _lockedPanel = locked;
    _lockedPanel->SetActive(false);
}

void BookEventCardView::SetLockedState(bool isLocked, bool isEarlyAccessLocked) {
    _lockedPanel->SetActive(isLocked);
    _button->SetActive(!isLocked);
    // A book short of its levels counts those down, not the time: its clock comes with the book, which then counts
    // down to its early opening where that lock holds. Until then the window that a tap opens tells the opening's time
    // beside its price, as a countdown on the card would promise an opening the wins still owed keep shut.
    _timer->SetActive(!isLocked);
    // The countdown to the opening takes the counter's room in the timer's row.
    _pages->SetActive(!isLocked && !isEarlyAccessLocked);
    KeepPictureRightOfTimer();
}

void BookEventCardView::Awake() {
    Localization::OnLanguageChanged().Connect(this, &BookEventCardView::WriteLockedText);
}

void BookEventCardView::SetLockedText(int levelsToUnlock) {
    if (levelsToUnlock == _levelsToUnlock) return;
    _levelsToUnlock = levelsToUnlock;
    WriteLockedText();
}

void BookEventCardView::WriteLockedText() {
    if (_lockedText && _levelsToUnlock >= 0) {
        _lockedText->SetText(Localization::TranslateCount("book.levels_to_unlock", _levelsToUnlock));
    }
}

void BookEventCardView::SetPages(int completed, int total) {
    if (std::exchange(_shownPages, {completed, total}) == std::pair{completed, total}) return;
    _pages->Caption->SetText(Format("{0}/{1}", completed, total));
    KeepPictureRightOfTimer();
}

// A pooled card may come from another book's countdown: it is wiped, so that neither the card's face nor a change of
// language shows it again before the card's clock next ticks.
void BookEventCardView::SetData(Ref<EventCardData> data) {
    if (std::exchange(_opensIn, -1) >= 0) _timer->Caption->SetText({});
    EventCardView::SetData(std::move(data));
}

void BookEventCardView::UpdateTimer(int currentTime) {
    if (!Data || !Data->IsEarlyAccess) {
        _opensIn = -1;
        return EventCardView::UpdateTimer(currentTime);
    }
    _opensIn = EventViewUtils::GetRemainingTime(Data->EndTimestampFunction, currentTime);
    const std::string text = Format(Localization::Translate("book.opens_in"), NumberExtensions::ToTimer(_opensIn));
    if (_timer->Caption->Text() == text) return;
    _timer->Caption->SetText(text);
    KeepPictureRightOfTimer();
}

void BookEventCardView::WriteTimerTexts() {
    if (_opensIn >= 0) {
        _timer->Caption->SetText(Format(Localization::Translate("book.opens_in"), NumberExtensions::ToTimer(_opensIn)));
    }
}

}  // namespace Code
