#pragma once

#include "foundation/injection/service.h"
#include "sdks/analytics/analytic_service.h"
#include "sdks/services/analytics_readiness.h"

namespace Code {

class PlayerDataController;
struct PlayerModel;
struct RemoteRewardPackage;

/// The game's one door to crash reporting, the product analytics, and its own servers: the backup of the save and
/// the rewards that wait there.
class FirebaseInitializer : public Service, public IAnalyticService, public IAnalyticsReadiness {
public:
    /// Keeps the errors logged from now on, to be reported once the services are up.
    static void InitCrashlogs();

    /// Rejects when the services cannot be had; they then stay silent for the run.
    Promise<> Initialize();
    bool CanAuth() const { return true; }
    /// Whether the anonymous account is signed in.
    bool HasCurrentUser() const;

    void Send(std::string_view eventName, const AnalyticsParameters& data) override;
    void SetProperty(std::string_view propertyName, const AnalyticsValue& value) override;
    void UpdateUserProperties() override;
    /// Pushes those of the player's counters that have changed.
    void RefreshUserProperties();

    /// Empty when there are none, and when asking fails.
    Promise<List<Ref<RemoteRewardPackage>>> CheckRemoteRewards();
    /// The packages of the servers' answer that hold any good. Throws when the answer is malformed.
    static List<Ref<RemoteRewardPackage>> ReadRewardPackages(std::string_view answer);
    /// Does nothing offline, for a tester's save, or while another transfer runs. Never rejects.
    Promise<> WriteRemoteSave(std::string json, bool sendCorrupted);
    /// Another player's backup, or null.
    Promise<Ref<PlayerModel>> GetSaveForID(std::string userId);

    bool IsAnalyticsReady() const override { return IsInitialized; }

    bool IsInitialized = false;
    /// The last step of the start is done.
    Event<> OnStorageInitialized;

private:
    Promise<> CheckDependencies();
    Promise<> Auth();
    Promise<> RefreshToken();
    Promise<std::string> CallFunction(std::string functionName, std::string payload);
    Ref<PlayerModel> GetProcessedModel(std::string_view text) const;

    PlayerDataController& _playerDataController = Inject();

    Promise<> _initializePromise;
    Dictionary<std::string, std::string> _sentUserProperties;
    /// The player's folder on the server; empty until signed in.
    std::string _userFolder;
    bool _functionsReady = false;
    bool _processingRemoteSave = false;
};

}  // namespace Code
