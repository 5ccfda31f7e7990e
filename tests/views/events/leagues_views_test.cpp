#include <vector>

#include "content/configs/gift.h"
#include "engine/render/draw_list.h"
#include "events/leagues/leagues_event_data.h"
#include "events/leagues/leagues_event_progress.h"
#include "support/drawn_words.h"
#include "support/ui_test.h"
#include "ui/kit/cards.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/leagues/leagues_claim_reward_pre_view.h"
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

// The points a win adds read on the row they fly into, the player's blue one as well as an opponent's: at least the
// contrast that large bold words need, once the row has been dressed for either.
TEST_F(LeaguesViewsTest, TheGainReadsOnItsRowsCard) {
    const auto row = Kit::View<LeaguesItemView>(Root);
    const Handle<Node> holder = row->Self().Find("GiftHolder");
    Handle<Label> gain;
    for (Node* child : holder->Children())
        if (const auto label = child->Get<Label>()) gain = label;
    ASSERT_TRUE(gain);
    for (const bool player : {true, false, true}) {
        SCOPED_TRACE(player ? "the player's row" : "an opponent's row");
        Dress(*row, 9, LeaguesEventMainView::PromotionPlaceColor, player);
        const Color card = row->Self().Find("Card")->Get<Kit::Plate>()->Face->Color;
        EXPECT_GE(ContrastRatio(gain->Color.WithAlpha(1), card), 3.0f);
        EXPECT_EQ(gain->Color.A, 0) << "hidden until a win shows it";
    }
}

// The gain fades in reading what the win added, "+0" as well when it added nothing, and is taken down by the count.
TEST_F(LeaguesViewsTest, TheGainFadesInReadingWhatTheWinAdded) {
    const auto row = Kit::View<LeaguesItemView>(Root);
    const Handle<Node> holder = row->Self().Find("GiftHolder");
    Handle<Label> gain;
    for (Node* child : holder->Children())
        if (const auto label = child->Get<Label>()) gain = label;
    ASSERT_TRUE(gain);
    for (const auto& [before, after, shown] : {std::tuple{40, 55, "+15"}, std::tuple{40, 40, "+0"}}) {
        SCOPED_TRACE(shown);
        Dress(*row, 9, LeaguesEventMainView::PromotionPlaceColor, false);
        float duration = 0;
        row->ShowAddPoints(before, after, duration);
        EXPECT_EQ(gain->Text(), shown);
        for (float waited = 0; waited < duration + 0.1f; waited += 1 / 60.0f) Loop::Frame();
        EXPECT_EQ(gain->Text(), "") << "counted down";
    }
}

// A week not begun yet shows its card in the room between the ladder and the menu's bar: on a tall phone its star grows
// into the height to spare, so that the card takes most of that room rather than leave a band of it blank.
TEST_F(LeaguesViewsTest, TheOpenWeeksCardTakesTheRoomOfATallScreen) {
    OnEveryWindow(
        [](Handle<Node> root, Vector2 window) {
            const auto view = Kit::View<LeaguesEventMainView>(root);
            view->Self().SetActive(true);
            view->SetConnectionState(true);
            view->SetStatus(LeaguesEventStatus::Open);
            for (int frame = 0; frame < 3; ++frame) {
                Loop::Frame();
                Layout::Refresh(*root);
            }
            const Handle<Node> open = view->Self().Find("Open");
            const Rect room = open->WorldRect();
            const Rect card = open->GetInChildren<Kit::Plate>()->Self().WorldRect();
            EXPECT_GE(card.Min.y, room.Min.y) << "the card stands above the menu's bar";
            EXPECT_LE(card.Max().y, room.Max().y) << "the card stands below the ladder";
            if (window.y / window.x > 2.3f) EXPECT_GE(card.Height(), 0.8f * room.Height()) << "the card fills the room";
            view->Self().Destroy();
        },
        {Vector2(450, 1100)});
}

// A longer text does not bring the open week's card up under the ladder: it hangs as far below it in every language as
// in English, or, where the room is too short for that, stands in the room's middle.
TEST_F(LeaguesViewsTest, TheOpenWeeksCardHangsAsFarUnderTheLadderInEveryLanguage) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        // The card's gaps under the ladder and above the menu's bar, in a language.
        const auto gaps = [&](const std::string& language) {
            Localization::SetLanguage(language);
            const auto view = Kit::View<LeaguesEventMainView>(root);
            view->Self().SetActive(true);
            view->SetConnectionState(true);
            view->SetStatus(LeaguesEventStatus::Open);
            for (int frame = 0; frame < 3; ++frame) {
                Loop::Frame();
                Layout::Refresh(*root);
            }
            const Handle<Node> open = view->Self().Find("Open");
            const Rect room = open->WorldRect();
            const Rect card = open->GetInChildren<Kit::Plate>()->Self().WorldRect();
            view->Self().Destroy();
            return std::pair{room.Max().y - card.Max().y, card.Min.y - room.Min.y};
        };
        const float english = gaps("English").first;
        for (const std::string& language : Localization::Languages()) {
            const auto [above, below] = gaps(language);
            EXPECT_GE(below, 0) << language << ": the card stands above the menu's bar";
            EXPECT_GE(above + 1, std::min(english, below)) << language << ": the card came up under the ladder";
        }
        Localization::SetLanguage("English");
    });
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

// The week's table opens on the player's row, in sight and clear of the fades at its edges but for a quarter of it at
// most, first, in the middle or last; and whenever that row can stand so with the first places above it, the table
// opens at its top, the leaders whole, instead of a little down with the first place a sliver under the ladder.
TEST_F(LeaguesViewsTest, TheTableOpensOnThePlayerAndFromItsTopWheneverThePlayerStandsThere) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto view = Kit::View<LeaguesEventMainView>(root);
        view->Self().SetActive(true);
        view->SetConnectionState(true);
        view->SetStatus(LeaguesEventStatus::Active);
        const Handle<ScrollEdgeFade> fades = view->Self().Find("Table")->GetInChildren<ScrollEdgeFade>();
        ASSERT_TRUE(fades && fades->Top && fades->Bottom);
        Node& content = *fades->Scroll->Content;
        const auto clear = [&](const Node& row, float share) {
            const Rect shown = row.WorldRect(), list = fades->Scroll->Self().WorldRect();
            const float spare = shown.Height() * share + 0.5f;
            const bool above = content.AnchoredPosition().y > 0.5f;
            const bool below = content.AnchoredPosition().y < content.Height() - fades->Scroll->Self().Height() - 0.5f;
            return shown.Max().y <= (above ? fades->Top->Self().WorldRect().Min.y : list.Max().y) + spare &&
                   shown.Min.y >= (below ? fades->Bottom->Self().WorldRect().Max().y : list.Min.y) - spare;
        };
        int fromTheTop = 0;
        for (const int player : {1, 2, 3, 4, 5, 6, 7, 8, 12, 25, 49, 50}) {
            SCOPED_TRACE(testing::Message() << "the player at " << player);
            List<Handle<Node>> stack;
            Handle<LeaguesItemView> mine, first;
            for (int place = 1; place <= 50; ++place) {
                const Handle<LeaguesItemView> row = view->SpawnItemView();
                Dress(*row, place, Theme::White, place == player);
                stack.Add(row->Self());
                if (place == 1) first = row;
                if (place == player) mine = row;
                if (place == 10) stack.Add(view->SpawnSeparatorView(true));
            }
            view->SetViewsPositions(stack, first, mine);
            Layout::Refresh(*root);
            content.SetAnchoredPosition({0, 0});
            Loop::Frame();
            const bool standsAtTheTop = clear(mine->Self(), 0.25f);

            view->ScrollToPlayer();
            Loop::Frame();
            EXPECT_TRUE(clear(mine->Self(), 0.25f)) << "the player's row stands in sight";
            if (standsAtTheTop) {
                ++fromTheTop;
                EXPECT_EQ(content.AnchoredPosition().y, 0) << "the table opens at its top";
                EXPECT_TRUE(clear(first->Self(), 0)) << "the first place stands whole";
            }
            view->Clear();
        }
        EXPECT_GE(fromTheTop, 5) << "down to the fifth place, above the week's play button";
        view->Self().Destroy();
    });
}

// A gift's bubble opens beside its gift, clear of its row's points, when the names of the rows it reaches over leave
// room for it: a long name further down the table, out of its way, does not push it over the points.
TEST_F(LeaguesViewsTest, AGiftsBubbleStandsOffItsRowsPointsWhateverARowFarAwayIsCalled) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto view = Kit::View<LeaguesEventMainView>(root);
        view->Self().SetActive(true);
        view->SetConnectionState(true);
        view->SetStatus(LeaguesEventStatus::Active);
        GiftReward gift;
        gift.GiftSize = GiftSize::Small;
        List<Handle<Node>> stack;
        Handle<LeaguesItemView> fifth;
        for (int place = 1; place <= 12; ++place) {
            const Handle<LeaguesItemView> row = view->SpawnItemView();
            Dress(*row, place, Theme::White, false);
            if (place == 10) row->SetBot("Konstantin Alexandrovich W.");
            if (place <= 5) row->SetRewards(gift, {});
            stack.Add(row->Self());
            if (place == 5) fifth = row;
        }
        view->SetViewsPositions(stack, nullptr, nullptr);
        Layout::Refresh(*root);
        Loop::Frame();
        const Handle<CalendarGiftInfoView> bubble = view->SpawnGiftInfo(*fifth);
        bubble->Clear();
        bubble->GetView();
        bubble->Show(true);
        Loop::Frame();
        const Rect body = bubble->Self().Find("Body")->WorldRect();
        ASSERT_GT(body.Width(), 0);
        for (const Handle<Label>& label : fifth->Self().GetAllInChildren<Label>()) {
            if (label->Text() == "10") EXPECT_FALSE(body.Overlaps(DrawnWords(*label))) << "over the row's points";
        }
        EXPECT_LE(body.Max().x, fifth->GiftRect()->WorldRect().Min.x) << "beside its gift";
        view->Self().Destroy();
    });
}

// The header's waves run on to both sides of the window, as its gradient does, on a phone and at 3:4: their picture
// repeats along their strip at its own shape, where one picture of it, fitted to the strip, stopped short of a wide
// window's sides.
TEST_F(LeaguesViewsTest, TheHeadersWavesRunOnToBothSidesOfEveryWindow) {
    LeaguesEventData data;
    data.WavesLower = data.WavesHigher = Sprite("leagues/waves_lower");
    data.Leagues.Add(LeagueData{.Type = LeagueType::Bronze});
    const LeaguesEventProgress progress;
    const Vector2 picture = data.WavesLower.PixelSize();
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        const auto view = Kit::View<LeaguesEventMainView>(root);
        view->Self().SetActive(true);
        view->Setup(data, progress);
        Layout::Refresh(*root);
        Handle<Image> waves;
        for (const Handle<Image>& image : view->Self().GetAllInChildren<Image>())
            if (image->Sprite == data.WavesLower) waves = image;
        ASSERT_TRUE(waves);
        DrawList list;
        list.Reset(1000, 1000);
        list.BeginObject(Affine());
        waves->Draw(list, 1);
        ASSERT_GE(list.Vertices().size(), 4u);
        float low = 1e9f, high = -1e9f;
        for (std::size_t quad = 0; quad + 4 <= list.Vertices().size(); quad += 4) {
            Vector2 min(1e9f), max(-1e9f);
            for (std::size_t corner = quad; corner < quad + 4; ++corner) {
                min = glm::min(min, list.Vertices()[corner].Position);
                max = glm::max(max, list.Vertices()[corner].Position);
            }
            low = std::min(low, min.x);
            high = std::max(high, max.x);
            // A whole picture keeps its shape; the last one along the strip is cut at the window's side.
            EXPECT_LE((max.x - min.x) / (max.y - min.y), picture.x / picture.y + 0.01f);
        }
        const Rect window = root->WorldRect();
        EXPECT_NEAR(low, window.Min.x, 1);
        EXPECT_NEAR(high, window.Max().x, 1);
        view->Self().Destroy();
    });
}

// A week that changes the league wipes the old picture away along the diagonal that reveals the new one, at an even
// pace from the league-change cue to the sweep's end, both pictures at the same point of it.
TEST_F(LeaguesViewsTest, TheResultsNewLeagueSweepsInAtAnEvenPace) {
    const LeagueData bronze{.Type = LeagueType::Bronze, .BigIcon = Sprite("emoji/3rd-place-medal")};
    const LeagueData silver{.Type = LeagueType::Silver, .BigIcon = Sprite("emoji/2nd-place-medal")};
    auto& panel = Template<LeaguesClaimRewardPreView>::Default().Instantiate(Root);
    panel.Setup(bronze, silver, 2);
    int changes = 0;
    panel.OnLeagueChange.Connect(&panel, [&changes] { ++changes; });
    const auto reveal = [&panel](const Sprite& icon) {
        for (const Handle<Image>& image : panel.Self().GetAllInChildren<Image>())
            if (image->Sprite == icon) return image->Material.Properties().DiagonalAmount;
        ADD_FAILURE() << "no league picture";
        return -1.f;
    };

    panel.Show();
    // The panel scales in for 0.325 s and waits 0.5 s before the cue; the sweep then takes 1.1 s.
    Loop::Run(0.325f + 0.5f + 0.1f);
    EXPECT_EQ(changes, 1);
    std::vector<float> shown;
    for (int step = 0; step < 3; ++step) {
        shown.push_back(reveal(silver.BigIcon));
        EXPECT_EQ(reveal(bronze.BigIcon), shown.back());
        Loop::Run(0.3f);
    }
    EXPECT_GT(shown.front(), 0.f);
    EXPECT_LT(shown.back(), 1.f);
    EXPECT_NEAR(shown[1] - shown[0], shown[2] - shown[1], 0.01f);
    EXPECT_NEAR(shown[1] - shown[0], 0.3f / 1.1f, 0.02f);
    panel.Self().Destroy();
}

}  // namespace
}  // namespace Code
