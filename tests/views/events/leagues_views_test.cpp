#include "support/ui_test.h"
#include "views/events/leagues/leagues_event_main_view.h"
#include "views/events/leagues/leagues_item_view.h"

namespace Code {
namespace {

using LeaguesViewsTest = UiTest;

Color PlaceColour(const LeaguesItemView& row) {
    const Handle<Node> place = row.Self().Find("Place");
    for (const Node* child : place->Children())
        if (const auto label = child->Get<Label>()) return label->Color;
    ADD_FAILURE() << "no place label";
    return {};
}

// The window's state dresses a row in this order: place, zone colour, then whose row it is.
void Dress(LeaguesItemView& row, int place, Color zone, bool player) {
    row.SetPosition(place);
    row.SetPoints(10);
    row.SetPlaceColor(zone);
    row.SetLines(LeaguesActiveLines::All);
    row.ResetWin();
    if (player) {
        row.SetPlayer();
    } else {
        row.SetBot("Ada");
    }
}

TEST_F(LeaguesViewsTest, AnOpponentsPlaceKeepsItsZonesColourEvenInARowThatWasThePlayers) {
    const auto row = Kit::View<LeaguesItemView>(Root);
    const Color demotion = LeaguesEventMainView::DemotionPlaceColor;
    const Color promotion = LeaguesEventMainView::PromotionPlaceColor;
    struct Case {
        int Place;
        Color Zone;
        bool Player;
        Color Expected;
    };
    // One pooled row, dressed again and again, as the table's rows are between visits.
    for (const Case& c : {Case{12, demotion, false, demotion}, Case{2, demotion, false, Theme::White},
                          Case{9, promotion, true, Theme::White}, Case{14, demotion, false, demotion},
                          Case{5, promotion, false, promotion}}) {
        SCOPED_TRACE(c.Place);
        Dress(*row, c.Place, c.Zone, c.Player);
        EXPECT_TRUE(PlaceColour(*row) == c.Expected);
    }
}

}  // namespace
}  // namespace Code
