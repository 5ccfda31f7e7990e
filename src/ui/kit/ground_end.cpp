#include "ui/kit/ground_end.h"

#include <string>

#include "ui/kit/kit.h"

namespace Code {

GroundEnd GroundEnd::On(Handle<Image> fade, bool above, std::string_view ground) {
    // A thin rule, and a shadow as faint as a card's, a little shorter than the fade that a board shown whole keeps
    // clear of.
    constexpr float RuleHeight = 4;
    constexpr float ShadowHeight = 40;
    constexpr float ShadowAlpha = 0.09f;
    const auto place = [&](Color color, float height, std::string_view part) -> Handle<Image> {
        const auto item = Kit::Solid(fade->Self(), color).FillWidth().Height(height);
        (above ? item.Top() : item.Bottom()).Named(std::string(ground) + std::string(part));
        return item;
    };
    // The rule over the shadow's darkest part.
    const Handle<Image> shadow = place(Theme::Ink, ShadowHeight, "Shadow");
    const GroundEnd end{fade, place(Theme::Line, RuleHeight, "Rule"), shadow, above};
    const Color dark = Theme::White.WithAlpha(ShadowAlpha);
    end.Shadow->Gradient =
        above ? CornerColors::Vertical(dark, Theme::Clear) : CornerColors::Vertical(Theme::Clear, dark);
    end.Show(0);
    return end;
}

void GroundEnd::Show(float under) const {
    const Color fade = Theme::White.WithAlpha(1 - under);
    Fade->Gradient = Above ? CornerColors::Vertical(fade, Theme::Clear) : CornerColors::Vertical(Theme::Clear, fade);
    Rule->Color = Theme::Line.WithAlpha(under);
    Shadow->Color = Theme::Ink.WithAlpha(under);
}

}  // namespace Code
