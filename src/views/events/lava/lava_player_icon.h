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
    static constexpr const char* PlayerTerm = "lava.you";

    Handle<Node> Rect;
    /// Lifted above the others while it jumps.
    Handle<Canvas> Canvas;

    void Build();
    void Awake() override;
    void Setup(const PlayerIconData& data);
    void Translate();

private:
    Handle<Image> _bgImage;
    Handle<Image> _frameImage;
    Handle<Label> _text;
    bool _isPlayer = false;
};

}  // namespace Code
