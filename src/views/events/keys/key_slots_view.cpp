#include "views/events/keys/key_slots_view.h"

#include "ui/kit/kit.h"

namespace Code {

void KeyLevelItemView::Build(float size) {
    _image = Kit::Icon(Kit::Place(this).Size(size), "emoji/key", size);
}

void KeyLevelItemView::SetState(KeyLevelState state) {
    _currentState = state;
    _image->Material = state == KeyLevelState::Full ? Material() : Material::Grey();
    _image->Material.SetFloat("_TintAmount", state == KeyLevelState::Full ? 0 : 1);
    // A key still to be won is a slate outline of one, which reads on a white card as a place to fill; a lost one is
    // red.
    _image->Color = state == KeyLevelState::Missed  ? Theme::Red.Face
                    : state == KeyLevelState::Empty ? Theme::Muted.Lip
                                                    : Theme::White;
}

void KeySlotsView::Build(float keySize) {
    _keySize = keySize;
    Kit::Place(this).Size(keySize * 5, keySize).AsRow();
}

void KeySlotsView::SetKeys(int amount, int collected) {
    Show(std::max(amount, collected), collected, collected > 0 ? KeyLevelState::Missed : KeyLevelState::Empty);
}

void KeySlotsView::Show(int amount, int full, KeyLevelState rest) {
    _shown = amount;
    while (_slots.Count() < amount) _slots.Add(Kit::View<KeyLevelItemView>(this, _keySize));
    for (int i = 0; i < _slots.Count(); ++i) {
        _slots[i]->SetActive(i < amount);
        _slots[i]->SetState(i < full ? KeyLevelState::Full : rest);
    }
}

}  // namespace Code
