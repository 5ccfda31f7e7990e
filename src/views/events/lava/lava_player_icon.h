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
    /// The player's word keeps within the badge's disc, in every language.
    static constexpr float WordWidth = Size * 0.95f;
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
