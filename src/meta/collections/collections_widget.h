#pragma once

#include "meta/gallery/cards/top_card_view.h"

namespace Code {

struct LevelCollection;

/// The gallery card of a collection that is on offer for a while.
class CollectionsWidget : public TopCardView {
public:
    Event<> OnShow;

    void Build();
    CardViewType Type() const override { return CardViewType::Collections; }
    void ShowInvoke() override;

    void Setup(const LevelCollection& collection);
    void SetLockedState(bool isLocked);
    void SetLockedText(int levelsToUnlocked);

private:
    Handle<Kit::Plate> _newBadge;
    Handle<Node> _lockedGo;
    Handle<Label> _lockedText;
};

}  // namespace Code
