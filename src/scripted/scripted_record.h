#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Authored data that stands for behaviour. `ScriptableEventsFactory` turns it into a `Runtime` object.
template <class Runtime>
struct ScriptedRecord {
    using RuntimeType = Runtime;

    virtual ~ScriptedRecord() = default;
};

/// Base of the runtime class of the record `T`. It keeps a copy of the record, which a patch cannot pull away.
template <class Runtime, class T>
class ScriptedKind : public Runtime {
public:
    T Data;

    void SetData(const T& data) { Data = data; }
};

}  // namespace Code
