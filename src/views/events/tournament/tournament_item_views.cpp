/*
 * Registers the tournament's table row and win panel as templates, and builds the panel as the
 * leagues' one with a trophy icon and its own timer caption.
 */
#include "views/events/tournament/tournament_item_views.h"

#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {

REGISTER_TEMPLATE_AS(TournamentItemView, "TournamentItemView", [](TournamentItemView& view) { view.Build(); });
REGISTER_TEMPLATE(TournamentWinPanelView);

void TournamentWinPanelView::Build() {
    LeaguesWinPanelView::Build();
    _leagueIcon->Sprite = Sprite("emoji/trophy");
}

void TournamentWinPanelView::UpdateTime(std::string_view timer) {
    _timer->Caption->SetText(timer);
}

}  // namespace Code
