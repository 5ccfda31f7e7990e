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
    /// At the end the description speaks of the `gifts` that the popup pays, as one or as many.
    void SetTexts(const std::string& titleTerm, const std::string& buttonTerm, const std::string& descriptionTerm,
                  int gifts = 0);
    void UpdateTimer(int currentTime) override;

private:
    struct EndTerms {
        std::string Title;
        std::string Description;
        int Gifts = 0;
    };

    PassPopupState _state = PassPopupState::Start;
    EndTerms _endTerms;

    void TranslateEnd();
};

}  // namespace Code
