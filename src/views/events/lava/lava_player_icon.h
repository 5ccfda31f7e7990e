#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/cards.h"
#include "ui/kit/theme.h"
#include "ui/view.h"

namespace Code {

struct PlayerIconData;

/// The badge of one player of the lava race: a portrait in a ring of the player's colour, with a small tab on the
/// ring's foot that holds the player's own word or a simulated player's letter. The player's ring is gold, with a
/// face of its own; each rival is an animal, its own for the whole run.
class LavaPlayerIcon : public Behaviour {
public:
    /// The ring's width.
    static constexpr float Size = 160;
    static constexpr float PortraitSize = 90;
    /// The scale of a rival's badge on the beach.
    static constexpr float RivalScale = 0.72f;
    /// The white disc behind the portrait.
    static constexpr float FaceSize = Size * 0.64f;
    /// The lava's field shrinks to fit the window; on the phone's reference window, 450 by 974, it is drawn at 0.706.
    /// A rival on a barrel there is drawn at the least scale a badge takes, with a little to spare, and its tab's
    /// letters still read at the type scale. A jump squeezes the badge but not its tab.
    static constexpr float LeastScale = RivalScale * 0.69f;
    /// The tab, in the rival's colour, hangs from the ring just below the white disc, so that it covers none of the
    /// face, and grows with its word. Its words are capitals and stand taller in it than a badge's.
    static constexpr float TabTextShare = 0.8f;
    static constexpr float TabTextSize = Theme::LeastTextSize / LeastScale;
    static constexpr float TabHeight = TabTextSize / TabTextShare;
    static constexpr float TabDrop = FaceSize / 2 + 2 + TabHeight / 2;
    /// The badge's whole height, ring and tab.
    static constexpr float Height = Size / 2 + TabDrop + TabHeight / 2;
    /// The ring's middle, above the badge's own.
    static constexpr float RingY = Height / 2 - Size / 2;
    static constexpr const char* PlayerTerm = "lava.you";
    static constexpr const char* PlayerPortrait = "emoji/smiling-face-with-sunglasses";

    Handle<Node> Rect;
    /// Lifted above the others while it jumps.
    Handle<Canvas> Canvas;

    void Build();
    void Setup(const PlayerIconData& data);
    /// The rival's animal: the one of a fixed cast that its face names.
    static const char* PortraitOf(const PlayerIconData& data);
    /// The tab with the letter or the word.
    Handle<Node> Tab() const;
    /// Where badges stand in a grid of seats, the tab is no wider than the ring, so that a long word shrinks rather
    /// than reach into the next seat. Drawn smaller, as in the race's field, the word needs the tab's full width.
    void KeepTabWithinRing() const;
    /// Stretches the tab against a squeeze of the badge to `1 / amount` of its height, so that its letters keep their
    /// size, and back when `amount` is 1.
    Tween UnsqueezeTab(float amount, float duration) const;
    bool IsPlayer() const { return _isPlayer; }

private:
    Handle<Image> _bgImage;
    Handle<Image> _frameImage;
    Handle<Image> _portrait;
    Handle<Kit::Plate> _tab;
    Handle<Label> _text;
    bool _isPlayer = false;
};

}  // namespace Code
