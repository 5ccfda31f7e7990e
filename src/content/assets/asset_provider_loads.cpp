/*
 * Loads assets and groups into handles kept by key in _handles, and settles them from a tick.
 * LoadAsset and LoadGroup go through Acquire, which waits out a bundle download of the key, then
 * reuses a fitting handle or starts one. AddHandle also lists the handle in _progressHandles,
 * where TickProgressHandles later finds it done, and resolves or rejects the promise that callers
 * await. _loadGates tells the bundle downloads which loads are still running.
 */
#include "content/assets/asset_provider.h"
#include "sdks/services/crash_reporting.h"

namespace Code {
namespace {

std::string NoKeyFound(const std::string& key) {
    return "No key found: " + key;
}

}  // namespace

// An unknown key gives a null handle, not a rejected promise, so callers must check for null.
// LoadGroup does the same but only logs the miss.
Promise<Ref<IHandleData>> AssetProvider::LoadAsset(std::string key, HandleKind kind) {
    if (HasKey(key)) return Acquire(std::move(key), kind);
    CrashReporting::LogAndReport(NoKeyFound(key));
    return Promise<Ref<IHandleData>>::Resolved(nullptr);
}

Promise<Ref<IHandleData>> AssetProvider::LoadGroup(std::string label, HandleKind kind) {
    if (HasKey(label)) return Acquire(std::move(label), kind);
    Log::Error(NoKeyFound(label));
    return Promise<Ref<IHandleData>>::Resolved(nullptr);
}

Promise<> AssetProvider::LoadTemplateObject(std::string key) {
    if (!co_await Load<Template<Behaviour>>(key)) throw std::runtime_error("There is no template " + key);
}

Promise<Sprite> AssetProvider::LoadSprite(const Sprite& spriteRef) {
    return Load<Sprite>(spriteRef.Key());
}

Promise<> AssetProvider::LoadScene(std::string key) {
    return LoadGroup(std::move(key), KindOf<SceneHandleData>());
}

Promise<Ref<IHandleData>> AssetProvider::Acquire(std::string key, HandleKind kind) {
    // Checked again after each wait, since another download may have gated the key by then. A
    // handle that already exists is used at once, gate or not.
    while (!FindHandle(key, kind) && _downloadGates.ContainsKey(key)) {
        _deferredLoads.Add(key);
        co_await _downloadGates.GetOr(key);
        _deferredLoads.Remove(key);
    }

    Ref<IHandleData> handle = FindHandle(key, kind);
    // Nothing is awaited between the lookup and AddHandle, so when several callers wake from one
    // gate, the first starts the load and the rest find its handle.
    if (!handle) {
        handle = kind.Start(key);
        AddHandle(key, handle);
        TrackLoad(key, handle->Promise);
    }
    // A failed load throws here, so the caller gets the error and not the handle.
    co_await handle->Promise;
    co_return handle;
}

Ref<IHandleData> AssetProvider::FindHandle(const std::string& key, HandleKind kind) const {
    const Ref<IHandleData> handle = _handles.GetOr(key);
    const IHandleData* data = handle.Get();
    // The exact type must match. A handle of another kind under the same key counts as absent, and
    // Acquire then replaces it in _handles.
    return data && typeid(*data) == *kind.Type ? handle : nullptr;
}

void AssetProvider::AddHandle(const std::string& key, const Ref<IHandleData>& handle) {
    _handles.Set(key, handle);
    _progressHandles.Add({key, handle});
}

void AssetProvider::TrackLoad(const std::string& key, const Promise<>& load) {
    const auto gate = Promise<>::Pending();
    _loadGates.Set(key, gate);
    load.Catch(this, [](const Error&) {}).Then(this, [this, gate] { ReleaseGate(_loadGates, gate); });
}

void AssetProvider::ReleaseGate(Gates& gates, const Promise<>& gate) {
    for (const std::string& key : gates.Keys()) {
        // A later download that shares the key may have put its own gate there, and that one must
        // stay. Removal comes before Resolve so that the loop in Acquire does not find the old
        // gate again.
        if (gates.At(key) == gate) gates.Remove(key);
    }
    gate.Resolve();
}

void AssetProvider::ReleaseUnusedLevels() {
    ReleaseUnusedLevels(_handles.Keys());
}

void AssetProvider::ReleaseUnusedLevels(const List<std::string>& keys) {
    for (const std::string& key : keys) {
        if (!_levelKeys.Contains(key)) continue;
        const Ref<IHandleData> handle = _handles.GetOr(key);
        if (!handle) continue;
        // An operation can be done before the tick has settled its promise, so both are checked. A
        // level still waiting for that tick is kept.
        if (handle->Promise.IsPending() || handle->Status() != OperationStatus::Succeeded || !handle->IsUnused()) {
            continue;
        }
        handle->Forget(key);
        _handles.Remove(key);
        // The snapshot belongs to the record just dropped; kept, it could be written over a level
        // loaded later.
        _defaultData.Remove(key);
    }
}

int AssetProvider::LoadedLevelCount() const {
    return _handles.Keys().CountIf([this](const std::string& key) { return _levelKeys.Contains(key); });
}

// Loaded means that the operation is done, which can be true before the tick has patched the
// result and resolved its promise.
AssetState AssetProvider::GetAssetState(const std::string& key) const {
    const Ref<IHandleData> handle = _handles.GetOr(key);
    if (!handle) return IsWaitingForDownload(key) ? AssetState::Loading : AssetState::Unloaded;
    if (!handle->IsDone()) return AssetState::Loading;
    return handle->Status() == OperationStatus::Succeeded ? AssetState::Loaded : AssetState::LoadFailed;
}

void AssetProvider::TickProgressHandles() {
    // Goes backwards because RemoveAt shifts the later entries down. Handles added by listeners
    // land at the end and wait for the next tick.
    for (int i = _progressHandles.Count() - 1; i >= 0; --i) {
        if (!_progressHandles[i].Handle->IsDone()) continue;
        const ProgressHandle done = _progressHandles.RemoveAt(i);
        if (done.Handle->Status() == OperationStatus::Succeeded) {
            ProcessSuccess(done);
        } else {
            ProcessFailure(done);
        }
    }
}

void AssetProvider::ProcessSuccess(const ProgressHandle& progress) {
    // Patches go in before the promise resolves, so those awaiting the load see the patched
    // record.
    CheckMutation(progress.Key, *progress.Handle);
    if (const auto bundle = progress.Handle.As<BundleHandleData>()) Guarded([&] { OnBundleLoadSuccess.Raise(bundle); });
    progress.Handle->ResolvePromise();
}

void AssetProvider::ProcessFailure(const ProgressHandle& progress) {
    if (const auto bundle = progress.Handle.As<BundleHandleData>()) Guarded([&] { OnBundleLoadError.Raise(bundle); });
    ReportCdnFailure(progress.Handle->Exception());
    SendExceptionIfNeeded(progress.Handle->Exception());
    // Removed before the promise is rejected, so a caller that retries at once starts a fresh
    // load. The comparison spares a newer handle stored under the same key.
    if (_handles.GetOr(progress.Key) == progress.Handle) _handles.Remove(progress.Key);
    progress.Handle->RejectPromise();
}

}  // namespace Code
