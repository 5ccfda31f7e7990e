#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class CurrencyProcessor;
class ICurrency;
class IRewardView;
class SceneObjectContainer;

/// Flies the pickaxes of a paid chest into the counter of the digging window, once the next field is there, so that
/// the counter only changes as they land.
class DiggingPointsAnimationController : public Service {
public:
    /// Raised after each flight has landed.
    Event<> OnAnimationEnd;

    bool CanAnimate() const { return static_cast<bool>(_pickaxeRt); }
    /// Remembers the flight; the promise resolves once it has landed.
    Promise<> AnimatePickaxes(Handle<IRewardView> view, Ref<ICurrency> reward, float scale);
    /// Starts the remembered flight.
    void OnChangeField();
    /// Without a target, a flight still waiting lands at once: its pickaxes are released and its promise resolved.
    void SetPickaxeRt(Handle<Node> target);

private:
    Promise<> Fly(Handle<IRewardView> view, float scale, Handle<Node> target);
    void Release();

    SceneObjectContainer& _scene = Inject();
    CurrencyProcessor& _currency = Inject();

    Handle<Node> _pickaxeRt;
    Promise<> _currentPromise;
    Handle<IRewardView> _currentView;
    Ref<ICurrency> _currentReward;
    float _scale = 1;
};

}  // namespace Code
