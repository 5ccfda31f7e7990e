#pragma once

#include "events/keys/common_keys_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class MetaStateMachine;

/// Puts the keys event's window on the menu and its figures on its card, as the event asks.
class CommonKeysEventPresenter : public Service, public ICommonKeysEventScreens {
public:
    void OpenWindow(Ref<CommonKeysEvent> event, Ref<CommonKeysEventProgress> progress, std::string enterType) override;
    void FillCard(EventCardView& card, int levels, int keys) override;

private:
    MetaStateMachine& _menu = Inject();
};

}  // namespace Code
