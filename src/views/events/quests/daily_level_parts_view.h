#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

enum class PieceViewState { Blocked, Playable, Unlocked };

/// Which of a piece's edges face other pieces.
enum class ViewBorderType {
    Disabled,
    TopLeftCorner,
    TopEdge,
    TopRightCorner,
    LeftEdge,
    Center,
    RightEdge,
    BottomLeftCorner,
    BottomEdge,
    BottomRightCorner
};

/// One piece of a picture played in parts: locked, to be played, or revealed.
class DailyLevelPieceView : public Behaviour {
public:
    Event<> OnClick;
    ViewBorderType BorderType = ViewBorderType::Disabled;

    void Build();
    void SetBlockedState(PieceViewState state);
    void SetBorders(ViewBorderType type) { BorderType = type; }
    void ToggleBorders(bool isOn);
    void UpdateBorderView(ViewBorderType type);
    void HideLock();
    Handle<Image> Image() const { return _image; }
    Handle<Node> LockRt() const { return _lockGo; }
    /// Shown, in the order top, left, right, bottom.
    std::array<bool, 4> ShownBorders() const;

private:
    void Awake() override;

    Handle<Engine::Image> _image;
    Handle<Node> _lockGo;
    Handle<Node> _playableGo;
    Handle<Node> _topBorder;
    Handle<Node> _leftBorder;
    Handle<Node> _rightBorder;
    Handle<Node> _bottomBorder;
    Handle<Button> _button;
};

/// A level's picture cut into a grid of pieces, with borders between them.
class DailyLevelPartsView : public UiWindow {
public:
    /// Rows go upwards from the bottom one, and `column` and `row` count from 0.
    static ViewBorderType GetBorderType(int x, int y, int maxX, int maxY);

    void Build();
    /// Pieces are numbered row by row from the bottom left; `sprites` by piece number.
    void SetPieces(Vector2Int split, Vector2Int size, const HashSet<int>& completedParts, const List<Sprite>& sprites,
                   int currentPart, bool clickable);
    void SetUnlockedState(bool unlocked);
    void SetMainImageActive(bool active);
    void SetSinglePieceEnabled(int index);
    void ToggleBorders(bool isOn);
    void Clear();
    void DeactivateGlow();
    const List<Handle<DailyLevelPieceView>>& Views() const { return _views; }
    Handle<CanvasGroup> RootCanvasGroup() const { return _rootCanvasGroup; }
    Handle<Node> MainTransform() const { return _mainTransform; }

private:
    void Awake() override;

    Handle<Node> _mainTransform;
    Handle<Node> _layoutContainer;
    Handle<CanvasGroup> _pixelCanvasGroup;
    Handle<CanvasGroup> _mainCanvasGroup;
    Handle<CanvasGroup> _rootCanvasGroup;
    Handle<CanvasGroup> _lockCanvasGroup;
    Handle<Node> _glowGo;
    List<Handle<DailyLevelPieceView>> _views;
    bool _isUnlocked = true;
    Tween _glowSequence;
    Tween _zoomSequence;
};

}  // namespace Code
