/*
 * Runs the piggy bank through its periods. Once a second it compares the saved end time with the
 * clock, begins a new period when the old one has run out, and adds or removes the gallery card to
 * match. Level reward coins go into the player model first, and the card is redrawn from there.
 * The card, the popup queue and the lose screen button all lead to OpenMainView, which lets one
 * window open at a time. Templates load asynchronously, so the spawning methods check the state
 * again afterwards.
 */
#include "shop/piggy/piggy_bank_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/piggy_bank_config.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/economy_events.h"
#include "shop/piggy/piggy_bank_card_view.h"
#include "shop/piggy/piggy_bank_state.h"
#include "shop/piggy/piggy_bank_win_button_view.h"
#include "states/level/win/level_end_reward_controller.h"
#include "ui/popups/popup_shower.h"

namespace Code {

REGISTER_SERVICE(PiggyBankController);

void PiggyBankController::Initialize() {
    _time.OnEverySecond.Connect(this, &PiggyBankController::CheckPiggy);
    CheckPiggy();
}

int PiggyBankController::SecondsLeft() const {
    // Zero or negative once the period is over, which is what UpdatePeriod tests for.
    return _playerData.Model().PiggyEndTimeStamp - _time.GetTimeStamp();
}

std::string PiggyBankController::GetEndTimer() const {
    return NumberExtensions::ToTimer(SecondsLeft());
}

void PiggyBankController::CheckPiggy() {
    _active = UpdatePeriod();
    // The card's presence decides which branch runs. If the gallery was missing when the template
    // arrived, there is still no card, so a later tick tries again.
    if (_active && !_cardView) {
        _levelRewards.OnCoinsReward.Connect(this, &PiggyBankController::AddCoinsToPiggy);
        _popups.OnPositionTriggered.Connect(this, &PiggyBankController::ShowMainView);
        SpawnCard();
    } else if (!_active && _cardView) {
        RemoveCard();
        _levelRewards.OnCoinsReward.Disconnect(this);
        _popups.OnPositionTriggered.Disconnect(this);
    }
    // A piggy broken from the lose screen, or whose period is over, leaves it.
    if (!_active) RemoveLoseButton();
    if (_cardView) _cardView->UpdateTimer(GetEndTimer());
}

/// Begins a new period when one is due, and tells whether the piggy is collecting.
bool PiggyBankController::UpdatePeriod() {
    const Ref<PiggyBankConfig> config = _configs.PiggyBankConfig;
    // Leaves before touching the saved period, so coins already collected stay in the model while
    // the feature is off.
    if (!config->Enabled || !ScriptableEventsExtensions::CheckCondition(config->Condition, _conditions)) return false;
    // Zero means no end time has been stored yet.
    if (_playerData.Model().PiggyEndTimeStamp == 0) SetEnd();
    // Has to come before the return below: Reset clears PiggyPurchased, so a piggy bought last
    // period can be active again in this same call.
    if (SecondsLeft() <= 0) Reset();
    return config->DayPicker.IsInInterval(_time.GetDateTime()) && !_playerData.Model().PiggyPurchased;
}

void PiggyBankController::SetEnd() {
    _playerData.Model().PiggyEndTimeStamp = _configs.PiggyBankConfig->DayPicker.EndTimeStamp(_time.GetDateTime());
    _playerData.Save();
}

void PiggyBankController::Reset() {
    PlayerModel& model = _playerData.Model();
    // PiggyClaimedAmount is left alone, since it counts across periods.
    model.PiggyPurchased = model.PiggyFilledPopupShowed = model.PiggyCardViewed = false;
    model.PiggyCoins = model.PreviousPiggyCoins = 0;
    // Also saves, so the cleared fields and the new end time are written together.
    SetEnd();
    UpdateCard();
    OnReset.Raise();
}

Promise<> PiggyBankController::SpawnCard() {
    // The exchange returns the old flag, so a tick that comes during a load leaves at once and
    // doesn't start a second one.
    if (std::exchange(_spawning, true)) co_return;
    const auto original = co_await _assets.LoadTemplate<PiggyBankCardView>();
    _spawning = false;
    const auto gallery = _sceneObjects.TryGetObject<GalleryView>();
    // The period may have ended or the gallery closed during the load, so all of this is checked
    // only now.
    if (_cardView || !_active || !gallery) co_return;

    _cardView = ObjectPool::CreatePoolAndSpawn(original);
    gallery->AddTopScrollView(_cardView);
    // Like the gallery's other cards, it takes no tap while the menu is held.
    _cardView->OnClick.Connect(this, [this] {
        if (!_popups.HoldsMenu()) OpenMainView(LaunchSource::Menu);
    });
    _cardView->UpdateTimer(GetEndTimer());
    UpdateCard();
}

void PiggyBankController::RemoveCard() {
    _cardView->OnClick.Disconnect(this);
    _sceneObjects.TryGetObject<GalleryView>()->RemoveTopScrollView(_cardView);
    // Clears the field as the card goes back to the pool, so the next check sees that there is
    // none.
    ObjectPool::Recycle(std::exchange(_cardView, nullptr));
}

void PiggyBankController::UpdateCard() {
    if (!_cardView) return;
    const PiggyBankConfig& config = *_configs.PiggyBankConfig;
    const int coins = _playerData.Model().PiggyCoins;
    _cardView->Setup(coins, coins >= config.CoinsToOpen, coins >= config.MaxCoins, config.MaxCoins,
                     _playerData.Model().PiggyCardViewed);
}

void PiggyBankController::AddCoinsToPiggy(int amount) {
    PlayerModel& model = _playerData.Model();
    if (!_active || model.PiggyPurchased) return;
    const PiggyBankConfig& config = *_configs.PiggyBankConfig;
    const int before = model.PiggyCoins;
    // A full piggy takes nothing more, and only the failed top-up is reported.
    if (before >= config.MaxCoins) return Report(PiggyBankAction::top_up_error);

    model.PreviousPiggyCoins = before;
    // The cast drops the fraction before the cap applies. With a coefficient of 0.5 and a maximum
    // of 1000, a reward of 25 adds 12, taking 990 to 1000, not 1002.
    model.PiggyCoins = std::min(before + static_cast<int>(config.CoinsCoefficient * amount), config.MaxCoins);
    _playerData.Save();
    Report(PiggyBankAction::top_up);
    // Reports only the top-up that crosses the threshold. With CoinsToOpen at 500, going from 480
    // to 510 reports it; going on from 510 does not.
    if (before < config.CoinsToOpen && config.CoinsToOpen <= model.PiggyCoins) Report(PiggyBankAction::available);
    UpdateCard();
}

void PiggyBankController::Report(PiggyBankAction action) const {
    const PlayerModel& model = _playerData.Model();
    // Time is sent in whole minutes. The count is one above the claimed amount because the current
    // piggy is not yet claimed.
    EconomyEvents::SendPiggyBank(action, model.PiggyCoins, SecondsLeft() / 60, model.PiggyClaimedAmount + 1);
}

void PiggyBankController::SetPurchased() {
    // Has to come first: the lines below empty the piggy and raise the claimed count, and the
    // report reads both.
    Report(PiggyBankAction::open);
    PlayerModel& model = _playerData.Model();
    model.PiggyPurchased = true;
    model.PiggyCoins = 0;
    ++model.PiggyClaimedAmount;
    _playerData.Save();
}

void PiggyBankController::ShowMainView(WindowShowPosition windowShowPosition) {
    if (windowShowPosition != WindowShowPosition::GalleryEntered) return;
    // The queue does not wait for the window.
    const auto show = [this](WindowShowPosition) {
        ShowIfJustFilled();
        return Promise<PopupShowResult>::Resolved(PopupShowResult::Continue);
    };
    _popups.Enqueue({.Position = windowShowPosition,
                     .Function = show,
                     .Type = PopupViewType::PiggyBank,
                     .StringID = "piggy_bank",
                     .Opens = [this] { return JustFilled(); }});
}

bool PiggyBankController::JustFilled() const {
    const PlayerModel& model = _playerData.Model();
    return !model.PiggyFilledPopupShowed && model.PiggyCoins >= _configs.PiggyBankConfig->MaxCoins;
}

void PiggyBankController::ShowIfJustFilled() {
    // Checked when the queue runs the function, not when it was enqueued, so a piggy broken in
    // between opens nothing.
    if (!JustFilled()) return;
    _playerData.Model().PiggyFilledPopupShowed = true;
    OpenMainView(LaunchSource::Menu);
}

Promise<> PiggyBankController::OpenMainView(LaunchSource source) {
    // Stays set until the window closes, so a second tap or another source can't open it twice.
    if (std::exchange(_inPopup, true)) co_return;
    if (_playerData.Model().PiggyCoins > _configs.PiggyBankConfig->CoinsToOpen) {
        _playerData.Model().PiggyCardViewed = true;
        _playerData.Save();
    }
    UpdateCard();

    // Handed to the state in the payload. This method waits on it, so whoever closes the window
    // must resolve it, or _inPopup stays true and no window opens again.
    const auto closed = Promise<>::Pending();
    const bool isOverLoseScreen = source == LaunchSource::GameLost;
    if (isOverLoseScreen) OnOverLoseScreen.Raise(true);
    _popupStateMachine.Enter<PiggyBankState>(PiggyBankPayload{closed, source});
    co_await closed;
    _inPopup = false;
    if (isOverLoseScreen) OnOverLoseScreen.Raise(false);
}

void PiggyBankController::SetLoseScreenParent(Handle<Node> parent) {
    // Drops the button of the earlier screen first, so passing a null parent simply clears it.
    RemoveLoseButton();
    _loseScreenParent = parent;
    if (_loseScreenParent && ShowsOnLoseScreen()) SpawnLoseButton();
}

bool PiggyBankController::ShowsOnLoseScreen() const {
    // An empty piggy has nothing to offer a player out of hearts, and its bare "0" over the dim says nothing.
    return _active && _playerData.Model().PiggyCoins > 0;
}

Promise<> PiggyBankController::SpawnLoseButton() {
    // Kept from before the load, to be compared with the field afterwards.
    const Handle<Node> parent = _loseScreenParent;
    const auto original = co_await _assets.LoadTemplate<PiggyBankWinButtonView>();
    // The lose screen may have gone, or another taken its place, while the button loaded.
    if (_loseButton || !ShowsOnLoseScreen() || !parent || parent != _loseScreenParent) co_return;

    _loseButton = ObjectPool::CreatePoolAndSpawn(original, parent);
    _loseButton->Self().SetAnchoredPosition({0, 0});
    _loseButton->FitHeight(parent->Height());
    _loseButton->Setup(_playerData.Model().PiggyCoins, _configs.PiggyBankConfig->MaxCoins);
    _loseButton->ShowLoseAnim();
    _loseButton->OnClick.Connect(this, [this] { OpenMainView(LaunchSource::GameLost); });
}

void PiggyBankController::RemoveLoseButton() {
    // Empties the field first and accepts a missing button, as CheckPiggy calls this every second
    // while the piggy is inactive.
    const Handle<PiggyBankWinButtonView> button = std::exchange(_loseButton, nullptr);
    if (!button) return;
    button->OnClick.Disconnect(this);
    button->Dispose();
    ObjectPool::Recycle(button);
}

}  // namespace Code
