#pragma once

#include "ui/view.h"

namespace Code {

struct PlayerIconData;

/// The badge of one player of the lava race: the player's own, or a simulated player's letter on its colour.
class LavaPlayerIcon : public Behaviour {
public:
    static constexpr float Size = 160;
    static constexpr float LetterSize = 104;
    static constexpr float WordSize = 88;
    /// The player's word may stand a little past the badge's rim, as a name plate does, so that a longer word, such as
    /// Portuguese's, keeps its size.
    static constexpr float WordWidth = Size * 1.4f;
    static constexpr const char* PlayerTerm = "lava.you";

    Handle<Node> Rect;
    /// Lifted above the others while it jumps.
    Handle<Canvas> Canvas;

    void Build();
    void Setup(const PlayerIconData& data);

private:
    Handle<Image> _bgImage;
    Handle<Image> _frameImage;
    Handle<Label> _text;
};

}  // namespace Code
