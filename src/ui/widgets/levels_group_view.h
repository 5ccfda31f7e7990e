#pragma once

#include "ui/view.h"

namespace Code {

class GalleryItemView;

/// A title over a grid of levels.
class LevelsGroupView : public Behaviour {
public:
    List<Handle<GalleryItemView>> ItemViews;
    /// A group without it stays hidden, whatever `SetState` says.
    bool IsActive = false;

    void Build();

    Handle<GalleryItemView> GetItemView();
    void SetState(bool isActive) { SetActive(isActive && IsActive); }
    void SetTitle(std::string_view term);
    void Rebuild();

private:
    Handle<Label> _headerText;
    Handle<Node> _levelsRectTransform;
};

}  // namespace Code
