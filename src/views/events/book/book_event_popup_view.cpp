/*
 * Switches one book popup between its start, its reminder, its early-access lock and the news that
 * it is open. Setup puts the shared parts back to the start's look, and SetPush, SetLocked or
 * SetUnlocked then changes them, so these must be called after Setup. Whether `_opensAt` is set
 * decides which countdown UpdateTimer writes: the one to the opening, or the base popup's own. Two
 * registered templates also fill the general event info view with a book's steps.
 */
#include "views/events/book/book_event_popup_view.h"

#include "engine/tween/tween.h"
#include "events/book/book_event_data.h"
#include "foundation/utils/number_extensions.h"
#include "ui/kit/kit.h"
#include "views/events/event_info_view.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(BookEventPopupView);
REGISTER_TEMPLATE_AS(EventInfoView, "BookEventInfoView", [](EventInfoView& view) {
    view.Build("book.info_title", {{"emoji/open-book", "book.info1"},
                                   {"emoji/framed-picture", "book.info2"},
                                   {"emoji/wrapped-gift", "book.info3"}});
});
// The egg hunt's play takes more telling: its eggs and baskets each have a step and a picture of their own.
REGISTER_TEMPLATE_AS(EventInfoView, "BookEggHuntInfoView", [](EventInfoView& view) {
    view.Build("book.info_title", {{"emoji/open-book", "book.info1"},
                                   {"emoji/framed-picture", "book.egg_hunt.info2"},
                                   {"emoji/egg", "book.egg_hunt.info_egg"},
                                   {"emoji/basket", "book.egg_hunt.info_basket"},
                                   {"emoji/wrapped-gift", "book.info3"}});
});

void BookEventPopupView::Build() {
    BuildEventPopup();
    // It hangs on `_heroDisc` without a sprite and stays hidden until SetPush gives it one.
    _pushImage = Kit::Icon(_heroDisc, {}, 150).At(155, -115).Rotated(14).Named("PushImage").Hidden();
}

void BookEventPopupView::Setup(const ThemedEventData& data, Function<int()> endTimestamp) {
    EventPopupView::Setup(data, std::move(endTimestamp));
    // Undoes what an earlier showing may have left: after a lock the timer would keep counting
    // down to the opening, and after SetUnlocked it would stay hidden.
    _opensAt = {};
    _pushImage->SetActive(false);
    _descriptionTerm = data.DescriptionTerm;
    _timer->SetActive(true);
    _exitButton->SetActive(true);
    _playButton->Caption->SetTerm("common.play");
    _playButton->SetPayable(true);
    _playButton->SetTone(Theme::Green);
}

void BookEventPopupView::UpdateTimer(int currentTime) {
    if (!_opensAt) return EventPopupView::UpdateTimer(currentTime);
    const int seconds = EventViewUtils::GetRemainingTime(_opensAt, currentTime);
    _timer->Caption->SetText(Format(Localization::Translate("book.opens_in"), NumberExtensions::ToTimer(seconds)));
}

void BookEventPopupView::SetPush(const BookEventData& data) {
    // The reminder keeps the book's hero, with its mark beside it, so that it reads as the book's own window.
    _pushImage->Sprite = data.PushPopupIcon;
    // A book without a push icon keeps the mark hidden, and an empty push term below likewise
    // leaves the description as it was.
    _pushImage->SetActive(static_cast<bool>(data.PushPopupIcon));
    if (!data.DescriptionPushTerm.empty()) _descriptionText->SetTerm(data.DescriptionPushTerm);
    _playButton->Caption->SetTerm("book.play_page");
}

// Call it before SetPrice, which replaces the plain unlock caption set here with one that carries
// the price.
void BookEventPopupView::SetLocked(Function<int()> opensAt) {
    _opensAt = std::move(opensAt);
    _descriptionText->SetTerm("book.early_access");
    _playButton->Caption->SetTerm("book.unlock");
    _playButton->SetTone(Theme::Gold);
}

void BookEventPopupView::SetPrice(const std::string& label, bool payable) {
    _playButton->Caption->SetText(Format(Localization::Translate("book.unlock_for"), label));
    _playButton->SetPayable(payable, true);
}

void BookEventPopupView::SetUnlocked() {
    _descriptionText->SetTerm("book.unlocked");
    _timer->SetActive(false);
    // The text is put at scale 0 first, so that it grows from nothing; OutBack carries it a little
    // past 1 before it settles.
    Tweens::Scale(_descriptionText->Self().SetLocalScale(0), 1, 0.6f).SetEase(Ease::OutBack);
}

}  // namespace Code
