#pragma once

#include "foundation/prelude.h"

namespace Code {

/// Asks the player to update when the remote configuration wants a newer build. The ui implements it, and the
/// composition root binds it.
class INewVersionPrompt {
public:
    virtual ~INewVersionPrompt() = default;

    /// Resolves when the player may go on, which is never if the build is too old to be supported.
    virtual Promise<> CheckNewVersion() = 0;
};

}  // namespace Code
