#pragma once

#include "engine/render/sprite.h"
#include "ui/widgets/top_card_view.h"

namespace Code {

/// The gallery card of a collection that an event offers for a while: its art, title and picture count, and an
/// open button, or the levels still needed while it is locked.
class CollectionsWidget : public TopCardView {
public:
    /// With the collection's id.
    Event<std::string> OnButtonClick;
    Event<> OnShow;

    void Build();
    CardViewType Type() const override { return CardViewType::Collections; }
    void ShowInvoke() override;

    void Setup(std::string id, std::string collectionTerm, int levelCount, const Sprite& bgSprite,
               const Sprite& bgLockedSprite, float yBgOffset, bool isLocked);
    void SetPanelsColors(Color bottomPanelColor, Color upperNewPanelColor, Color upperCollectionColor);
    void SetLockedState(bool isLocked);
    void SetLockedText(int levelsToUnlocked);
    void Translate();

private:
    void Awake() override;
    void ShowLocked(bool isLocked);

    Handle<Kit::Plate> _newBadge;
    Handle<Node> _lockedGo;
    Handle<Label> _lockedText;
    std::string _id;
    std::string _collectionTerm;
    std::string _levelLockedTerm = "collection_event.locked";
    int _levelsCount = 0;
    int _levelsToUnlock = 0;
    Sprite _unlockedSprite;
    Sprite _lockedSprite;
};

}  // namespace Code
