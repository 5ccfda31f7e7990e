/*
 * Fills a level card from its setup data and returns it to a blank state for reuse. Two shared
 * events let listeners react when a card that can take a priced panel is filled and when a card is
 * reset.
 */
#include "meta/gallery/gallery_item_utils.h"

#include "levels/data/level_data.h"
#include "levels/position_extensions.h"

namespace Code::GalleryItemUtils {
namespace {

constexpr Vector2 OffScreen{10000, 10000};

Static<Event<Handle<GalleryItemView>>> premiumSetUp;
Static<Event<Handle<GalleryItemView>>> recycled;

}  // namespace

Event<Handle<GalleryItemView>>& OnPremiumSetup() {
    return *premiumSetUp;
}

Event<Handle<GalleryItemView>>& OnRecycle() {
    return *recycled;
}

void SetViewState(Handle<GalleryItemView> view, const GalleryViewSetupData& data) {
    view->Completed = data.IsCompleted;
    view->HasProgress = data.HasProgress;
    view->LevelData = data.LevelData;
    view->ToggleLoading(data.IsLoading);
    view->TogglePremium(data.IsPremium);
    view->SetIsNewState(data.IsNew);
    view->SetIsResumable(data.ShowsResume && data.HasProgress && !data.IsCompleted);
    view->ToggleButton(true);
    if (data.IsPremium) view->SetAdIcon(data.HasTickets, data.TicketIcon, true);
    view->SetLevelSprite(data.LevelData->MainSprite);
    view->SetDifficulty(data.Difficulty);
    // Follows SetLevelSprite because the view fits its size to the sprite it currently holds.
    UpdateSize(*data.LevelData, view);
    // Raised before the ad icon is toggled, since that toggle keeps the marker hidden if a
    // listener has attached a priced panel.
    if (view->CanAddPricedPanel()) OnPremiumSetup().Raise(view);
    view->ToggleAdIcon(view->CanAddPricedPanel());

    // The animation drives the fill and materials itself and finishes in the completed state, so
    // the steps below are skipped.
    if (data.IsCompleted && data.ShowAnimOnEnter) return view->ShowCompletionAnim();
    view->SetFill(data.Fill);
    view->ToggleFill(data.HasProgress);
    view->SetMaterialsState(data.IsCompleted ? LevelState::Completed : LevelState::Active);
}

void UpdateSize(const LevelData& levelData, Handle<GalleryItemView> view) {
    view->UpdateSize(PositionExtensions::GetSpriteData(levelData, RefSize).MainPictureSize);
}

void ResetView(Handle<GalleryItemView> view, GalleryIconsType iconsType, Handle<Node> parent) {
    if (!view) return;
    // A load still waiting for this card compares generations and drops its result when they
    // differ.
    ++view->Generation;
    view->LevelData = nullptr;
    view->SetMaterial(iconsType);
    view->ToggleButton(false);
    view->TogglePremium(false);
    view->SetIsNewState(false);
    view->SetIsResumable(false);
    view->ToggleFill(false);
    view->ToggleLoading(true);
    view->ClearCallback();
    view->SetLevelSprite(nullptr);
    // Comes after TogglePremium(false), so the cover goes on as the plain tint and not the premium
    // gradient.
    view->SetMaterialsState(LevelState::Closed);
    view->StopAllAnimations();
    // This restores the ad marker's last wanted state, which TogglePremium(false) has already set
    // to hidden.
    view->ClearPricedPanel();

    Node& node = view->Self();
    if (node.Parent() != parent) node.SetParent(parent);
    node.SetLocalScale(1).SetLocalRotation(0).SetAnchor({0.5f, 0.5f}).SetAnchoredPosition(OffScreen);
    node.SetSize({GalleryItemView::Width, GalleryItemView::Height});
    OnRecycle().Raise(view);
}

}  // namespace Code::GalleryItemUtils
