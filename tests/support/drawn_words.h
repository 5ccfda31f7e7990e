#pragma once

#include "engine/text/label.h"

/// The words of a label as drawn, not the label's whole stretch.
inline Engine::Rect DrawnWords(const Engine::Label& label) {
    const Engine::Rect rect = label.Self().WorldRect();
    const float scale = rect.Width() / label.Self().Width();
    const float width = label.PreferredWidth() * label.FittedFontSize() / label.FontSize * scale;
    const float height = label.FittedFontSize() * scale;
    const float left = label.Alignment == Engine::TextAlign::Left ? rect.Min.x : rect.Center().x - width / 2;
    return Engine::Rect::Between({left, rect.Center().y - height / 2}, {left + width, rect.Center().y + height / 2});
}
