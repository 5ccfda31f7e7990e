#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

/// Rows and columns that move their active children only when told to. The children are anchored at the centre.
namespace Code {

/// A row centred on its node.
class ZelvoHorizontalGroup : public UiBehaviour {
public:
    float Padding = 0;

    void Rebuild() const;
};

enum class VerticalGroupAlignment { Top, Center, Bottom };

/// A column that hangs from its node's top edge, stands on its bottom edge, or is centred with its first child lowest.
class ZelvoVerticalGroup : public UiBehaviour {
public:
    float Spacing = 0;
    /// Starts with the last child. A centred column ignores it.
    bool IsReverse = false;
    VerticalGroupAlignment Alignment = VerticalGroupAlignment::Top;

    void Rebuild() const;
};

struct LayoutGroupElement {
    Handle<Node> RectTransform;
    Handle<Engine::LayoutGroup> LayoutGroup;
};

}  // namespace Code
