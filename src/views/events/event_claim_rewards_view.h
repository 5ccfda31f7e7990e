#pragma once

#include "views/events/event_popup_view.h"

namespace Code {

/// Tells the player that an event is over, and offers what it still owes.
class EventClaimRewardsView : public EventPopupView {
public:
    void Build();
    void Setup(const ThemedEventData& data, Function<int()> endTimestamp) override;

private:
    /// "<event> has ended" in the language shown; an event without a title leaves the title as it was.
    void WriteTitle();

    std::string _titleTerm;
};

}  // namespace Code
