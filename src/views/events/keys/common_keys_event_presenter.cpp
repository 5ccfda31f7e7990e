/*
 * Hands the keys event's requests on to the menu and to its card, keeping no state of its own.
 */
#include "views/events/keys/common_keys_event_presenter.h"

#include "events/keys/common_keys_event.h"
#include "meta/meta_state_machine.h"
#include "views/events/keys/common_keys_event_card_view.h"
#include "views/events/keys/common_keys_event_main_state.h"

namespace Code {

REGISTER_SERVICE(CommonKeysEventPresenter, ICommonKeysEventScreens);

void CommonKeysEventPresenter::OpenWindow(Ref<CommonKeysEvent> event, Ref<CommonKeysEventProgress> progress,
                                          std::string enterType) {
    // A second request while the window is up is dropped, along with its event, progress and enter
    // type.
    if (_menu.IsIn<CommonKeysEventMainState>()) return;
    _menu.Enter<CommonKeysEventMainState>(
        CommonKeysEventPayload{std::move(event), std::move(progress), std::move(enterType)});
}

void CommonKeysEventPresenter::FillCard(EventCardView& card, int levels, int keys) {
    // The reference cast throws std::bad_cast for a card of another type.
    auto& keysCard = dynamic_cast<CommonKeysEventCardView&>(card);
    keysCard.SetLevelsCount(levels);
    keysCard.SetKeys(keys);
}

}  // namespace Code
