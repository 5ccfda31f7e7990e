#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"
#include "views/level/hud/hearts_bar.h"

namespace Code {

class KeySlotsView;

/// The keys that stand in for the hearts during a level of the keys event. While a key can be bought back, the panel
/// wears a plus at the end of its keys, as a counter of the bars wears its own: the keys and the plus are one control
/// in the middle of the top row.
class CommonKeysKeysPanelView : public Behaviour, public IHeartsBar {
public:
    /// The room the plus takes beside the keys: as wide as a finger's touch.
    static constexpr float PlusRoom = 120;

    void Build();
    void SpawnKeys(int active, int total);

    Promise<> Take(int index) override;
    void RestoreKey(int index);
    /// -1 when all are full.
    int GetFirstEmptyKeyIndex() const;
    /// The panel's own for an index out of range.
    Handle<Node> GetKeyRectTransform(int index) const;

    /// Where the plus stands, at the right end of the keys.
    Handle<Node> PlusSlot() const { return _plusSlot; }
    /// The keys step aside for the plus as it comes, and go back to the middle once it has gone.
    void MakeRoomForPlus(bool hasPlus, float duration);

    // Keys show no shield.
    Promise<> AnimateShieldReturnToDefault() override { return Promise<>::Resolved(); }
    Promise<> AnimateShieldActivate() override { return Promise<>::Resolved(); }
    void AnimateHeartDefence() override {}

private:
    void Arrange(float duration);

    Handle<KeySlotsView> _keys;
    Handle<Node> _plusSlot;
    int _total = 0;
    bool _hasPlus = false;
    Tween _arrange;
};

}  // namespace Code
