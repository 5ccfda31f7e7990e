#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct DailyQuestProgress;

/// One running daily quest. The container builds each anew.
class IDailyQuest : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Transient;
};

/// Counts into its saved record until the target is reached, and listens to nothing after that.
class DailyQuest : public IDailyQuest {
public:
    Ref<DailyQuestProgress> Progress;

    /// A finished quest subscribes to nothing. Calling it again leaves one subscription.
    void Init(const Ref<DailyQuestProgress>& progress);
    virtual void Dispose() = 0;

protected:
    virtual void Subscribe() = 0;
    /// Disposes the quest once the target is reached. `Current` is not clamped.
    void UpdateProgress(int amount);
};

}  // namespace Code
