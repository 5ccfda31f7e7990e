#pragma once

#include <utility>

#include "views/events/event_card_view.h"

namespace Code {

/// The card of a book: a counter of its pages, a lock while the player has too few levels behind them, and a
/// countdown to the opening while its early access holds.
class BookEventCardView : public EventCardView {
public:
    void Build();
    /// Until the player has the levels, the lock stands in the button's place; the pages counter gives way to it, and
    /// to the countdown to the opening while early access holds.
    void SetLockedState(bool isLocked, bool isEarlyAccessLocked);
    void SetLockedText(int levelsToUnlock);
    void SetPages(int completed, int total);
    void SetData(Ref<EventCardData> data) override;
    void UpdateTimer(int currentTime) override;

private:
    void Awake() override;
    void WriteLockedText();
    void WriteTimerTexts() override;

    Handle<Node> _lockedPanel;
    Handle<Label> _lockedText;
    Handle<Kit::Plate> _pages;
    int _levelsToUnlock = -1;
    /// The seconds to an early-access book's opening, as its clock last counted them.
    int _opensIn = -1;
    std::pair<int, int> _shownPages{-1, -1};
};

}  // namespace Code
