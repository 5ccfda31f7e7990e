#include "events/leagues/leagues_event_progress.h"
#include "support/ui_test.h"
#include "ui/kit/scroll_edge_fade.h"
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

// Scrolled to the player's row, the table's top edge may cut a row under the ladder: what shows of that row lies under
// the top fade, so that it reads as the table running on above rather than as a row cut in half.
TEST_F(LeaguesViewsTest, ARowCutUnderTheLadderFadesIntoTheSheetWhole) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto view = Kit::View<LeaguesEventMainView>(root);
        view->Self().SetActive(true);
        view->SetConnectionState(true);
        view->SetStatus(LeaguesEventStatus::Active);
        const Handle<ScrollEdgeFade> fades = view->Self().Find("Table")->GetInChildren<ScrollEdgeFade>();
        ASSERT_TRUE(fades && fades->Top);
        int cut = 0;
        for (int player = 4; player <= 16; ++player) {
            SCOPED_TRACE(testing::Message() << "the player at " << player);
            List<Handle<Node>> rows;
            Handle<LeaguesItemView> mine;
            for (int place = 1; place <= 20; ++place) {
                const Handle<LeaguesItemView> row = view->SpawnItemView();
                Dress(*row, place, Theme::White, place == player);
                rows.Add(row->Self());
                if (place == player) mine = row;
            }
            view->SetViewsPositions(rows, nullptr, mine);
            Layout::Refresh(*root);
            view->ScrollToPlayer();
            Loop::Frame();
            const float edge = fades->Scroll->Self().WorldRect().Max().y;
            const Rect fade = fades->Top->Self().WorldRect();
            for (const Handle<Node>& row : rows) {
                const Rect shown = row->WorldRect();
                if (shown.Max().y <= edge + 0.5f || shown.Min.y >= edge - 0.5f) continue;
                ++cut;
                EXPECT_GE(shown.Min.y, fade.Min.y - 0.5f) << "a row cut at the top shows below its fade";
            }
            view->Clear();
        }
        EXPECT_GT(cut, 0) << "some scroll cuts a row";
        view->Self().Destroy();
    });
}

}  // namespace
}  // namespace Code
