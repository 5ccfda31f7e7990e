/*
 * Builds a popup with a title, a trophy, a line of text and one button, whose click is passed on
 * as OnClose for the owner to act on.
 */
#include "views/events/tiles_rush/tile_rush_congrat_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(TileRushCongratView);

void TileRushCongratView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "tiles_rush.congrat_title");
    Kit::Hero(popup, "emoji/trophy", Theme::Gold);
    Kit::Paragraph(popup, "tiles_rush.congrat_description");
    _button = Kit::TextButton(popup, "Ok", "common.ok", Theme::Green);
}

void TileRushCongratView::Awake() {
    _button->OnClick.Connect(this, OnClose);
    PopupWindow::Awake();
}

}  // namespace Code
