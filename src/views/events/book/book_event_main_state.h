#pragma once

#include "meta/meta_state_machine.h"

namespace Code {

class BookEvent;
struct BookEventProgress;

struct BookEventPayload {
    Ref<BookEvent> Event;
    Ref<BookEventProgress> Progress;
    bool AfterLevelCompletion = false;
    bool AfterRestartCompletion = false;
};

/// The main window of a book event.
// UNFINISHED: the screen itself; MetaGameState enters it
class BookEventMainState : public Service, public IMetaState, public IPayloadedState<BookEventPayload> {
public:
    void Enter(BookEventPayload) override {}
    void Exit() override {}
};

}  // namespace Code
