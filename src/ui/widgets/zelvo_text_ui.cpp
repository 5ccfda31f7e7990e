/*
 * Treats a group of labels as one text: wording, alpha and fades go to all of them, while
 * measurements, font material and outline colour use the first alone. The labels are looked up on
 * first use and shared by every call after that.
 */
#include "ui/widgets/zelvo_text_ui.h"

#include "engine/text/label.h"

namespace Code {

Label& ZelvoTextUI::MainLabel() const {
    // Needs at least one label at or below the node, as the first is dereferenced unchecked.
    return *Texts().First();
}

void ZelvoTextUI::SetText(std::string_view text) const {
    for (const Handle<Label>& label : Texts()) label->SetText(text);
}

void ZelvoTextUI::SetTranslation(std::string_view term) const {
    for (const Handle<Label>& label : Texts()) label->SetTerm(term);
}

void ZelvoTextUI::SetAlpha(float alpha) const {
    for (const Handle<Label>& label : Texts()) label->Color.A = alpha;
}

Tween ZelvoTextUI::Fade(float alpha, float duration) const {
    const Tween sequence = Tweens::Sequence(this);
    // Joined rather than appended, so that the labels fade together and the whole takes
    // `duration`, not a multiple of it.
    for (const Handle<Label>& label : Texts()) sequence.Join(Tweens::Fade(label, alpha, duration));
    return sequence;
}

int ZelvoTextUI::Lines() const {
    return MainLabel().LineCount();
}

float ZelvoTextUI::PreferredWidth() const {
    return MainLabel().PreferredWidth();
}

float ZelvoTextUI::PreferredHeight() const {
    return MainLabel().PreferredHeight();
}

Material& ZelvoTextUI::FontMaterial() const {
    return MainLabel().FontMaterial;
}

void ZelvoTextUI::SetOutlineColor(Color color) const {
    MainLabel().SetUnderlayColor(color);
}

void ZelvoTextUI::Awake() {
    if (AutoSetOutlineColor) SetOutlineColor(OutlineColor);
}

const List<Handle<Label>>& ZelvoTextUI::Texts() const {
    // A found list is kept for good, so labels added later are not picked up. An empty result is
    // searched for again on the next call.
    if (_texts.IsEmpty()) _texts = Self().GetAllInChildren<Label>();
    return _texts;
}

void TextOutlineColor::Awake() {
    Self().Get<Label>()->SetUnderlayColor(Color);
}

}  // namespace Code
