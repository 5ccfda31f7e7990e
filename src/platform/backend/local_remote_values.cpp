#include "platform/backend/local_remote_values.h"

#include "engine/core/log.h"
#include "engine/core/serialize.h"
#include "platform/stand_in.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr const char* ServerFile = "remote_config.json";
constexpr const char* ActiveFile = "remote_config.active.json";

RemoteValues::Values ReadValues(const char* file) {
    RemoteValues::Values values;
    const JsonDocument document(Files::Read(StandIn::File(file)).value_or("{}"));
    document.Root().ForEachMember([&](const std::string& name, const JsonReader& value) {
        values.Set(name, value.IsString() ? value.String() : value.Text());
    });
    return values;
}

}  // namespace

LocalRemoteValues::LocalRemoteValues() {
    Guarded([this] { _active = ReadValues(ActiveFile); });
}

Promise<> LocalRemoteValues::SetDefaults(Values defaults) {
    _defaults = std::move(defaults);
    return StandIn::Latency();
}

Promise<> LocalRemoteValues::Fetch(int) {
    co_await StandIn::RoundTrip();
    _fetched = ReadValues(ServerFile);
}

Promise<> LocalRemoteValues::Activate() {
    if (!_fetched) co_return;
    const std::string json = ToJson(*_fetched);
    const bool changed = json != ToJson(_active);
    _active = *std::exchange(_fetched, std::nullopt);
    if (changed && !Files::WriteAtomically(StandIn::File(ActiveFile), json)) {
        Log::Warning("Cannot keep the remote configuration for the next run");
    }
}

std::string LocalRemoteValues::GetValue(const std::string& key) const {
    return _active.GetOr(key, _defaults.GetOr(key));
}

}  // namespace Platform
