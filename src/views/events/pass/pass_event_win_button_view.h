#pragma once

#include "views/level/win/event_win_button_view.h"

namespace Code {

class PassEvent;

/// Leads from the win screen to the pass event. Its word says whether a reached stage waits there.
class PassEventWinButtonView : public IEventWinButtonView {
public:
    void Build();

    Ref<Code::PassEvent> PassEvent;

    void SetEvent(Ref<Code::PassEvent> passEvent) { PassEvent = std::move(passEvent); }
    /// The second term, when it is given, wins.
    void Setup(const Sprite& icon, std::string passTerm, std::string getTerm);
    /// The event's name over the card, so that the gift under it reads as that event's; none without a term.
    void SetName(const std::string& term);

private:
    void Translate();

    std::string _passTerm;
    std::string _getTerm;
    Handle<Label> _name;
};

}  // namespace Code
