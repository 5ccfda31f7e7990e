#pragma once

#include "views/events/event_main_state.h"
#include "views/events/keys/common_keys_event_main_view.h"

namespace Code {

class AchievementsPlatesController;
class ClaimRewardViewController;
class CommonKeyChestView;
class CommonKeyLockedView;
class CommonKeysEvent;
class ConfigsProvider;
class CurrencyProcessor;
class EventLevelItems;
class HeartRestorer;
class LevelStartController;
class PopupShower;
enum class KeyEventAction;
struct CommonKeyStage;
struct CommonKeysEventProgress;

struct CommonKeysEventPayload {
    Ref<CommonKeysEvent> Event{};
    Ref<CommonKeysEventProgress> Progress{};
    std::string EnterType{};
};

/// The screen of a keys event: starts its levels, and spends their keys on the locks and the chest.
class CommonKeysEventMainState : public EventWindowState<CommonKeysEventPayload, CommonKeysEventMainView> {
public:
    CommonKeysEventMainState() : EventWindowState(MetaGameInputBlockSource::KeysEventEnter) {}

    void Exit() override;

private:
    // The window and its levels: common_keys_event_main_state.cpp
    Promise<> OnEnter() override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }

    Promise<> ShowInfo();
    void ShowOpeningPosition();
    /// Gives the first of the new cards.
    Handle<CommonKeysEventItemView> AddLevels(const List<std::string>& levelIds);
    void FillItem(Handle<CommonKeysEventItemView> item, const std::string& levelId);
    void SetMainViewKeys();
    Promise<> StartLevel(Handle<CommonKeysEventItemView> item);
    int TotalHearts(const std::string& levelId) const;
    void SendKeyEvent(KeyEventAction action, int spend) const;

    // The lock and the chest: common_keys_event_locks.cpp
    void AddAdditionalViews();
    void RemoveLock();
    void OnUnlockClick();
    Promise<> ShowNoKeys(int need);
    Promise<> OpenLock(Handle<CommonKeyLockedView> lock, CommonKeyStage stage);
    Promise<> OpenChest(Handle<CommonKeyChestView> chest, CommonKeyStage stage);
    Promise<> AnimateKeys(int amount, Vector2 from, Vector2 to, bool withBounce);

    EventLevelItems& _items = Inject();
    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currency = Inject();
    HeartRestorer& _heartRestorer = Inject();
    PopupShower& _popupShower = Inject();
    LevelStartController& _levelStart = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();

    Handle<KeyLockView> _lock;
    /// Where the list stood when a level was last started from it.
    float _lastAnchoredPos = 0;
};

}  // namespace Code
