/*
 * Prices the entry to a level, takes that price, enters the play state, and picks the menu to show
 * when the player leaves. The Play methods fill a start record and hand it to TryPlayLevel, which
 * turns away ended events, marks premium levels, pays through PayEntry and then enters the level.
 * GetEntryState alone decides the kind of price, so the energy shown beforehand and the price
 * taken at the start follow the same rules. A restart leaves its promise in a field, to be
 * resolved just before the state changes. Leaving runs the other way: save, ad, then the menu that
 * fits the level.
 */
#include "states/level/level_start_controller.h"

#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/energy_config.h"
#include "content/configs/game_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/data/level_collection.h"
#include "ecs/level_context.h"
#include "engine/text/localization.h"
#include "events/book/book_event.h"
#include "events/common/common_event.h"
#include "events/keys/common_keys_event.h"
#include "events/lava/lava_event_controller.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "levels/premium_levels_helper.h"
#include "meta/collections/collections_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "shop/bank/bank_controller.h"
#include "states/game/main_game_state.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(LevelStartController);

namespace {

constexpr RewardedPlacementType PremiumPlacement = RewardedPlacementType::PremiumLevel;

Ref<LevelStartData> StartFrom(const std::string& source) {
    const auto data = New<LevelStartData>();
    data->StartSource = source;
    return data;
}

/// With hearts switched on, these levels still take none, and are never sold as premium.
bool IsExemptFromEnergy(const LevelStartData& data) {
    // A travel level must carry its event by the time it gets here, since the event is read as
    // soon as the type matches.
    return data.Type == LevelType::Secret ||
           (data.Type == LevelType::TravelEvent && data.TravelEvent->IsEventEnergyEnabled());
}

}  // namespace

// The type picks which event counts. A level of another type that merely carries an event, as a
// gallery level opened from the book event can, is not gone when that event ends. A missing event
// counts as not ended.
bool LevelStartController::IsOfGoneEvent(const LevelStartData& data) {
    switch (data.Type) {
        case LevelType::CommonEvent: return data.CommonEvent && data.CommonEvent->HasEnded();
        case LevelType::CommonKeysEvent: return data.CommonKeysEvent && data.CommonKeysEvent->HasEnded();
        case LevelType::TravelEvent: return data.TravelEvent && data.TravelEvent->HasEnded();
        case LevelType::BookEvent: return data.BookEvent && data.BookEvent->HasEnded();
        default: return false;
    }
}

// The first rule that matches wins, so the order matters: tutorial, saved attempt and exemption
// come before the premium price, and the premium price before energy. Pass checkProgress as false
// to get the price as if no attempt were saved.
LevelEntryState LevelStartController::GetEntryState(const LevelStartData& data, bool isLevelPremium,
                                                    bool checkProgress) const {
    if (!_levels.TutorialCompleted()) return LevelEntryState::Free;

    LevelProgressPayload level;
    DataUtils::FillLevelPayloadFromStartData(level, data);
    const bool isCompleted = _levels.IsLevelCompleted(level);
    // A tutorial level is free until it is completed; replaying it later goes on to the rules
    // below.
    if (!isCompleted && _configs.GameConfig->TutorialLevels.Contains(data.LevelId)) return LevelEntryState::Free;
    // An attempt in progress was paid for when it began, so going on with it costs nothing, even
    // on a premium level.
    if (checkProgress && _levels.GetLevelProgress(level)) return LevelEntryState::Free;
    // The exemption counts only while energy is on. With energy off, a secret level that is
    // premium falls through to the premium rules.
    if (_energy.IsEnabled() && IsExemptFromEnergy(data)) return LevelEntryState::Free;

    if (isLevelPremium && _configs.PremiumLevelsConfig->Enabled) {
        if (isCompleted) return LevelEntryState::Free;
        // A coin price on the start data takes the place of the ad: a premium level with a price
        // asks for coins, one without asks for an ad or a ticket.
        return data.CoinsPrice ? LevelEntryState::Coins : LevelEntryState::Ad;
    }
    return _energy.IsEnabled() ? LevelEntryState::Energy : LevelEntryState::Free;
}

// True when a start would bring up no ad, coin price or lack of energy. A premium level gives
// false even when its entry has become free, for instance once it is completed.
bool LevelStartController::StartsWithoutAsking(const LevelStartData& data) const {
    if (IsOfGoneEvent(data)) return false;
    const bool isPremium = _premiumLevels.IsPremiumLevel(data.LevelId);
    const bool lacksEnergy =
        GetEntryState(data, isPremium, true) == LevelEntryState::Energy && !_energy.IsEnoughEnergy();
    return !isPremium && !lacksEnergy;
}

// The amount for a button to show, by the same rules that PayEntry charges by. With a LevelPrice
// of 5, a fresh level that costs energy gives 5; the same level with a saved attempt, or with
// IgnoreCost set, gives 0.
int LevelStartController::EnergyToStart(const LevelStartData& data) const {
    if (IsOfGoneEvent(data)) return 0;
    const bool isPaid =
        GetEntryState(data, _premiumLevels.IsPremiumLevel(data.LevelId), true) == LevelEntryState::Energy;
    return isPaid && !data.IgnoreCost ? _configs.EnergyConfig->LevelPrice : 0;
}

int LevelStartController::EnergyToOpen(const GetFirstLevelResult& found) const {
    // Only a gallery level starts straight from the button. The other kinds lead to a screen of
    // their own, so opening them takes no energy yet.
    if (!found.Valid || found.LevelType != LevelType::Main) return 0;
    LevelStartData start;
    start.LevelId = found.LevelID;
    start.Type = LevelType::Main;
    return EnergyToStart(start);
}

int LevelStartController::EnergyToPlayFromGalleryPlayButton() const {
    return EnergyToOpen(_levels.GetGalleryPlayButtonLevel());
}

int LevelStartController::EnergyToPlayFreeLevelFromEvent() const {
    const GetFirstLevelResult found = _levels.GetIncompleteLevel();
    // Matches PlayFreeLevelFromEvent, which starts nothing when the level found is already
    // complete.
    return found.IsIncomplete ? EnergyToOpen(found) : 0;
}

void LevelStartController::TryPlayLevel(Ref<LevelStartData> data, StartCallback startCallback) {
    // A restart or a next level taken after the event went leads to the gallery, and takes no entry price; a journey
    // that still owes a stage's reward leads to its window, the one place that pays it.
    if (IsOfGoneEvent(*data)) {
        if (startCallback) startCallback(false);
        // The event is known to be present here: for this type, IsOfGoneEvent is true only with an
        // event that has ended.
        if (data->Type == LevelType::TravelEvent && data->TravelEvent->HasUnclaimedRewards())
            return OpenMenu({.Type = MetaStateType::TravelEvent, .TravelEvent = data->TravelEvent});
        return OpenMenu({.Type = MetaStateType::Gallery});
    }
    // Has to be set before PayEntry, which reads the flag from the data instead of looking it up
    // again.
    data->Premium = _premiumLevels.IsPremiumLevel(data->LevelId);
    PayEntry(data).Then(this, [this, data, startCallback](bool isPaid) {
        // The callback hears the outcome before the state changes, so the screen that asked can
        // still react while it is in place.
        if (startCallback) startCallback(isPaid);
        if (isPaid) GoToPlayLevelState(data);
    });
}

void LevelStartController::RestartLevel(Promise<> promise, Ref<LevelStartData> data) {
    // Kept in a field because payment may take a while; GoToPlayLevelState resolves it once the
    // entry is paid.
    _restartPromise = std::move(promise);
    TryPlayLevel(std::move(data));
}

Promise<bool> LevelStartController::PayEntry(Ref<LevelStartData> data) {
    switch (GetEntryState(*data, data->Premium, true)) {
        case LevelEntryState::Ad:
            if (!co_await UnlockPremiumLevel()) co_return false;
            // Set only when an ad or a ticket opened the level; an entry paid in coins or energy
            // leaves it as it was.
            data->IsSpawnGold = true;
            co_return true;
        case LevelEntryState::Coins: co_return PayCoins(*data);
        // IgnoreCost is tested first, so that such a start never reaches the energy controller and
        // spends nothing.
        case LevelEntryState::Energy: co_return data->IgnoreCost || _energy.TryStartLevel(nullptr, LevelScreen());
        default: co_return true;
    }
}

// A ticket goes before an ad: a player who holds one spends it and sees no ad. With neither a
// ticket nor a ready ad, a message shows and the entry fails.
Promise<bool> LevelStartController::UnlockPremiumLevel() {
    const auto floatingText = _scene.TryGetObject<FloatingTextWindow>();
    if (_playerData.HasTickets()) {
        const auto ticket = New<Ticket>(1, RewardedPlacementsNames::PlacementIds.At(PremiumPlacement));
        ticket->PlacementType = PremiumPlacement;
        _currency.Remove(ticket);
        floatingText->ShowTicketUse(0.5f, 0.5f, LevelScreen());
        return Promise<bool>::Resolved(true);
    }
    if (_rewardedAds.AdReady(PremiumPlacement)) return _rewardedAds.ShowRewardedAd(PremiumPlacement);

    floatingText->ShowNoInternet(0.5f, 0.5f);
    return Promise<bool>::Resolved(false);
}

/// What a start spends shows over the level it opens, and goes when the player leaves it.
const Node* LevelStartController::LevelScreen() const {
    const auto bars = _scene.TryGetObject<GameplayBarsView>();
    return bars ? &bars->Self() : nullptr;
}

bool LevelStartController::PayCoins(const LevelStartData& data) {
    if (_currency.IsEnough(data.CoinsPrice)) {
        _currency.Remove(data.CoinsPrice);
        return true;
    }
    // Too few coins end this attempt with false and open the bank. Buying coins there does not
    // resume the start; the player has to choose the level again.
    _bank.OnExit.Connect(this, &LevelStartController::BankControllerOnOnExit);
    _bank.Setup(BankEnterType::Gallery, false, true);
    return false;
}

void LevelStartController::BankControllerOnOnExit() {
    // The handler serves one visit: it is connected anew each time PayCoins opens the bank, and
    // removed here.
    _bank.OnExit.Disconnect(this);
    _bank.Dispose();
}

void LevelStartController::GoToPlayLevelState(const Ref<LevelStartData>& data) {
    // An ordinary start has no promise waiting, hence the check.
    if (_restartPromise.IsPending()) _restartPromise.Resolve();
    _game.Enter<MainGameState>(data);
}

void LevelStartController::PlayNextTutorialLevel(StartCallback callback) {
    const auto data = StartFrom("auto_first_launch");
    data->LevelId = _levels.GetFirstIncompleteTutorialLevel();
    // With no tutorial level left, the next incomplete level is taken if it is a gallery one. If
    // the id is still empty, nothing starts and the callback gets false.
    if (data->LevelId.empty()) {
        const GetFirstLevelResult found = _levels.GetIncompleteLevel();
        if (found.LevelType == LevelType::Main) data->LevelId = found.LevelID;
    }

    if (!data->LevelId.empty()) return TryPlayLevel(data, callback);
    if (callback) callback(false);
}

void LevelStartController::PlaySecretLevel(const std::string& levelStartSource, bool allowPlayedLevelCountAsNew,
                                           StartCallback callback) {
    const auto data = StartFrom(levelStartSource);
    data->Type = LevelType::Secret;
    // The level comes from the player's saved secret state, so the caller does not choose it.
    data->LevelId = _playerData.Model().SecretLevelState.CurrentLevel;
    data->CountsAsNewLevel = allowPlayedLevelCountAsNew;
    TryPlayLevel(data, callback);
}

void LevelStartController::PlayLevelFromGalleryPlayButton() {
    PlayLevelFromGalleryPlayButton(_levels.GetGalleryPlayButtonLevel());
}

void LevelStartController::PlayLevelFromGalleryPlayButton(const GetFirstLevelResult& levelToPlay) {
    if (levelToPlay.Valid) return OpenFoundLevel(levelToPlay, StartFrom("gallery_play_button"));
    TryOfferCollections();
}

void LevelStartController::PlayFreeLevelFromBookEvent(Ref<BookEvent> bookEvent) {
    const auto data = StartFrom("book_event");
    // The event travels with the level, and so can bring the player back to its screen on leaving.
    data->BookEvent = std::move(bookEvent);
    PlayFreeLevelFromEvent(data);
}

void LevelStartController::PlayFreeLevelFromLavaEvent() {
    PlayFreeLevelFromEvent(StartFrom("lava_event"));
}

void LevelStartController::PlayFreeLevelFromTournamentEvent(Ref<TournamentEvent> tournamentEvent) {
    const auto data = StartFrom("tournament_event");
    data->TournamentEvent = std::move(tournamentEvent);
    PlayFreeLevelFromEvent(data);
}

void LevelStartController::PlayFreeLevelFromEvent(const Ref<LevelStartData>& data) {
    const GetFirstLevelResult found = _levels.GetIncompleteLevel();
    // Tried in order: an incomplete level, then the collections if one is still not acquired, then
    // a text saying there is nothing to play.
    if (found.Valid && found.IsIncomplete) return OpenFoundLevel(found, data);
    if (!TryOfferCollections()) ShowCantPlayText();
}

/// A gallery level starts at once; any other is left for the player to pick on its own screen.
void LevelStartController::OpenFoundLevel(const GetFirstLevelResult& found, const Ref<LevelStartData>& data) {
    switch (found.LevelType) {
        case LevelType::Main:
            data->LevelId = found.LevelID;
            TryPlayLevel(data);
            break;
        case LevelType::Story: OpenMenu({.Type = MetaStateType::Stories}); break;
        case LevelType::Collections:
            OpenMenu({.Type = MetaStateType::Collections, .Collection = found.Collection});
            break;
        case LevelType::CommonEvent: found.CommonEvent->ShowMainView(data->StartSource); break;
        case LevelType::TravelEvent: found.TravelEvent->ShowMainView(data->StartSource); break;
        case LevelType::CommonKeysEvent: found.CommonKeysEvent->ShowMainView(data->StartSource); break;
        default: break;
    }
}

bool LevelStartController::HasNonAcquiredCollections() const {
    return _collections.Resolve<CollectionsController>()->ActiveCollections.Any(
        [this](const ActiveCollectionData& one) {
            return !_playerData.Model().AcquiredCollections.Contains(one.Collection->ID());
        });
}

bool LevelStartController::TryOfferCollections() {
    if (!HasNonAcquiredCollections()) return false;
    OpenMenu({.Type = MetaStateType::Collections});
    return true;
}

void LevelStartController::ShowCantPlayText() {
    const std::string text = Localization::Translate(_configs.GameConfig->NoLevelsToPlayForEventTerm);
    _scene.TryGetObject<FloatingTextWindow>()->ShowText(0.5f, 0.25f, text, 2.25f);
}

void LevelStartController::ProcessExit() {
    // Cleared and saved before the ad, so that closing the game during the ad does not lose the
    // change.
    _playerData.Model().ContinueLevelId.clear();
    _playerData.Save(true);
    _analytics.SendLevelFinish(LevelEndType::Leave);
    _interstitials.ShowAd(InterstitialPlacementType::LevelExit).Then(this, [this] { ExitToNextState(); });
}

void LevelStartController::ExitToNextState() {
    // The ad takes time, and the game may have left the level by the time it ends; a second menu
    // must not be opened then.
    if (!_game.IsIn<MainGameState>()) return;

    MetaStatePayload destination = ExitDestination();
    const Ref<LavaEventController> lava = _lava.Resolve<LavaEventController>();
    destination.ShowLavaAnimation = lava->IsNeedFailAnim() || lava->NeedShowStageAnim();
    OpenMenu(destination);
}

MetaStatePayload LevelStartController::ExitDestination() const {
    using enum MetaStateType;
    // The order sets the priority: where the player came from, then the type of level, then an
    // event attached to it, and the gallery when nothing else fits. A story level that carries an
    // event thus returns to the stories.
    if (_level.isEnteredFromMyWorks()) return {.Type = MyWorks};

    switch (_level.LevelType()) {
        case LevelType::Calendar:
            return {.Type = Calendar,
                    .CalendarEnterOption = CalendarScreenEnterOption::ExitDailyLevel,
                    .CalendarStateData =
                        New<CalendarStateData>(CalendarStateData{.SelectedDay = _level.LevelCalendarDateTime()})};
        case LevelType::Story: return {.Type = Stories};
        case LevelType::Collections:
            return {.Type = Collections, .Collection = _level.CurrentCollection(), .CollectionsPreserveScroll = true};
        default: break;
    }

    if (_level.hasCommonEvent()) return {.Type = CommonEvent, .CommonEvent = _level.CommonEvent()};
    if (_level.hasCommonKeysEvent()) return {.Type = CommonKeysEvent, .CommonKeysEvent = _level.CommonKeysEvent()};
    if (_level.hasBookEvent()) return {.Type = BookEvent, .BookEvent = _level.BookEvent()};
    if (_level.hasTravelEvent()) return {.Type = TravelEvent, .TravelEvent = _level.TravelEvent()};
    if (_level.hasTournamentEvent()) return {.Type = TournamentEvent, .TournamentEvent = _level.TournamentEvent()};
    return {.Type = Gallery};
}

void LevelStartController::OpenMenu(const MetaStatePayload& destination) {
    _game.Enter<MetaGameState>(New<MetaStatePayload>(destination));
}

}  // namespace Code
