/*
 * Fills a popup with the tile count and, when there are coins, a second group beside it, each in
 * front of turning rays. Setup may run again on the same view: it restarts the spins and lays the
 * stage out anew. The spins have no end of their own, so Hide stops them before the popup closes.
 */
#include "views/events/tiles_rush/tile_rush_anim_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float RaysTurnSeconds = 7;

Tween Spin(Handle<Node> rays) {
    rays->SetLocalRotation(0);
    // One relative full turn at even speed ends at the angle it began from, so the loops join
    // without a jump.
    return Tweens::Rotate(rays, -360, RaysTurnSeconds).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Endless);
}

}  // namespace

REGISTER_TEMPLATE(TileRushAnimView);

void TileRushAnimView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "tiles_rush.gathered");
    const auto stage = Kit::Group(popup, "Stage").Size(800, 420);

    const auto tile = Kit::Group(stage, "Tiles").Size(300);
    TileRect = tile;
    _tileRays = Kit::Rays(tile, 420, Theme::Gold.WithAlpha(0.45f));
    Kit::Icon(tile, "ui/golden_tile_won", 220).AtY(20);
    _tilesText = Kit::OutlinedText(tile, {}, 88, Theme::Gold.Lip).Width(300).AtY(-130);

    const auto coins = Kit::Group(stage, "Coins").Size(300).AtX(200);
    _coinsGo = coins;
    CoinsRect = coins;
    _coinsRays = Kit::Rays(coins, 420, Theme::Gold.WithAlpha(0.45f));
    Kit::Icon(coins, "emoji/coin", 200).AtY(20);
    _coinsText = Kit::OutlinedText(coins, {}, 88, Theme::Gold.Lip).Width(300).AtY(-130);
    _description = Kit::Paragraph(popup, "tiles_rush.gathered_description");
}

void TileRushAnimView::Setup(int tilesAmount, int coinsAmount) {
    _tilesText->SetText(Format("x{0}", tilesAmount));
    _tileSpin.Kill();
    _tileSpin = Spin(_tileRays);
    const bool hasCoins = coinsAmount > 0;
    // Killed before the early return below, so that a spin left from a showing with coins does not
    // run on under a hidden group.
    _coinsSpin.Kill();
    // With coins the two 300-wide groups stand at -200 and 200, leaving 100 between them; alone,
    // the tiles take the middle.
    TileRect->SetAnchoredX(hasCoins ? -200 : 0);
    _coinsGo->SetActive(hasCoins);
    // The line tells where each good shown goes: the tiles to the next reward, the coins on their way to the coin bar.
    _description->SetTerm(hasCoins ? "tiles_rush.gathered_description_coins" : "tiles_rush.gathered_description");
    if (!hasCoins) return;
    _coinsText->SetText(ToString(coinsAmount));
    _coinsSpin = Spin(_coinsRays);
}

void TileRushAnimView::ToggleLesson(bool shown) {
    _description->SetActive(shown);
}

Promise<> TileRushAnimView::Hide() {
    _tileSpin.Kill();
    _coinsSpin.Kill();
    return PopupWindow::Hide();
}

}  // namespace Code
