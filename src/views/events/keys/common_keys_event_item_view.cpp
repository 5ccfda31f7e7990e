#include "views/events/keys/common_keys_event_item_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "views/events/keys/key_slots_view.h"

namespace Code {

REGISTER_TEMPLATE(CommonKeysEventItemView);

void CommonKeysEventItemView::Build() {
    GalleryItemView::Build();
    Kit::Place(this).Size(Side);
    const Handle<Node> picture = LevelIconRect->Parent();
    picture->SetAnchoredY(50);
    _keys = Kit::View<KeySlotsView>(picture->Parent(), 80).Bottom(52);
    // How many keys a level has given is what the player looks for on its card. The medal plates' places over the
    // window stand clear of the row as it is laid out now; marked, it stays clear of what stands over the window for
    // a while should the card's layout bring it under one.
    Kit::MarkLandmark(_keys->Self());
}

void CommonKeysEventItemView::ToggleKeys(bool isVisible) {
    _keys->SetActive(isVisible);
}

void CommonKeysEventItemView::SetKeys(int amount, int collected) {
    _keysCollected = collected;
    _keys->SetKeys(amount, collected);
}

}  // namespace Code
