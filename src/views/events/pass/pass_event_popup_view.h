#pragma once

#include "views/events/event_popup_view.h"

namespace Code {

NAMED_ENUM(PassPopupState, Start, Rewards);

/// The pass event's popup: at its start it invites the player in; at its end it pays the stages left unclaimed.
/// "PassEventEndPopupView" is the same popup in its rewards state.
class PassEventPopupView : public EventPopupView {
public:
    void Build(PassPopupState state = PassPopupState::Start);

    PassPopupState State() const { return _state; }
    void Setup(const ThemedEventData& data, Function<int()> endTimestamp) override;
    void SetTexts(const std::string& titleTerm, const std::string& buttonTerm, const std::string& descriptionTerm);
    void UpdateTimer(int currentTime) override;

private:
    PassPopupState _state = PassPopupState::Start;
    Handle<Node> _finishedGiftGo;
};

}  // namespace Code
