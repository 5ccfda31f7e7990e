/*
 * Applies a level's state to its card in an event's list, and blanks the card for reuse.
 * SetViewState overwrites the card's flags, while ResetView drops its level, callback and
 * animations.
 */
#include "views/events/common/common_event_gallery_item_view.h"

#include "meta/gallery/gallery_item_utils.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventGalleryItemView);

Vector2 CommonEventGalleryItemView::RefSize() const {
    return GalleryItemUtils::RefSize;
}

void CommonEventGalleryItemViewUtils::SetViewState(Handle<CommonEventGalleryItemView> item,
                                                   const CommonEventViewSetupData& data) {
    const bool isUnopenedPremium = data.IsPremium && !data.HasProgress && !data.IsCompleted;
    // Compares the card's state with the new one, so it has to be read before SetMaterialsState
    // below.
    const bool isJustWon = item->State() == LevelState::Active && data.LevelState == LevelState::Completed;
    item->Completed = data.IsCompleted;
    item->HasProgress = data.HasProgress;
    item->TogglePremium(data.IsPremium);
    item->SetAdIcon(data.HasTickets, data.TicketIcon, true);
    item->ToggleButton(data.CanStartPremium);
    item->SetMaterialsState(data.LevelState);
    item->ToggleAdIcon(isUnopenedPremium);
    item->ToggleKeys(!isUnopenedPremium);
    // A card that goes from Active to Completed plays its win instead of taking a fill or a priced
    // panel, and its button stays as CanStartPremium set it.
    if (isJustWon) return item->ShowCompletionAnim();

    if (data.CanAddPricedPanel) GalleryItemUtils::OnPremiumSetup().Raise(item);
    item->SetFill(data.Fill);
    item->ToggleFill(data.HasProgress);
    item->ToggleButton(true);
}

void CommonEventGalleryItemViewUtils::ResetView(Handle<CommonEventGalleryItemView> item) {
    // An empty handle is accepted and raises no event.
    if (!item) return;
    item->LevelId.clear();
    item->ClearCallback();
    item->StopAllAnimations();
    item->ClearPricedPanel();
    item->TogglePremium(false);
    item->ToggleFill(false);
    item->SetMaterialsState(LevelState::Closed);
    GalleryItemUtils::OnRecycle().Raise(item);
}

}  // namespace Code
