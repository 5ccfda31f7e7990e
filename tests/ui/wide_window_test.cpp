#include <limits>
#include <map>
#include <ranges>

#include "engine/text/localization.h"
#include "engine/ui/masks.h"
#include "foundation/pools/object_pool.h"
#include "meta/badges/badges_button_view.h"
#include "meta/badges/badges_view.h"
#include "meta/collections/collections_gallery_item_view.h"
#include "meta/collections/collections_item_view.h"
#include "meta/collections/collections_view.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/rewards/achievement_item_view.h"
#include "meta/rewards/rewards_view.h"
#include "shop/offers/offers_container_view.h"
#include "shop/skins/skin_shop_view.h"
#include "support/ui_test.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/top_panel_view.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/kit/tab_strip.h"
#include "ui/widgets/multiple_choice_button.h"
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

// Where a window has room for more of the menu's cards, its pages lay them out across it up to 3:4, the cards keeping
// their size: a grid holds as many as fit beside the margins, so that no card more would fit, and the gallery's top bar
// and row of event cards span the width its grid takes. The gallery's rows are the three pictures that its rewards
// count on every window: its cards grow to span the column instead.
TEST_F(WideWindowTest, TheMenusGridsFillTheWidthOfAWindowUpTo3By4AndItsBarsSpanThem) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const Handle<TopPanelView> bar = Kit::View<TopPanelView>(root);
        const Handle<GalleryView> gallery = Kit::View<GalleryView>(root);
        const Handle<RewardsView> rewards = Kit::View<RewardsView>(root);
        const Handle<MyWorkView> works = Kit::View<MyWorkView>(root);
        for (const Handle<Behaviour> view : List<Handle<Behaviour>>{bar, gallery, rewards, works})
            view->Self().SetActive(true);
        rewards->Enable();
        rewards->SetViewState(RewardsViewState::Achievements);
        Loop::Frame();
        gallery->ShowCanvas(Theme::BottomBarHeight);
        Loop::Frame();
        Layout::Refresh(*root);

        const float canvas = root->Width(), unit = root->WorldRect().Width() / canvas;
        const auto fillsTheWidth = [canvas](std::string_view grid, int columns, float cell, float gap) {
            SCOPED_TRACE(grid);
            const float room = canvas - 2 * Theme::Margin - (columns * cell + (columns - 1) * gap);
            EXPECT_GE(room, -1.f) << columns << " cards";
            EXPECT_LT(room, cell + gap) << columns << " cards";
        };
        const GridLayoutGroup& grid = *gallery->LayoutGroup;
        EXPECT_EQ(grid.ConstraintCount, 3);
        EXPECT_GE(grid.CellSize.x, GalleryItemView::Width);
        EXPECT_NEAR(grid.CellSize.x / grid.CellSize.y, GalleryItemView::Width / GalleryItemView::Height, 0.01f);
        const float column = root->Width() >= Theme::WidestColumn ? Theme::WidestColumn : Theme::ColumnWidth;
        EXPECT_NEAR(3 * grid.CellSize.x + 2 * grid.Spacing.x, column - 2 * Theme::Margin, 3.f);
        const GridLayoutGroup& medals = *rewards->AchievementsGrid->Get<GridLayoutGroup>();
        fillsTheWidth("medals", medals.ConstraintCount, medals.CellSize.x, medals.Spacing.x);
        // A short last row of medals stands in the middle, as the cups' and the skins' do.
        List<Handle<AchievementItemView>> medalCards;
        for (int i = 0; i <= medals.ConstraintCount; ++i) medalCards.Add(rewards->SpawnAchievement());
        Loop::Frame();
        Layout::Refresh(*root);
        EXPECT_NEAR(medalCards.Last()->Self().WorldRect().Center().x, root->WorldRect().Center().x, 2 * unit)
            << "a medal alone on the last row";
        rewards->SetViewState(RewardsViewState::DailyCups);
        const Handle<DailyCupYearItemView> cupYear = rewards->SpawnYear();
        const Handle<Node> year = cupYear->Self();
        // A year of fewer months than a row holds stands in the middle, not at one side of a hole.
        List<Handle<DailyCupItemView>> months;
        for (int month = 0; month < 3; ++month) months.Add(cupYear->SpawnCup());
        Loop::Frame();
        Loop::Frame();
        const GridLayoutGroup& cups = *year->GetInChildren<GridLayoutGroup>();
        fillsTheWidth("cups", cups.ConstraintCount, cups.CellSize.x, cups.Spacing.x);
        Layout::Refresh(*root);
        const float cupsMiddle =
            (months.First()->Self().WorldRect().Min.x + months.Last()->Self().WorldRect().Max().x) / 2;
        EXPECT_NEAR(cupsMiddle, root->WorldRect().Center().x, 2 * unit) << "a short row of cups";
        const VerticalViewLayout pictures = works->FittedLayout(0);
        fillsTheWidth("my works", pictures.ElementsInRow, pictures.ReferenceElement.x, pictures.HorizontalSpacing);

        const float span = grid.ConstraintCount * grid.CellSize.x + (grid.ConstraintCount - 1) * grid.Spacing.x;
        const float left = root->WorldRect().Center().x - span / 2 * unit,
                    right = root->WorldRect().Center().x + span / 2 * unit;
        EXPECT_NEAR(bar->SettingsButton->Self().WorldRect().Min.x, left, 2 * unit);
        EXPECT_NEAR(bar->CoinsView->Self().WorldRect().Max().x, right, 2 * unit);
        const Rect cards = gallery->WidgetContent->Parent()->WorldRect();
        EXPECT_NEAR(cards.Min.x + GalleryView::TopPanelLayoutSpacing * unit, left, 2 * unit);
        EXPECT_NEAR(cards.Max().x - GalleryView::TopPanelLayoutSpacing * unit, right, 2 * unit);
        // Where the window shows its ground beside the column, the carousel's cards end at the grid's edges, not in
        // the margins past them.
        if (canvas > column + 1) {
            const Rect band = gallery->WidgetContent->Parent()->Parent()->WorldRect();
            EXPECT_GE(band.Min.x, left - 2 * unit);
            EXPECT_LE(band.Max().x, right + 2 * unit);
        }
        for (const Handle<Behaviour> view : List<Handle<Behaviour>>{bar, gallery, rewards, works})
            view->Self().Destroy();
    });
}

// The gallery's carousel is cut at its page's sides, which at rest are the window's: the cards beside the one on show
// run on past the page, and while it slides beside another page they go with it rather than over the other.
TEST_F(WideWindowTest, TheGallerysCarouselIsCutAtItsPagesSidesWhileThePageSlides) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const Handle<GalleryView> gallery = Kit::View<GalleryView>(root);
        gallery->Self().SetActive(true);
        gallery->ShowCanvas(Theme::BottomBarHeight);
        Loop::Frame();
        Layout::Refresh(*root);
        const float unit = root->WorldRect().Width() / root->Width();
        for (const bool toLeft : {true, false}) {
            SCOPED_TRACE(toLeft ? "to the left" : "to the right");
            gallery->Center();
            if (toLeft)
                gallery->HideToLeft();
            else
                gallery->HideToRight();
            Loop::Run(0.15f);
            const Rect page = gallery->Self().WorldRect();
            ASSERT_GT(std::abs(page.Center().x - root->WorldRect().Center().x), 100 * unit) << "under way";
            // Where the cards can show: inside every clip above them.
            float left = -std::numeric_limits<float>::infinity(), right = -left;
            for (Handle<Node> up = gallery->WidgetContent; up; up = up->Parent()) {
                if (!up->Get<RectMask>()) continue;
                left = std::max(left, up->WorldRect().Min.x);
                right = std::min(right, up->WorldRect().Max().x);
            }
            EXPECT_GE(left, page.Min.x - unit);
            EXPECT_LE(right, page.Max().x + unit);
        }
        gallery->Self().Destroy();
    });
}

// The skin shop's few large cards span its column on every window, two across and wider where the window is wider,
// so that their three rows fill the list's height as on a phone rather than leave its lower part bare; an odd card
// out stands in the middle of its row, not at one side of a hole; and all of them stand whole in the list at rest,
// none cut by the page's foot.
TEST_F(WideWindowTest, TheSkinShopsCardsSpanItsColumnAndAShortRowStandsInTheMiddle) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const Handle<SkinShopView> shop = Kit::View<SkinShopView>(root);
        shop->Enable();
        List<Handle<SkinShopItemView>> cards;
        for (int i = 0; i < 5; ++i) cards.Add(shop->SpawnItem());
        Loop::Frame();
        shop->Rebuild(0, false);
        Loop::Frame();
        Layout::Refresh(*root);

        const Rect column = shop->Content->WorldRect();
        const float unit = root->WorldRect().Width() / root->Width();
        std::map<int, std::pair<float, float>> rows;
        const Rect list = shop->Content->Parent()->WorldRect();
        for (const Handle<SkinShopItemView>& card : cards) {
            const Rect rect = card->Self().WorldRect();
            EXPECT_GE(rect.Width(), (SkinShopItemView::NarrowestWidth - 1) * unit);
            EXPECT_GE(rect.Min.y, list.Min.y) << "a card cut by the foot";
            auto [row, fresh] = rows.try_emplace(static_cast<int>(std::round(rect.Min.y)), rect.Min.x, rect.Max().x);
            row->second = {std::min(row->second.first, rect.Min.x), std::max(row->second.second, rect.Max().x)};
        }
        ASSERT_EQ(rows.size(), 3U) << "two across";
        const float lowest = rows.begin()->first;
        EXPECT_LT(lowest - list.Min.y, 0.2f * list.Height()) << "the list's lower part left bare";
        const auto [left, right] = rows.rbegin()->second;
        EXPECT_NEAR(left, column.Min.x + Theme::Margin * unit, 2 * unit) << "the full row reaches the margins";
        EXPECT_NEAR(right, column.Max().x - Theme::Margin * unit, 2 * unit);
        const auto [shortLeft, shortRight] = rows.begin()->second;
        EXPECT_LT(shortRight - shortLeft, right - left - unit);
        EXPECT_NEAR((shortLeft + shortRight) / 2, column.Center().x, 2 * unit) << "the short row in the middle";
        shop->Self().Destroy();
    });
}

// The sets' list and a set's pictures span the menu's column as the gallery's rows do, the pictures two across and
// keeping their cards' shape, so that a wider window shows them larger beside a top bar as wide.
TEST_F(WideWindowTest, TheSetsAndTheirPicturesSpanTheColumnLikeTheGallerysRows) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const float unit = root->WorldRect().Width() / root->Width();
        const float column = root->Width() >= Theme::WidestColumn ? Theme::WidestColumn : Theme::ColumnWidth;
        const float room = (column - 2 * Theme::Margin) * unit;
        const auto spans = [&](Handle<Node> first, Handle<Node> last) {
            Layout::Refresh(*root);
            EXPECT_NEAR(last->WorldRect().Max().x - first->WorldRect().Min.x, room, 3 * unit);
            EXPECT_NEAR((last->WorldRect().Max().x + first->WorldRect().Min.x) / 2, root->WorldRect().Center().x, unit);
        };

        const Handle<BadgesView> sets = Kit::View<BadgesView>(root);
        sets->Self().SetActive(true);
        const Handle<CollectionsItemView> set =
            ObjectPool::Spawn(Template<CollectionsItemView>::Default(), sets->Content);
        Loop::Frame();
        sets->Rebuild(0, true);
        spans(set->Self(), set->Self());
        sets->Self().Destroy();

        const Handle<CollectionsView> pictures = Kit::View<CollectionsView>(root);
        pictures->Self().SetActive(true);
        List<Handle<CollectionsGalleryItemView>> cards;
        for (int i = 0; i < CollectionsView::Columns; ++i)
            cards.Add(ObjectPool::Spawn(Template<CollectionsGalleryItemView>::Default(), pictures->ContentRt));
        Loop::Frame();
        pictures->Rebuild();
        spans(cards[0]->Self(), cards.Last()->Self());
        EXPECT_NEAR(cards[0]->Self().WorldRect().Center().y, cards.Last()->Self().WorldRect().Center().y, unit)
            << "in one row";
        const Rect card = cards[0]->Self().WorldRect();
        EXPECT_NEAR(card.Width() / card.Height(),
                    CollectionsGalleryItemView::Width / CollectionsGalleryItemView::Height, 0.01f);
        pictures->Self().Destroy();
    });
}

// A window wider than the narrowest shows its ground beside the content: buttons, counters and texts keep to the
// column, and a carousel's next card is cut at the column's edge, or fades out into the ground past it, not cut at the
// window's. So do the level's bars and the icons of the offers beside its board. The menu's column is wider where its
// grids have grown by a card, and the event windows, which stand under the menu's bars, keep to it too.
TEST_F(WideWindowTest, EveryButtonAndTextOfTheMenuTheEventWindowsAndTheLevelStaysInTheColumn) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const List<Handle<Behaviour>> menu{
            Kit::View<TopPanelView>(root),
            Kit::View<GalleryView>(root),
            Kit::View<BottomPanelView>(root),
        };
        const List<Handle<Behaviour>> views{
            menu[0],
            menu[1],
            menu[2],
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
        const float menuColumn = root->Width() >= Theme::WidestColumn ? Theme::WidestColumn : Theme::ColumnWidth;
        for (const Handle<Behaviour>& view : views) {
            SCOPED_TRACE(view->Self().Name);
            // Only the level's bars, the last of them, keep to the narrowest column.
            const float column = view == views.Last() ? Theme::ColumnWidth : menuColumn;
            const float left = window.x / 2 - column / 2 * unit, right = window.x - left;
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

// The menu's tabs spread over its column rather than bunch in its middle, the outer ones standing a little off its
// sides so that an open tab's plate does not touch the edge. Each language shares the room by its own words: where
// they all fit an equal share the tabs stand evenly, and where some are long those take what they need, every caption
// at full size and on one line, so that all stand on one baseline under plates of one height.
TEST_F(WideWindowTest, TheMenusTabsSpreadEvenlyOverItsColumnAsTheirWordsAllow) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const Handle<BottomPanelView> bar = Kit::View<BottomPanelView>(root);
        bar->Enable();
        const float unit = root->WorldRect().Width() / root->Width();
        const float column = root->Width() >= Theme::WidestColumn ? Theme::WidestColumn : Theme::ColumnWidth;
        const float left = window.x / 2 - column / 2 * unit, right = window.x - left;
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            Loop::Frame();
            Layout::Refresh(*root);
            Loop::Frame();
            const List<Handle<TabMainButton>> tabs =
                bar->Buttons().Where([](const Handle<TabMainButton>& tab) { return tab->Self().ActiveInHierarchy(); });
            ASSERT_EQ(tabs.Count(), 5);
            const float first = tabs.First()->Self().WorldRect().Min.x, last = tabs.Last()->Self().WorldRect().Max().x;
            EXPECT_GT(first, left + 10 * unit);
            EXPECT_LT(first, left + 40 * unit);
            EXPECT_NEAR(last - right, left - first, 1);
            float narrowest = window.x, widest = 0;
            for (const Handle<TabMainButton>& tab : tabs) {
                const Handle<Label> caption = tab->Caption();
                EXPECT_TRUE(caption->FitsItsRect()) << caption->Text();
                EXPECT_NEAR(caption->FittedFontSize(), caption->FontSize, 0.1f) << caption->Text();
                EXPECT_EQ(caption->LineCount(), 1) << caption->Text();
                narrowest = std::min(narrowest, tab->Self().WorldRect().Width());
                widest = std::max(widest, tab->Self().WorldRect().Width());
            }
            // English words all fit an equal share at either window.
            if (language == "English") EXPECT_NEAR(narrowest, widest, 1);
            // Neighbouring captions stand well apart, wider than a space, so that two of them never read as one.
            const auto ink = [&](const Handle<TabMainButton>& tab) {
                const Label& caption = *tab->Caption();
                float width = caption.PreferredWidth();
                if (caption.LineCount() > 1) {
                    width = 0;
                    for (const auto word : std::views::split(std::string_view(caption.Text()), ' '))
                        width = std::max(width, caption.PreferredWidthOf(std::string_view(word.begin(), word.end())));
                }
                const float middle = caption.Self().WorldRect().Center().x;
                return std::pair{middle - width / 2 * unit, middle + width / 2 * unit};
            };
            for (int i = 1; i < tabs.Count(); ++i) {
                EXPECT_GT(ink(tabs[i]).first - ink(tabs[i - 1]).second, 28 * unit)
                    << tabs[i - 1]->Caption()->Text() << " | " << tabs[i]->Caption()->Text();
            }
        }
        Localization::SetLanguage("English");
        bar->Self().Destroy();
    });
}

// A menu page's list runs on under what stands above it and under the menu's bar, and fades into its ground at both
// ends instead of stopping on a cut row.
TEST_F(WideWindowTest, EveryMenuPagesListFadesAtBothEnds) {
    const Handle<Node> pages[] = {Kit::View<GalleryView>(Root)->Self(),     Kit::View<RewardsView>(Root)->Self(),
                                  Kit::View<BadgesView>(Root)->Self(),      Kit::View<MyWorkView>(Root)->Self(),
                                  Kit::View<CollectionsView>(Root)->Self(), Kit::View<SkinShopView>(Root)->Self()};
    for (const Handle<Node>& page : pages) {
        SCOPED_TRACE(page->Name);
        int lists = 0;
        for (const Handle<ScrollEdgeFade>& fades : page->GetAllInChildren<ScrollEdgeFade>()) {
            if (!fades->Scroll || fades->Scroll->Horizontal) continue;
            ++lists;
            EXPECT_TRUE(fades->Top) << "the list is cut at its top";
            EXPECT_TRUE(fades->Bottom) << "the list is cut at the menu's bar";
        }
        EXPECT_GT(lists, 0) << "the list has no shades";
    }
}

// My works' tabs stand within the column's margins, as its grid does, and the row stands whole in every language, its
// words at the sub-tabs' own size, as on every other screen, rather than shrunk to one of the row's own, crowding the
// open pill round its word or scrolling. With its first tab open, a row stands at its start, even after another
// language's row was scrolled.
TEST_F(WideWindowTest, MyWorksTabsKeepTheMarginsAndTheTabsSizeInEveryLanguage) {
    OnEveryWindow([](Handle<Node> root, Vector2 window) {
        const Handle<MyWorkView> works = Kit::View<MyWorkView>(root);
        works->Self().SetActive(true);
        const Handle<Node> otherRows[] = {Kit::View<RewardsView>(root)->Self(), Kit::View<BadgesView>(root)->Self()};
        const Handle<Kit::TabStrip> strip = works->Self().GetInChildren<Kit::TabStrip>();
        ASSERT_TRUE(strip);
        const float unit = root->WorldRect().Width() / root->Width();
        const float column = root->Width() >= Theme::WidestColumn ? Theme::WidestColumn : Theme::ColumnWidth;
        const float left = window.x / 2 - (column / 2 - Theme::Margin) * unit, right = window.x - left;
        // English once more after the last, whose row may have been scrolled.
        std::vector<std::string> languages = Localization::Languages();
        languages.emplace_back("English");
        for (const std::string& language : languages) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            works->SetTabState(MyWorksTabState::Common);
            Loop::Frame();
            Layout::Refresh(*root);
            Loop::Frame();
            const Rect clip = strip->Self().WorldRect();
            EXPECT_NEAR(clip.Min.x, left, 1);
            EXPECT_NEAR(clip.Max().x, right, 1);
            const auto wordsOf = [unit](const Handle<Label>& caption) {
                const float words = caption->PreferredWidth() * caption->FittedFontSize() / caption->FontSize * unit;
                const Rect rect = caption->Self().WorldRect();
                return std::pair{rect.Center().x - words / 2, rect.Center().x + words / 2};
            };
            // The open pill stands clear of its word, close to the kit's gap where the row is crowded, and the closed
            // words keep clear of it and of one another.
            const Rect pill = works->TopButtons[0]->Self().GetInChildren<Kit::PushButton>()->Face->Self().WorldRect();
            EXPECT_GE(wordsOf(works->TopButtons[0]->Text).first - pill.Min.x, (Theme::Gap - 1) * unit);
            EXPECT_GE(pill.Max().x - wordsOf(works->TopButtons[0]->Text).second, (Theme::Gap - 7) * unit);
            EXPECT_GE(wordsOf(works->TopButtons[1]->Text).first - pill.Max().x, (strip->LeastInset - 1) * unit);
            for (const Handle<Label>& caption : strip->Content->GetAllInChildren<Label>()) {
                EXPECT_EQ(caption->FittedFontSize(), Kit::SegmentTextSize) << caption->Text();
                EXPECT_TRUE(caption->FitsItsRect()) << caption->Text();
                const float words = caption->PreferredWidth() * caption->FittedFontSize() / caption->FontSize;
                EXPECT_GE((caption->Self().Parent()->Width() - words) / 2, strip->LeastInset - 1) << caption->Text();
            }
            for (const Handle<Node>& page : otherRows) {
                for (const Handle<BadgesButtonView>& tab : page->GetAllInChildren<BadgesButtonView>())
                    EXPECT_EQ(tab->Text()->FittedFontSize(), Kit::SegmentTextSize) << tab->Text()->Text();
            }
            // The words at the track's ends keep the kit's gap from its round ends, as the open pill's do.
            const Rect track = strip->Content->WorldRect();
            EXPECT_GE(wordsOf(works->TopButtons[0]->Text).first - track.Min.x, (strip->Side + Theme::Gap - 1) * unit);
            EXPECT_GE(track.Max().x - wordsOf(works->TopButtons.Last()->Text).second,
                      (strip->Side + Theme::Gap - 1) * unit);
            const bool scrolls = strip->Content->Width() > strip->Self().Width() + 1;
            const Rect first = works->TopButtons[0]->Self().WorldRect();
            EXPECT_NEAR(first.Min.x, left + strip->Side * unit, 1) << "the first tab is open, so the row starts there";
            EXPECT_FALSE(scrolls) << "the row stands whole, its gaps narrowed where crowded";
            // The next language starts from a row scrolled to its far end.
            works->SetTabState(MyWorksTabState::Stories);
        }
        Localization::SetLanguage("English");
        works->Self().Destroy();
        for (const Handle<Node>& page : otherRows) page->Destroy();
    });
}

// None of My works' words moves as another tab opens, in any language, on every window, however crowded the row: the
// open pill's room beside its word is taken from none of its neighbours' words.
TEST_F(WideWindowTest, MyWorksTabsStayPutWhicheverTabIsOpen) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const Handle<MyWorkView> works = Kit::View<MyWorkView>(root);
        works->Self().SetActive(true);
        const auto wordsAt = [&works, &root] {
            Loop::Frame();
            Layout::Refresh(*root);
            Loop::Frame();
            std::vector<float> centres;
            for (const auto& button : works->TopButtons) centres.push_back(button->Text->Self().WorldRect().Center().x);
            return centres;
        };
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language);
            Localization::SetLanguage(language);
            works->SetTabState(MyWorksTabState::Common);
            const std::vector<float> first = wordsAt();
            for (const MyWorksTabState open :
                 {MyWorksTabState::Daily, MyWorksTabState::Collections, MyWorksTabState::Stories}) {
                works->SetTabState(open);
                const std::vector<float> now = wordsAt();
                for (size_t i = 0; i < first.size(); ++i)
                    EXPECT_NEAR(now[i], first[i], 0.5f) << works->TopButtons[i]->Text->Text();
            }
        }
        Localization::SetLanguage("English");
        works->Self().Destroy();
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
