/*
 * Keeps the list of offers that can be shown after a loss and chooses one of them by rotation.
 * GetCurrentOffer() first gives a turn to an offer passed over earlier, and only then walks the
 * eligible ones in configured order. The last offer, the passed-over ones and the end of the
 * cooldown live in the player model, so both paths share one cooldown and one memory.
 */
#include "states/level/lose/game_lost_offers.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"

namespace Code {
namespace {

// The id is captured by value, so the predicate does not depend on the offer that AddOffer() moves
// from afterwards.
auto IsOffer(const std::string& id, GameLostOfferType type) {
    return [id, type](const Ref<GameLostOffer>& offer) { return offer->ID == id && offer->Type == type; };
}

NoAdsHistoryData HistoryOf(const GameLostOffer& offer) {
    return {offer.Type, offer.HistoryID};
}

// The type is not compared: offers with the same HistoryID count as one for the rotation.
bool IsAbout(const NoAdsHistoryData& entry, const GameLostOffer& offer) {
    return entry.HistoryID == offer.HistoryID;
}

}  // namespace

REGISTER_SERVICE(GameLostActiveOffers);
REGISTER_SERVICE(GameLostOfferSelector);

List<Ref<GameLostOffer>> GameLostActiveOffers::ActiveOffers() const {
    List<Ref<GameLostOffer>> sorted;
    for (const GameLostOfferType type : _configs.GameConfig->GameLostOfferOrder) {
        sorted.AddRange(_offers.Where([type](const auto& offer) { return offer->Type == type; }));
    }
    return sorted;
}

void GameLostActiveOffers::AddOffer(GameLostOffer offer) {
    if (!_configs.GameConfig->GameLostOfferOrder.Contains(offer.Type)) return;
    if (!_offers.Any(IsOffer(offer.ID, offer.Type))) _offers.Add(New<GameLostOffer>(std::move(offer)));
}

void GameLostActiveOffers::RemoveOffer(const std::string& id, GameLostOfferType type) {
    _offers.RemoveAll(IsOffer(id, type));
}

int GameLostActiveOffers::GetOfferPlaceInOrder(GameLostOfferType gameLostOfferType) const {
    // IndexOf() gives -1 for a missing kind, so the result is the same as for the first kind in
    // the order.
    return std::max(0, _configs.GameConfig->GameLostOfferOrder.IndexOf(gameLostOfferType));
}

Ref<GameLostOffer> GameLostOfferSelector::GetCurrentOffer(const Ref<GameLostOffer>& currentOffer) {
    if (const Ref<GameLostOffer> skipped = PickSkippedOffer()) return skipped;

    const List<Ref<GameLostOffer>> eligible = SortOutEligibleOffers();
    if (eligible.IsEmpty()) return nullptr;

    const NoAdsHistoryData last = _playerData.Model().LastNoAdsOfferHistory.GetOr(0);
    // Without a previous answer the position is -1, which starts the rotation at the first
    // eligible offer. The same happens when the last offer is no longer eligible.
    int position = currentOffer ? eligible.FindIndex([&](const auto& offer) { return IsAbout(last, *offer); }) : -1;
    if (position < 0 || IsCooldownOver()) {
        RestartCooldown();
        // With 3 eligible offers, position 2 wraps to 0, and -1 also becomes 0.
        position = (position + 1) % eligible.Count();
    }
    RememberAsLast(*eligible[position]);
    return eligible[position];
}

Ref<GameLostOffer> GameLostOfferSelector::PickSkippedOffer() {
    PlayerModel& model = _playerData.Model();
    const List<Ref<GameLostOffer>> offers = _offers.ActiveOffers();
    for (int i = 0; i < model.SkippedOffers.Count(); ++i) {
        const Ref<GameLostOffer> offer = offers.GetOr(offers.FindIndex(
            [&](const auto& one) { return IsAbout(model.SkippedOffers[i], *one) && IsEligible(*one); }));
        if (!offer) continue;

        // The flag tells the first showing from later ones: only the first starts the cooldown,
        // and later calls return the same offer until it ends.
        if (!std::exchange(model.IsSkippedOfferShowing, true)) {
            RememberAsLast(*offer);
            RestartCooldown();
        } else if (IsCooldownOver()) {
            // Its turn is over. Null sends GetCurrentOffer() on to the normal rotation, which sees
            // the ended cooldown and moves past this offer. Removing inside the loop is sound
            // because the function returns at once.
            model.IsSkippedOfferShowing = false;
            model.SkippedOffers.RemoveAt(i);
            return nullptr;
        }
        return offer;
    }
    return nullptr;
}

// Those that are not eligible are noted as passed over.
List<Ref<GameLostOffer>> GameLostOfferSelector::SortOutEligibleOffers() {
    List<NoAdsHistoryData>& skipped = _playerData.Model().SkippedOffers;
    List<Ref<GameLostOffer>> eligible;
    for (const Ref<GameLostOffer>& offer : _offers.ActiveOffers()) {
        if (IsEligible(*offer)) {
            eligible.Add(offer);
        } else if (!skipped.Any([&](const auto& entry) { return IsAbout(entry, *offer); })) {
            // Noted once however often it fails, and kept until PickSkippedOffer() has given it a
            // full turn.
            skipped.Add(HistoryOf(*offer));
        }
    }
    return eligible;
}

bool GameLostOfferSelector::IsEligible(const GameLostOffer& offer) const {
    return ScriptableEventsExtensions::CheckCondition(offer.Condition, _scripted);
}

bool GameLostOfferSelector::IsCooldownOver() const {
    return _time.IsTimePassed(_playerData.Model().NoHeartsOfferRefreshTimestamp);
}

void GameLostOfferSelector::RestartCooldown() {
    // Stores the end of the cooldown, not its start, so a later change of the setting does not
    // affect one already running. A setting of 5 adds 300 to the current timestamp.
    _playerData.Model().NoHeartsOfferRefreshTimestamp =
        _time.GetTimeStamp() + _configs.GameConfig->BannersCooldown * 60;
}

void GameLostOfferSelector::RememberAsLast(const GameLostOffer& offer) {
    // Replaces the whole list, so it holds a single entry, the one GetCurrentOffer() reads at
    // index 0.
    _playerData.Model().LastNoAdsOfferHistory = {HistoryOf(offer)};
}

}  // namespace Code
