#pragma once

#include "scripted/scripted_record.h"

namespace Code {

/// A yes-or-no question about the player, the level or the running events. Each `Create` builds a new one.
class ICondition : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Transient;

    virtual bool Check() = 0;
};

/// A condition that can tell how far the player is from meeting it.
class IRemainCondition {
public:
    virtual ~IRemainCondition() = default;
    virtual int Remain() const = 0;
};

struct IConditionData : ScriptedRecord<IConditionData, ICondition> {};

template <class T>
using Condition = ScriptedKind<T>;

}  // namespace Code
