#include "engine/ui/masks.h"
#include "meta/gallery/gallery_view.h"
#include "shop/offers/offers_container_view.h"
#include "support/ui_test.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/scroll_edge_fade.h"
#include "views/events/digging/digging_event_main_view.h"
#include "views/events/keys/common_keys_event_main_view.h"
#include "views/events/lava/lava_event_main_view.h"
#include "views/events/leagues/leagues_event_main_view.h"
#include "views/events/pass/pass_event_main_view.h"
#include "views/events/tournament/tournament_event_main_view.h"
#include "views/events/travel/travel_event_main_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {
namespace {

using WideWindowTest = UiTest;

/// What an eye finds of a node: its own rectangle, or the clip it is drawn through, less the sides over which the clip
/// fades what runs on past them into the ground.
Rect ShownRect(Handle<Node> node) {
    for (Handle<Node> up = node; up; up = up->Parent()) {
        if (!up->Get<RectMask>()) continue;
        Vector2 min = up->WorldRect().Min, max = up->WorldRect().Max();
        for (const auto& fades : up->GetAllInChildren<ScrollEdgeFade>()) {
            if (fades->Left && fades->Left->Self().Parent() == up) min.x = fades->Left->Self().WorldRect().Max().x;
            if (fades->Right && fades->Right->Self().Parent() == up) max.x = fades->Right->Self().WorldRect().Min.x;
        }
        return Rect::Between(min, max);
    }
    return node->WorldRect();
}

// A window wider than the narrowest shows its ground beside the content: buttons, counters and texts keep to the
// column, and a carousel's next card is cut at the column's edge, or fades out into the ground past it, not cut at the
// window's. So do the level's bars and the
// icons of the offers beside its board.
TEST_F(WideWindowTest, EveryButtonAndTextOfTheMenuTheEventWindowsAndTheLevelStaysInTheColumn) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const List<Handle<Behaviour>> views{
            Kit::View<TopPanelView>(root),
            Kit::View<BottomPanelView>(root),
            Kit::View<GalleryView>(root),
            Kit::View<CommonKeysEventMainView>(root),
            Kit::View<DiggingEventMainView>(root),
            Kit::View<LavaEventMainView>(root),
            Kit::View<LeaguesEventMainView>(root),
            Kit::View<TravelEventMainView>(root),
            Kit::View<GameplayBarsView>(root).Fill(),
        };
        for (const Handle<Behaviour>& view : views) view->Self().SetActive(true);
        views.Last()->Self().Get<GameplayBarsView>()->OffersParent->AddOfferView({}, 1);
        Loop::Frame();
        Loop::Frame();
        Layout::Refresh(*root);

        const float unit = root->WorldRect().Width() / root->Width();
        const float left = window.x / 2 - Theme::ColumnWidth / 2 * unit, right = window.x - left;
        for (const Handle<Behaviour>& view : views) {
            SCOPED_TRACE(view->Self().Name);
            List<Handle<Node>> shown;
            for (const auto& label : view->Self().GetAllInChildren<Label>()) shown.Add(label->Self());
            for (const auto& button : view->Self().GetAllInChildren<Button>()) shown.Add(button->Self());
            // The clips of lists and carousels, which cut what runs on past them.
            for (const auto& clip : view->Self().GetAllInChildren<RectMask>()) shown.Add(clip->Self());
            for (const Handle<Node>& node : shown) {
                if (!node->ActiveInHierarchy()) continue;
                const Rect rect = ShownRect(node);
                EXPECT_GE(rect.Min.x, left - 1) << node->Name;
                EXPECT_LE(rect.Max().x, right + 1) << node->Name;
            }
        }
        for (const Handle<Behaviour>& view : views) view->Self().Destroy();
    });
}

// An event window's own picture is its hero: on every window it takes most of the room between the title and the
// sheet below, and keeps clear of the title.
TEST_F(WideWindowTest, AnEventWindowsPictureTakesTheRoomBetweenItsTitleAndItsSheet) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const List<Handle<Behaviour>> views{
            Kit::View<TournamentEventMainView>(root),
            Kit::View<PassEventMainView>(root),
            Kit::View<LavaEventMainView>(root),
            Kit::View<DiggingEventMainView>(root),
        };
        for (const Handle<Behaviour>& view : views) view->Self().SetActive(true);
        Loop::Frame();
        Layout::Refresh(*root);
        for (const Handle<Behaviour>& view : views) {
            SCOPED_TRACE(view->Self().Name);
            const Handle<Node> header = view->Self().Find("Header");
            ASSERT_TRUE(header);
            const Rect title = header->GetInChildren<Label>()->Self().WorldRect();
            const Handle<Node> disc = header->Find("Hero");
            ASSERT_TRUE(disc);
            Handle<Image> picture;
            for (const Handle<Image>& image : disc->GetAllInChildren<Image>())
                if (!picture && &image->Self() != &*disc) picture = image;
            ASSERT_TRUE(picture);
            const Rect shown = picture->Self().WorldRect();
            const float room = title.Min.y - header->WorldRect().Min.y;
            EXPECT_GE(shown.Size.y, 0.85f * room);
            EXPECT_LE(shown.Max().y, title.Min.y + 1);
        }
        for (const Handle<Behaviour>& view : views) view->Self().Destroy();
    });
}

}  // namespace
}  // namespace Code
