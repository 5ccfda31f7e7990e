#pragma once

#include "engine/render/sprite.h"
#include "meta/gallery/gallery_item_view.h"

namespace Code {

/// A level's card in an event's list.
class CommonEventGalleryItemView : public GalleryItemView {
public:
    std::string LevelId;

    /// The box that the level's grid is fitted into.
    virtual Vector2 RefSize() const;
    /// Shows or hides what lies where a premium level's price goes.
    virtual void ToggleKeys(bool) {}
};

/// All that such a card shows of its level's state.
struct CommonEventViewSetupData {
    float Fill = 0;
    bool HasProgress = false;
    bool IsCompleted = false;
    bool IsPremium = false;
    bool HasTickets = false;
    Sprite TicketIcon{};
    bool CanAddPricedPanel = false;
    bool CanStartPremium = false;
    Code::LevelState LevelState = Code::LevelState::Active;
};

/// These raise the gallery's own `OnPremiumSetup` and `OnRecycle`, so that a coin price treats all cards alike.
namespace CommonEventGalleryItemViewUtils {

void SetViewState(Handle<CommonEventGalleryItemView> item, const CommonEventViewSetupData& data);
/// Leaves the card blank, for its next level.
void ResetView(Handle<CommonEventGalleryItemView> item);

}  // namespace CommonEventGalleryItemViewUtils

}  // namespace Code
