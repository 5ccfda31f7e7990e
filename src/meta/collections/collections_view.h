#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// The screen of one collection: its cover, title and count above a grid of its levels.
class CollectionsView : public UiWindow {
public:
    /// The grid's pictures stand two across.
    static constexpr int Columns = 2;

    Handle<Node> ContentRt;
    /// The visible part of the grid.
    Handle<Node> ScrollRectRt;
    Handle<Node> CoinsSpawnRt;

    void Build();

    void ToggleScroll(bool isActive);
    void Setup(const Sprite& cover, std::string_view titleTerm, int completedLevels, int levelsCount,
               float headerOffsetPercent, float bottomOffset);
    void Rebuild();

private:
    void Awake() override;

    Handle<Image> _topBg;
    Handle<Node> _bg;
    Handle<Label> _titleText;
    Handle<Label> _levelsText;
    Handle<ScrollRect> _scrollRect;
    Handle<GridLayoutGroup> _layoutGroup;
    Handle<Node> _safeArea;
};

}  // namespace Code
