#pragma once

#include "views/events/event_popup_view.h"

namespace Code {

struct BookEventData;

/// The popups of a book: its start, a reminder that a page is ready, the lock of its early access with the price
/// that lifts it, and the news that it is open.
class BookEventPopupView : public EventPopupView {
public:
    void Build();
    void Setup(const ThemedEventData& data, Function<int()> endTimestamp) override;
    void UpdateTimer(int currentTime) override;

    void SetPush(const BookEventData& data);
    /// The timer counts down to the opening.
    void SetLocked(Function<int()> opensAt);
    /// A price beyond the coins is greyed, with the plus that says a tap opens the bank.
    void SetPrice(const std::string& label, bool payable);
    void SetUnlocked();

private:
    /// The reminder's mark, pinned to the hero's disc beside the hero.
    Handle<Image> _pushImage;
    Function<int()> _opensAt;
    std::string _descriptionTerm;
};

}  // namespace Code
