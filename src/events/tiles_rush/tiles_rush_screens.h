#pragma once

#include "foundation/prelude.h"

namespace Code {

class TileRushCardView;
class TileRushRewardItemView;
enum class PopupShowResult;
struct TileRushReward;

/// What the gallery card of the tiles rush shows.
struct TilesRushCardFace {
    std::string Time;
    int Rewards = 0;
    int Index = 0;
    /// Null when the road is done; the card then keeps what it shows.
    const TileRushReward* Reward = nullptr;
    int Progress = 0;
};

/// The tiles rush's screens, as its controller asks for them: the gallery card and the two popups. The views
/// implement it.
struct ITilesRushScreens {
    virtual ~ITilesRushScreens() = default;

    /// The gallery card was tapped.
    Event<> OnCardClick;
    /// A card has just joined the gallery.
    Event<> OnCardSpawned;

    /// Replaces the card with a new one in the gallery, if the scene has one, which shows what `face` tells once it
    /// is there. Nothing happens while a card is being made.
    virtual Promise<> SpawnCard(Function<TilesRushCardFace()> face) = 0;
    virtual void RemoveCard() = 0;
    virtual bool IsCardSpawning() const = 0;
    /// Null while none is shown.
    virtual Handle<TileRushCardView> Card() const = 0;
    /// These do nothing while no card is shown.
    virtual void ShowCard(const TilesRushCardFace& face) = 0;
    virtual void SetCardTime(const std::string& time) = 0;
    /// Scrolls the gallery to the card.
    virtual void ZoomToCard() = 0;
    /// A reward of one good shows that good, and one of several its gift.
    virtual void ShowRewardIcon(const TileRushReward& reward, Handle<TileRushRewardItemView> icon) = 0;

    virtual void OpenRoad() = 0;
    /// Credits the counted tiles to the road; resolves `done` when it closes.
    virtual void OpenRewards(Promise<PopupShowResult> done) = 0;
};

}  // namespace Code
