#pragma once

#include "scripted/scripted_record.h"

namespace Code {

/// One thing that a tutorial step does. Actions run one at a time, so all records of a kind share one object.
class IScriptableAction : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Single;

    /// Resolves when the work is done.
    virtual Promise<> Execute() = 0;
    /// Ends the action early and releases what it holds.
    virtual void Dispose() = 0;
};

struct IScriptableActionData : ScriptedRecord<IScriptableActionData, IScriptableAction> {
    /// Whether a tutorial step reports this action to analytics.
    virtual bool LogEvent() const { return false; }
    /// Whether it waits for a tap anywhere under "Tap to continue".
    virtual bool AsksToContinue() const { return false; }
};

template <class T>
using ScriptableAction = ScriptedKind<T>;

}  // namespace Code
