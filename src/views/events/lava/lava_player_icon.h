#pragma once

#include "ui/view.h"

namespace Code::Kit {
class Plate;
}

namespace Code {

struct PlayerIconData;

/// The badge of one player of the lava race: a portrait in a ring of the player's colour, over a small plate with
/// the player's own word or a simulated player's letter. The player's ring is gold, with a face of its own; each
/// rival is an animal, the same one for the same letter and colour.
class LavaPlayerIcon : public Behaviour {
public:
    /// The ring's width.
    static constexpr float Size = 160;
    static constexpr float PortraitSize = 90;
    /// The plate, which overlaps the ring's foot and grows with its word. Its letters read at the type scale's
    /// smallest size wherever the badge is drawn small.
    static constexpr float PlateHeight = 125;
    static constexpr float PlateDrop = 95;
    /// The badge's whole height, ring and plate.
    static constexpr float Height = Size / 2 + PlateDrop + PlateHeight / 2;
    /// The ring's middle, above the badge's own.
    static constexpr float RingY = Height / 2 - Size / 2;
    static constexpr const char* PlayerTerm = "lava.you";
    static constexpr const char* PlayerPortrait = "emoji/smiling-face-with-sunglasses";

    Handle<Node> Rect;
    /// Lifted above the others while it jumps.
    Handle<Canvas> Canvas;

    void Build();
    void Setup(const PlayerIconData& data);
    /// The rival's animal: one of a fixed cast, chosen by the letter and colour so that it stays the same.
    static const char* PortraitOf(const PlayerIconData& data);
    Handle<Node> Plate() const;
    bool IsPlayer() const { return _isPlayer; }

private:
    Handle<Image> _bgImage;
    Handle<Image> _frameImage;
    Handle<Image> _portrait;
    Handle<Kit::Plate> _plate;
    Handle<Label> _text;
    bool _isPlayer = false;
};

}  // namespace Code
