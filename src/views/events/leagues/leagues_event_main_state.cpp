/*
 * Runs the leagues window from its opening to the claim of a finished week, filling the view from
 * the event and the player's progress. Entering loads the bot names' config, and the loaded window
 * then sets up the view and draws either the open week's stakes or the table. After that the
 * second tick compares the record's status with `_shownStatus` and redraws when they differ,
 * unless `_claiming` holds the window on the week being claimed. Rows and separators are spawned
 * and taken back by the view, so they must be cleared before each rebuild and on closing.
 */
#include "views/events/leagues/leagues_event_main_state.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/leagues_bot_names_config.h"
#include "events/leagues/leagues_event.h"
#include "events/leagues/leagues_utils.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/network/connection_check_util.h"
#include "playerdata/goods/goods.h"
#include "states/level/level_start_controller.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/event_info_view.h"
#include "views/events/leagues/leagues_item_view.h"

namespace Code {

REGISTER_SERVICE(LeaguesEventMainState);

// The shared info view, built with the leagues' three steps under a name of its own; ShowInfo
// opens it by that same string, so the two must match.
REGISTER_TEMPLATE_AS(EventInfoView, "LeaguesEventInfoView", [](EventInfoView& view) {
    view.Build({}, {{"emoji/glowing-star", "leagues.step1"},
                    {"emoji/1st-place-medal", "leagues.step2"},
                    {"leagues/gold", "leagues.step3"}});
});

Promise<> LeaguesEventMainState::OnEnter() {
    // The empty second handler swallows a failed load, so the window still opens without the
    // config.
    return _assets.LoadSingleConfig<LeaguesBotNamesConfig>().Then(nullptr, [] {});
}

Promise<> LeaguesEventMainState::OnWindowLoaded() {
    LeaguesEventMainView& view = MainView();
    LeaguesEventProgress& progress = *_payload.Progress;
    view.Setup(*_payload.Event->Data, progress);
    const bool online = ConnectionCheckUtil::LastCheckHadInternet();
    view.SetConnectionState(online);
    view.OnContinueClick.Connect(Visit(), [this] {
        if (!MetaGameInputBlocker::IsInputBlocked()) OnContinueClick();
    });
    // The week begins with the points of any level: the one the gallery's own play button would start.
    view.OnPlayClick.Connect(Visit(), [this] {
        if (!MetaGameInputBlocker::IsInputBlocked()) _levelStart.PlayLevelFromGalleryPlayButton();
    });

    progress.NeedToShowPopUp = false;
    // The exchange hands back the old flag and leaves it true: on a first visit it returns false,
    // which makes `isFirstVisit` true, and the save below already holds the new value, so the info
    // opens by itself only once.
    const bool isFirstVisit = !std::exchange(progress.StartInfoShowed, true);
    _playerData.Save();
    // Set before the tick below, which then finds no change of status and does not build the table
    // a second time.
    _shownStatus = progress.Status;
    _claiming = false;
    if (online && progress.Status != LeaguesEventStatus::Open) SetupLeaderboard();
    if (progress.Status == LeaguesEventStatus::Open) ShowOpenStakes();
    OnSecondTick();
    if (isFirstVisit) return ShowInfo();
    return Promise<>::Resolved();
}

void LeaguesEventMainState::OnSecondTick() {
    // Behind the claim's result the window goes on showing the week it claims, in its league and with its words,
    // though the record has moved on to the next week.
    if (!_window || !_payload.Event->IsRunning() || _claiming) return;
    const LeaguesEventStatus status = _payload.Progress->Status;
    // A week that ends under the window shows its final standings, the place that its claim pays, rather than the
    // table as it stood when the window opened. The status comes first: the claim's bar that it shows shortens the
    // table, which then scrolls the player's row to the middle of what is left of it.
    MainView().SetStatus(status);
    // The new status is stored as it is compared, so a change from Active to Finished redraws the
    // table on one tick and not on those after it.
    if (std::exchange(_shownStatus, status) != status) {
        // A week with no table ends into the next one at once, with nothing to claim.
        if (status == LeaguesEventStatus::Open) {
            ShowOpenStakes();
        } else if (ConnectionCheckUtil::LastCheckHadInternet()) {
            SetupLeaderboard();
        }
    }
    MainView().UpdateTime(_payload.Event->GetTimer());
}

void LeaguesEventMainState::ShowOpenStakes() {
    List<Sprite> gifts;
    // The order matters: the view puts the first icon on the first place's card, the second on the
    // next, and hides the cards left without one.
    for (const GiftReward& gift : _payload.Event->GetCurrentLeagueData().GiftRewards)
        gifts.Add(_configs.GameConfig->GiftData.GetOr(gift.GiftSize).Icon);
    MainView().ShowOpenStakes(gifts, *_payload.Event->Data, *_payload.Progress,
                              _payload.Event->IsCurrentLeagueProtected());
}

// Rows are made for the bots and then the player, sorted by place, and only then interleaved with
// the zone separators, which are found by comparing places.
void LeaguesEventMainState::SetupLeaderboard() {
    MainView().Clear();
    LeaguesEvent& event = *_payload.Event;
    LeaguesEventProgress& progress = *_payload.Progress;
    const LeagueData& league = event.GetCurrentLeagueData();
    const bool isProtected = event.IsCurrentLeagueProtected();
    const int places = event.Data->PlayersPlaces;

    List<Handle<LeaguesItemView>> rows;
    // A null `name` marks the player's own row.
    const auto addRow = [&](int place, int points, const std::string* name) {
        const Handle<LeaguesItemView> row = rows.Add(MainView().SpawnItemView());
        row->SetPosition(place);
        row->SetPoints(points);
        // With 30 places, a promotion zone of 10 and a demotion zone of 5, places 1 to 10 are
        // promoted, 11 to 25 are safe and 26 to 30 are demoted. A zone of 0 is switched off, and a
        // protected league has no demoted places.
        const bool promoted = league.PromotionZone > 0 && place <= league.PromotionZone;
        const bool safe = isProtected || league.DemotionZone <= 0 || place <= places - league.DemotionZone;
        row->SetPlaceColor(promoted ? LeaguesEventMainView::PromotionPlaceColor
                           : safe   ? LeaguesEventMainView::SafePlaceColor
                                    : LeaguesEventMainView::DemotionPlaceColor);
        row->SetLines(LeaguesActiveLines::All);
        row->ResetWin();
        if (name) {
            row->SetBot(*name);
        } else {
            row->SetPlayer();
        }
        if (const GiftReward* gift = event.GiftOf(place)) {
            row->SetRewards(*gift, _configs.GameConfig->GiftData.GetOr(gift->GiftSize).Icon);
            row->OnGiftClick.Connect(Visit(), "gift click",
                                     [this](Handle<LeaguesItemView> tapped) { OnGiftClick(tapped); });
        } else {
            row->SetNoRewards();
        }
        return row;
    };
    for (const LeagueBotData& bot : progress.LeagueBotsData) {
        const std::string name = LeaguesUtils::GetName(bot, _assets);
        addRow(bot.Place, bot.EventPoints, &name);
    }
    const Handle<LeaguesItemView> player = addRow(progress.Place, progress.EventPoints, nullptr);
    rows.Sort([](const auto& a, const auto& b) { return a->Position() < b->Position(); });

    List<Handle<Node>> stack;
    // With 30 places and a demotion zone of 5 this is 26, the first place that the `safe` test
    // above turns down.
    const int firstDemoted = places - league.DemotionZone + 1;
    for (const Handle<LeaguesItemView>& row : rows) {
        // The band goes in before the first demoted row but after the last promoted one, and the
        // row beside it keeps only the line on its far side.
        if (league.DemotionZone > 0 && !isProtected && row->Position() == firstDemoted) {
            stack.Add(MainView().SpawnSeparatorView(false));
            row->SetLines(LeaguesActiveLines::Bottom);
        }
        stack.Add(row->Self());
        if (league.PromotionZone > 0 && row->Position() == league.PromotionZone) {
            stack.Add(MainView().SpawnSeparatorView(true));
            row->SetLines(LeaguesActiveLines::Top);
        }
    }
    // Has to come before the scroll, which reads the player's row position and the content height
    // set here.
    MainView().SetViewsPositions(stack, rows.GetOr(0), player);
    MainView().ScrollToPlayer();
    MainView().SetClaimGives(ClaimGives());
}

bool LeaguesEventMainState::ClaimGives() const {
    return !_payload.Event->WeekRewards().IsEmpty();
}

void LeaguesEventMainState::OnGiftClick(Handle<LeaguesItemView> row) {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    const GiftReward* gift = _payload.Event->GiftOf(row->Position());
    if (!gift) return;
    List<Ref<ICurrency>> contents = gift->Rewards;
    Ref<BadgeReward> badge;
    // A league badge is listed after the gift's own contents; a place without one shows the gift
    // alone.
    if (_payload.Event->TryGetLeagueBadgeReward(row->Position(), badge)) contents.Add(badge);
    MainView().SpawnGiftInfo(*row)->ShowRewards(contents, _currency);
}

Promise<> LeaguesEventMainState::OnContinueClick() {
    // Raised before the claim starts, since the record moves on to the next week while it runs and
    // a tick would otherwise redraw the window for that week.
    _claiming = true;
    MainView().SetContinueButtonState(false);
    co_await _payload.Event->ShowCompleteView().While(Visit());
    CloseWindow();
}

void LeaguesEventMainState::Update() {
    if (!_window || !_window->IsActiveAndEnabled()) return;
    if (_payload.Event->NeedToCleanup) CloseWindow();
}

Promise<> LeaguesEventMainState::ShowInfo() {
    const std::string title = _payload.Event->Data->TitleTerm;
    // The title is captured by value because the callback may run after this method has returned.
    return _session.ShowInfo("LeaguesEventInfoView", [title](EventInfoView& info) { info.SetTitle(title); });
}

// The view is pooled, so handlers left connected would still be there when it is next opened, next
// to the new ones.
void LeaguesEventMainState::OnWindowClosing() {
    MainView().OnContinueClick.Clear();
    MainView().OnPlayClick.Clear();
    MainView().Clear();
}

int LeaguesEventMainState::PlayCost() const {
    // Asks about the same gallery play button that a tap on play goes through, so the cost shown
    // belongs to the level that the tap starts.
    return _levelStart.EnergyToPlayFromGalleryPlayButton();
}

}  // namespace Code
