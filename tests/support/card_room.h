#pragma once

#include <algorithm>

#include "engine/ui/graphic.h"
#include "ui/kit/theme.h"

/// How far, in its own units, the lowest thing drawn on a raised card stands above the foot of its face, which is its
/// lip's height above the card's own: negative where it hangs over the lip or off the card. What spans the card, as
/// its face and lip do, is its ground and does not count.
inline float LeastRoomOverFoot(const Engine::Node& card, float lip = Code::Theme::Lip) {
    const Engine::Rect own = card.WorldRect();
    const float unit = own.Height() / card.Height();
    float least = card.Height();
    for (const Engine::Handle<Engine::Graphic>& drawn : card.GetAllInChildren<Engine::Graphic>()) {
        const Engine::Node& node = drawn->Self();
        const Engine::Rect rect = node.WorldRect();
        if (!node.ActiveInHierarchy() || drawn->Color.A <= 0 || rect.Width() >= 0.9f * own.Width()) continue;
        least = std::min(least, (rect.Min.y - own.Min.y) / unit - lip);
    }
    return least;
}
