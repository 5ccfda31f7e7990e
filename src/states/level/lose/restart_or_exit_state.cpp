#include "states/level/lose/restart_or_exit_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/ad_placements.h"
#include "content/data/story.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "ecs/rules/level_state.h"
#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "events/events_observer.h"
#include "events/lava/lava_event_controller.h"
#include "events/tournament/tournament_event.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_progress_payload.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/game/main_game_state.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/game_lost_screen.h"
#include "ui/kit/text_sprite_ids.h"
#include "views/level/lose/game_lost_view.h"
#include "views/level/lose/no_hearts_restart_view.h"

namespace Code {

REGISTER_SERVICE(RestartOrExitState);

void RestartOrExitState::Enter(RestartOrExitPayload payload) {
    _visit.Renew();
    _isPremRestart = IsPremiumRestart();
    _isEnergyRestart = EcsExtensions::IsEventEnergy(_level);
    ShowPanel(payload.Parent);
}

bool RestartOrExitState::GoesHome() const {
    return IsPremiumRestart() || EcsExtensions::IsEventEnergy(_level) || IsOfGoneEvent();
}

bool RestartOrExitState::IsOfGoneEvent() const {
    return _mainGame.Payload && LevelStartController::IsOfGoneEvent(*_mainGame.Payload);
}

bool RestartOrExitState::IsPremiumRestart() const {
    const LevelProgressPayload level = DataUtils::RunningLevel(_level);
    return _premiumLevels.IsPremiumLevel(level.LevelId) && !_levels.IsLevelCompleted(level);
}

void RestartOrExitState::Exit() {
    _visit.End();
    _variables.ButtonsBlockedInEndState = false;
    if (const auto view = std::exchange(_restartView, nullptr)) view->Dismiss();
}

Promise<> RestartOrExitState::ShowPanel(Handle<GameLostView> parent) {
    const auto panel = co_await _assets.LoadTemplate<NoHeartsRestartView>().While(_visit);
    _restartView = ObjectPool::CreatePoolAndSpawn(panel, parent->ViewsParent);
    _descriptions = AdditionalDescriptions();
    const float heightOffset = _restartView->SetAdditionalDescriptions(_descriptions);
    // A heart that lands while the panel is open turns "you need one" into the price of a start, and one spent
    // elsewhere the other way: the lines follow the pill. A line that comes or goes with them, as a cup's that has
    // ended, changes the panel's height, and the panel takes its place again.
    _energy.OnShownChange.Connect(_visit, "lines", [this] {
        // Once an answer is under way its own payment moves the pill: the line stays as the player read it.
        if (_variables.ButtonsBlockedInEndState) return;
        List<std::string> lines = AdditionalDescriptions();
        if (!_restartView || lines == _descriptions) return;
        const bool keepsHeight = lines.Count() == _descriptions.Count();
        _descriptions = std::move(lines);
        const float height = _restartView->SetAdditionalDescriptions(_descriptions);
        if (keepsHeight) return;
        // Placed by its height, which its lines give it only once laid out.
        Layout::Refresh(_restartView->Self());
        _screen.PlaceRestartView(*_restartView, height);
    });
    _restartView->SetBottomText(GoesHome());
    _restartView->SetLosesPicture(true);
    const Promise<> popIn = _restartView->PopIn();
    _screen.PlaceRestartView(*_restartView, heightOffset);
    co_await popIn.While(_visit);

    _restartView->OnBack.Connect(_visit, "back", [this] { OnBack(); });
    _restartView->OnRestart.Connect(_visit, "restart", [this] { OnRestart(); });
}

List<std::string> RestartOrExitState::AdditionalDescriptions() const {
    List<std::string> lines;
    const LevelProgressPayload level = DataUtils::RunningLevel(_level);
    if (_level.hasLevelData() && !_levels.IsLevelCompleted(level) && !_levels.IsBeingRestarted(level)) {
        for (const Ref<TournamentEvent>& tournament : _events.Running<TournamentEvent>()) {
            // A cup that has ended and only waits to tell its place takes no more points.
            if (tournament->NeedToCleanup) continue;
            const int points = tournament->GetLevelReward(_level.LevelData()->CellIndices.Count());
            if (points < 1) continue;
            const std::string stake =
                Format("{0}{1}", points, TextSpriteIds::GetSpriteText(TextSpriteID::TournamentPoint));
            lines.Add(Format(Localization::Translate(tournament->RestartLevelTerm()), stake));
        }
    }
    // Without the hearts for a start, Restart opens the refill first: the line says what is missing, not a price paid.
    if (CostsEnergy()) {
        // As the pill counts them: hearts bought here are not yet there while they fly.
        lines.Add(_energy.IsEnoughShownEnergy() ? _energy.GetRestartDescription()
                                                : _energy.GetRestartShortfallDescription());
    }
    return lines;
}

bool RestartOrExitState::CostsEnergy() const {
    const LevelStartData& start = *_mainGame.Payload;
    return _energy.IsEnabled() && !IsOfGoneEvent() &&
           _levelStart.GetEntryState(start, start.Premium, false) == LevelEntryState::Energy;
}

void RestartOrExitState::OnBack() {
    if (_variables.ButtonsBlockedInEndState) return;
    _screen.SlideOfferBack();
    _machine.Back();
}

Promise<> RestartOrExitState::OnRestart() {
    if (std::exchange(_variables.ButtonsBlockedInEndState, true)) co_return;

    const auto refill = Promise<bool>::Pending();
    _energy.OnRestartRefillPlaced.Connect(_visit, "board",
                                          [this](float top, float bottom) { _screen.ShowBoardBetween(top, bottom); });
    const bool isAsked = CostsEnergy() && _energy.TryShowRestartRestorePanel(refill, _screen.KeptFoot());
    if (isAsked) _screen.StepAside();
    const bool canAfford = !isAsked || co_await refill.While(_visit);
    _levels.RemoveLevelProgress(DataUtils::RunningLevel(_level), true);
    if (!canAfford) {
        // Leaving for want of hearts gives nothing up: a lava run riding on the level goes on, now and after a launch.
        _lava.ForgetLevelLost();
        co_return _levelStart.ProcessExit();
    }

    RewindStory();
    if (_lava.IsLevelActive()) _lava.SetFail();
    if (_isPremRestart || _isEnergyRestart) co_return ReturnToMenu();
    // A level of an event that has gone is not begun again: the way on is the gallery, and it takes no heart. The
    // attempt still ends as a loss, as one begun again does.
    if (IsOfGoneEvent()) {
        ReportLoss();
        co_return ReturnToMenu();
    }
    co_await PlayAgain();
}

void RestartOrExitState::RewindStory() {
    LevelStartData& start = *_mainGame.Payload;
    if (!start.Story) return;
    start.LevelId = start.Story->Levels[0];
    start.StoryIndex = 0;
    start.IgnoreCost = start.StoryNextStage = false;
}

void RestartOrExitState::ReturnToMenu() {
    _playerData.Model().ContinueLevelId.clear();
    _playerData.Save(true);

    const auto destination = New<MetaStatePayload>();
    const bool toGallery = _isPremRestart || IsOfGoneEvent();
    destination->Type = toGallery ? MetaStateType::Gallery : MetaStateType::TravelEvent;
    if (!toGallery) destination->TravelEvent = _level.TravelEvent();
    destination->ShowLavaAnimation = _lava.IsNeedFailAnim();
    _game.Enter<MetaGameState>(destination);
}

void RestartOrExitState::ReportLoss() {
    const bool isTimed = _level.GameplayType() == LevelGameplayType::TimerMode;
    _analytics.SendLevelFinish(isTimed ? LevelEndType::LoseTimer : LevelEndType::Lose);
}

Promise<> RestartOrExitState::PlayAgain() {
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelNoHeartsRestart).While(_visit);

    ReportLoss();
    _mainGame.Payload->IsRestartAfterLose = true;
    const LevelProgressPayload level = DataUtils::RunningLevel(_level);
    if (!_levels.IsLevelCompleted(level)) _playerData.Model().LevelsBeingRestarted.Add(level.LevelId);
    _levelStart.TryPlayLevel(_mainGame.Payload, [this](bool) { _variables.ButtonsBlockedInEndState = false; });
}

}  // namespace Code
