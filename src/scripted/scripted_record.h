#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Authored data that stands for behaviour: `ScriptableEventsFactory` turns a record of the `Family` into a `Runtime`.
template <class Family, class Runtime>
struct ScriptedRecord {
    using FamilyType = Family;
    using RuntimeType = Runtime;

    virtual ~ScriptedRecord() = default;
};

/// Base of the runtime class of the record `T`. It keeps a copy of the record, which a patch cannot pull away.
/// A new kind is a record, a runtime class and one line from `scripted/register_kind.h`.
template <class T>
class ScriptedKind : public T::RuntimeType {
public:
    T Data;

    void SetData(const T& data) { Data = data; }
};

}  // namespace Code
