#include "ui/kit/ground_end.h"

#include <algorithm>
#include <string>

#include "ui/kit/kit.h"

namespace Code {

GroundEnd GroundEnd::On(Handle<Image> fade, bool above, std::string_view ground) {
    // A shadow a little darker than a card's, so that a ground that the board passes under plainly lies over it, a
    // little shorter than the fade, which it darkens from the ground's end.
    constexpr float ShadowHeight = 40;
    constexpr float ShadowAlpha = 0.16f;
    const auto item = Kit::Solid(fade->Self(), Theme::Ink).FillWidth().Height(ShadowHeight);
    (above ? item.Top() : item.Bottom()).Named(std::string(ground) + "Shadow");
    const GroundEnd end{fade, item, above, fade->Self().Height(),
                        EdgeMarks::On(fade->Self(), {0, above ? 1.0f : -1.0f}, ground)};
    const Color dark = Theme::White.WithAlpha(ShadowAlpha);
    end.Shadow->Gradient =
        above ? CornerColors::Vertical(dark, Theme::Clear) : CornerColors::Vertical(Theme::Clear, dark);
    // The fade into the ground, from its end over the board, whether the board goes on under it or not.
    fade->Gradient =
        above ? CornerColors::Vertical(Theme::White, Theme::Clear) : CornerColors::Vertical(Theme::Clear, Theme::White);
    end.Show(0);
    return end;
}

float GroundEnd::Show(float under, float row) const {
    Shadow->Color = Theme::Ink.WithAlpha(under);
    // Over the rim of the last row in view, as at the sides, whether that is deeper than the fade's own or not, so that
    // the row reads whole, arrows and all, with only its outer edge fading under the ground.
    const float deeper = row > 0 ? under * (LineShare * row - Depth) : 0.0f;
    Fade->Self().SetHeight(Depth + deeper);
    return deeper;
}

void GroundEnd::Mark(float shown, const List<float>& along, float row, const List<Vector2>& held,
                     const List<Vector2>& reach, const List<Vector2>& clear) const {
    // The bar falls between two rows, and the heads of the arrows of the row in view begin a seventh of a row in from
    // its end, past the gap between the tiles and the tile's own rim, which the fade all but hides. The caret is about
    // as wide as an arrow's head, a cue that a player sees at a glance beside the tiles rather than a speck on the
    // ground's edge: three quarters of the row, no larger than a glyph however near the view comes, and no smaller
    // than one that reads at a glance however far out it goes, short of touching the next line's. It keeps clear of
    // the heads by a little more than a hairline: on the rim where that holds it, reaching out over the ground's end
    // where the rim is too thin, unless something stands on the ground right there, as an offer's countdown: a blue
    // caret right under that blue pill reads as its tail. Then it stands beside it, over its own columns, where they
    // reach past it; where they do not, below it in what the arrows of its columns leave free inside the ground's end,
    // at its own size, and where they leave too little, or nothing says how far they reach, it keeps as clear of it,
    // within the rim, as large as the rim holds it, a third of the row, and reads there at a smaller size.
    constexpr float Largest = 100;
    constexpr float Smallest = 80;
    constexpr float HeadsIn = 0.14f;
    constexpr float Clearance = 8;
    const float apart = 0.8f * row / EdgeMarks::Caret.x;
    const float size = std::min(std::clamp(0.75f * row, Smallest, Largest), apart);
    const float half = size * EdgeMarks::Caret.y / 2;
    const float lift = -(HeadsIn * row - Clearance - half);
    constexpr float HeldLargest = 56;
    constexpr float HeldSmallest = 36;
    const float heldSize = std::min(std::clamp(0.34f * row, HeldSmallest, HeldLargest), apart);
    const float heldHalf = heldSize * EdgeMarks::Caret.y / 2;
    const float heldLift = std::min(-(HeadsIn * row - Clearance - heldHalf), -heldHalf - Clearance);
    Marks.Show(shown, along, size, lift, held, heldLift, heldSize, reach, clear);
}

}  // namespace Code
