#pragma once

#include "content/remote/patch_set.h"
#include "engine/assets/asset_system.h"
#include "engine/core/serialize.h"
#include "foundation/prelude.h"

namespace Code {

/// A load or a download, as the asset provider follows it.
class IHandleData {
public:
    explicit IHandleData(Ref<Operation> operation) : Handle(std::move(operation)) {}
    virtual ~IHandleData() = default;

    Ref<Operation> Handle;
    /// Settles when the provider has processed the operation's end, and so after any config patches.
    Engine::Promise<> Promise = Engine::Promise<>::Pending();

    float GetProgress() const { return IsDone() ? 1 : Handle->PercentComplete; }
    bool IsDone() const { return Handle->IsDone(); }
    OperationStatus Status() const { return Handle->Status; }
    Error Exception() const { return Handle->Exception; }
    virtual int Count() const { return 1; }

    void ResolvePromise() { Promise.Resolve(); }
    void RejectPromise() { Promise.Reject(Exception()); }

    /// The fields of the loaded record, for patching. Other assets have none.
    virtual std::optional<RecordFields> ResultFields() const { return std::nullopt; }

    /// True when the loaded record is held by nobody but this load and the asset system's store.
    virtual bool IsUnused() const { return false; }
    /// Takes the record out of the asset system's store, so that the next load reads it afresh.
    virtual void Forget(const std::string& /*key*/) const {}
};

/// The load of one asset.
template <class T>
class HandleData final : public IHandleData {
public:
    explicit HandleData(const std::string& key) : IHandleData(AssetSystem::LoadAsset<T>(key)) {}

    const Loaded<T>& Result() const { return static_cast<const OperationOf<Loaded<T>>&>(*Handle).Result; }

    std::optional<RecordFields> ResultFields() const override {
        if constexpr (Engine::Detail::HasFields<T>) {
            const T& record = *Result();
            if (typeid(record) == typeid(T)) return RecordFields(record);
            return Engine::Detail::FindSubtype(typeid(T), typeid(record)).FieldsOf(&Result());
        } else {
            return std::nullopt;
        }
    }

    bool IsUnused() const override {
        if constexpr (Engine::Detail::StoredAsKey<T>) {
            return false;
        } else {
            return Result().Pointer().use_count() <= 2;
        }
    }
    void Forget(const std::string& key) const override { Engine::Detail::ForgetAsset(key, typeid(T)); }
};

/// The load of all assets of a label.
template <class T>
class ListHandleData final : public IHandleData {
public:
    explicit ListHandleData(const std::string& label) : IHandleData(AssetSystem::LoadAssets<T>(label)) {}

    const List<Loaded<T>>& Result() const { return static_cast<const OperationOf<List<Loaded<T>>>&>(*Handle).Result; }
    int Count() const override { return Result().Count(); }
};

class SceneHandleData final : public IHandleData {
public:
    explicit SceneHandleData(const std::string& key) : IHandleData(AssetSystem::LoadScene(key)) {}
};

}  // namespace Code
