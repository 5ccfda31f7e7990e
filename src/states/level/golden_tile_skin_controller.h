#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;

/// Chooses the look of golden tiles. An event may replace it while it runs.
class GoldenTileSkinController : public Service {
public:
    /// The id of the skin that the next level loads.
    std::string ActiveSkin;

    void Initialize();
    /// An empty skin changes nothing.
    void SetSkin(const std::string& newSkin, const std::string& remoteId);
    /// Only the event that set the skin can take it back.
    void ResetSkin(const std::string& remoteId);

private:
    ConfigsProvider& _configs = Inject();
    std::string _defaultSkin;
    std::string _remoteId;
};

}  // namespace Code
