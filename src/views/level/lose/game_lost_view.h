#pragma once

#include <optional>

#include "ui/kit/theme.h"
#include "ui/windows/popup_window.h"

namespace Code {

class CoinsBarView;
class EnergyPanelView;
namespace Kit {
class Plate;
}
class TicketsBarView;

/// The backdrop of a lost level: it dims the board, shows the player's means, and holds the panels and the offer. It
/// stands among the popups, so that one it opens, such as the hearts, takes over its dim while the panels stay.
class GameLostView : public PopupWindow {
public:
    /// How dark its backdrop is: a popup's, the board and its boosters readable under it.
    static constexpr float DimShare = Theme::Dim.A;
    /// How far the ground under the panel and its offer reaches past their edges.
    static constexpr float PairGroundMargin = Theme::Gap;
    /// The ground is a card of the game's own, whole, as every window's: no arrows of the board read through the strip
    /// between the panel and its offer, and the two stand together as one window.
    static constexpr Theme::Tone PairGroundTone = Theme::Mist;
    /// How far below the middle of the combo bar's row the stock of hearts stands, so that the words over it have air
    /// under the coins; the panels under the stock stand as much lower.
    static constexpr float StockLowered = 18;
    /// The air between the stock's foot and the ground under the panel and its offer, which stand as much lower, so
    /// that the stock and the tickets never sit on the ground's edge.
    static constexpr float StockClearance = 16;

    Handle<CoinsBarView> CoinsView;
    Handle<TicketsBarView> TicketsView;
    Handle<Code::EnergyPanelView> EnergyPanelView;
    Handle<Node> LeftWidgetsParent;
    /// An offer goes into `Panel`, the lose panels into `ViewsParent`. Both fill the safe area.
    Handle<Node> Panel;
    Handle<Node> ViewsParent;

    void Build();
    /// Its coins go where the level's own stand: x from the middle of the top row.
    void LieOverCoinsAt(float x);
    /// The stock of hearts that starts levels stands in the middle of the row under the top one, apart from the
    /// level's own lives, which stay in view in the top row, all spent; the piggy stands at that row's left. While
    /// either is on show no panel may rise there.
    bool RowUnderTopIsTaken() const;
    /// The stock's tag says that its hearts start levels; an event's energy, which is its levels' own lives, shows
    /// there without it.
    void SetStockTagged(bool isTagged);

    Promise<> Show();
    /// Its buttons stop working at once.
    Promise<> Hide();
    /// Pops the panels and the offer away under a window that the lose screen opens in front, as that one grows in, its
    /// counters staying under that window's own.
    void StepAside();
    /// Brings them back once that window has gone.
    void StepBack();

private:
    void Awake() override;
    void LateUpdate() override;
    void FitStockRow();
    /// The panel and the offer under it stand on one deeper ground, fitted to them as they grow, move and shrink, so
    /// that no arrows of the board read in the strip between them as part of either.
    void FitPairGround();
    /// When one panel gives way to the next, the white card under them stays and changes its size from the one's to
    /// the other's as the next grows in, so that the question changes on one card rather than one card shrinking to
    /// nothing before another grows. Gives what the panels' card covers in the panel's units, when it stands.
    std::optional<Rect> FitSwitchPlate();
    void EndSwitch();
    void ShowPanelCards();
    void FadeWidgets(float alpha, float duration);

    Handle<CanvasGroup> _coinsCanvasGroup;
    Handle<CanvasGroup> _leftWidgetsCanvasGroup;
    Handle<CanvasGroup> _apartCanvasGroup;
    Handle<Kit::Plate> _pairGround;
    Handle<Kit::Plate> _switchPlate;
    /// Where the panel that gave way stood, at its full size, until the next has grown in.
    std::optional<Rect> _switchFrom;
    /// The stock's tag, which gives way with the panel to a window standing in front: that window's own pill then
    /// stands over the stock.
    Handle<CanvasGroup> _stockTag;
};

}  // namespace Code
