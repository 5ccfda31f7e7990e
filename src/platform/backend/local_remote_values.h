#pragma once

#include <optional>

#include "engine/core/object.h"
#include "platform/backend/remote_values.h"

namespace Platform {

/// Takes its values from `services/remote_config.json`, which is read at every fetch. A value there may be any JSON;
/// one that is no string is given as its JSON text.
class LocalRemoteValues final : public Engine::Object, public RemoteValues {
public:
    LocalRemoteValues();

    Engine::Promise<> SetDefaults(Values defaults) override;
    Engine::Promise<> Fetch(int cacheExpirationSeconds) override;
    Engine::Promise<> Activate() override;
    std::string GetValue(const std::string& key) const override;

private:
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
};

}  // namespace Platform
