#pragma once

#include "foundation/injection/service.h"
#include "platform/ads/ad_mediation.h"

namespace Code {

class FirebaseInitializer;

/// Notes in the crash reports which ads are up, so that a crash during one can be traced to its network and creative.
class AdCrashlyticsKeys : public Service {
public:
    void SetFullscreenShowing(std::string_view format, std::string_view placement,
                              const std::optional<Platform::AdMediation::AdInfo>& adInfo);
    void ClearFullscreen(std::string_view format);
    void SetBannerLoaded(const Platform::AdMediation::AdInfo& adInfo);
    void SetBannerVisible(bool visible);

private:
    FirebaseInitializer& _crashReporter = Inject();
};

}  // namespace Code
