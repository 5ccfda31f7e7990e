#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "ui/windows/popup_window.h"

namespace Code {

/// Shows the golden tiles gathered in the last levels, and the level coins beside them, before they fly off.
class TileRushAnimView : public PopupWindow {
public:
    Handle<Node> TileRect;
    Handle<Node> CoinsRect;
    Sprite FlyTileIcon{"ui/golden_tile_won"};

    void Build();
    void Setup(int tilesAmount, int coinsAmount);
    /// The line that says what the tiles are for is read at the first count of a rush; later counts show the goods.
    void ToggleLesson(bool shown);
    Promise<> Hide();

private:
    Handle<Label> _tilesText;
    Handle<Node> _tileRays;
    Handle<Node> _coinsGo;
    Handle<Label> _coinsText;
    Handle<Node> _coinsRays;
    Handle<Label> _description;
    Tween _tileSpin;
    Tween _coinsSpin;
};

}  // namespace Code
