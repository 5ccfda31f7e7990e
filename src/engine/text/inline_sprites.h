#pragma once

#include <span>

#include "engine/render/sprite.h"

/// The pictures that labels show for <sprite=N>.
namespace Engine::InlineSprites {

struct Entry {
    const char* Key = nullptr;
    /// A one-colour picture always takes the colour of the text around it.
    bool AlwaysTinted = false;
};

/// Installs the game's table, indexed by N. The table must outlive every label.
void Install(std::span<const Entry> table);

/// Null for a number that the table lacks.
Sprite Find(int index);
bool IsAlwaysTinted(int index);

}  // namespace Engine::InlineSprites
