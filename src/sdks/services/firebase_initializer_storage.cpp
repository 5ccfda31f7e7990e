/*
 * Fetches the reward packages waiting on the server, and moves the player's save to and from the
 * cloud. Rewards come through CallFunction and are then read package by package; saves go through
 * WriteRemoteSave and GetSaveForID, which share _processingRemoteSave so that one transfer keeps
 * the other out. A failed fetch is logged and gives an empty list or null, and a failed upload is
 * dropped.
 */
#include "engine/core/serialize.h"
#include "foundation/network/connection_check_util.h"
#include "platform/backend/backend.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/player_model_serializer.h"
#include "sdks/analytics/analytics_parameters.h"
#include "sdks/services/crash_reporting.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {

namespace Backend = Platform::Backend;

namespace {

constexpr auto FunctionsRegion = "us-central1";
constexpr auto GetRewardFunctionKey = "getReward";
constexpr auto RemoteRewardMessageKey = "message";
constexpr auto RemoteSaveName = "remoteSave.json";
constexpr auto CorruptedSaveName = "lastCorrupted.json";
// 1 << 20 is 1,048,576 bytes, handed to the download as its limit.
constexpr size_t MaxSaveBytes = 1 << 20;

// Goods are built from the closed table of their kinds; any other type name throws.
Ref<RemoteRewardPackage> ReadPackage(const std::string& id, const JsonReader& entries) {
    const auto package = New<RemoteRewardPackage>();
    package->Id = id;
    // Apart from the message, each member holds a string that is itself JSON, a list of goods, so
    // it is parsed a second time. A throw abandons the whole package, with the goods already read
    // from it.
    entries.ForEachMember([&](const std::string& key, const JsonReader& value) {
        if (key == RemoteRewardMessageKey) {
            if (value.IsString()) package->Message = value.String();
            return;
        }
        for (const Ref<ICurrency>& good : FromJson<List<Ref<ICurrency>>>(value.String())) {
            if (good) package->Rewards.Add(good);
        }
    });
    return package;
}

}  // namespace

List<Ref<RemoteRewardPackage>> FirebaseInitializer::ReadRewardPackages(std::string_view answer) {
    List<Ref<RemoteRewardPackage>> packages;
    JsonDocument(answer).Root().ForEachMember([&](const std::string& id, const JsonReader& entries) {
        // The server hands every waiting package over at once: one that cannot be read is refused alone, so that it
        // does not cost the player the others.
        try {
            const Ref<RemoteRewardPackage> package = ReadPackage(id, entries);
            // A package without a single good is left out, even if it carries a message.
            if (!package->Rewards.IsEmpty()) packages.Add(package);
        } catch (const std::exception&) {
            CrashReporting::LogAndReport(Error::Current());
        }
    });
    return packages;
}

Promise<List<Ref<RemoteRewardPackage>>> FirebaseInitializer::CheckRemoteRewards() {
    try {
        // Throwing sends the case of not being ready down the same path as a failed call: a
        // report, then an empty list.
        if (!HasCurrentUser() || !_functionsReady) {
            throw std::runtime_error(Format("Failed fo fetch remote rewards: a:{0} u:{1} f:{2}", IsInitialized,
                                            HasCurrentUser(), _functionsReady));
        }
        const AnalyticsParameters payload{{"userId", PlayerDataController::GetPlayerID()}, {"messageSupported", true}};
        co_return ReadRewardPackages(co_await CallFunction(GetRewardFunctionKey, payload.ToJson()));
    } catch (const std::exception&) {
        CrashReporting::LogAndReport(Error::Current());
    }
    co_return {};
}

// A call often fails for a stale token, so a fresh one is fetched for the next.
Promise<std::string> FirebaseInitializer::CallFunction(std::string functionName, std::string payload) {
    // C++ allows no co_await inside a catch handler, so the error is carried out of it before the
    // refresh is awaited. The refresh has its own Catch, so the caller still gets the first error.
    // The call itself is not repeated.
    Error failure;
    try {
        co_return co_await Backend::CallFunction(FunctionsRegion, functionName, payload);
    } catch (const std::exception&) {
        failure = Error::Current();
    }
    if (HasCurrentUser()) co_await Backend::RefreshToken(true).Catch(this, &CrashReporting::LogAndReport);
    failure.Throw();
}

Promise<> FirebaseInitializer::WriteRemoteSave(std::string json, bool sendCorrupted) {
    // A save that arrives during another transfer is dropped, not queued.
    if (json.empty() || !HasCurrentUser() || _userFolder.empty() || _processingRemoteSave) co_return;
    if (!ConnectionCheckUtil::LastCheckHadInternet() || PlayerModelSerializer::LastSaveIsDebug()) co_return;

    // The Catch below turns a failed upload into a normal end, so the flag is lowered either way;
    // left up, it would block every later transfer.
    _processingRemoteSave = true;
    // A lost backup is made good by the next one.
    co_await Backend::Upload(_userFolder, sendCorrupted ? CorruptedSaveName : RemoteSaveName, json)
        .Catch(this, [](const Error&) {});
    _processingRemoteSave = false;
}

Promise<Ref<PlayerModel>> FirebaseInitializer::GetSaveForID(std::string userId) {
    if (userId.empty() || _userFolder.empty() || _processingRemoteSave) co_return nullptr;

    _processingRemoteSave = true;
    Ref<PlayerModel> model;
    try {
        // Download and parsing share one try, so a save that throws while being read also lowers
        // the flag and comes back as null.
        model = GetProcessedModel(co_await Backend::Download(userId, RemoteSaveName, MaxSaveBytes));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _processingRemoteSave = false;
    co_return model;
}

Ref<PlayerModel> FirebaseInitializer::GetProcessedModel(std::string_view text) const {
    const JsonDocument save(text);
    if (!save.Root().Has("Version")) return nullptr;
    // A save from a newer model is refused: with the local model at version 7, a save at 8 gives
    // null, while 7 or 5 goes on to be parsed.
    if (Read<int>(save.Root().Member("Version")) > _playerDataController.Model().Version) return nullptr;
    return PlayerModelSerializer::ParseJson(text, "Failed to migrate player model");
}

}  // namespace Code
