/*
 * Declares the controller that offers to finish a level, driven from outside by Start, Tick and
 * Stop. It also answers, through the forecast interface, whether the offer would come up after a
 * given number of further arrows.
 */
#pragma once

#include "ecs/rules/quick_solve_forecast.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class GameVariables;
class ICondition;
class InputContext;
class LevelContext;
class LevelImageContext;
class MergeStateMachine;
class QuickSolveButtonView;
class SceneObjectContainer;
class ScriptableEventsFactory;

/// Offers to finish a level by itself when only a few arrows are left.
class QuickSolveController : public Service, public IQuickSolveForecast {
public:
    void Start();
    /// Each frame of play.
    void Tick();
    void Stop();
    bool ComesUpAfter(int flown) const override;

private:
    void InitializeData();
    bool IsLevelEligible() const;
    bool IsPerfectComboConditionsMet(int unlocked) const;
    // The purely numeric part of the test, shared by the live check and the forecast.
    bool IsNearlyDone(int unlocked) const;
    Promise<> Show();
    void Hide();
    // Gives up the handle and disconnects the click; the caller has to recycle what it returns.
    Handle<QuickSolveButtonView> ReleaseButton();
    void OnButtonClick();

    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    ScriptableEventsFactory& _scriptedFactory = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    InputContext& _input = Inject();
    GameVariables& _variables = Inject();
    MergeStateMachine& _machine = Inject();

    List<Ref<ICondition>> _comboConditions;
    Handle<QuickSolveButtonView> _buttonView;
    int _difficultyIndex = 0;
    bool _dataInitialized = false;
    // True from the start of the load, so it can be set while the button handle is still null.
    bool _isShowing = false;
    bool _isClicked = false;
};

}  // namespace Code
