/*
 * Fills a popup with a tile picture, a multiplier and a timer, and wires its buttons. Picture,
 * multiplier and time are placeholders until SetupMultiplierTile and UpdateTimer write them. Awake
 * joins both buttons to one event, so a listener cannot tell confirming from closing.
 */
#include "views/level/hud/multiply_golden_tiles_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(MultiplyGoldenTilesView);

void MultiplyGoldenTilesView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "level.golden_boost.title");
    const auto hero = Kit::Hero(popup, "ui/golden_tile_won", Theme::Gold);
    _tile = hero;
    // Empty until SetupMultiplierTile writes it: 3 reads "x3".
    _multiplier = Kit::OutlinedText(hero, {}, 110).Size(220, 130).At(120, -110);
    _timer = Kit::TimerPlate(popup, Theme::Mist)->Caption;
    Kit::Paragraph(popup, "level.golden_boost.description");
    _confirmButton = Kit::TextButton(popup, "Ok", "common.ok");
    _exitButton = Kit::CloseButton(popup);
}

void MultiplyGoldenTilesView::Awake() {
    _confirmButton->OnClick.Connect(this, OnConfirmClick);
    _exitButton->OnClick.Connect(this, OnConfirmClick);
    Disable();
}

void MultiplyGoldenTilesView::UpdateTimer(std::string_view time) {
    _timer->SetText(time);
}

void MultiplyGoldenTilesView::SetupMultiplierTile(const Sprite& icon, int multiplier) {
    _tile->Sprite = icon;
    _multiplier->SetText(Format("x{0}", multiplier));
}

}  // namespace Code
