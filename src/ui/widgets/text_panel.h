#pragma once

#include <optional>

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

namespace Code {

/// A panel, its own node, that grows with the label inside it. Set `Text` or `ZelvoText`; with neither it does
/// nothing.
class GrowingTextPanel : public UiBehaviour {
public:
    Handle<Label> Text;
    Handle<ZelvoTextUI> ZelvoText;

    void SetTextAndResize(std::string_view text);
    /// The panel is resized again when the language changes.
    void TranslateAndResize(std::string_view term);
    void Resize();
    void SetOutlineColor(Color color) const;

protected:
    virtual void FitTo(Label& label, Node& textRect) = 0;
};

/// Grows sideways.
class TextPanel : public GrowingTextPanel {
public:
    /// The panel's width without any text.
    float EmptyTextSize = 0;
    std::optional<float> MaxTextWidth;
    std::optional<float> MinTotalWidth;

    /// `EmptyTextSize` as it was on waking.
    float StartEmptySize() const { return _startEmptySize; }
    void SetTranslateAndResize(std::string_view term) { TranslateAndResize(term); }

private:
    void Awake() override { _startEmptySize = EmptyTextSize; }
    void FitTo(Label& label, Node& textRect) override;

    float _startEmptySize = 0;
};

/// Grows downward.
class TextPanelVertical : public GrowingTextPanel {
public:
    float PanelNoTextSize = 0;
    std::optional<float> MaxTextHeight;
    std::optional<float> MinTotalHeight;

private:
    void FitTo(Label& label, Node& textRect) override;
};

}  // namespace Code
