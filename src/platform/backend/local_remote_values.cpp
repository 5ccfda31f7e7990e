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

RemoteValuesErrors::RemoteValuesErrors(std::vector<Cause> causes)
    : std::runtime_error(causes.size() == 1 ? causes.front().Message
                                            : Format("{0} errors", static_cast<int>(causes.size()))),
      _causes(std::move(causes)) {}

std::string RemoteValuesErrors::Cause::FullText() const {
    return ServiceCode ? Format("Remote values error {0}: {1}", *ServiceCode, Message) : Message;
}

LocalRemoteValues::LocalRemoteValues() {
    Guarded([this] { _active = ReadValues(ActiveFile); });
}

Promise<> LocalRemoteValues::SetDefaults(Values defaults) {
    _defaults = std::move(defaults);
    return StandIn::Latency();
}

// Only a trip that does not reach the server is the device being offline, and only an answer that does not read is
// the server's fault; anything else that goes wrong here is the game's own and is passed on as it is.
Promise<> LocalRemoteValues::Fetch(int) {
    try {
        co_await StandIn::RoundTrip();
    } catch (const std::exception& error) {
        throw RemoteValuesErrors({{RemoteValuesErrors::NoConnection, error.what()}});
    }
    try {
        _fetched = ReadValues(ServerFile);
    } catch (const JsonError& error) {
        throw RemoteValuesErrors({{RemoteValuesErrors::UnreadableAnswer, error.what()}});
    }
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
