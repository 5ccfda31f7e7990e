#pragma once

#include "engine/scene/template.h"
#include "states/level/lose/game_lost_state_machine.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class CurrencyProcessor;
class GameLostScreen;
class GameVariables;
class ICurrency;
class LavaEventController;
class LevelContext;
class MergeStateMachine;
class RestorePanelView;
class RestartOrExitState;
class RestorePayment;
enum class RestoreHeartType;

/// Shows a panel that sells the way back into the level, and takes the player's choice once it has popped in.
class RestorePanelState : public Service, public IGameLostState, public IPayloadedState<GameLostPayload> {
public:
    void Enter(GameLostPayload payload) override;
    void Exit() override;

protected:
    virtual Template<RestorePanelView> PanelTemplate() const = 0;
    /// Null when the panel has no price button.
    virtual Ref<ICurrency> Price() const = 0;
    virtual bool OffersAd() const = 0;
    virtual void ShowAmounts(const std::string& priceLabel) = 0;
    /// It has been paid for.
    virtual void Restore(RestoreHeartType paidWith, int price) = 0;
    /// Goes on to the restart panel.
    virtual void GiveUp();

    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    LevelContext& _level = Inject();
    MergeStateMachine& _levelMachine = Inject();
    LavaEventController& _lava = Inject();

    Handle<RestorePanelView> _panel;
    Lifetime _visit;

private:
    Promise<> ShowPanel();
    Promise<> OnRestoreClick(RestoreHeartType kind);

    GameVariables& _variables = Inject();
    CurrencyProcessor& _currency = Inject();
    GameLostStateMachine& _machine = Inject();
    GameLostScreen& _screen = Inject();
    RestorePayment& _payment = Inject();
    RestartOrExitState& _restart = Inject();

    GameLostPayload _payload;
};

}  // namespace Code
