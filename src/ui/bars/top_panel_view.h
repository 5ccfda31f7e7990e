#pragma once

#include <optional>

#include "ui/windows/ui_window.h"

namespace Code {

class CoinsBarView;
class EnergyPanelView;
class TicketsBarView;

enum class TopState { Fast, Back, NoBack, BackOnly };

/// The menu's top bar: an optional back button, the settings, and the hearts, tickets and coins.
class TopPanelView : public UiWindow {
public:
    /// Neither is raised while the menu's input is blocked.
    Event<> OnSettingsClick;
    Event<> OnBackClick;

    Handle<Button> SettingsButton;
    Handle<CoinsBarView> CoinsView;
    Handle<TicketsBarView> TicketsView;
    Handle<Code::EnergyPanelView> EnergyPanelView;
    Handle<Node> EnergyPanelGo;
    /// Shifts the bar; it rests at (0, 0).
    Handle<Node> MoveRect;

    void Build();

    /// The room under the bar's row, in world units: as wide as the menu's column, from the lowest edge of the bar and
    /// of its shown buttons and counters down to the column's foot. What stands there covers none of them.
    Rect RoomBelow() const;
    /// The stretch of the bar's own row, in world units, that none of its shown buttons and counters takes: from a step
    /// after the last at its left to a gap before the first at its right, and from its top to under its lowest one.
    /// Both this and the room below take the buttons where a change of layout under way leaves them.
    Rect FreeStretch() const;
    /// Where its buttons and counters on show stand, in world units.
    List<Rect> ShownControls() const;
    /// The stretch of the bar, in world units, that hearts may take beside the coins while it shows none of its own:
    /// from a step after the last button shown at its left to a step before the coins.
    Rect HeartsRoomBesideCoins() const;

    Handle<Node> Transform() const { return Self(); }
    void ToggleCanvasGroup(bool isVisible);
    void AnimateShow() { AnimateVisibility(true); }
    void AnimateHide() { AnimateVisibility(false); }

    /// Drops every earlier handler of the back button.
    void SetBackButtonAction(const Owner& owner, const Action<>& action);
    void ClearBackButtonAction();

    /// What the buttons show and what the back button does.
    struct Buttons {
        TopState State = TopState::Fast;
        Owner BackOwner;
        Action<> Back;
    };
    Buttons CurrentButtons() const { return {_topState, _backOwner, _backAction}; }

    /// For a screen that stands over another with the bar to itself, as the skin shop does, which then lays it out
    /// its own way: the back button does nothing until `SetTakenBackAction`. Until `GiveBack`, what the screen beneath
    /// asks of the bar, as when it closes under the one on top, is kept for the bar it gets back rather than shown, so
    /// that the screen on top keeps its back button.
    void TakeOver();
    void SetTakenBackAction(const Owner& owner, const Action<>& action);
    /// At once. A back button whose screen has gone meanwhile does not come back.
    void GiveBack();
    bool IsTakenOver() const { return _beneath.has_value(); }

    /// Settings and hearts, at once.
    void SetTopButtonsFast();
    /// The back button pushes the settings into the hearts' place.
    void SetTopButtons(bool backActive);
    /// The back button stands alone in the settings' place.
    void ShowBackButtonOnly(bool backActive, bool isInstant);
    void ResetState();
    Tween AnimateEnergyPanelVisibility(bool isVisible, float duration);

private:
    void Awake() override;
    void LateUpdate() override;
    void AnimateVisibility(bool isVisible);
    /// Where the buttons at the bar's left that show once the layout under way has ended stand then, in world units.
    List<Rect> SettledButtons() const;
    Tween StartLayout(TopState state, bool backActive, float duration);
    void HideBackButton();
    void ApplyBackAction(const Owner& owner, const Action<>& action);
    void ApplyButtons(const Buttons& buttons);

    Handle<Node> _bar;
    Handle<Button> _backButton;
    Handle<CanvasGroup> _backButtonCanvasGroup;
    Handle<CanvasGroup> _settingsButtonCanvasGroup;
    Handle<CanvasGroup> _energyCanvasGroup;
    Tween _tween;
    Tween _backAnimateTween;
    TopState _topState = TopState::Fast;
    Owner _backOwner;
    Action<> _backAction;
    /// The bar of the screen beneath, while one over it has taken the bar.
    std::optional<Buttons> _beneath;
};

}  // namespace Code
