// The calendar's play button, what a day costs, and the gifts of a month.
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/promise_extensions.h"
#include "levels/level_start_data.h"
#include "meta/calendar/calendar_state.h"
#include "meta/calendar/calendar_view.h"
#include "meta/calendar/day_cell_view.h"
#include "meta/calendar/top_calendar_view.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_controller.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "ui/kit/buttons.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/widgets/calendar_rewards_progress_view.h"
#include "ui/windows/floating_text_window.h"

namespace Code {

// A win is looked up by the day's number and an unfinished attempt by its level's ID; either one
// is enough for RefreshPlayButton to offer the day without its price.
bool CalendarState::WasPlayed(const DayCellView& cell) const {
    const PlayerModel& model = _playerData.Model();
    return model.CompletedCalendarDays.Contains(cell.LevelDate.DayNumber()) ||
           model.CalendarLevelProgress.ContainsKey(cell.LevelId);
}

// The calls on the view depend on their order. ProcessPlayButtonPrice stores the price label and
// may turn the ad button on or off, SetButtonAvailable then settles which button is seen, and
// SetPlayButton writes the caption from what was stored. The cell is remembered so that
// OnRewardedReady can run the same refresh later.
void CalendarState::RefreshPlayButton(Handle<DayCellView> cell) {
    // Current() indexes _months without a check, so an empty list has to leave here.
    if (!cell || _months.IsEmpty()) return;
    _lastSelectedView = cell;
    ShowChosenDay(*cell);
    const bool unlocked = _calendar.CalendarUnlocked();
    const bool hasTickets = _playerData.HasTickets();
    const bool loaded = _calendar.IsMonthLoaded(Current().MonthID);
    const bool isAdPrice = _configs.CalendarConfig->Price.Is<AdPrice>();
    _shownShort = !_energy.IsEnoughShownEnergy();

    // A month that is not on the device yet is offered for download; play downloads it.
    if (unlocked && !loaded && _calendar.CanLoadRemoteMonth(Current().MonthID)) {
        // The month counts as loaded and the day as playable here, though neither was checked:
        // with the real `loaded` both buttons would be hidden, and an unplayable day at an ad
        // price could bring up the ad button instead.
        _view->SetButtonAvailable(true, true, hasTickets, true, isAdPrice);
        _view->SetDownloadLevelState();
        return _view->SetPlayCost(0);
    }
    _view->SetPlayCost(PlayCost(*cell), _shownShort);
    if (unlocked && cell->LevelIsPlayable) {
        ProcessPlayButtonPrice();
        if (cell->IsBought || WasPlayed(*cell)) {
            _view->SetButtonAvailable(true, true, hasTickets, loaded, isAdPrice);
            // A day won and not begun again opens the replay window.
            const PlayerModel& model = _playerData.Model();
            // A won day that was begun again has both a win and progress, so it isn't a replay: it
            // keeps the plain play caption, and TryEnterLevel resumes it.
            const bool replays = model.CompletedCalendarDays.Contains(cell->LevelDate.DayNumber()) &&
                                 !model.CalendarLevelProgress.ContainsKey(cell->LevelId);
            if (replays) {
                _view->SetReplayLevelState();
            } else {
                // This also clears the price label that ProcessPlayButtonPrice has just stored,
                // which the caption would otherwise show.
                _view->SetFreeLevelState();
            }
        } else {
            if (!_sentOpp && !hasTickets && !_needLevels && isAdPrice) {
                // Set before sending, so that further refreshes of the button don't report the
                // same opportunity again.
                _sentOpp = true;
                AnalyticsFacade::SendAdOpportunity();
            }
            // With an ad price and a loaded month, no tickets leaves only the ad button showing,
            // while a single ticket brings up the play button with the ticket's label.
            _view->SetButtonAvailable(true, false, hasTickets, loaded, isAdPrice);
        }
    } else {
        ProcessPlayButtonPrice();
        // A locked calendar hides both buttons and shows the notice. An unlocked day that can't be
        // played yet still gets a button, but TryEnterLevel turns the press away.
        _view->SetButtonAvailable(unlocked, false, hasTickets, loaded, isAdPrice);
    }
    _view->SetPlayButton();
}

// The states are tried in order, so a won day that is being replayed reads as started, while
// `isWon` still gives the words their green.
void CalendarState::ShowChosenDay(const DayCellView& cell) {
    const bool isWon = _playerData.Model().CompletedCalendarDays.Contains(cell.LevelDate.DayNumber());
    const bool hasProgress = _playerData.Model().CalendarLevelProgress.ContainsKey(cell.LevelId);
    // A day from before the player had the game was not missed, only not theirs yet.
    const int installed = _playerData.GetRegDateTimeStamp();
    // Whole days are compared: with an install on day 100, day 99 is earlier but day 100 itself
    // can be missed. A stamp of zero or less rules nothing out.
    const bool beforeInstall = installed > 0 && cell.LevelDate.DayNumber() < DateTime::FromUnix(installed).DayNumber();
    const char* state = hasProgress     ? "calendar.day_started"
                        : isWon         ? "calendar.day_won"
                        : cell.IsBought ? "calendar.day_today"
                        : beforeInstall ? "calendar.day_earlier"
                                        : "calendar.day_missed";
    // An empty picture makes the view show a spinner if the month is on the device, or the
    // download icon if it isn't.
    const Sprite picture = cell.LevelLoaded ? cell.IconRect->Get<Image>()->Sprite : Sprite();
    const bool onDevice = _months.IsEmpty() || _calendar.IsMonthLoaded(Current().MonthID);
    _view->ShowChosenDay(picture, onDevice, isWon, _calendar.GetDateText(cell.LevelDate), state);
}

// The cost comes from the level start controller, asked with a throwaway start that holds just the
// level and its type. A day without a level, or not yet playable, costs 0.
int CalendarState::PlayCost(const DayCellView& cell) const {
    if (cell.LevelId.empty() || !cell.LevelIsPlayable) return 0;
    LevelStartData start;
    start.LevelId = cell.LevelId;
    start.Type = LevelType::Calendar;
    return _levelStart.EnergyToStart(start);
}

void CalendarState::ProcessPlayButtonPrice() {
    const Ref<ICurrency>& price = _configs.CalendarConfig->Price;
    if (!price || price.Is<FreePrice>()) return _view->SetFreeLevelState();
    if (!price.Is<AdPrice>()) {
        // The label is taken only if it has already resolved. Until then it is empty, the caption
        // is the plain play one, and a later refresh has to pick the label up.
        _view->SetPriceState(_currency.GetViewData(price).IsResolved() ? _currency.GetViewData(price).Result().Label
                                                                       : std::string());
        return;
    }
    // A ticket stands in for the ad, so its label is shown and ad readiness isn't looked at.
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1);
        const Promise<CurrencyViewData> data = _currency.GetViewData(ticket);
        return _view->SetPriceState(data.IsResolved() ? data.Result().Label : std::string());
    }
    const bool isReady = _rewardedAds.AdReady(RewardedPlacementType::PastDailyLevel);
    _view->SetAdButtonInteractable(isReady);
    _view->SetAdState();
    if (isReady) {
        _adWait.End();
        _checkingForAd = false;
    } else if (!_checkingForAd) {
        // The flag keeps repeated refreshes from connecting a second handler while one is already
        // waiting.
        _checkingForAd = true;
        _adWait.Renew();
        _rewardedAds.OnRewardedReady.Connect(_adWait, [this] { OnRewardedReady(); });
    }
}

// The wait is closed before the refresh, because ProcessPlayButtonPrice connects again only when
// _checkingForAd is false, as it must if the ad is gone by then.
void CalendarState::OnRewardedReady() {
    _adWait.End();
    _checkingForAd = false;
    if (_inState) RefreshPlayButton(_lastSelectedView);
}

void CalendarState::TryEnterLevel() {
    if (_months.IsEmpty()) return;
    CalendarMonthInfo& info = Current();
    if (!_calendar.IsMonthLoaded(info.MonthID)) {
        // The press only starts the download; entering the level takes another press.
        PromiseExtensions::Forget(_calendar.LoadRemoteMonthWithPopup(info.MonthID));
        return;
    }
    const Handle<DayCellView> cell = SelectedCell(info);
    // A day ahead of today is never for sale, nor to be started.
    if (!cell || cell->LevelId.empty() || !cell->LevelIsPlayable) return;

    const auto startData = New<LevelStartData>();
    startData->LevelId = cell->LevelId;
    startData->Type = LevelType::Calendar;
    startData->StartSource = "calendar";
    startData->CalendarMonth = _calendar.GetMonthAsset(info.Date);
    startData->IsTodayCalendar = cell->LevelId == _calendar.GetTodayLevel();
    startData->CalendarDateTime = _calendar.GetLevelDate(cell->LevelId);
    const bool completed = _playerData.Model().CompletedCalendarDays.Contains(startData->CalendarDateTime.DayNumber());
    const bool hasProgress = _playerData.Model().CalendarLevelProgress.ContainsKey(cell->LevelId);

    if (completed && !hasProgress) return _levelRestart.Show(startData);
    // A day in progress or already bought skips PlayWithPrice, so no ticket, ad or currency is
    // asked for again.
    if (hasProgress || cell->IsBought) return _levelStart.TryPlayLevel(startData);
    PlayWithPrice(startData);
}

// The button's centre as a share of the screen: x = 540 on a screen 1080 wide gives 0.5.
Vector2 CalendarState::AdButtonViewportPoint() const {
    const Vector2 point = _view->ADButton()->Self().WorldRect().Center();
    return {point.x / static_cast<float>(Screen::Width()), point.y / static_cast<float>(Screen::Height())};
}

void CalendarState::PlayWithPrice(Ref<LevelStartData> startData) {
    // Hearts are checked before any price is taken, so a player short of them doesn't lose a
    // ticket or currency on a level that can't start.
    if (_levelStart.GetEntryState(*startData, false, true) == LevelEntryState::Energy && !_energy.IsEnoughEnergy()) {
        return _energy.OpenRestorePopup(EnergyEnterType::LevelEnter);
    }
    const Ref<ICurrency>& price = _configs.CalendarConfig->Price;
    if (!price || price.Is<FreePrice>()) return _levelStart.TryPlayLevel(startData);
    if (price.Is<AdPrice>()) {
        if (_playerData.HasTickets()) {
            const auto ticket =
                New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(RewardedPlacementType::PastDailyLevel));
            ticket->PlacementType = RewardedPlacementType::PastDailyLevel;
            _currency.Remove(ticket);
            const Vector2 point = AdButtonViewportPoint();
            _scene.TryGetObject<FloatingTextWindow>()->ShowTicketUse(point.x, point.y);
            return _levelStart.TryPlayLevel(startData);
        }
        if (_rewardedAds.AdReady(RewardedPlacementType::PastDailyLevel)) {
            // The returned promise is dropped: this method ends at once, and the level starts from
            // the coroutine after the ad.
            PlayAfterAd(startData);
            return;
        }
        const Vector2 point = AdButtonViewportPoint();
        _scene.TryGetObject<FloatingTextWindow>()->ShowNoInternet(point.x, point.y);
        return;
    }
    if (!_currency.IsEnough(price)) return _bank.Setup(BankEnterType::FromCalendar, false, true);
    // The place is written to the configuration's own price object, so it stays there for later
    // purchases.
    if (price->Place().empty())
        price->SetPlace(RewardedPlacementsNames::PlacementIds.At(RewardedPlacementType::PastDailyLevel));
    _currency.Remove(price);
    _levelStart.TryPlayLevel(startData);
}

// The start data is held by value, which keeps it alive while the ad plays. An ad not watched
// through starts nothing.
Promise<> CalendarState::PlayAfterAd(Ref<LevelStartData> startData) {
    const bool watched = co_await _rewardedAds.ShowRewardedAd(RewardedPlacementType::PastDailyLevel);
    if (watched) _levelStart.TryPlayLevel(startData);
}

void CalendarState::OnGiftClick(int index) {
    // The index picks the small, medium or big gift, and the arrays below have just those three
    // entries.
    if (_months.IsEmpty() || index < 0 || index > 2) return;
    const CalendarMonthInfo& info = Current();
    if (!info.HasViews || !_calendar.IsMonthLoaded(info.MonthID)) return;
    CalendarRewardsProgressView& progress = *info.Node.Top->RewardsProgress;
    if (progress.IsClaimed(index)) return;
    if (progress.IsOpen(index)) return ClaimGift(index, info);

    const CalendarLevelsConfig& config = *_configs.CalendarConfig;
    const std::array rewards{&config.SmallRewards, &config.MediumRewards, &config.BigRewards};
    progress.ShowGift(index, *rewards[index], _currency);
}

// Nothing here checks that the gift is open and unclaimed; OnGiftClick does so before calling.
// Saving comes last, after the rewards, the claim and the lowered count are all in place.
void CalendarState::ClaimGift(int index, const CalendarMonthInfo& info) {
    const CalendarLevelsConfig& config = *_configs.CalendarConfig;
    const std::array gifts{&config.SmallRewards, &config.MediumRewards, &config.BigRewards};
    const List<Ref<ICurrency>>& rewards = *gifts[index];
    for (const Ref<ICurrency>& reward : rewards) {
        reward->SetPlace("calendar");
        _currency.Add(reward);
        _currency.ReserveAdd(reward);
    }
    _calendar.ClaimReward(info.MonthID, index);
    info.Node.Top->RewardsProgress->SetGiftClaimed(index);
    const Vector2 position = info.Node.Top->RewardsProgress->GiftPosition(index);
    // The index is cast directly, so GiftSize has to keep the order of the `gifts` array.
    _claimReward.ShowRewardView(rewards, position, static_cast<GiftSize>(index));
    PlayerModel& model = _playerData.Model();
    // The count stops at zero: 2 becomes 1, and 0 stays 0.
    model.CalendarUnclaimedRewards = std::max(model.CalendarUnclaimedRewards - 1, 0);
    _calendar.SetInformer();
    _playerData.Save();
}

}  // namespace Code
