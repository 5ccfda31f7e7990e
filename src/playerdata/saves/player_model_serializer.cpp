/*
 * Loads the player's save into a model and passes new JSON on to the save writer. TryRead does the
 * whole load at once but returns a pending promise, which a later Tick resolves with the stored
 * result. Each candidate text goes through ParseJson, which parses, migrates and deserializes it
 * and gives null when it is unusable. The writer exists only after a load that did not throw, so
 * TryRead must come before Write. The last JSON and the last corrupted text are kept in static
 * state.
 */
#include "playerdata/saves/player_model_serializer.h"

#include "engine/core/time.h"
#include "foundation/utils/build_info.h"
#include "platform/build_settings.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/player_model_migrator.h"
#include "playerdata/saves/save_errors.h"
#include "playerdata/saves/save_writer.h"
#include "playerdata/saves/serialization_utils.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

NAMED_ENUM(GetStartModelReason, Initial, NoBackups, NoSaveAtAll);

struct LastSave {
    std::string Json;
    std::string CorruptedJson;
    bool IsDebug = false;
};

// Static, because the accessors that read it are called without a serializer.
Static<LastSave> Last;

Ref<PlayerModel> GetStartModel(GetStartModelReason reason) {
    // A first start is normal; the other reasons mean that an expected save could not be used, so
    // they are reported.
    if (reason != GetStartModelReason::Initial) {
        CrashReporting::LogAndReport("GetStartModel reason returned " + EnumName(reason));
    }
    const auto model = New<PlayerModel>();
    // A new model already has today's shape, so no migration may run on it when it is read back.
    model->Version = PlayerModelMigrator::LastVersion();
    return model;
}

Ref<PlayerModel> ReadNewestSave(SaveFiles& files) {
    Ref<PlayerModel> model;
    // The callback's result tells the reader whether this text gave a model; the model itself
    // leaves through the captured variable.
    files.ReadNewest([&](const std::string& json) {
        model = PlayerModelSerializer::ParseJson(json, "local");
        return static_cast<bool>(model);
    });
    if (model) return model;

    // No file gave a model. Without a stored player id this is a first start; with one a save
    // should have existed, so the loss is logged and the player still gets a new model.
    if (!Platform::Preferences::HasKey(PlayerDataController::PlayerIdKey)) {
        return GetStartModel(GetStartModelReason::Initial);
    }
    Log::Exception(Error("[Parsing save] User has player id in player prefs but no save files, prefsID: " +
                         Platform::Preferences::GetString(PlayerDataController::PlayerIdKey)));
    return GetStartModel(GetStartModelReason::NoBackups);
}

void Register(PlayerModel& model) {
    model.RegAppVersion = Platform::BuildSettings::Get("version");
    model.CurrentVersion = model.RegAppVersion;
    model.CurrentBuild = BuildInfo::GetBuildNumber();
    model.FirstLaunch = true;
}

// The model is taken by value, so the coroutine holds its own reference while it waits.
Promise<Ref<PlayerModel>> InNextFrame(Ref<PlayerModel> model) {
    co_await NextFrame();
    co_return model;
}

}  // namespace

REGISTER_SERVICE(PlayerModelSerializer);

PlayerModelSerializer::PlayerModelSerializer() = default;
PlayerModelSerializer::~PlayerModelSerializer() = default;

const std::string& PlayerModelSerializer::LastJsonOutput() {
    return Last->Json;
}

const std::string& PlayerModelSerializer::LastCorruptedSave() {
    return Last->CorruptedJson;
}

bool PlayerModelSerializer::LastSaveIsDebug() {
    return Last->IsDebug;
}

Ref<PlayerModel> PlayerModelSerializer::ParseJson(std::string_view json, std::string_view errorHeader) {
    // Handled before parsing, so that an empty save does not replace the text kept for
    // LastCorruptedSave.
    if (json.empty() || json == "null") {
        LogParseError(errorHeader, Format("Empty json after decrypt player model, json: {0}", json));
        return nullptr;
    }

    // Declared outside the try block, because the document built there is still needed by the
    // second one.
    std::optional<JsonDocument> save;
    try {
        if (!save.emplace(json).Root().IsObject()) save->Root().Fail("an object");
    } catch (const std::exception&) {
        Last->CorruptedJson = json;
        LogParseError(errorHeader, "Failed to parse player model, error: " + DescribeCurrentError());
        LogParseError(errorHeader, "Failed to parse player model, json: " + Last->CorruptedJson);
        return nullptr;
    }

    // The text is valid JSON by now, so a failure here is logged without recording it as
    // corrupted.
    try {
        PlayerModelMigrator::MigrateIfNeeded(save->Value(), errorHeader);
        return SerializationUtils::Deserialize(save->Value());
    } catch (const std::exception&) {
        LogParseError(errorHeader, "Failed to deserialize player model" + DescribeCurrentError());
        return nullptr;
    }
}

Promise<Ref<PlayerModel>> PlayerModelSerializer::ParseJsonThreaded(std::string_view json,
                                                                   std::string_view errorHeader) {
    // The parsing runs on the calling thread before this returns, and only the delivery waits a
    // frame. Both views therefore need to last no longer than the call.
    return InNextFrame(ParseJson(json, errorHeader));
}

Promise<Ref<PlayerModel>> PlayerModelSerializer::TryRead() {
    // Calls made during a pending load share its promise instead of reading the files again.
    if (_loadPromise.IsPending()) return _loadPromise;

    const Ref<PlayerModel> model = Load();
    Last->IsDebug = model->PlayerId.ends_with(PlayerModel::DebugIDSuffix);
    // Only a model without a registered version is stamped, so later loads keep the version of the
    // first registration.
    if (model->RegAppVersion.empty()) Register(*model);
    _resultLoadSave = model;
    return _loadPromise = Promise<Ref<PlayerModel>>::Pending();
}

void PlayerModelSerializer::Tick() {
    if (!_resultLoadSave || !_loadPromise.IsPending()) return;
    // Both members are emptied before anyone is told, so a continuation that calls TryRead again
    // starts a new load instead of getting the old promise.
    const Promise<Ref<PlayerModel>> loaded = std::exchange(_loadPromise, {});
    loaded.Resolve(std::exchange(_resultLoadSave, nullptr));
}

Ref<PlayerModel> PlayerModelSerializer::Load() {
    // Dropped first, so that a load which throws leaves no writer and Write then refuses to save.
    _writer = nullptr;
    try {
        BuildInfo::LoadManifest();
        BuildInfoProvider::Initialize();
        // A build IV shorter than 16 bytes makes the cipher's constructor throw, which ends in the
        // catch below.
        SaveFiles files(Platform::DataFolder::Root(), AES::FromBuildSettings());
        const Ref<PlayerModel> model = ReadNewestSave(files);
        // The files move into the writer only after the reading is done, since the reader needs
        // them until then.
        _writer = std::make_unique<SaveWriter>(std::move(files));
        return model;
    } catch (const std::exception&) {
        Log::Exception(Error("[Parsing save] Failed to load player save" + DescribeCurrentError()));
        return GetStartModel(GetStartModelReason::NoSaveAtAll);
    }
}

void PlayerModelSerializer::Write(std::string jsonToWrite, std::string_view playerId) {
    if (jsonToWrite.empty()) return CrashReporting::LogAndReport("Trying to write EMPTY json");
    // Recorded before the writer is checked, so LastJsonOutput has the newest JSON even when it
    // could not be saved.
    Last->Json = jsonToWrite;
    Last->IsDebug = playerId.ends_with(PlayerModel::DebugIDSuffix);
    if (!_writer) return Log::Error("Failed to save player model: the save files were never opened");
    _writer->Write(std::move(jsonToWrite));
}

void PlayerModelSerializer::Flush() {
    // Without a writer no JSON was accepted, so there is nothing to flush.
    if (_writer) _writer->Flush();
}

}  // namespace Code
