#pragma once

#include "foundation/prelude.h"

namespace Code::Kit {

/// The bubbles and tips that tell about what was tapped stand one at a time: the one that opens closes the one that
/// stood before, rather than grow in over it while that one lingers.
namespace OneBubble {

/// `owner`'s bubble opens now; `close` shuts it, in its own way, when another opens while it stands.
void Opening(const Owner& owner, Action<> close);
/// `owner`'s bubble has gone, so nothing is to be closed for it any more.
void Closed(const Owner& owner);
/// Closes the bubble that stands now, as the back key does before it means anything else; false when none stands.
bool CloseStanding();

}  // namespace OneBubble

}  // namespace Code::Kit
