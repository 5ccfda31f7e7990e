#pragma once

#include "foundation/injection/service.h"
#include "states/level/tap_chain_cells.h"
#include "views/level/hud/level_tap_chain_bar_view.h"

namespace Code {

class ClaimRewardViewController;
class FloatingTextFieldController;
class ICurrency;
class PopupShower;
class SceneObjectContainer;

/// A combo reward that has been granted, and waits to be shown.
struct ChainAnimation {
    /// Coins or a booster; null for a reward of cells.
    Ref<ICurrency> Good;
    ModifierType Type = ModifierType::Gold;
    PlacedCells Placed;
    /// The step whose reward the bar shows afterwards.
    int NextChainIndex = 0;
};

/// Shows combo rewards: goods in the claim window, and special cells flying from the bar to the board.
class TapChainAnimator : public Service {
public:
    /// Flights are not waited for.
    Promise<> Play(const ChainAnimation& animation, bool hideIcon);
    void StopFlights();

private:
    Promise<> AnimateGood(Ref<ICurrency> good);
    Promise<> AnimateCellModifierReward(const ChainAnimation& animation, bool hideIcon);
    void AnimateModifier(ModifierType type, Handle<LevelImageEntity> cell, int order);
    void Land(Handle<FlyGoldenCellView> view, Handle<LevelImageEntity> cell);
    LevelTapChainBarView& Bar() const;

    ConfigsProvider& _configs = Inject();
    SceneObjectContainer& _scene = Inject();
    PopupShower& _popups = Inject();
    FloatingTextFieldController& _floatingText = Inject();
    /// On demand: the claim window talks to the level's bars in turn.
    IFactory<ClaimRewardViewController>& _claimWindow = Inject();

    List<Handle<FlyGoldenCellView>> _flyViews;
};

}  // namespace Code
