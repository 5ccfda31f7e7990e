#pragma once

#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// One day of a calendar month: its number, or its picture and a check once it is won, the ring of a started level, a
/// frame on today, a lock on a day still to come and a play sign on a missed day that an ad plays. While the calendar
/// is locked, every day lies flat: those gone by in ink, today framed, those to come faint.
class DayCellView : public Behaviour {
public:
    static constexpr float Size = 148;

    Event<Handle<DayCellView>> OnClick;

    /// Where a won picture flies to.
    Handle<Node> IconRect;
    std::string LevelId;
    DateTime LevelDate;
    bool IsCompleted = false;
    bool LevelIsPlayable = false;
    bool LevelLoaded = false;
    bool HasProgress = false;
    /// Free to play, as today is.
    bool IsBought = false;
    /// The calendar is not open yet: no day can be played, whatever its date.
    bool IsLocked = false;
    /// A missed day is played for an ad.
    bool PlaysByAd = false;
    int LevelIndex = 0;
    Color CurrentCachedColor;

    void Build();

    /// Forgets the day, but for its index and whether it is free.
    void Clear();
    void ClearEvents();
    void StopAnim();

    void SetSelectedState(bool isSelected);
    void SetWholeViewVisible(bool isVisible);
    void ToggleTmpIcon(bool isVisible);
    void ToggleLevelIcon(bool isVisible);
    void SetLevelIcon(const Sprite& picture);
    void SetTextActive(bool isActive);
    void SetDate(int monthDay);
    void SetFill(float fill);
    void SetProgressObjectsState(bool isVisible);
    void UpdateSize(Vector2 size);
    /// A short jolt from side to side: the day does not open yet.
    void Shake();

    /// The won day as the calendar opens: the ring closes and shrinks away.
    void ShowCompletionFirstPart();
    /// Once the won picture has landed: it grows in its frame and settles.
    void ShowCompletionLastPart();

private:
    void Awake() override;
    void OnDestroy() override { _animation.Kill(); }
    void PaintRing(bool isSelected);
    /// Puts a part made late, hidden, over those that are drawn under it.
    static void Layer(Node& part, std::initializer_list<Handle<Node>> below);
    /// Shows the part, made first if need be, or hides it if it is there.
    void Show(Handle<Node> part, Node& (DayCellView::*make)(), bool isShown);
    Node& SelectCircle();
    Node& SelectRect();
    Node& Today();
    Kit::ProgressBar& Ring();
    Node& TempIcon();
    Node& Bought();
    Node& DoneMark();
    Node& LockMark();
    Node& AdMark();

    Handle<Kit::PushButton> _button;
    Handle<Node> _innerGo;
    Handle<Node> _tile;
    Handle<Node> _aheadGo;
    Handle<Node> _todayGo;
    Handle<Node> _doneMark;
    Handle<Node> _lockMark;
    Handle<Node> _adMark;
    Handle<Label> _text;
    Handle<Image> _icon;
    Handle<Node> _tempIconGo;
    Handle<Node> _iconsRect;
    /// The place of the picture just won, from the win's first part until the day is next cleared.
    Handle<Node> _landing;
    Handle<Node> _selectCircleGo;
    Handle<Node> _selectRectGo;
    Handle<Kit::ProgressBar> _progress;
    Handle<Node> _boughtIconObj;
    std::optional<bool> _isRingSelected;
    std::optional<float> _fill;
    Tween _animation;
};

}  // namespace Code
