#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct LavaEventPreset;
struct LavaEventProgress;
struct MetaStatePayload;

/// Runs the lava event.
class LavaEventController : public Service {
public:
    Promise<> Initialize();

    // UNFINISHED: the level flow calls these members
    bool IsActive() const { return false; }
    bool IsLevelActive() const { return false; }
    bool IsNeedFailAnim() const { return false; }
    bool IsNeedWinAnim() const { return false; }
    void SetFail() {}
    void ShowProgress(Ref<MetaStatePayload> payload) {}
    Ref<LavaEventProgress> EventProgress() const { return nullptr; }

    Ref<LavaEventPreset> Preset;
    bool NeedShowStageAnim = false;
};

}  // namespace Code
