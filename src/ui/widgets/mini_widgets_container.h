#pragma once

#include "ui/widgets/top_card_view.h"

namespace Code {

/// A small square button that shares a narrow card with at most one other.
class IMiniWidget : public Behaviour {
public:
    static constexpr float Size = 200;

    Handle<Node> RectTransform() const { return Self(); }
    /// Whether it is drawn behind its neighbour.
    virtual bool IsDrawnFirst() const { return false; }
};

/// The carousel's column of small widgets.
class MiniWidgetsContainer : public ITopPanelGalleryView {
public:
    static constexpr int Slots = 2;

    Event<> OnViewsUpdated;

    void Build();
    CardViewType Type() const override { return CardViewType::MiniWidgets; }

    /// Ignored when the slots are taken.
    void AddWidget(Handle<IMiniWidget> widget);
    void RemoveWidget(Handle<IMiniWidget> widget);
    bool HasActiveViews() const { return !_activeViews.IsEmpty(); }
    void ResetViews();

private:
    List<Handle<IMiniWidget>> _activeViews;
};

}  // namespace Code
