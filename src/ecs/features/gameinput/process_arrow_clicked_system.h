#pragma once

#include "ecs/input_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/board_services.h"
#include "engine/entities/system.h"
#include "foundation/injection/service.h"
#include "views/level/board/level_arrow_color_state.h"

namespace Code {

class BoostersController;
class CurrencyProcessor;
class GameVariables;
class LevelArrowView;
class SceneObjectContainer;

/// Turns a tap on a cell into a flight or a wrong move, and charges for the wrong move.
class ProcessArrowClickedSystem : public Service, public System {
    using Cell = Handle<LevelImageEntity>;

    void Initialize() override;
    void Execute() override;
    const EntityGroup* ActsOn() const override { return &_tapGroup; }

    bool IsHeldBack() const;
    Cell TappedCell(const InputEntity& tap) const;
    void TapEgg(Cell egg);
    void ExplainBuriedEgg(const LevelImageEntity& egg);
    void TapArrow(Cell arrow);
    void RecordTap(Vector2Int position, bool hasMoved);

    /// These two tell whether the arrow could move.
    bool ProcessStraightArrow(Cell cell);
    bool ProcessArrow(Cell arrow, bool isLine);
    void Succeed(bool isLine);
    void Fail(Cell arrow, int wall);

    /// What a wrong move did to the chain: the colour the arrow keeps, and whether it opened a chain and so was
    /// charged. Repeating the chain's mistake, or one behind it, is not.
    struct ChainCharge {
        LevelArrowColorState EndColor = LevelArrowColorState::Default;
        bool Charged = true;
    };
    ChainCharge ChargeInChain(Cell arrow);
    void SetNewFailArrowChain(Cell arrow);
    void TakeHeartOnFail(Cell arrow);
    /// True when a shield absorbed the wrong move.
    bool TakeHeart(Vector2 position);
    void TakeSeconds(Vector2 position);
    bool IsWrongMoveFree() const;
    /// A wrong move now takes no heart: they never run out, or one was lost moments ago and the grace still runs.
    bool IsHeartSpared() const;
    bool ProcessLifeDefenseBooster();

    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    BoostersController& _boosters = Inject();
    CurrencyProcessor& _currencies = Inject();
    SceneObjectContainer& _scene = Inject();
    Group<InputEntity>& _tapGroup = _board.Input.GetGroup(
        InputMatcher::AllOf(InputMatcher::PictureTap).NoneOf(InputMatcher::Cleanup, InputMatcher::TapProcessed));
    Group<InputEntity>& _delayGroup = _board.Input.GetGroup(
        InputMatcher::AllOf(InputMatcher::TakeHeartDelay, InputMatcher::Timer).NoneOf(InputMatcher::Cleanup));

    /// The cells that the current tap moves.
    ArrowGroup _group;
    bool _useFailChains = false;
    Cell _currentFailChainArrowEntity;
    /// The view whose square shows the chain, for the use it had then.
    Handle<LevelArrowView> _failChainView;
    Owner _failChainViewUse;
};

}  // namespace Code
