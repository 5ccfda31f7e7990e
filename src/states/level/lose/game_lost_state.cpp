#include "states/level/lose/game_lost_state.h"

#include "content/configs/configs_provider.h"
#include "content/configs/timer_mode_config.h"
#include "ecs/features/view/timer_mode_systems.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "events/lava/lava_event_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/level_type.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/hearts/heart_restorer.h"
#include "playerdata/player_data_controller.h"
#include "states/level/lose/game_lost_screen.h"
#include "states/level/lose/no_lives_states.h"
#include "states/level/lose/timer_ended_state.h"
#include "views/level/hud/game_timer_view.h"
#include "views/level/lose/game_lost_view.h"

namespace Code {

REGISTER_SERVICE(GameLostState);
REGISTER_SERVICE(GameLostStateMachine);

void GameLostState::Enter() {
    // What an offer on this screen shows it gives back is what buying it restores: a keys level's keys by the keys
    // event's settings, an event's energy by the energy's.
    _variables.OfferHeartsRestore = _restorer.OfferRestoreAmount();
    // A timed level has no lives to give back: an offer bought on its lose screen buys the time that the time-out
    // panel sells, else the player would pay to come back to a clock at zero.
    _timed = _level.hasGameplayType() && _level.GameplayType() == LevelGameplayType::TimerMode;
    if (_timed) {
        _restorer.SetRestoreOverride([this](HeartRestoreType, RestoreHeartType, int) {
            _timeOut.GiveRewardAndGoToState(_configs.TimerModeConfig->PriceTimeRestoreSeconds);
        });
    }
    _lava.MarkLevelLost();
    _playerData.Save(true);
    // An event's level is played on the event's own lives, which the bar shows in place of the hearts. Its lose screen
    // leaves them in the top row, spent, as it does a level's hearts; the stock of hearts stands apart under its tag on
    // every level's, wherever hearts are counted at all.
    _screen.Open(_energy.IsEnabled()).Then(this, &GameLostState::ShowFirstPanel);
}

void GameLostState::ShowFirstPanel(Handle<GameLostView> view) {
    const GameLostPayload payload{view};
    if (_timed) {
        UpdateLevelTimerSystem::ShowTime(*_scene.TryGetObject<GameTimerView>(), 0, _input, _configs);
        _panels.Enter<TimerEndedState>(payload);
    } else if (EcsExtensions::IsCommonKeysEvent(_level)) {
        _panels.Enter<NoKeysState>(payload);
    } else if (EcsExtensions::IsEventEnergy(_level)) {
        _panels.Enter<NoEnergyState>(payload);
    } else {
        _panels.Enter<NoHeartsState>(payload);
    }
}

void GameLostState::Exit() {
    if (std::exchange(_timed, false)) _restorer.SetRestoreOverride({});
    _panels.Dispose();
    _screen.Close();
}

}  // namespace Code
