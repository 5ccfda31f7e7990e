/*
 * Lays out a row of keys and, when asked, a slot for a plus at its right end. Spawning, and a
 * change in whether the plus is there, both go through one layout step, which works from the
 * stored key total and plus flag. The other methods address single keys by their index in the row,
 * so the keys must be spawned before these find one.
 */
#include "views/events/keys/common_keys_keys_panel_view.h"

#include "ui/kit/kit.h"
#include "views/events/keys/key_slots_view.h"
#include "views/level/hud/hud_metrics.h"

namespace Code {
namespace {

constexpr float KeySize = 88;

}  // namespace

REGISTER_TEMPLATE(CommonKeysKeysPanelView);

void CommonKeysKeysPanelView::Build() {
    _keys = Kit::View<KeySlotsView>(Kit::Place(this).Fill(), KeySize);
    _plusSlot = Kit::Group(this, "Plus").Size(PlusRoom);
}

void CommonKeysKeysPanelView::SpawnKeys(int active, int total) {
    _keys->Show(total, active, KeyLevelState::Empty);
    _total = total;
    // With the flag cleared, a later call to make room for the plus counts as a change and is not
    // dropped.
    _hasPlus = false;
    Arrange(0);
}

void CommonKeysKeysPanelView::MakeRoomForPlus(bool hasPlus, float duration) {
    if (hasPlus == _hasPlus) return;
    _hasPlus = hasPlus;
    Arrange(duration);
}

// The keys in the middle of the panel, or, with the plus, the keys and the plus together; a long row of keys shrinks
// to leave the plus its room.
void CommonKeysKeysPanelView::Arrange(float duration) {
    const float room = HudMetrics::LivesWidth - (_hasPlus ? PlusRoom : 0);
    const float width = KeySize * static_cast<float>(_total);
    const float scale = width > room ? room / width : 1;
    const float keysX = _hasPlus ? -PlusRoom / 2 : 0;
    // Five keys at full scale are 440 wide: with the plus they centre on -60 and span -280 to 160,
    // and the plus centres on 220 and spans 160 to 280. The slot jumps there at once; only the
    // keys glide.
    Kit::Place(_plusSlot).At(keysX + (width * scale + PlusRoom) / 2, 0);
    // An earlier glide would go on moving the keys against the new layout.
    _arrange.Kill();
    if (duration <= 0) {
        _keys->Self().SetAnchoredX(keysX);
        _keys->Self().SetLocalScale(scale);
        return;
    }
    _arrange = Tweens::Sequence(this)
                   .Append(Tweens::AnchorMoveX(_keys->Self(), keysX, duration).SetEase(Ease::OutCubic))
                   .Insert(0, Tweens::Scale(_keys->Self(), scale, duration).SetEase(Ease::OutCubic));
}

Promise<> CommonKeysKeysPanelView::Take(int index) {
    if (const auto slot = _keys->Slot(index)) slot->SetState(KeyLevelState::Empty);
    return Promise<>::Resolved();
}

void CommonKeysKeysPanelView::RestoreKey(int index) {
    if (const auto slot = _keys->Slot(index)) slot->SetState(KeyLevelState::Full);
}

int CommonKeysKeysPanelView::GetFirstEmptyKeyIndex() const {
    // The row ends at the first index without a slot, so no count is needed here.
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
