#pragma once

#include "content/configs/wheel_config.h"
#include "meta/popup_state_machine.h"

namespace Code {

class AssetProvider;
class AudioController;
class BoostersController;
class ClaimRewardViewController;
class ConfigsProvider;
class CurrencyProcessor;
class ExitViewMediator;
class SceneObjectContainer;
class SkinsController;
class WheelController;
class WheelView;
struct IDependentRandom;

/// The fortune wheel's popup. A spin picks its sector first, pays it at once, and then turns the wheel until it settles
/// on that sector; the reward window follows.
class WheelState : public Service, public IPopupState, public IPayloadedState<Promise<>>, public IUpdatable {
public:
    static constexpr const char* Random = "WheelRandom";
    static constexpr const char* RewardPlace = "wheel";
    static constexpr float Circle = 360;
    static constexpr int Sectors = 8;
    static constexpr float SectorAngle = Circle / Sectors;
    /// How far the wheel runs past its sector before it settles back.
    static constexpr float Overshoot = 3;
    static constexpr float SettleSpeed = 15;

    struct Choice {
        int Index = 0;
        ChanceReward Reward;
    };

    void Enter(Promise<> closed) override;
    void Exit() override;
    void Update() override;

    /// The sector of the next spin: by the strict order for the first spins, then by weighted chance.
    Choice GetReward();
    /// What a sector shows: a listed skin that can still be won, else the reward that takes its place.
    ChanceReward SectorReward(int index) const;
    /// Whether a turn is still running; the wheel's angle so far, forward.
    bool IsSpinning() const { return static_cast<bool>(_spinPromise); }
    float WheelAngle() const;

private:
    Promise<> ShowView();
    Promise<> SetupView();
    void OnSpinClick();
    void OnHomeClick();
    Promise<> FinishSpin(Choice choice);
    void TurnWheel(float degrees);
    void PlaySfx();

    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PopupStateMachine& _machine = Inject();
    CurrencyProcessor& _currency = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    IDependentRandom& _random = Inject();
    BoostersController& _boosters = Inject();
    SkinsController& _skins = Inject();
    AudioController& _audio = Inject();
    WheelController& _wheel = Inject();
    ExitViewMediator& _backKey = Inject();

    Handle<WheelView> _wheelView;
    List<float> _chanceBuffer;
    bool _spinning = false;
    bool _microSpinning = false;
    bool _slowHide = false;
    /// Set while the exit finishes a spin that another window cut short.
    bool _leaving = false;
    float _totalRotate = 0;
    float _microRotate = 0;
    float _fastDistance = 0;
    int _prevHaptic = -1;
    float _slowDistance = 0;
    float _distance = 0;
    Promise<> _spinPromise;
    Promise<> _completePromise;
    Lifetime _visit;
};

}  // namespace Code
