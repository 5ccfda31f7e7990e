/*
 * Receives reward packages, holds those worth showing and pays them after a claim. Initialize ties
 * it to the popup positions and Receive takes each batch. The queue is no member here but lives in
 * the player's record, so a model must be loaded before Receive is called; the members keep only
 * the state of the window.
 */
#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class CurrencyProcessor;
class ICurrency;
class MetaStateMachine;
class PlayerDataController;
class PopupShower;
class PopupStateMachine;
class RemoteRewardItemView;
class RemoteRewardsView;
class RewardViewController;
class SceneObjectContainer;
enum class PopupShowResult;
enum class WindowShowPosition;
struct PopupData;
struct RemoteRewardPackage;

/// Takes the reward packages that the server sends. One with coins, tickets or boosters waits in the save until the
/// player claims it in the gallery; any other is granted at once.
class RemoteRewardsController : public Service {
public:
    static constexpr const char* RewardPlace = "remote_reward";
    static constexpr const char* PopupId = "RemoteRewards";

    void Initialize();
    void Receive(const List<Ref<RemoteRewardPackage>>& packages);

private:
    struct ShownReward {
        Ref<ICurrency> Good;
        // Must stay in the view until the claim flights have ended.
        Handle<RemoteRewardItemView> Item;
    };

    List<Ref<RemoteRewardPackage>>& Pending() const;
    bool IsPending(const RemoteRewardPackage& package) const;
    List<Ref<ICurrency>> ResolveGoods(const RemoteRewardPackage& package);
    void Grant(const RemoteRewardPackage& package);
    // Adds to Grant the removal from the queue and an instant save.
    void Pay(const Ref<RemoteRewardPackage>& package);

    PopupData MakePopupData();
    void OnPositionTriggered(WindowShowPosition position);
    Promise<> TryShowNow();
    Promise<PopupShowResult> ShowPopup();
    Promise<> ShowPackages();
    Promise<> ShowPackage(Ref<RemoteRewardPackage> package);
    Promise<List<ShownReward>> AddItems(Ref<RemoteRewardPackage> package);
    void ReleaseView();

    SceneObjectContainer& _sceneObjects = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardViewController& _flights = Inject();
    PopupShower& _popups = Inject();
    MetaStateMachine& _metaStateMachine = Inject();
    PopupStateMachine& _popupStateMachine = Inject();

    // Set before the template loads and cleared after the view is released, so two showings cannot
    // overlap.
    bool _isShowing = false;
    // Null while no window is up, which tells ReleaseView that nothing needs undoing.
    Handle<RemoteRewardsView> _view;
};

}  // namespace Code
