#include "events/achievements/achievements_plates_controller.h"

#include <algorithm>

#include "content/assets/game_assets.h"
#include "content/configs/achievements_config.h"
#include "content/configs/configs_provider.h"
#include "content/data/achievement_data.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "events/achievements/achievement_progress.h"
#include "events/achievements/achievements_controller.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/popup_state_machine.h"
#include "meta/rewards/achievement_plate_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/rewards/hearts_animation_controller.h"
#include "ui/rewards/tickets_animation_controller.h"
#include "ui/widgets/text_popup_view.h"
#include "ui/windows/popup_window.h"

namespace Code {

REGISTER_SERVICE(AchievementsPlatesController);

bool AchievementsPlatesController::TryGetAchievementStageIndex(const AchievementData& achievementData,
                                                               const AchievementProgress& progress, int& index) {
    index = 0;
    if (progress.CurrentStagePlateIndex >= achievementData.Stages.Count()) return false;
    index = progress.CurrentStagePlateIndex;
    return true;
}

/// Plates of an earlier entry still on screen hold the new ones back until the next entry. They hang from the top bar,
/// so they wait until what the tab flies into the bar has landed there and the player has seen it counted.
void AchievementsPlatesController::ShowAchievementPlates(Promise<> settled) {
    const AchievementsConfig& config = *_configsProvider.AchievementsConfig;
    auto& pending = _achievementsController.PendingAchievements;
    if (!config.PlatesEnabled || pending.IsEmpty() || !_achievementsToShow.IsEmpty()) return;
    for (const std::string& id : pending) _achievementsToShow.Add(id);
    pending.Clear();
    _tabSettled = std::move(settled);

    const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>();
    if (!container) return;
    _turnBeforePopup = Promise<>::Pending();
    _gone = Promise<>::Pending();
    const auto& saved = _playerDataController.Model().AchievementsProgress;
    const float fill = config.AchievementPlateBarFillDuration;
    for (const std::string& id : _achievementsToShow) {
        const Ref<AchievementData> data = _gameAssets.Achievements.GetOr(id);
        const Ref<AchievementProgress> progress = saved.GetOr(id);
        int stage = 0;
        if (!data || !progress || !TryGetAchievementStageIndex(*data, *progress, stage)) continue;
        // Building the achievements marks them all; a plate is only for what it has not shown yet. One that the
        // player saw full on a finished stage, before it could mark it, has its marks moved on all the same.
        const bool nothingNew = AchievementPlateView::HasNothingToShow(*data, *progress);
        if (nothingNew && stage >= progress->CompletedStages) continue;
        if (!nothingNew) _plates.Add({id, container->CreateView(data, *progress, fill)});
        // A plate counts on through the stages it finishes into the one under way, so it shows all there is.
        if (stage < progress->CompletedStages) progress->CurrentStagePlateIndex = progress->CompletedStages;
        progress->SeenProgress = progress->Progress;
    }
    const int round = ++_round;
    FlightsLanded().Then(this, [this, round, container] {
        if (round != _round) return;
        if (!container) return DisposePlateViews();
        WatchFlights(true);
        WatchPopups(round);
        // Plates that made way for a popup come back once what flies into the bar has landed and the popup has gone.
        container
            ->AnimateDrop([this, container] { return RoomForPlate(*container); }, [this] { return FlightsLanded(); })
            .Then(this, [this, round] {
                if (round == _round) DisposePlateViews();
            });
    });
    _playerDataController.Save(false);
    container->OnAchievementClick.Disconnect(this);
    container->OnAchievementClick.Connect(this, &AchievementsPlatesController::OnAchievementPlate);
}

/// Under the top bar and over the tabs, as the bars stand when the plates drop, and the stretch of the bar's row that
/// its buttons and counters leave free.
PlateRoom AchievementsPlatesController::RoomForPlate(const AchievementPlateViewsContainer& container) const {
    if (const auto top = _scene.TryGetObject<TopPanelView>()) {
        Rect room = top->RoomBelow();
        // The tabs are drawn over the plates: a plate standing low would be lost under them.
        const auto tabs = _scene.TryGetObject<BottomPanelView>();
        if (tabs && tabs->IsEnabled() && tabs->WorldTop() > room.Min.y && tabs->WorldTop() < room.Max().y)
            room = Rect::Between({room.Min.x, tabs->WorldTop()}, room.Max());
        if (!top->Self().ActiveInHierarchy()) return {room};
        return {room, top->FreeStretch()};
    }
    // Without the bar, the window under its top tenth.
    const Rect window = container.Self().WorldRect();
    return {Rect::Between(window.Min, {window.Max().x, window.Max().y - window.Height() * 0.1f})};
}

/// A tab may set its flights off just after its plates, so they are asked a frame later, once what the tab asked them
/// to wait for is over. A popup that stands over the tab, such as an event's invitation, keeps them back too, until it
/// has closed, and so does the win screen's bubble of praise while it fades out over the tab that follows.
Promise<> AchievementsPlatesController::FlightsLanded() {
    if (const Promise<> settled = _tabSettled; settled.IsPending())
        co_await Promises::Race({settled, _turnBeforePopup});
    co_await Tweens::DelayedCall(this, 0);
    co_await Promises::All(List<Promise<>>{_coinsFlight.Landed(), _ticketsFlight.Landed(), _heartsFlight.Landed()});
    while (IsPopupUp() || TextPopupView::IsAnyVisible()) co_await Tweens::DelayedCall(this, PopupGlance);
}

/// A popup of the menu's turns, or any window that shows over a dim, such as the settings or a gift's window, as an
/// event's final gift opens when its window does. A chain of popups that waits for the plates to go first opens
/// nothing meanwhile.
bool AchievementsPlatesController::IsPopupUp() const {
    const auto services = Container::Current();
    const auto shower = services->Resolve<PopupShower>();
    const auto popups = services->Resolve<PopupStateMachine>();
    const auto gift = services->Resolve<ClaimRewardViewController>();
    return (shower && shower->ShowingPopups && !_chainWaits) || (popups && popups->IsOpen()) ||
           PopupWindow::IsAnyOpen() || (gift && gift->IsOpen());
}

/// Held back until the tab's popups were over, the plates of a tab whose popup leads on elsewhere, as an event's
/// invitation does, would go with the tab unseen, visit after visit.
Promise<> AchievementsPlatesController::TakeTurnBeforePopup() {
    if (!_gone.IsPending()) co_return;
    _chainWaits = true;
    if (_turnBeforePopup.IsPending()) _turnBeforePopup.Resolve();
    // A run longer than the wait makes way a moment before it is over, the plate that stands as those still to come,
    // so that none stands as the popup opens: they have their turn again once it has gone.
    co_await Promises::Race({_gone, Delay(LongestTurn - MakeWayBeforePopup)});
    // A stage just reached is the news the plate came with: it stands its time before the next stage's medal takes
    // its place, the last one's medal has its punch, and only then does the plate make way.
    for (float waited = 0; _gone.IsPending() && waited < LongestReachedStand; waited += PopupGlance) {
        const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>();
        if (!container || !container->AnyStandsOnAReachedStage()) break;
        co_await Promises::Race({_gone, Delay(PopupGlance)});
    }
    if (_gone.IsPending()) {
        if (const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>()) container->LiftViews(true);
        co_await Promises::Race({_gone, Delay(MakeWayBeforePopup)});
    }
    _chainWaits = false;
}

bool AchievementsPlatesController::TapBegan() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (Input::GetTouch(i).Phase == TouchPhase::Began) return true;
    }
    return false;
}

void AchievementsPlatesController::WatchFlights(bool watch) {
    for (CurrencyFlightController* flight : {static_cast<CurrencyFlightController*>(&_coinsFlight),
                                             static_cast<CurrencyFlightController*>(&_ticketsFlight),
                                             static_cast<CurrencyFlightController*>(&_heartsFlight)}) {
        flight->OnTakeOff.Disconnect(this);
        if (watch) flight->OnTakeOff.Connect(this, &AchievementsPlatesController::MakeWayForFlight);
    }
}

/// A flight that sets off while the plates stand, such as a popup's reward, would pass over them on its way into the
/// bar: they leave for it, as they would at their end. Those already making way for a popup still come back after it.
void AchievementsPlatesController::MakeWayForFlight() {
    if (const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>()) container->LiftViews();
}

/// A popup may come up a moment after the tab has opened and its plates have started, as a reward's window does: under
/// its dim a plate would be lost, so it leaves and has its turn again once the popup has gone.
Promise<> AchievementsPlatesController::WatchPopups(int round) {
    while (round == _round) {
        if (IsPopupUp()) {
            if (const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>())
                container->LiftViews(true);
        } else if (_chainWaits && TapBegan()) {
            // The tap itself goes nowhere, as the menu is held. The plates go for good, those making way for the popup
            // too, so that it follows at once; what they had not counted waits for the next plates.
            if (const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>()) container->SendViewsOff();
        }
        co_await Tweens::DelayedCall(this, 0);
    }
}

/// A plate is marked shown as it is made, and it may then wait for its turn or make way and be gone before it has
/// counted up what changed: that progress is marked unseen again, from the stage and count the player saw, and the
/// achievement waits for the next plates.
void AchievementsPlatesController::PutBackUnseen() {
    bool rewound = false;
    const auto& saved = _playerDataController.Model().AchievementsProgress;
    for (const auto& [id, plate] : std::exchange(_plates, {})) {
        const Ref<AchievementProgress> progress = saved.GetOr(id);
        if (!plate || plate->HasShownAll() || !progress) continue;
        const AchievementProgress seen = plate->Seen();
        progress->CurrentStagePlateIndex = seen.CurrentStagePlateIndex;
        progress->SeenProgress = seen.SeenProgress;
        _achievementsController.AddPending(id);
        rewound = true;
    }
    if (rewound) _playerDataController.Save(false);
}

void AchievementsPlatesController::DisposePlateViews() {
    ++_round;
    WatchFlights(false);
    if (!_configsProvider.AchievementsConfig->PlatesEnabled) return;
    PutBackUnseen();
    if (const auto container = _scene.TryGetObject<AchievementPlateViewsContainer>()) {
        container->DisposeViews();
        container->OnAchievementClick.Disconnect(this);
    }
    _achievementsToShow.Clear();
    _tabSettled = {};
    if (_gone.IsPending()) _gone.Resolve();
}

}  // namespace Code
