#pragma once

#include "foundation/prelude.h"
#include "playerdata/model/nullable_text.h"

namespace Code {

class ICurrency;

/// Goods sent by the server, kept in the save until they are claimed.
struct RemoteRewardPackage {
    NullableText Id;
    NullableText Message;
    List<Ref<ICurrency>> Rewards;
    RECORD(Id, Message, Rewards);
};

}  // namespace Code
