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
    /// Whether it shows the overlay's note or takes it away.
    virtual bool ChangesNote() const { return false; }
    /// Tells a note whether "Tap to continue" comes under it while it stands, so that it keeps room for the prompt.
    virtual void KeepRoomForPrompt(bool /*prompted*/) {}
};

template <class T>
using ScriptableAction = ScriptedKind<T>;

}  // namespace Code
