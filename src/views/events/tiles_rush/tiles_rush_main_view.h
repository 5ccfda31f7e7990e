#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/scroll_rect.h"
#include "ui/windows/popup_window.h"

namespace Code {

class TileRushRewardItemView;

/// One step of the tiles rush's road.
class TilesRushMainItem : public Behaviour {
public:
    /// Six steps, as many as the rush has, fill the road without a scroll.
    static constexpr float Height = 160;

    Handle<TileRushRewardItemView> RewardView;

    void Build();
    void Setup(bool isCompleted, bool isLast, bool isCurrent, int index);
    /// The golden tiles that the step asks for; on the current step, also those gathered towards it.
    void ShowNeed(int tiles, std::optional<int> gathered);
    /// Stops the current step's rays.
    void Reset() { _raysSpin.Kill(); }

private:
    void FitWon();

    Handle<Kit::Plate> _row;
    Handle<Image> _bubble;
    Handle<Label> _numberText;
    Handle<Node> _line;
    Handle<Node> _check;
    Handle<Node> _greyCircle;
    Handle<Node> _rays;
    Handle<Label> _needText;
    Handle<Label> _wonText;
    Tween _raysSpin;
};

/// The tiles rush's road: every reward, the current one marked, with the tiles gathered towards it and the time left.
class TilesRushMainView : public PopupWindow {
public:
    static constexpr float MaxFill = 658;

    Event<> OnClose;
    Event<> OnInfo;
    Handle<TileRushRewardItemView> RewardView;
    Handle<ScrollRect> ListRect;

    void Build();
    void Awake() override;

    void Setup(int current, int max);
    Handle<TilesRushMainItem> SpawnItem();
    void Rebuild();
    void UpdateTime(std::string_view timer);

private:
    void BuildHeader(Kit::Box popup);
    /// The title's room for the words of the language shown.
    void PlaceTitle();
    static constexpr float InfoLeft = 30;

    Handle<Kit::ProgressBar> _fill;
    Handle<Label> _timerText;
    Handle<Kit::PushButton> _closeButton;
    Handle<Kit::PushButton> _infoButton;
    Handle<Label> _title;
    Handle<Button> _panelButton;
};

}  // namespace Code
