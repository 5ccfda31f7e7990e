#pragma once

#include <cmath>
#include <string>

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"
#include "ui/kit/cards.h"

/// How the goods in the views of kind `T` on show look: each picture drawn on a good, by name and place, and the place
/// of each text in the views, to the pixel. Two views that look alike give equal lists, whatever their words and counts
/// say, and however their decorations move.
template <class T>
Code::List<std::string> ShownLooks() {
    const auto place = [](const Engine::Node& node) {
        const Engine::Rect rect = node.WorldRect();
        return Engine::Format("{0},{1} {2}x{3}", std::lround(rect.Min.x), std::lround(rect.Min.y),
                              std::lround(rect.Width()), std::lround(rect.Height()));
    };
    Code::List<std::string> looks;
    for (const auto& view : Engine::Node::World().GetAllInChildren<T>()) {
        if (!view->Self().ActiveInHierarchy()) continue;
        for (const auto& good : view->Self().template GetAllInChildren<Code::Kit::RewardIcon>()) {
            if (!good->Self().ActiveInHierarchy()) continue;
            looks.Add("good at " + place(good->Self()));
            for (const auto& image : good->Self().template GetAllInChildren<Engine::Image>()) {
                if (image->Self().ActiveInHierarchy() && image->Sprite)
                    looks.Add(image->Sprite.Key() + " at " + place(image->Self()));
            }
        }
        for (const auto& label : view->Self().template GetAllInChildren<Engine::Label>()) {
            if (label->Self().ActiveInHierarchy()) looks.Add("text at " + place(label->Self()));
        }
    }
    return looks;
}
