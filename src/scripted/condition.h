#pragma once

#include "scripted/scripted_record.h"

namespace Code {

/// A yes-or-no question about the player, the level or the running events.
class ICondition : public Object {
public:
    virtual bool Check() = 0;
};

struct IConditionData : ScriptedRecord<ICondition> {};

/// Every `Create` builds a new condition, which belongs to the caller.
template <class T>
using Condition = ScriptedKind<ICondition, T>;

}  // namespace Code
