/*
 * Sizes a panel to the label inside it. Changes of text or term end in `Resize`, which takes
 * `Text` before `ZelvoText` and hands its label to `FitTo`. Each subclass fits one axis, capping
 * the text first and then holding the panel to its minimum.
 */
#include "ui/widgets/text_panel.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "ui/widgets/zelvo_text_ui.h"

namespace Code {
namespace {

// Without a limit the length is compared with itself and comes back unchanged.
float AtMost(float length, std::optional<float> limit) {
    return std::min(length, limit.value_or(length));
}

float AtLeast(float length, std::optional<float> limit) {
    return std::max(length, limit.value_or(length));
}

}  // namespace

void GrowingTextPanel::SetTextAndResize(std::string_view text) {
    if (Text) {
        Text->SetText(text);
    } else if (ZelvoText) {
        ZelvoText->SetText(text);
    }
    Resize();
}

void GrowingTextPanel::TranslateAndResize(std::string_view term) {
    if (Text) {
        Text->SetTerm(term);
    } else if (ZelvoText) {
        ZelvoText->SetTranslation(term);
    }
    Localization::OnLanguageChanged().Connect(this, &GrowingTextPanel::Resize);
    Resize();
}

void GrowingTextPanel::Resize() {
    if (Text) {
        FitTo(*Text, Text->Self());
    } else if (ZelvoText) {
        FitTo(ZelvoText->MainLabel(), ZelvoText->Self());
    }
}

void GrowingTextPanel::SetOutlineColor(Color color) const {
    if (Text) {
        Text->SetUnderlayColor(color);
    } else if (ZelvoText) {
        ZelvoText->SetOutlineColor(color);
    }
}

void TextPanel::FitTo(Label& label, Node& textRect) {
    const float width = AtMost(label.PreferredWidth(), MaxTextWidth);
    // With 40 for the empty panel, a text limit of 300 and a minimum of 200, a label that wants
    // 500 gets 300 in a panel of 340, and one that wants 100 keeps it in a panel of 200.
    Self().SetWidth(AtLeast(width + EmptyTextSize, MinTotalWidth));
    textRect.SetWidth(width);
}

void TextPanelVertical::FitTo(Label& label, Node& textRect) {
    const float height = AtMost(label.PreferredHeight(), MaxTextHeight);
    Self().SetHeight(AtLeast(height + PanelNoTextSize, MinTotalHeight));
    textRect.SetHeight(height);
}

}  // namespace Code
