#pragma once

#include "foundation/injection/service.h"
#include "foundation/prelude.h"

namespace Code {

class CloudSync;
class ConfigsProvider;
class PlayerModelSerializer;
enum class BoosterType;
enum class RewardedPlacementType;
struct EventInfo;
struct PlayerModel;

/// Owns the live player record: loads it, saves it at once or after a short delay, and keeps the few settings that
/// live in the preferences instead.
class PlayerDataController : public Service, public ITickable, public IPausable {
public:
    /// The preference under which the consent flow leaves the player's id.
    static constexpr std::string_view PlayerIdKey = "playerIdKey";

    PlayerDataController();
    ~PlayerDataController() override;

    /// The identifier that the consent flow obtained; empty until then.
    static const std::string& AppSetId();
    static void SetAppSetId(std::string_view id);
    static std::string GetPlayerID();
    /// Whether this run began as the player's first. It stays set when the record's own flag is cleared.
    static bool FirstLaunch();

    /// Throws until the save has loaded. A cloud save replaces the record: keep no reference across a frame.
    PlayerModel& Model() const { return *_model; }
    bool HasModel() const { return static_cast<bool>(_model); }
    /// Makes another record the live one.
    void SetModel(Ref<PlayerModel> model);

    /// Resolves once the local save is in; the cloud copy is read in the background.
    Promise<> LoadSave();
    /// Copies the configured starting values into the record.
    void InitializeConfigValues();

    /// A delayed save gathers the changes of the next moments into one write.
    void Save(bool isInstant = false);
    /// Writes now, even while saving is off.
    void ForceSave();
    void ToggleSaving(bool isEnabled) { _savingEnabled = isEnabled; }
    bool IsSavingEnabled() const { return _savingEnabled; }

    CloudSync& Cloud() const { return *_cloud; }
    /// Asks for the cloud copy again, now that the player has signed in.
    void RefetchRemoteSaveAfterLogin();
    /// A record granted as a reward replaces the live one at the next quiet moment.
    void GiveCurrencyPlayerModel(std::string_view saveJson);

    void SetSoundEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);
    void SetVibrationEnabled(bool enabled);
    void SetNotificationsEnabled(bool enabled);
    bool IsSoundEnabled() const;
    bool IsMusicEnabled() const;
    bool IsVibrationEnabled() const;
    bool IsNotificationsEnabled() const;

    // Each of these changes the record and asks for a delayed save.
    void CompleteTutorial(const std::string& tutorialId);
    void RemoveEvent(const std::string& eventId);
    void SetSeenStories(bool seen);
    void SetSeenStoriesWindow(bool seen);
    void SetNeedToShowStoriesUnlocked(bool needed);
    void InitRegDate(int timestamp);
    void SetActiveDateTimestamp(int timestamp);
    void IncrementActiveDays();
    void SetRowRemoveEnabled(bool enabled);
    void IncreaseInterstitialWatched();
    void UpdateLastSeenCalendarDay(int day);
    void SetStartBoosterAcquired(BoosterType boosterType);
    void AddCollection(const std::string& id);
    void UnlockCollectionFromEvent(const std::string& id);
    void AddSeenCollection(const std::string& id);
    void AddUnseenCollectionsWindow(const std::string& id);
    void AddPurchasedOffer(const std::string& id);

    // These two go out with the next save.
    void IncreaseRewardedWatched(RewardedPlacementType placementType);
    void IncreaseBannerWatched();

    bool TutorialCompleted(const std::string& tutorialId) const;
    /// Null for an event that has never started.
    Ref<EventInfo> TryGetEventInfo(const std::string& remoteId) const;
    int GetPrevActiveDateTimestamp() const;
    int GetRegDateTimeStamp() const;
    bool IsRowRemoveEnabled() const;
    bool HasTickets() const;

    void InvokeOnCellUnlocked() { OnCellUnlocked.Raise(); }

    void Tick() override;
    void Pause() override;
    void Unpause() override {}

    Event<> OnBeforeWrite;
    Event<> OnCellUnlocked;

private:
    Promise<> ReadSave();
    void Quit();

    PlayerModelSerializer& _serializer = Inject();
    ConfigsProvider& _configs = Inject();

    std::unique_ptr<CloudSync> _cloud;
    Ref<PlayerModel> _model;
    Promise<> _loadSavePromise;  // resolved by the tick after the record is read
    bool _finishedRemoteAndLocal = false;
    bool _isLoaded = false;
    bool _savingEnabled = true;
    bool _isDirty = false;
    float _timer = 0;
};

}  // namespace Code
