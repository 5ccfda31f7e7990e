#include "views/events/tournament/tournament_event_main_view.h"

#include "support/ui_test.h"
#include "ui/kit/scroll_edge_fade.h"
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

    float GapShown(std::string_view name) const { return View->Self().Find(name)->Get<CanvasGroup>()->Alpha; }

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

TEST_F(TournamentEventMainViewTest, TheListComesToRestWithNoSliverOfARowBehindThePinnedFirstPlace) {
    for (int i = 5; i < 30; ++i) Rows.Add(View->SpawnItemView());
    const float h = View->RowHeight(), covered = h + Kit::GapMarkHeight;
    for (const int place : {2, 9, 16, 23, 30}) {
        Visit(place - 1, place);
        Engine::Loop::Frame();
        View->ScrollTo(Rows[place - 1]);
        View->IsAutoSnap = true;
        View->Tick();
        const Node& content = *Rows[1]->Self().Parent();
        const float scrolled = content.AnchoredPosition().y;
        const float visible = content.Parent()->Height();
        const float playerTop = -Rows[place - 1]->Self().AnchoredPosition().y - h / 2 - scrolled;
        EXPECT_TRUE(playerTop >= (scrolled > 0 ? covered : 0) && playerTop + h <= visible) << "place " << place;
        if (scrolled <= 0) continue;
        EXPECT_EQ(GapShown("TopGap"), 1) << "place " << place;
        for (const Handle<TournamentItemView>& row : Rows) {
            if (row->Self().Parent().Get() != &content) continue;
            const float top = -row->Self().AnchoredPosition().y - h / 2 - scrolled;
            EXPECT_FALSE(top < covered - 0.5f && top + h > covered + 0.5f)
                << "place " << place << ": row " << row->Position();
        }
    }
}

// A player far down the table sees its top, with the gifts, and the own row at the foot: the rows between are marked
// as left out, and so are those between the first place pinned at the top and the rows scrolled to.
TEST_F(TournamentEventMainViewTest, PinnedRowsMarkTheRowsTheyHide) {
    for (int i = 5; i < 30; ++i) Rows.Add(View->SpawnItemView());
    Visit(24, 25);
    View->IsAutoSnap = View->IsAutoPlayerSnap = true;
    Engine::Loop::Frame();
    View->Tick();
    EXPECT_EQ(GapShown("TopGap"), 0) << "the list starts at the first place";
    EXPECT_EQ(GapShown("PlayerGap"), 1);

    View->ScrollTo(Rows[14]);
    View->Tick();
    EXPECT_EQ(GapShown("TopGap"), 1);
    EXPECT_EQ(GapShown("PlayerGap"), 1);

    View->ScrollTo(Rows[26]);
    View->Tick();
    EXPECT_EQ(GapShown("TopGap"), 1);
    EXPECT_EQ(GapShown("PlayerGap"), 0) << "the player's row is back in the list";

    // Next to each other, the pinned player and the row above it leave nothing out.
    Visit(1, 2);
    Engine::Loop::Frame();
    View->Tick();
    EXPECT_EQ(GapShown("TopGap"), 0);
    EXPECT_EQ(GapShown("PlayerGap"), 0);
}

// Scrolled by hand to any depth, a row that slides under the pinned first place or behind the pinned player shows
// only under a fade that reaches along that pinned row's edge, so that it reads as the table running on rather than as
// a row cut in half.
TEST_F(TournamentEventMainViewTest, ARowCutByAPinnedRowShowsOnlyUnderAFade) {
    for (int i = 5; i < 30; ++i) Rows.Add(View->SpawnItemView());
    Visit(24, 25);
    View->IsAutoSnap = View->IsAutoPlayerSnap = true;
    Engine::Loop::Frame();
    Node& content = *Rows[1]->Self().Parent();
    const Handle<ScrollEdgeFade> fades = content.Parent()->Get<ScrollEdgeFade>();
    ASSERT_TRUE(fades && fades->Top && fades->Bottom);
    const float h = View->RowHeight();
    int cut = 0;
    for (float scrolled = 0; scrolled < 10 * h; scrolled += h / 7) {
        SCOPED_TRACE(testing::Message() << "scrolled " << scrolled);
        content.SetAnchoredPosition({0, scrolled});
        View->Tick();
        Engine::Loop::Frame();
        const Handle<TournamentItemView> pinned[] = {Rows[0], Rows[24]};
        for (const Handle<TournamentItemView>& edge : pinned) {
            if (edge->Self().Parent().Get() == &content) continue;
            const Rect pin = edge->Self().WorldRect();
            const bool above = edge == Rows[0];
            const Rect fade = (above ? fades->Top : fades->Bottom)->Self().WorldRect();
            for (const Handle<TournamentItemView>& row : Rows) {
                if (row->Self().Parent().Get() != &content) continue;
                const Rect shown = row->Self().WorldRect();
                const bool crosses = above ? shown.Max().y > pin.Min.y + 0.5f && shown.Min.y < pin.Min.y - 0.5f
                                           : shown.Min.y < pin.Max().y - 0.5f && shown.Max().y > pin.Max().y + 0.5f;
                if (!crosses) continue;
                ++cut;
                if (above) {
                    EXPECT_GE(shown.Min.y, fade.Min.y - 0.5f) << "row " << row->Position() << " shows below the fade";
                    EXPECT_GE(fade.Max().y, pin.Min.y - 0.5f) << "the fade starts at the pinned row";
                } else {
                    EXPECT_LE(shown.Max().y, fade.Max().y + 0.5f)
                        << "row " << row->Position() << " shows above the fade";
                    EXPECT_LE(fade.Min.y, pin.Max().y + 0.5f) << "the fade starts at the pinned row";
                }
            }
        }
    }
    EXPECT_GT(cut, 0) << "some scroll cuts a row";
}

}  // namespace
