#pragma once

#include "content/configs/game_lost_offer_type.h"
#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;
struct IConditionData;

/// An offer that can stand below the lose panel.
struct GameLostOffer {
    /// Builds the offer's view under the given parent, anchored at its centre.
    Function<Promise<Handle<Node>>(Ref<GameLostOffer>, Handle<Node>)> CreateViewFunction{};
    Action<Ref<GameLostOffer>> CleanupViewFunction{};
    /// Null for always.
    Ref<IConditionData> Condition{};
    std::string ID{};
    /// The key under which the rotation remembers it.
    std::string HistoryID{};
    GameLostOfferType Type{};
    int BankOfferIndex = 0;
};

/// The offers that the lose screen may show. Their owners add them as they start, and remove them as they end.
class GameLostActiveOffers : public Service {
public:
    /// By kind, in the order of `GameConfig::GameLostOfferOrder`, and within a kind as they were added.
    List<Ref<GameLostOffer>> ActiveOffers() const;

    /// Ignores a kind that the configured order lacks, and an offer that is there already.
    void AddOffer(GameLostOffer offer);
    void RemoveOffer(const std::string& id, GameLostOfferType type);
    /// 0 for a kind that the order lacks.
    int GetOfferPlaceInOrder(GameLostOfferType gameLostOfferType) const;

private:
    ConfigsProvider& _configs = Inject();

    List<Ref<GameLostOffer>> _offers;
};

/// Picks the lose screen's offer. Each stays for one cooldown; one that was passed over because its condition failed
/// gets its turn as soon as the condition holds.
class GameLostOfferSelector : public Service {
public:
    /// Takes the previous answer of this run. Null when there is nothing to show.
    Ref<GameLostOffer> GetCurrentOffer(const Ref<GameLostOffer>& currentOffer);

private:
    Ref<GameLostOffer> PickSkippedOffer();
    List<Ref<GameLostOffer>> SortOutEligibleOffers();
    bool IsEligible(const GameLostOffer& offer) const;
    bool IsCooldownOver() const;
    void RestartCooldown();
    void RememberAsLast(const GameLostOffer& offer);

    GameLostActiveOffers& _offers = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    ScriptableEventsFactory& _scripted = Inject();
};

}  // namespace Code
