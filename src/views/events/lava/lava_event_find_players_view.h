#pragma once

#include "engine/tween/tween.h"
#include "ui/windows/ui_window.h"

namespace Code {

class LavaPlayerIcon;
struct PlayerIconData;

/// Matchmaking: the players of the race gather while their counter runs up, and a tap sets off.
class LavaEventFindPlayersView : public UiWindow {
public:
    static constexpr int Badges = 12;

    void Build();
    void Awake() override;
    void LateUpdate() override;

    int PlayersAmount() const { return _playerIcons.Count(); }
    /// Resolves once the player has tapped: the window then fades, and what comes next may open under it.
    Promise<> Show(int coins, int players, const List<PlayerIconData>& playerIconDatas);
    /// Resolves once the window has faded after the tap.
    Promise<> Faded() const { return _faded; }
    /// The back key sets off as a tap does, once the window takes taps.
    void OnBack();

private:
    void OnTap();
    /// From the counter's middle to the middle of an icon beside it, `iconHalf` wide on its near side, clear of the
    /// count as it now reads and as large as its pulse now draws it.
    float CountReach(float iconHalf) const;

    Handle<CanvasGroup> _bg;
    Handle<Node> _panel;
    Handle<CanvasGroup> _panelGroup;
    Promise<> _faded;
    Handle<Node> _raysRect;
    Handle<Label> _titleText;
    Handle<Label> _playersAmountText;
    Handle<Label> _prizeAmountText;
    Handle<CanvasGroup> _tapText;
    Handle<Button> _button;
    List<Handle<LavaPlayerIcon>> _playerIcons;
    Handle<Node> _titleRect;
    Handle<Node> _goldRect;
    Handle<Node> _playersRect;
    /// The counter and the crowd, scaled to the room.
    Handle<Node> _standing;
    Handle<Node> _playersTextRect;
    Handle<Node> _hero;
    Handle<Node> _glass;
    Handle<Node> _found;
    float _elementShowDuration = 0.3f;
    float _intervalShowDuration = 0.2f;
    float _playersShowDuration = 2;
    Promise<> _promise;
    Tween _sequence;
    Tween _rays;
    Tween _breath;
    Tween _sweep;
    const std::array<int, 12> _counterNumbers{1, 2, 3, 5, 9, 15, 25, 37, 50, 64, 82, 100};
};

}  // namespace Code
