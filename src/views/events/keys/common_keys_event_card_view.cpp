/*
 * Adds to the common event card a counter beside its button, whose caption `SetKeys` overwrites
 * with the number given.
 */
#include "views/events/keys/common_keys_event_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CommonKeysEventCardView);

void CommonKeysEventCardView::Build() {
    CommonEventCardView::Build();
    _keys = AddCounter("emoji/key", CounterSlot::BesideButton);
}

void CommonKeysEventCardView::SetKeys(int keys) {
    _keys->Caption->SetText(std::to_string(keys));
}

}  // namespace Code
