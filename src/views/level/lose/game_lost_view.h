#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class CoinsBarView;
class EnergyPanelView;
class TicketsBarView;

/// The backdrop of a lost level: it dims the board, shows the player's means, and holds the panels and the offer. It
/// stands among the popups, so that one it opens, such as the hearts, takes over its dim while the panels stay.
class GameLostView : public PopupWindow {
public:
    /// How dark its backdrop is: darker than a popup's, for the panel and its offer stand apart, and the board's
    /// arrows in the strip between them would read as part of them; a little lighter, a row of them still showed
    /// there on a phone.
    static constexpr float DimShare = 0.96f;
    /// How far below the middle of the combo bar's row the stock of hearts stands, so that the words over it have air
    /// under the coins; the panels under the stock stand as much lower.
    static constexpr float StockLowered = 18;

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
    /// Pops the panels and the offer away while a window that the lose screen opened stands in front, its counters
    /// staying under that window's own.
    void StepAside();
    /// Brings them back once that window has gone.
    void StepBack();

private:
    void Awake() override;
    void FadeWidgets(float alpha, float duration);

    Handle<CanvasGroup> _coinsCanvasGroup;
    Handle<CanvasGroup> _leftWidgetsCanvasGroup;
    Handle<CanvasGroup> _apartCanvasGroup;
    /// The stock's tag, which gives way with the panel to a window standing in front: that window's own pill then
    /// stands over the stock.
    Handle<CanvasGroup> _stockTag;
};

}  // namespace Code
