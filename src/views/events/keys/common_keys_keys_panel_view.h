#pragma once

#include "ui/view.h"
#include "views/level/hud/hearts_bar.h"

namespace Code {

class KeySlotsView;

/// The keys that stand in for the hearts during a level of the keys event.
class CommonKeysKeysPanelView : public Behaviour, public IHeartsBar {
public:
    void Build();
    void SpawnKeys(int active, int total);

    Promise<> Take(int index) override;
    void RestoreKey(int index);
    /// -1 when all are full.
    int GetFirstEmptyKeyIndex() const;
    /// The panel's own for an index out of range.
    Handle<Node> GetKeyRectTransform(int index) const;

    // Keys show no shield.
    Promise<> AnimateShieldReturnToDefault() override { return Promise<>::Resolved(); }
    Promise<> AnimateShieldActivate() override { return Promise<>::Resolved(); }
    void AnimateHeartDefence() override {}

private:
    Handle<KeySlotsView> _keys;
};

}  // namespace Code
