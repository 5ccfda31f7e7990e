#include "views/events/keys/common_keys_keys_panel_view.h"

#include "ui/kit/kit.h"
#include "views/events/keys/key_slots_view.h"

namespace Code {

REGISTER_TEMPLATE(CommonKeysKeysPanelView);

void CommonKeysKeysPanelView::Build() {
    _keys = Kit::View<KeySlotsView>(Kit::Place(this).Fill(), 88);
}

void CommonKeysKeysPanelView::SpawnKeys(int active, int total) {
    _keys->Show(total, active, KeyLevelState::Empty);
}

Promise<> CommonKeysKeysPanelView::Take(int index) {
    if (const auto slot = _keys->Slot(index)) slot->SetState(KeyLevelState::Empty);
    return Promise<>::Resolved();
}

void CommonKeysKeysPanelView::RestoreKey(int index) {
    if (const auto slot = _keys->Slot(index)) slot->SetState(KeyLevelState::Full);
}

int CommonKeysKeysPanelView::GetFirstEmptyKeyIndex() const {
    for (int index = 0; _keys->Slot(index); ++index) {
        if (_keys->Slot(index)->IsEmpty()) return index;
    }
    return -1;
}

Handle<Node> CommonKeysKeysPanelView::GetKeyRectTransform(int index) const {
    const auto slot = _keys->Slot(index);
    return slot ? slot->Self() : Self();
}

}  // namespace Code
