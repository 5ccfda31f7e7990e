#include "views/events/tournament/tournament_event_main_view.h"

#include "support/ui_test.h"
#include "views/events/tournament/tournament_item_views.h"

using namespace Code;

namespace {

class TournamentEventMainViewTest : public UiTest {
protected:
    TournamentEventMainViewTest() : View(Kit::View<TournamentEventMainView>(Root)) {
        for (int i = 0; i < 5; ++i) Rows.Add(View->SpawnItemView());
        Engine::Loop::Frame();
    }

    /// The player at `playerPlace`, and every other row a bot in order.
    void Visit(int playerRow, int playerPlace) {
        for (int i = 0, place = 1; i < Rows.Count(); ++i) {
            if (i == playerRow) continue;
            if (place == playerPlace) ++place;
            Rows[i]->SetPosition(place++);
        }
        Rows[playerRow]->SetPosition(playerPlace);
        View->SetViewsPositions(Rows, playerPlace - 1);
    }

    Handle<TournamentEventMainView> View;
    List<Handle<TournamentItemView>> Rows;
};

TEST_F(TournamentEventMainViewTest, APlayerWhoNowLeadsIsNotPinnedAtTheLastVisitsRow) {
    Visit(4, 5);
    EXPECT_EQ(View->PlayerView(), Rows[4]);

    // The rows come back from their pool in another order: the row that was the player's is now a bot's.
    Visit(0, 1);
    EXPECT_EQ(View->PlayerView(), Rows[0]);
    View->IsAutoSnap = View->IsAutoPlayerSnap = true;
    View->Tick();
    EXPECT_EQ(Rows[4]->Self().Parent(), Rows[0]->Self().Parent()) << "the last row stays in the list";
}

}  // namespace
