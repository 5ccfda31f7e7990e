/*
 * Declares the one holder of the gallery's tiles rush card, through which the card is spawned,
 * refreshed and removed, and from which the road and the rewards' popup are opened.
 */
#pragma once

#include "events/tiles_rush/tiles_rush_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CurrencyProcessor;
class PopupShower;
class PopupStateMachine;
class RewardViewController;
class SceneObjectContainer;

/// Puts the tiles rush on screen as its controller asks: the card in the gallery, the road and the rewards' popup.
class TilesRushPresenter : public Service, public ITilesRushScreens {
public:
    // Takes a function rather than a finished face, since the template loads first and the face
    // must be that of the moment the card appears.
    Promise<> SpawnCard(Function<TilesRushCardFace()> face) override;
    void RemoveCard() override;
    bool IsCardSpawning() const override { return _isCardSpawning; }
    Handle<TileRushCardView> Card() const override { return _card; }
    void ShowCard(const TilesRushCardFace& face) override;
    void SetCardTime(const std::string& time) override;
    void ZoomToCard() override;
    void ShowRewardIcon(const TileRushReward& reward, Handle<TileRushRewardItemView> icon) override;

    void OpenRoad() override;
    void OpenRewards(Promise<PopupShowResult> done) override;

private:
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    PopupStateMachine& _popupMachine = Inject();
    PopupShower& _popups = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardViewController& _rewardViews = Inject();

    // Null until a spawn has finished and again after RemoveCard; the calls that refresh the card
    // do nothing then.
    Handle<TileRushCardView> _card;
    bool _isCardSpawning = false;
};

}  // namespace Code
