#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

class MultipleChoiceButton;
namespace Kit {
class TabStrip;
}

NAMED_ENUM(MyWorksTabState, Common, Daily, Secret, Collections, Stories);

/// How one sub-tab lays its entries out in a grid.
struct VerticalViewLayout {
    int ElementsInRow = 1;
    float HorizontalSpacing = 0;
    float VerticalSpacing = 0;
    float TopPadding = 0;
    float BottomPadding = 0;
    /// The size of an entry.
    Vector2 ReferenceElement{0, 0};
};

/// The tab of the player's works: sub-tabs, one scrolling list with an "in progress" and a "completed" section, and a
/// way to the screen where such pictures are made when a sub-tab is empty. `MyWorkViewMediator` fills it.
class MyWorkView : public UiWindow {
public:
    static constexpr float MinCompletedLevelsCountWidth = 24;

    Event<MyWorksTabState> OnGotoClicked;

    /// Button i stands for the sub-tab i.
    List<Handle<MultipleChoiceButton>> TopButtons;
    List<std::string> TopTerms;
    /// By sub-tab.
    List<VerticalViewLayout> Layouts;
    /// Sub-tab i's layout with as many cards a row as the page's column holds now: a fourth of the pictures on a
    /// 3:4 window.
    VerticalViewLayout FittedLayout(int tab) const;
    Handle<Node> ContentParent;
    Handle<Engine::ScrollRect> ScrollRect;
    Handle<Node> InProgressHeader;
    float InProgressOffset = 20;
    Handle<Node> CompletedHeader;
    float CompletedOffset = 20;
    float BottomScrollOffset = 160;

    void Build();

    Handle<Node> ScrollView() const { return _scrollView; }
    MyWorksTabState GotoState() const { return _gotoState; }

    void SetTabState(MyWorksTabState tabState);
    /// Keeps the list clear of the bottom bar.
    void Rebuild(float bottomViewOffset);
    /// Places a header at `currentPos`, the offset above it first, and gives the position below it.
    float GetInProgressPosition(bool headerEnabled, float currentPos, bool useOffset);
    float GetCompletedPosition(bool headerEnabled, float currentPos, bool useOffset);
    void SetCompletedLevelsCount(int count);
    void ToggleGoToView(bool active, MyWorksTabState state);
    void SetGotoText(MyWorksTabState state);
    void Translate();

private:
    void Awake() override;
    float PlaceHeader(Node& header, bool headerEnabled, float currentPos, float offset);
    void RebuildCompletedLevelsCountSize();
    void SetButtonsTextAndPositions();

    Handle<Kit::TabStrip> _tabStrip;
    Handle<Label> _completedText;
    Handle<Node> _gotoObj;
    Handle<Kit::PushButton> _goToButton;
    Handle<Label> _goToText;
    Handle<Image> _goToPicture;
    Handle<Node> _scrollView;
    Handle<Node> _safeArea;
    Handle<Node> _completeLevelsCountRt;
    Handle<Node> _completeLevelsCountTextRt;
    Handle<Label> _completeLevelsCountText;
    MyWorksTabState _gotoState = MyWorksTabState::Common;
    MyWorksTabState _tabState = MyWorksTabState::Common;
};

}  // namespace Code
