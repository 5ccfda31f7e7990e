/*
 * Decides when to ask the player for a rating, shows the popup and acts on the answer. A toggle of
 * the level-end buttons sets a flag; a popup position that then passes the checks queues the
 * popup, and the queue calls ShowPopup, which runs Ask. The view's two events and the back key
 * settle one promise with a number, zero meaning no rating, and Ask carries on from there.
 */
#include "ui/popups/rate_us_view_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/rate_us_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "platform/build_settings.h"
#include "platform/desktop.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/level/win/level_end_buttons_controller.h"
#include "ui/popups/rate_us_view.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {
namespace {

constexpr int NoRating = 0;
constexpr int LeastRatingForStore = 4;

}  // namespace

REGISTER_SERVICE(RateUsViewController);

void RateUsViewController::Init() {
    _popups.OnPositionTriggered.Connect(this, &RateUsViewController::OnPositionTriggered);
    _levelEndButtons.OnButtonsToggle.Connect(this, [this] { _levelCompleted = true; });
}

bool RateUsViewController::CanShowWindow(WindowShowPosition position) const {
    const RateUsConfig& config = *_configs.RateUsConfig;
    const PlayerModel& player = _playerData.Model();
    // The count has to match an entry exactly: with entries 5 and 12, a player at 6 is not asked
    // until 12.
    return _levelCompleted && !player.RateUsPressed && config.Enabled && config.Placements.Contains(position) &&
           config.LevelsCompleted.Contains(player.NonRestartCompleteCount);
}

void RateUsViewController::OnPositionTriggered(WindowShowPosition position) {
    if (!CanShowWindow(position)) return;
    _popups.Enqueue({.Position = position,
                     .Function = [this](WindowShowPosition where) { return ShowPopup(where); },
                     .Type = PopupViewType::RateUs,
                     .StringID = "rate_us"});
}

Promise<PopupShowResult> RateUsViewController::ShowPopup(WindowShowPosition position) {
    // A call made while the popup is up shares its promise, so two popups cannot stand at once.
    if (!_promise.IsPending()) _promise = Ask(position);
    return _promise;
}

Promise<PopupShowResult> RateUsViewController::Ask(WindowShowPosition position) {
    // Cleared before the first wait, so closing unrated also uses up this level: the next ask
    // needs another toggle of the level-end buttons.
    _levelCompleted = false;
    const auto window = co_await _assets.LoadTemplate<RateUsView>();
    const auto overlays = _sceneObjects.TryGetObject<SpawnOverlaysContainer>();
    if (!overlays) co_return PopupShowResult::Continue;

    const auto view = ObjectPool::CreatePoolAndSpawn(window, overlays->RectTransform);
    const auto answer = Promise<int>::Pending();
    // Bound to the view's current use, so that the handler does not carry over when the pool hands
    // the view out again.
    view->OnRate.Connect(view->CurrentUse(), [answer](int rating) { answer.Resolve(rating); });
    view->OnExit.Connect(view->CurrentUse(), [answer] { answer.Resolve(NoRating); });
    // The back key closes it unrated, as its close button does.
    _backKey.OnBack.Connect(view->CurrentUse(), [answer] { answer.Resolve(NoRating); });
    ExitViewMediator::HoldBackKey(true);
    AnalyticsFacade::SendRateUsPopup(RateUsPopupType::Open, position);
    view->ShowView();

    const int rating = co_await answer;
    ExitViewMediator::HoldBackKey(false);
    if (rating != NoRating) Rate(rating);
    AnalyticsFacade::RateUs(rating);
    AnalyticsFacade::SendRateUsPopup(rating == NoRating ? RateUsPopupType::Close : RateUsPopupType::Rate, position);
    view->Hide().Then(view, [view] { ObjectPool::Recycle(view); });
    co_return PopupShowResult::Continue;
}

void RateUsViewController::Rate(int rating) {
    // Saved for any rating, before the store opens, so a low one ends the asking too: 3 stops
    // here, while 4 goes on to the store page.
    _playerData.Model().RateUsPressed = true;
    _playerData.Save();
    if (rating < LeastRatingForStore) return;
    Platform::Desktop::OpenUrl("market://details?id=" + Platform::BuildSettings::Get("applicationId"));
}

}  // namespace Code
