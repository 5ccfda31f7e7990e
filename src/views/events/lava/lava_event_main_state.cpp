#include "views/events/lava/lava_event_main_state.h"

#include "content/configs/configs_provider.h"
#include "content/configs/lava_config.h"
#include "content/data/lava_event_preset.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "events/lava/lava_event_controller.h"
#include "events/lava/lava_event_progress.h"
#include "events/lava/lava_race.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/player_data_controller.h"
#include "states/level/level_start_controller.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_shower.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/event_info_view.h"
#include "views/events/lava/lava_barrel_view.h"

namespace Code {

REGISTER_SERVICE(LavaEventMainState);

REGISTER_TEMPLATE_AS(EventInfoView, LavaEventMainState::InfoTemplate, [](EventInfoView& view) {
    view.Build("lava.title", {{"emoji/busts-in-silhouette", "lava.step1"},
                              {"emoji/fire", "lava.step2"},
                              {"emoji/coin", "lava.step3"},
                              {"emoji/stopwatch", "lava.step4"}});
});

int LavaEventMainState::MostBadges(bool isStage) const {
    int most = 0;
    for (const LavaStage& stage : _lava.Preset()->Stages) most = std::max(most, stage.BotsIcons);
    return most + (isStage ? DrownBots : 0);
}

int LavaEventMainState::SecondsLeft() const {
    return _lava.GetRemainingSeconds();
}

Promise<> LavaEventMainState::OnWindowLoaded() {
    const Ref<LavaEventProgress> progress = _payload.Progress;
    if (!progress || !_lava.Preset()) co_return;
    LavaEventMainView& view = MainView();
    const int levels = _lava.LevelsToComplete();
    const int players = _lava.GetMaxPlayers();

    int shownStage = progress->LevelsCompleted;
    int iconCount = _lava.StageAt(progress->LevelsCompleted).BotsIcons;
    int shownPlayers = progress->PlayersRemain;
    const bool isStage = static_cast<bool>(_payload.ProgressPromise);
    if (isStage) {
        shownPlayers = progress->PrevPlayersRemain;
        if (_lava.IsNeedFailAnim()) {
            // The stage at which the player fell. Those who go on reach the next stage without the player, as many as
            // stand there at rest afterwards.
            ++progress->LevelsCompleted;
            iconCount = _lava.StageAt(progress->LevelsCompleted).BotsIcons;
        } else {
            shownStage = progress->LevelsCompleted - 1;
        }
        iconCount += DrownBots;
    }
    // Once so few run that each can have a badge, the badges are as many as the count says, and as many stay behind
    // at a jump as the count drops by.
    const bool isCounted = !progress->IsFailed && shownPlayers <= MostBadges(isStage);
    int leftBehind = DrownBots;
    if (isCounted) {
        iconCount = shownPlayers;
        if (isStage) leftBehind = std::min(shownPlayers - progress->PlayersRemain, shownPlayers - 1);
    } else if (progress->LevelsCompleted >= levels) {
        // The island holds the run's last count: as many rivals land beside the player, or go on without them, as
        // the counter shows and the prize is shared among.
        const int rivals = std::max(progress->PlayersRemain - (progress->IsFailed ? 0 : 1), 0);
        iconCount = 1 + rivals + (isStage ? DrownBots : 0);
    }
    view.SetLeftBehind(leftBehind);
    // Two rivals stay behind at every stage, so those still running follow the fallen in the run's crowd; after a jump
    // that left as many behind as the count dropped by, those that went on follow them.
    int firstRival = DrownBots * std::max(shownStage, 0);
    const int fell = progress->PrevPlayersRemain - progress->PlayersRemain;
    if (isCounted && !isStage && shownStage > 0 && progress->PrevPlayersRemain <= MostBadges(true) && fell >= 0)
        firstRival += fell - DrownBots;
    _lava.SetIconDatas(iconCount, firstRival);
    view.SetFirstRival(firstRival);
    view.Setup(levels, players, shownStage, shownPlayers, _lava.PlayerIconDatas(), _configs.LavaConfig->TotalCoins,
               _lava.Preset()->BarrelPositions);
    view.StartGlow();
    view.StartCrocAnimations();
    // A lost run's clock counts down to the next one, and says so.
    view.SetTimerLead(progress->IsFailed ? "lava.next_run_in" : "");

    if (isStage) {
        co_await PlayStage(shownStage, shownPlayers);
    } else {
        co_await Interact();
    }
}

/// The buttons stay off: the controller moves on when the stage has played.
Promise<> LavaEventMainState::PlayStage(int shownStage, int shownPlayers) {
    LavaEventMainView& view = MainView();
    const Ref<LavaEventProgress> progress = _payload.Progress;
    view.OnStageAnimEnds.Connect(Visit(), "stage anim ends", [this] { StartBarrels(); });
    const int levels = _lava.LevelsToComplete();
    const int players = _lava.GetMaxPlayers();
    Promise<> shown;
    if (_lava.IsNeedFailAnim()) {
        progress->IsFailedViewed = true;
        shown = view.ShowFailed(shownStage, shownPlayers, progress->PlayersRemain, levels, players);
    } else {
        shown = view.ShowNextStageProgress(shownStage, shownPlayers, progress->PlayersRemain, levels, players);
    }
    const Promise<> done = _payload.ProgressPromise;
    co_await shown.While(Visit());
    if (done.IsPending()) done.Resolve();
}

Promise<> LavaEventMainState::Interact() {
    LavaEventMainView& view = MainView();
    const Ref<LavaEventProgress> progress = _payload.Progress;
    // The run shown is over: the gallery offers the next one.
    _lava.OnRunEnded.Connect(Visit(), [this] { CloseWindow(); });
    StartBarrels();
    if (progress->IsFailed) {
        view.ShowFallen(LavaRace::LevelsWon(*progress), _lava.Preset()->BarrelPositions);
        view.SetLevelsWon(LavaRace::LevelsWon(*progress), _lava.LevelsToComplete());
    }
    bool first = true;
    for (const Handle<LavaBarrelView>& barrel : view.BarrelViews()) {
        if (barrel->IsDrowned) continue;
        if (first && progress->LevelsCompleted >= 1) barrel->IsFirst = true;
        first = false;
        barrel->OnClick.Connect(Visit(), "click", [this](Handle<LavaBarrelView> clicked) { OnBarrelClick(clicked); });
    }

    if (progress->StartInfoShowed) {
        co_await _popups.TryShowPopup(WindowShowPosition::EventEntered).While(Visit());
    } else {
        progress->StartInfoShowed = true;
        _playerData.Save();
        co_await ShowInfo().While(Visit());
    }
    view.OnPlayClick.Connect(Visit(), "play click", [this] { _levelStart.PlayFreeLevelFromLavaEvent(); });
}

/// A played stage waits for a tap to go on, which the key stands in for; the menu's input is blocked until then.
void LavaEventMainState::OnBackKey() {
    if (_window && MainView().TapToContinue()) return;
    EventMainState::OnBackKey();
}

void LavaEventMainState::StartBarrels() {
    if (_lava.Preset() && _window)
        MainView().StartBarrelAnimations(_lava.Preset()->BarrelDelay, _lava.Preset()->BarrelLoopDelay);
}

void LavaEventMainState::OnBarrelClick(Handle<LavaBarrelView> barrel) {
    const auto window = _scene.TryGetObject<FloatingTextWindow>();
    const Ref<LavaEventProgress> progress = _payload.Progress;
    if (!window || !progress) return;
    const float y = ScreenSpace::CenterOf(barrel->Self()).y / static_cast<float>(Screen::Height());
    if (barrel->IsFirst) {
        const std::string text =
            Localization::TranslateCount(LavaEventMainView::FirstBarrelInfoTerm, progress->PlayersRemain);
        window->ShowText(0.5f, y, text, 1.5f);
    } else {
        window->ShowText(0.5f, y, Localization::Translate(LavaEventMainView::NextBarrelInfoTerm), 2.5f);
    }
}

Promise<> LavaEventMainState::ShowInfo() {
    const int players = _lava.GetMaxPlayers();
    const int coins = _configs.LavaConfig->TotalCoins;
    const int hours = _configs.LavaConfig->Duration;
    const int cooldown = _configs.LavaConfig->RestartCooldown * 60;
    return _session.ShowInfo(InfoTemplate, [players, coins, hours, cooldown](EventInfoView& info) {
        info.StepText(0).SetText(Localization::TranslateCount("lava.step1", players));
        // The prize reads grouped, as 1,000, as on the run's card and invitation.
        info.StepText(2).SetText(Format(Localization::TranslateFor("lava.step3", coins), Format("{0:N0}", coins)));
        // The play time that the run's clock counts down from, and the wait after a fall that it then counts down.
        info.StepText(3).SetText(
            Localization::TranslateCount("lava.step4", hours, NumberExtensions::ToDurationInWords(cooldown)));
    });
}

void LavaEventMainState::OnWindowClosing() {
    if (_window) MainView().Clear();
}

int LavaEventMainState::PlayCost() const {
    return _levelStart.EnergyToPlayFreeLevelFromEvent();
}

}  // namespace Code
