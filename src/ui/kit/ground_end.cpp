#include "ui/kit/ground_end.h"

#include <string>

#include "ui/kit/kit.h"

namespace Code {

GroundEnd GroundEnd::On(Handle<Image> fade, bool above, std::string_view ground) {
    // A shadow as faint as a card's, a little shorter than the fade, which it darkens from the ground's end.
    constexpr float ShadowHeight = 40;
    constexpr float ShadowAlpha = 0.09f;
    const auto item = Kit::Solid(fade->Self(), Theme::Ink).FillWidth().Height(ShadowHeight);
    (above ? item.Top() : item.Bottom()).Named(std::string(ground) + "Shadow");
    const GroundEnd end{fade, item, above};
    const Color dark = Theme::White.WithAlpha(ShadowAlpha);
    end.Shadow->Gradient =
        above ? CornerColors::Vertical(dark, Theme::Clear) : CornerColors::Vertical(Theme::Clear, dark);
    // The fade into the ground, from its end over the board, whether the board goes on under it or not.
    fade->Gradient =
        above ? CornerColors::Vertical(Theme::White, Theme::Clear) : CornerColors::Vertical(Theme::Clear, Theme::White);
    end.Show(0);
    return end;
}

void GroundEnd::Show(float under) const {
    Shadow->Color = Theme::Ink.WithAlpha(under);
}

}  // namespace Code
