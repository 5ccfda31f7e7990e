#pragma once

#include "views/events/leagues/leagues_item_view.h"
#include "views/events/leagues/leagues_win_panel_view.h"

namespace Code {

/// A place of the tournament's table.
class TournamentItemView : public LeaguesItemView {};

/// The tournament's card on the win screen: its title and timer above three rows of the table.
class TournamentWinPanelView : public LeaguesWinPanelView {
public:
    void Build();
    void UpdateTime(std::string_view timer) override;

private:
    std::string RowTemplate() const override { return "TournamentItemView"; }
};

}  // namespace Code
