#include "views/events/tournament/tournament_event_main_view.h"

#include <cctype>

#include "content/configs/gift.h"
#include "engine/text/label.h"
#include "support/drawn_words.h"
#include "support/ui_test.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/calendar_gift_info_view.h"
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
    void Visit(int playerRow, int playerPlace) { Visit(View, Rows, playerRow, playerPlace); }
    static void Visit(Handle<TournamentEventMainView> view, const List<Handle<TournamentItemView>>& rows, int playerRow,
                      int playerPlace) {
        for (int i = 0, place = 1; i < rows.Count(); ++i) {
            if (i == playerRow) continue;
            if (place == playerPlace) ++place;
            rows[i]->SetPosition(place++);
        }
        rows[playerRow]->SetPosition(playerPlace);
        view->SetViewsPositions(rows, playerPlace - 1);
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

// The rows are anchored again when the player's slide to a new place ends, the list scrolled and its first place
// pinned: scrolled back to the top, that row goes back into the list.
TEST_F(TournamentEventMainViewTest, AnchoringTheRowsAgainUnpinsThoseThatWerePinned) {
    for (int i = 5; i < 30; ++i) Rows.Add(View->SpawnItemView());
    Visit(24, 25);
    View->IsAutoSnap = true;
    Engine::Loop::Frame();
    View->ScrollTo(Rows[14]);
    View->Tick();
    const Node& content = *Rows[1]->Self().Parent();
    ASSERT_NE(Rows[0]->Self().Parent().Get(), &content) << "the first place pinned";

    View->UpdateAnchorViews(Rows[24], Rows[0]);
    View->ScrollTo(Rows[0]);
    View->Tick();
    EXPECT_EQ(Rows[0]->Self().Parent().Get(), &content);
    EXPECT_EQ(Rows[0]->Self().AnchoredPosition().y, Rows[1]->Self().AnchoredPosition().y + View->RowHeight());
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

// As the list comes back to its top, the pinned first place rides down with it over the margin above the rows and
// joins the list where its own place is, with no jump; while it stands at its place, the row under it is not shaded.
TEST_F(TournamentEventMainViewTest, TheFirstPlaceJoinsTheListWhereItsPlaceIs) {
    for (int i = 5; i < 30; ++i) Rows.Add(View->SpawnItemView());
    Visit(24, 25);
    View->IsAutoSnap = true;
    Engine::Loop::Frame();
    Node& content = *Rows[1]->Self().Parent();
    const Handle<ScrollEdgeFade> fades = content.Parent()->Get<ScrollEdgeFade>();
    const float h = View->RowHeight(), step = h / 25, unit = content.WorldScale().y;
    const float home = Rows[0]->Self().WorldRect().Max().y;
    float last = NAN;
    bool pinned = false;
    for (float scrolled = 2 * h; scrolled >= -0.01f; scrolled -= step) {
        SCOPED_TRACE(testing::Message() << "scrolled " << scrolled);
        content.SetAnchoredPosition({0, std::max(scrolled, 0.f)});
        View->Tick();
        Engine::Loop::Frame();
        const Rect first = Rows[0]->Self().WorldRect();
        pinned |= Rows[0]->Self().Parent().Get() != &content;
        if (!std::isnan(last)) EXPECT_LE(std::abs(first.Max().y - last), step * unit + 0.5f);
        last = first.Max().y;
        if (Rows[1]->Self().WorldRect().Max().y <= first.Min.y + 0.5f) {
            EXPECT_EQ(fades->Top->Gradient->TopLeft.A, 0) << "the second place shaded at its own place";
        }
    }
    EXPECT_TRUE(pinned);
    EXPECT_EQ(Rows[0]->Self().Parent().Get(), &content);
    EXPECT_NEAR(last, home, 0.5f);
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

// However a drag leaves the list, it comes to rest with whole rows between the pinned rows and their marks, none of
// them half under a mark; and a gift's bubble opens with its tail on its gift: off its own row's name and gift, off
// every other row's name, place and points, and off the rows' sides. On a phone, the gifts of three goods under the
// first place stand in a column beside their gifts as the table opens: only where the rows in sight are too few for
// one does a row of goods stand over or under a gift, over the points of the rows beside.
TEST_F(TournamentEventMainViewTest, RowsRestClearOfTheMarksAndAGiftsBubbleHidesNoNameOrPoints) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const auto view = Kit::View<TournamentEventMainView>(root);
        view->Self().SetActive(true);
        List<Handle<TournamentItemView>> rows;
        for (int i = 0; i < 30; ++i) rows.Add(view->SpawnItemView());
        Loop::Frame();
        Visit(view, rows, 21, 22);
        GiftReward gift;
        gift.GiftSize = GiftSize::Big;
        for (const Handle<TournamentItemView>& row : rows) {
            if (row->Position() == 22) {
                row->SetPlayer();
            } else {
                row->SetBot(row->Position() % 2 ? "Camille A." : "Morgan W.");
            }
            if (row->Position() <= 10) row->SetRewards(gift, {});
        }
        view->IsAutoSnap = view->IsAutoPlayerSnap = true;
        const auto settle = [&view](float seconds) {
            for (float run = 0; run < seconds; run += 1.f / 60) {
                Loop::Frame();
                view->Tick();
            }
        };
        settle(0.2f);
        const Node& content = *rows[1]->Self().Parent();
        const Rect list = content.Parent()->WorldRect();
        // A row that scrolls behind a pinned row or a mark is out of sight, and out of reach.
        const auto hidden = [&](const Handle<TournamentItemView>& row) {
            if (row->Self().Parent().Get() != &content) return false;
            List<Rect> covers;
            for (const Handle<TournamentItemView>& other : rows) {
                if (other->Self().Parent().Get() != &content) covers.Add(other->Self().WorldRect());
            }
            for (const char* name : {"TopGap", "PlayerGap"}) {
                const Handle<Node> mark = view->Self().Find(name);
                if (mark->Get<CanvasGroup>()->Alpha > 0) covers.Add(mark->WorldRect());
            }
            const Rect area = row->Self().WorldRect();
            return covers.Any([&area](const Rect& cover) {
                return std::min(area.Max().y, cover.Max().y) - std::max(area.Min.y, cover.Min.y) > 0.5f;
            });
        };
        // The names of the rows in sight, and with `figures` their places and points too. A bubble may stand over the
        // gifts of the rows beside its own, which the tap that closes it still reaches.
        const auto shown = [&](const Handle<TournamentItemView>& except, bool figures) {
            List<Rect> parts;
            for (const Handle<TournamentItemView>& row : rows) {
                if (row == except || !row->Self().ActiveInHierarchy()) continue;
                if (hidden(row)) continue;
                for (const Handle<Label>& label : row->Self().GetAllInChildren<Label>()) {
                    const std::string& text = label->Text();
                    const auto first = static_cast<unsigned char>(text.empty() ? ' ' : text[0]);
                    if (!std::isalpha(first) && !(figures && std::isdigit(first))) continue;
                    if (label->Self().ActiveInHierarchy()) parts.Add(DrawnWords(*label));
                }
            }
            return parts;
        };

        // Between the rows pinned at the list's edges and their marks, where the rows scroll in sight.
        const auto room = [&] {
            float top = list.Max().y, foot = list.Min.y;
            List<Rect> bounds;
            for (const Handle<TournamentItemView>& other : rows) {
                if (other->Self().ActiveInHierarchy() && other->Self().Parent().Get() != &content)
                    bounds.Add(other->Self().WorldRect());
            }
            for (const char* name : {"TopGap", "PlayerGap"}) {
                const Handle<Node> mark = view->Self().Find(name);
                if (mark->Get<CanvasGroup>()->Alpha > 0) bounds.Add(mark->WorldRect());
            }
            for (const Rect& bound : bounds) {
                if (bound.Center().y > list.Center().y) {
                    top = std::min(top, bound.Min.y);
                } else {
                    foot = std::max(foot, bound.Max().y);
                }
            }
            return std::pair{foot, top};
        };

        int opened = 0, pointed = 0, columns = 0;
        for (const float travel : {0.f, 90.f, 200.f, 333.f, 480.f, 610.f, -150.f, -260.f}) {
            SCOPED_TRACE(testing::Message() << "dragged " << travel);
            const Vector2 from = list.Center();
            if (travel != 0) {
                Press(from);
                for (int frame = 1; frame <= 8; ++frame) {
                    Input::ReportFingerMove(0, from + Vector2(0, travel * static_cast<float>(frame) / 8));
                    Loop::Frame();
                    view->Tick();
                }
                Release(from + Vector2(0, travel));
                settle(2);
            }

            for (const char* name : {"TopGap", "PlayerGap"}) {
                const Handle<Node> mark = view->Self().Find(name);
                if (mark->Get<CanvasGroup>()->Alpha == 0) continue;
                const Rect band = mark->WorldRect();
                // The pinned row beside the mark, which hides with it what lies behind them both.
                const bool isTop = std::string_view(name) == "TopGap";
                const float coverLow = isTop ? band.Min.y : list.Min.y, coverHigh = isTop ? list.Max().y : band.Max().y;
                for (const Handle<TournamentItemView>& row : rows) {
                    if (row->Self().Parent().Get() != &content) continue;
                    const Rect shown = row->Self().WorldRect();
                    if (shown.Max().y <= list.Min.y || shown.Min.y >= list.Max().y) continue;
                    if (shown.Min.y >= coverLow - 0.5f && shown.Max().y <= coverHigh + 0.5f) continue;
                    const float under = std::min(shown.Max().y, band.Max().y) - std::max(shown.Min.y, band.Min.y);
                    EXPECT_LE(under, 0.5f) << "place " << row->Position() << " under the " << name;
                }
            }

            const Handle<CalendarGiftInfoView> bubble = view->Self().GetInChildren<CalendarGiftInfoView>();
            for (const Handle<TournamentItemView>& row : rows) {
                const Rect seen = row->GiftRect()->WorldRect();
                if (row->Position() > 10 || seen.Min.y < list.Min.y || seen.Max().y > list.Max().y) continue;
                if (hidden(row)) continue;
                const bool pinned = row->Self().Parent().Get() != &content;
                const Rect gift = row->GiftRect()->WorldRect();
                view->SpawnGiftInfo(*row);
                bubble->Clear();
                for (int item = 0; item < 3; ++item) bubble->GetView();
                bubble->Show(true);
                bubble->SetAutoSide(*root);
                Loop::Frame();
                const Rect body = bubble->Self().Find("Body")->WorldRect();
                ASSERT_GT(body.Width(), 0);
                ++opened;
                const Node* tail = nullptr;
                for (const Node* part : bubble->Self().Children()) {
                    if (part->Name != "Body" && part->ActiveInHierarchy()) tail = part;
                }
                // Beside its gift, a row of the goods or a column of them hides nothing the table is read for. A column
                // of three goods is some three and a half rows tall: where the rows in sight leave it no room, beside a
                // mark or a pinned row, a row of the goods stands over or under the gift, over the points beside.
                const bool beside = tail && tail->WorldRect().Max().x <= gift.Min.x + gift.Width() / 4;
                const Rect own = row->Self().WorldRect();
                const auto [foot, top] = room();
                const bool roomForColumn = top - foot >= 4 * own.Height() && own.Max().y + own.Height() <= top + 0.5f &&
                                           own.Min.y - own.Height() >= foot - 0.5f;
                if (roomForColumn)
                    EXPECT_TRUE(beside) << "the bubble of place " << row->Position() << " over the rows beside it";
                if (travel == 0 && window.x < 600 && row->Position() >= 2 && row->Position() <= 4) {
                    EXPECT_TRUE(beside && body.Height() > body.Width())
                        << "the bubble of place " << row->Position() << " in a column beside its gift";
                    ++columns;
                }
                for (const Rect& part : shown(row, beside)) {
                    if (part.Max().y <= list.Min.y || part.Min.y >= list.Max().y) continue;
                    EXPECT_FALSE(body.Overlaps(part)) << "the bubble of place " << row->Position() << " on a name"
                                                      << (beside ? ", a place or points" : "");
                }
                // Nor does it reach over a pinned row or a mark, onto rows from elsewhere in the table.
                const Rect inner = Rect::Between(body.Min + Vector2(0.5f), body.Max() - Vector2(0.5f));
                for (const Handle<TournamentItemView>& other : rows) {
                    if (other == row || other->Self().Parent().Get() == &content) continue;
                    EXPECT_FALSE(inner.Overlaps(other->Self().WorldRect()))
                        << "the bubble of place " << row->Position() << " on the pinned place " << other->Position();
                }
                // It keeps a clear gap from the marks, so that their dots do not read as hanging from it.
                const float unit = list.Height() / content.Parent()->Height();
                for (const char* name : {"TopGap", "PlayerGap"}) {
                    const Handle<Node> mark = view->Self().Find(name);
                    if (mark->Get<CanvasGroup>()->Alpha == 0) continue;
                    // A pinned row's own bubble stands over the rows scrolling past it, and so over its mark.
                    if (pinned && (std::string_view(name) == "TopGap") == (row->Position() == 1)) continue;
                    const Rect band = mark->WorldRect();
                    EXPECT_FALSE(inner.Overlaps(Rect::Around(band.Center(), band.Size + Vector2(0, 32 * unit))))
                        << "the bubble of place " << row->Position() << " on the " << name;
                }
                const Rect card = row->Self().Find("Card")->WorldRect();
                EXPECT_GE(body.Min.x, card.Min.x) << "the bubble of place " << row->Position() << " past the rows";
                EXPECT_LE(body.Max().x, card.Max().x) << "the bubble of place " << row->Position() << " past the rows";
                // Off the row's own name and gift, with its tail on the gift.
                const std::string name = row->Position() % 2 ? "Camille A." : "Morgan W.";
                for (const Handle<Label>& label : row->Self().GetAllInChildren<Label>()) {
                    if (label->Text() != name) continue;
                    EXPECT_FALSE(body.Overlaps(DrawnWords(*label)))
                        << "the bubble of place " << row->Position() << " on its name";
                }
                EXPECT_FALSE(body.Overlaps(gift)) << "the bubble of place " << row->Position() << " on its gift";
                if (tail) {
                    // On the middle of the gift's side that it points from: its left, its top or its foot.
                    const Rect pointer = tail->WorldRect();
                    if (pointer.Max().x <= gift.Min.x + gift.Width() / 4) {
                        EXPECT_NEAR(pointer.Max().x, gift.Min.x, gift.Width() / 4) << "place " << row->Position();
                        EXPECT_NEAR(pointer.Center().y, gift.Center().y, gift.Height() / 8)
                            << "the tail of place " << row->Position() << " beside its gift";
                    } else {
                        EXPECT_NEAR(pointer.Center().x, gift.Center().x, gift.Width() / 8)
                            << "place " << row->Position();
                        const float gap =
                            std::min(std::abs(pointer.Min.y - gift.Max().y), std::abs(pointer.Max().y - gift.Min.y));
                        EXPECT_LE(gap, gift.Height() / 4) << "the tail of place " << row->Position() << " on its gift";
                    }
                    ++pointed;
                }
                EXPECT_GE(body.Min.y, list.Min.y - 0.5f)
                    << "the bubble of place " << row->Position() << " past the list";
                // Each keeps to the list and off the timer on the sheet's edge, which the list reaches close under.
                EXPECT_LE(body.Max().y, list.Max().y + 0.5f)
                    << "the bubble of place " << row->Position() << " past the list";
                // The pinned first place's own bubble may reach up to the list's top, which lies closer under the
                // timer, to stand in a column beside its gift: still clear of the timer, with a gap the eye sees.
                const float underTimer = pinned && row->Position() == 1 ? Theme::Gap / 2 : Theme::Margin;
                EXPECT_LE(body.Max().y, view->Self().Find("Timer")->WorldRect().Min.y - underTimer * unit + 0.5f)
                    << "the bubble of place " << row->Position() << " on the timer";
                // The first place's, at the top of the list or pinned there, hides nothing of the standings below it
                // either: its goods stand in a column beside its gift, over the blank middles of the rows. Under its
                // row, they stood over the next rows' gifts and cut their points.
                const bool firstAtTop = row->Position() == 1 && (pinned || own.Max().y >= list.Max().y - own.Height());
                if (firstAtTop) {
                    for (const Handle<TournamentItemView>& other : rows) {
                        if (other == row || !other->Self().ActiveInHierarchy() || hidden(other)) continue;
                        const Rect seenOther = other->Self().WorldRect();
                        if (seenOther.Max().y <= list.Min.y || seenOther.Min.y >= list.Max().y) continue;
                        if (other->GiftRect()->ActiveInHierarchy())
                            EXPECT_FALSE(body.Overlaps(other->GiftRect()->WorldRect()))
                                << "the bubble of place 1 on the gift of place " << other->Position();
                        for (const Handle<Label>& label : other->Self().GetAllInChildren<Label>()) {
                            if (label->Self().ActiveInHierarchy() && !label->Text().empty())
                                EXPECT_FALSE(body.Overlaps(DrawnWords(*label)))
                                    << "the bubble of place 1 on " << label->Text() << " of place "
                                    << other->Position();
                        }
                    }
                }
                bubble->Hide(true);
            }
        }
        EXPECT_GT(opened, 0);
        EXPECT_EQ(pointed, opened) << "every bubble points at its gift";
        if (window.x < 600) EXPECT_EQ(columns, 3) << "places 2 to 4 in sight as the table opens";
        view->Self().Destroy();
    });
}

// A mark stands for rows left out: however far a drag goes, the list comes to rest with none or several of them behind
// each pinned row, never one alone that its own room would show. It still comes back to its top, where the first place
// returns into the list, and it always rests with a row's edge under the pinned first place, never on a sliver, even
// where the table is too short for any rest in between to keep clear of that.
TEST_F(TournamentEventMainViewTest, AMarkNeverStandsForOneRowAlone) {
    struct Table {
        int rows, playerPlace;
        bool leavesRowsOut;
    };
    for (const Table table : {Table{13, 13, true}, Table{24, 8, true}, Table{8, 8, false}}) {
        SCOPED_TRACE(testing::Message() << "player at " << table.playerPlace << " of " << table.rows);
        OnEveryWindow([&table](Handle<Node> root, Vector2) {
            const auto view = Kit::View<TournamentEventMainView>(root);
            view->Self().SetActive(true);
            List<Handle<TournamentItemView>> rows;
            for (int i = 0; i < table.rows; ++i) rows.Add(view->SpawnItemView());
            Loop::Frame();
            Visit(view, rows, table.playerPlace - 1, table.playerPlace);
            const Handle<TournamentItemView> first = rows[0], player = rows[table.playerPlace - 1];
            view->IsAutoSnap = view->IsAutoPlayerSnap = true;
            const auto settle = [&view](float seconds) {
                for (float run = 0; run < seconds; run += 1.f / 60) {
                    Loop::Frame();
                    view->Tick();
                }
            };
            settle(0.2f);
            Node& content = *first->Self().Parent();
            const Rect list = content.Parent()->WorldRect();
            const float rowHeight = view->RowHeight(), h = rowHeight * content.WorldScale().y;
            const float scrollable = std::max(0.0f, content.Height() - content.Parent()->Height());
            // Where a row's top edge stands just under the pinned first place and its mark.
            List<float> edges{0, scrollable};
            for (const Handle<TournamentItemView>& row : rows)
                edges.Add(-row->Self().AnchoredPosition().y - rowHeight / 2 - rowHeight - Kit::GapMarkHeight);
            int leftOut = 0;
            bool atTop = false;
            for (const float travel :
                 {0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.f, -0.5f, -0.5f, -0.5f, -0.5f, -1.f, 0.5f, 0.5f, -3.f}) {
                SCOPED_TRACE(testing::Message() << "dragged by " << travel << " rows");
                Press(list.Center());
                for (int frame = 1; frame <= 30; ++frame) {
                    Input::ReportFingerMove(0, list.Center() + Vector2(0, travel * h * 1.2f * frame / 30));
                    Loop::Frame();
                    view->Tick();
                }
                Release(list.Center() + Vector2(0, travel * h * 1.2f));
                settle(2);
                const float y = content.AnchoredPosition().y;
                EXPECT_TRUE(std::ranges::any_of(edges, [y](float edge) { return std::abs(edge - y) < 0.5f; }))
                    << "the list rests on a sliver of a row, at " << y;
                const bool topPinned = first->Self().Parent().Get() != &content;
                const bool playerPinned = player->Self().Parent().Get() != &content;
                atTop = atTop || (y < 0.5f && !topPinned);
                // The rows in sight between the pinned rows and their marks.
                Rect between = list;
                for (const Handle<TournamentItemView>& row : rows) {
                    if (row->Self().Parent().Get() == &content) continue;
                    const Rect pin = row->Self().WorldRect();
                    between = pin.Center().y > list.Center().y
                                  ? Rect::Between(between.Min, {between.Max().x, pin.Min.y})
                                  : Rect::Between({between.Min.x, pin.Max().y}, between.Max());
                }
                int shownFirst = 0, shownLast = 0;
                for (const Handle<TournamentItemView>& row : rows) {
                    const Rect shown = row->Self().WorldRect();
                    if (row->Self().Parent().Get() != &content || shown.Center().y > between.Max().y ||
                        shown.Center().y < between.Min.y)
                        continue;
                    shownFirst = shownFirst ? std::min(shownFirst, row->Position()) : row->Position();
                    shownLast = std::max(shownLast, row->Position());
                }
                // Between the list's ends, that is; at an end the list rests whatever it hides.
                if (y > 0.5f && y < scrollable - 0.5f) {
                    if (topPinned) EXPECT_NE(shownFirst - 2, 1) << "one row left out under the first place";
                    if (playerPinned)
                        EXPECT_NE(table.playerPlace - 1 - shownLast, 1) << "one row left out over the player";
                }
                leftOut += (topPinned && shownFirst > 2) + (playerPinned && shownLast < table.playerPlace - 1);
            }
            EXPECT_TRUE(atTop) << "the list comes back to rest at its top";
            EXPECT_FALSE(first->Self().Parent().Get() != &content) << "the first place back in the list at its top";
            if (table.leavesRowsOut) EXPECT_GT(leftOut, 0) << "some rest leaves rows out";
            view->Self().Destroy();
        });
    }
}

// Where the list may not rest a row on, a drag that goes past half a row toward that place settles on the next rest
// its way, as it would have settled on the row itself, rather than springing back to where it began.
TEST_F(TournamentEventMainViewTest, ADragPastHalfARowGoesOnPastAPlaceTheListMayNotRest) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto view = Kit::View<TournamentEventMainView>(root);
        view->Self().SetActive(true);
        List<Handle<TournamentItemView>> rows;
        for (int i = 0; i < 24; ++i) rows.Add(view->SpawnItemView());
        Loop::Frame();
        Visit(view, rows, 7, 8);
        view->IsAutoSnap = view->IsAutoPlayerSnap = true;
        const auto frame = [&view] {
            Loop::Frame();
            view->Tick();
        };
        Node& content = *rows[0]->Self().Parent();
        const Rect list = content.Parent()->WorldRect();
        const float rowHeight = view->RowHeight(), h = rowHeight * content.WorldScale().y;
        // A slow drag, held still before the finger lifts.
        const auto drag = [&](float travel) {
            const float from = content.AnchoredPosition().y;
            Press(list.Center());
            for (int step = 1; step <= 40; ++step) {
                Input::ReportFingerMove(0, list.Center() + Vector2(0, travel * h * std::min(1.f, step / 30.f)));
                frame();
            }
            Release(list.Center() + Vector2(0, travel * h));
            for (int step = 0; step < 120; ++step) frame();
            return (content.AnchoredPosition().y - from) / rowHeight;
        };
        for (int step = 0; step < 12; ++step) frame();
        ASSERT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
        // A row down from the top, the first place would hide place 2 alone.
        const float down = drag(0.7f);
        EXPECT_GE(down, 1.5f) << "on past the row the list may not rest on";
        EXPECT_NEAR(down, std::round(down), 0.01f) << "on a row's edge";
        EXPECT_NEAR(drag(-0.7f), -down, 0.01f) << "and back to the top";
        EXPECT_NEAR(drag(0.3f), 0, 0.01f) << "short of half a row, back where it began";
        view->Self().Destroy();
    });
}

}  // namespace
