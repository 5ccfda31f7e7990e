/*
 * Estimates the world rectangle that a node's content visibly fills: the whole node, or, for a
 * label with text, a box around its letters, sized within the node, placed by the label's
 * alignment, then taken into world space.
 */
#include "ui/kit/landmark.h"

#include <algorithm>

#include "engine/text/label.h"

namespace Code {

Rect Landmark::ShownOf(const Node& node) {
    const Handle<Label> label = node.Get<Label>();
    if (!label || label->Text().empty()) return node.WorldRect();
    const Rect own = node.LocalRect();
    // The preferred width shrinks with the fitted font: at size 40 fitted to 30, 200 becomes 150.
    const float scale = label->FontSize > 0 ? label->FittedFontSize() / label->FontSize : 1.0f;
    const float width = std::min(own.Width(), label->PreferredWidth() * scale);
    const float height =
        std::min(own.Height(), static_cast<float>(label->LineCount()) * Label::LineHeight * label->FittedFontSize());
    float left = own.Min.x + (own.Width() - width) / 2;
    if (label->Alignment == TextAlign::Left) left = own.Min.x;
    if (label->Alignment == TextAlign::Right) left = own.Max().x - width;
    float low = own.Min.y + (own.Height() - height) / 2;
    if (label->VerticalAlignment == VerticalAlign::Top) low = own.Max().y - height;
    if (label->VerticalAlignment == VerticalAlign::Bottom) low = own.Min.y;
    const Vector2 a = node.TransformPoint({left, low});
    const Vector2 b = node.TransformPoint({left + width, low + height});
    // A mirrored node swaps the corners, so they are sorted again.
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

}  // namespace Code
