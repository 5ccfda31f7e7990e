/*
 * Shows a colour chip that starts as a question mark and changes as its colour is found, unlocked
 * and completed. SetState ends the last animation, clears all the marks and then builds the look
 * of the new state from scratch, so states can follow in any order. SetColor should come before
 * it, as the animations use the stored colour.
 */
#include "views/level/palette/reveal_color_view.h"

#include "ecs/components/color_state.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(RevealColorView);

void RevealColorView::Build() {
    const auto button = Kit::BareButton(Kit::Place(this).Size(Theme::TouchSize), "Color").Fill();
    button->OnClick.Connect(this, OnClick);
    const auto chip = Kit::RoundedClip(button, 36);
    _face = Kit::Solid(chip, Theme::Muted);
    _circle = Kit::Circle(chip, 56, Theme::White);
    _question = Kit::Text(chip, "?", Theme::Heading.In(Theme::White));
    _check = Kit::Icon(chip, "glyph/check-bold", 64);
    _energy = Kit::Icon(chip, "glyph/lightning-fill", 64);
    // Comes last because it touches the face, the circle and all three marks.
    SetState(ColorState::Hidden);
}

void RevealColorView::SetColor(Color color) {
    // Only the circle changes at once. The face takes the colour when a later state paints it.
    _color = _circle->Color = color;
}

void RevealColorView::PunchScale() {
    Tweens::Kill(Self());
    Tweens::PunchScale(Self().SetLocalScale(1), -0.3f, 0.4f, 0);
}

void RevealColorView::Reset() {
    _face->Color = Theme::Clear;
    _circle->Self().SetLocalScale(0);
    for (const Handle<Node>& mark : {_question, _check, _energy}) mark->SetActive(false).SetLocalScale(1);
}

void RevealColorView::SetState(ColorState state) {
    // Must come before Reset: the final step of AnimateUnlocked paints the face and hides the
    // circle, which would spoil the look of the new state.
    _stateSequence.Kill(true);
    Reset();
    if (state == ColorState::Hidden || state == ColorState::Found) {
        _face->Color = Theme::Muted;
        _question->SetActive(true);
        // Found starts from the look of Hidden and animates away from it, so both share the lines
        // above.
        if (state == ColorState::Found) _stateSequence = AnimateFound();
    } else if (state == ColorState::Unlocked) {
        _stateSequence = AnimateUnlocked();
    } else if (state == ColorState::Completed) {
        _face->Color = _color;
        _stateSequence = Tweens::Scale(_check->SetActive(true).SetLocalScale(0), 1, ScaleTime).SetEase(Ease::OutBack);
    }
}

// The three tweens run together: the face takes the colour, the circle grows in and the question
// mark shrinks away.
Tween RevealColorView::AnimateFound() {
    return Tweens::Sequence(this)
        .Append(Tweens::Tint(_face, _color, FoundTime))
        .Join(Tweens::Scale(_circle->Self(), 1, FoundTime))
        .Join(Tweens::Scale(_question, 0, FoundTime));
}

Tween RevealColorView::AnimateUnlocked() {
    _face->Color = Theme::Line;
    _energy->SetActive(_showEnergy);
    // The circle grows over the grey face inside the clip. At the end the face takes over the
    // colour, and the circle can drop to 0.
    return Tweens::Scale(_circle->Self().SetLocalScale(1), FillScale, FillTime).OnComplete(this, [this] {
        _face->Color = _color;
        _circle->Self().SetLocalScale(0);
    });
}

}  // namespace Code
