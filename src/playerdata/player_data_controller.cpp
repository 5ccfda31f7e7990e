/*
 * Keeps the player's record in memory and moves it between the local save, the cloud and the rest
 * of the game. LoadSave starts the read, and a later Tick notes the first launch, counts the
 * session and resolves the promise, so the model exists slightly before loading counts as
 * finished. Delayed saves only mark the record dirty until Tick writes it, whereas instant saves,
 * pausing and quitting write straight away.
 */
#include "playerdata/player_data_controller.h"

#include "content/configs/coins_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/gallery_rows_config.h"
#include "content/configs/save_delay_config.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "platform/device.h"
#include "playerdata/cloud/cloud_sync.h"
#include "playerdata/model/player_model.h"
#include "playerdata/saves/player_model_serializer.h"
#include "playerdata/saves/serialization_utils.h"
#include "sdks/analytics/shell_events.h"

namespace Code {
namespace {

Static<std::string> CurrentAppSetId;
Static<bool> IsFirstLaunch;

}  // namespace

REGISTER_SERVICE(PlayerDataController);

PlayerDataController::PlayerDataController() : _cloud(std::make_unique<CloudSync>(*this)) {
    Loop::OnQuit().Connect(this, &PlayerDataController::Quit);
}

PlayerDataController::~PlayerDataController() = default;

const std::string& PlayerDataController::AppSetId() {
    return *CurrentAppSetId;
}

void PlayerDataController::SetAppSetId(std::string_view id) {
    *CurrentAppSetId = id;
}

std::string PlayerDataController::GetPlayerID() {
    // The device identifier stands in until an id is set, so the result can change during a run;
    // ForceSave therefore asks again for every write.
    return AppSetId().empty() ? Platform::Device::UniqueIdentifier() : AppSetId();
}

bool PlayerDataController::FirstLaunch() {
    return *IsFirstLaunch;
}

void PlayerDataController::SetModel(Ref<PlayerModel> model) {
    // Calls further up the stack may still hold the old record.
    NextFrame().Then(nullptr, [old = std::exchange(_model, std::move(model))] {});
}

Promise<> PlayerDataController::LoadSave() {
    _isLoaded = false;
    _finishedRemoteAndLocal = false;
    // Tick resolves this promise, not ReadSave, so waiting callers resume after the session count
    // and first-launch flag are set.
    _loadSavePromise = Promise<>::Pending();
    ReadSave();
    return _loadSavePromise;
}

Promise<> PlayerDataController::ReadSave() {
    ShellEvents::SendTechnical("Loading local save begin");
    const Promise<Ref<PlayerModel>> local = _serializer.TryRead();
    // The local read is already under way, and the cloud request is not awaited.
    _cloud->Fetch();

    _model = co_await local;
    ShellEvents::SendTechnical("Loading local save end");
    _finishedRemoteAndLocal = true;
}

void PlayerDataController::InitializeConfigValues() {
    PlayerModel& model = Model();
    // An old save that predates the flag also looks like a first launch.
    const bool hasPlayed = model.Coins != 0 || model.TotalCompleteCount > 0 || !model.CompletedLevels.IsEmpty();
    // A returning player with 0 coins and 12 completed levels keeps 0.
    if (FirstLaunch() && !hasPlayed) model.Coins = _configs.CoinsConfig->StartCoins;

    if (TutorialCompleted(_configs.DisabledTutorialsConfig->FinalTutorial)) model.StartTutorialCompleted = true;
    // The exchange marks the default as applied, so a later choice by the player is not
    // overwritten on the next start.
    if (!std::exchange(model.DefaultRowRemoveEnabled, true)) {
        model.RowRemoveEnabled = _configs.GalleryRowsConfig->RowRemoveOnByDefault;
    }
}

void PlayerDataController::Save(bool isInstant) {
    if (!_savingEnabled) return;
    if (isInstant) {
        _isDirty = false;
        ForceSave();
    } else if (!std::exchange(_isDirty, true)) {
        // Only the first delayed save starts the timer. With a delay of 2 seconds, changes at 0, 1
        // and 1.5 seconds share one write just after 2.
        _timer = 0;
    }
}

void PlayerDataController::ForceSave() {
    if (!_model) return;
    _model->PlayerId = GetPlayerID();
    _model->PlayerIdHistory.Add(_model->PlayerId);
    // Listeners can still change the record here, because it is serialized only afterwards.
    Guarded([this] { OnBeforeWrite.Raise(); });
    _serializer.Write(SerializationUtils::Serialize(*_model), _model->PlayerId);
}

void PlayerDataController::Tick() {
    if (std::exchange(_finishedRemoteAndLocal, false)) {
        *IsFirstLaunch = _model->FirstLaunch;
        // A first launch counts as 1 and any other as at least 2: a stored 0 becomes 2, a stored 5
        // becomes 6.
        _model->SessionCount = _model->FirstLaunch ? 1 : std::max(1, _model->SessionCount) + 1;
        _isLoaded = true;
        // The member is emptied before resolving, so a continuation may call LoadSave again
        // without its new promise being overwritten.
        return std::exchange(_loadSavePromise, {}).Resolve();
    }
    if (!_isLoaded || !_configs.SaveDelayConfig) return;
    if (!_isDirty) return _cloud->Update();

    _timer += Time::DeltaTime();
    if (_timer > _configs.SaveDelayConfig->SaveDelay) {
        _isDirty = false;
        Save(true);
    }
}

void PlayerDataController::Pause() {
    if (_model) Save(true);
}

void PlayerDataController::Quit() {
    Pause();
    _serializer.Flush();
}

void PlayerDataController::RefetchRemoteSaveAfterLogin() {
    if (_isLoaded) _cloud->Refetch();
}

void PlayerDataController::GiveCurrencyPlayerModel(std::string_view saveJson) {
    _cloud->OfferRewardModel(PlayerModelSerializer::ParseJson(saveJson, "PlayerModelReward"));
}

}  // namespace Code
