/*
 * Looks up the pictures for numbered sprites in a table that the game owns.
 */
#include "engine/text/inline_sprites.h"

namespace Engine::InlineSprites {
namespace {

std::span<const Entry> installed;

Entry At(int index) {
    // The cast makes a negative index huge, so it too yields the empty entry.
    return static_cast<size_t>(index) < installed.size() ? installed[index] : Entry{};
}

}  // namespace

void Install(std::span<const Entry> table) {
    installed = table;
}

Sprite Find(int index) {
    return At(index).Key ? Sprite(At(index).Key) : Sprite();
}

bool IsAlwaysTinted(int index) {
    return At(index).AlwaysTinted;
}

}  // namespace Engine::InlineSprites
