#pragma once

#include "content/configs/game_difficulty_config.h"
#include "engine/render/sprite.h"
#include "meta/gallery/gallery_item_view.h"

namespace Code {

/// All that a level's card shows.
struct GalleryViewSetupData {
    /// The share of the picture's cells that is open.
    float Fill = 0;
    bool HasProgress = false;
    bool IsCompleted = false;
    bool IsPremium = false;
    bool ShowAnimOnEnter = false;
    bool IsNew = false;
    /// Says on the card that a tap goes on with the level, where a list of such levels has not already said so.
    bool ShowsResume = false;
    bool IsLoading = false;
    bool HasTickets = false;
    Sprite TicketIcon{};
    LevelDifficultyData Difficulty{};
    Ref<Code::LevelData> LevelData{};
};

/// Fills and empties level cards, for the gallery and for the player's works.
namespace GalleryItemUtils {

/// The box that a level's grid is fitted into.
inline constexpr Vector2 RefSize{175, 175};

/// A card that could carry a coin price has been filled.
Event<Handle<GalleryItemView>>& OnPremiumSetup();
Event<Handle<GalleryItemView>>& OnRecycle();

void SetViewState(Handle<GalleryItemView> view, const GalleryViewSetupData& data);
void UpdateSize(const LevelData& levelData, Handle<GalleryItemView> view);
/// Leaves the card blank and parked off screen under `parent`, in a new `Generation`.
void ResetView(Handle<GalleryItemView> view, GalleryIconsType iconsType, Handle<Node> parent);

}  // namespace GalleryItemUtils
}  // namespace Code
