/*
 * Builds and drives the screen on which stories and collections share one scrolling grid under two
 * sub-tab buttons. Build creates the nodes, and Awake starts them hidden, with scrolling off.
 * Initialize stores how the stories are locked and hands over to SetViewState, which switches
 * buttons, title, notice and padding. Rebuild is a separate step that sizes the cells for the kind
 * of card shown and lays them out. The scroll offset is the content's anchored y, and the
 * visibility checks are measured against it.
 */
#include "meta/badges/badges_view.h"

#include "meta/badges/badges_button_view.h"
#include "meta/collections/collections_item_view.h"
#include "meta/stories/stories_view_item.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float TabsTop = Theme::BelowPageTitle;
// Shared by the scroll area, the locked notice and the alignment in Rebuild, so that all three
// keep one top edge.
constexpr float GridTop = TabsTop + 150;
constexpr float LockedNoticeHeight = 110;

}  // namespace

REGISTER_SCENE_VIEW(BadgesView, SceneRoot::Master, Layers::Menu);
// One view serves both meta states.
REGISTER_TAB_VIEW(BadgesView, MetaStateType::Badges);
REGISTER_TAB_VIEW(BadgesView, MetaStateType::Stories);

void BadgesView::Build() {
    const auto page = Kit::Page(this);
    _safeArea = page.Root;
    _titleText = Kit::PageTitle(page);

    // The sub-tabs' track as wide as the rewards tab's, so that every screen's sub-tabs look one way.
    const auto tabs = Kit::Rounded(page, Theme::Line, Theme::FullyRound)
                          .Size(Theme::ContentWidth - 40, Kit::SegmentTrackHeight)
                          .Top(TabsTop);
    _topBarObj = tabs;
    tabs.AsRow(8).Padding(6, 6);
    // In the order of My works' sub-tabs, and the first is where the menu's tab opens.
    _collectionButton = Kit::View<BadgesButtonView>(tabs, "Collections", "badges.collections_tab").Grow();
    _storiesButton = Kit::View<BadgesButtonView>(tabs, "Stories", "badges.stories_tab").Grow();

    const auto scroll = Kit::ScrollArea(page).FillHeight(GridTop, Theme::BottomBarHeight);
    _scrollRect = scroll;
    _scrollViewRect = scroll.Root;
    Content = scroll.Content;
    LayoutGroup = Kit::Box(Content).With<GridLayoutGroup>();
    LayoutGroup->Spacing = {Theme::Gap, Theme::Gap};
    LayoutGroup->ChildAlignment = Kit::Align::Top;
    Kit::Place(Content).HugHeight();
    Kit::EdgeFades(scroll, page.Back, Theme::Gap, Theme::ListFootFade);

    _storiesLockedText = Kit::LockNotice(page, {}, LockedNoticeHeight);
    // The label's parent is the notice as a whole, so switching it off hides more than the text.
    _lockedStoriesGo = _storiesLockedText->Self().Parent();
    Kit::Place(_lockedStoriesGo).Top(GridTop);

    // The cards' own sizes, kept unchanged as the base from which SetLayout works out the cells.
    _collectionsElementSize = {CollectionsItemView::Width, CollectionsItemView::Height};
    _storiesElementSize = {StoriesViewItem::Width, StoriesViewItem::Height};
    CoinsSpawnRt = Kit::Group(page, "CoinsSpawn");
}

void BadgesView::Awake() {
    _titleTerm = _collectionsTerm;
    // Texts are set from terms, so a change of language has to run Translate again.
    Localization::OnLanguageChanged().Connect(this, &BadgesView::Translate);
    ToggleGrid(false);
    Translate();
    Disable();
    ToggleScrolls(false);
}

void BadgesView::Initialize(BadgesViewState state, int storiesLevelLockedCount, bool storiesUnlocked) {
    // Both values are stored first, because SetViewState reads the flag for the notice and,
    // through Translate, the count for its text.
    _storiesLevelLockedCount = storiesLevelLockedCount;
    _storiesUnlocked = storiesUnlocked;
    SetViewState(state);
}

void BadgesView::SetViewState(BadgesViewState state) {
    _shownState = state;
    const bool isStory = state == BadgesViewState::Story;
    _storiesButton->SetState(isStory);
    _collectionButton->SetState(!isStory);
    _titleTerm = isStory ? _storiesTerm : _collectionsTerm;
    const bool showLock = isStory && !_storiesUnlocked;
    _lockedStoriesGo->SetActive(showLock);
    // The notice lies over the top of the grid, so while it shows the cards start lower, by its
    // height of 110 and two gaps.
    LayoutGroup->Padding = {.Top = showLock ? LockedNoticeHeight + Theme::Gap * 2 : Theme::Gap,
                            .Bottom = Theme::Margin + Theme::Gap};
    // Comes last, when the new title term is in place.
    Translate();
}

void BadgesView::Translate() {
    if (!_titleTerm.empty()) _titleText->SetText(Localization::Translate(_titleTerm));
    _storiesLockedText->SetText(Localization::TranslateCount(_storiesLockedTerm, _storiesLevelLockedCount));
    _storiesButton->Translate();
    _collectionButton->Translate();
}

void BadgesView::SetLayout(bool isCollections) {
    LayoutGroup->CellSize = isCollections ? _collectionsElementSize : _storiesElementSize;
    LayoutGroup->ConstraintCount = isCollections ? 1 : 2;
    // A set's card spans the column, as wide as the gallery's rows where the window has room for more; the stories'
    // cards share that width too, each grown as a whole, so that a tablet shows them as large as its room allows.
    const float width = _safeArea->Width() - 2 * Theme::Margin;
    if (isCollections) {
        // Only the width stretches; a set's card keeps its own height.
        LayoutGroup->CellSize.x = Kit::SharedWidth(width, 1, CollectionsItemView::Width);
    } else {
        const int columns = Kit::CardsAcross(width, StoriesViewItem::Width, LayoutGroup->Spacing.x);
        LayoutGroup->ConstraintCount = columns;
        const float cell = Kit::SharedWidth(width, columns, StoriesViewItem::Width, LayoutGroup->Spacing.x);
        // Both sides are scaled by one factor, which keeps the card's proportions: a cell a fifth
        // wider than the card gives 1.2, so the height grows by a fifth too.
        LayoutGroup->CellSize = _storiesElementSize * (cell / StoriesViewItem::Width);
    }
}

void BadgesView::Rebuild(float bottomViewOffset, bool collections) {
    // The cell size has to be set before the group is rebuilt, and the content is refreshed after
    // that, so that its height follows the new rows.
    SetLayout(collections);
    LayoutGroup->Rebuild();
    Layout::Refresh(*Content);
    UiUtils::AlignScrollView(*_scrollViewRect, *_safeArea, GridTop, bottomViewOffset);
}

float BadgesView::ScrollPosition() const {
    return Content->AnchoredPosition().y;
}

void BadgesView::SetScrollPosition(float position) {
    // Ends the glide of an earlier swipe, which would otherwise carry the content away from the
    // position set here.
    _scrollRect->StopMovement();
    Content->SetAnchoredY(position);
}

bool BadgesView::IsViewVisible(float yMin, float yMax) const {
    const float top = ScrollPosition();
    // A card cut by an edge does not count. With a viewport of 1000 scrolled to 200, a span from
    // 300 to 700 is in view and one from 1100 to 1300 is not.
    return yMin >= top && yMax <= top + _scrollViewRect->Height();
}

bool BadgesView::IsViewVisible(const Node& card) const {
    const Rect rect = card.WorldRect();
    const Vector2 top = Content->InverseTransformPoint(rect.Max());
    const Vector2 bottom = Content->InverseTransformPoint(rect.Min);
    // Local points are measured from the pivot, so the top edge lies at this height above it. In
    // content 2000 high with its pivot at 0.5 the top is at 1000, and a point at 700 is 300 down.
    const float contentTop = Content->Height() * (1 - Content->Pivot().y);
    return IsViewVisible(contentTop - top.y, contentTop - bottom.y);
}

void BadgesView::ToggleScrolls(bool isActive) {
    // The cards stay in sight and merely stop scrolling; ToggleGrid is what hides them.
    _scrollRect->SetEnabled(isActive);
}

void BadgesView::SetActiveTopBarObj(bool isActive) {
    _topBarObj->SetActive(isActive);
}

void BadgesView::ToggleGrid(bool isActive) {
    _scrollViewRect->SetActive(isActive);
}

void BadgesView::CollectionsInformer(bool active) {
    _collectionButton->SetInformer(active);
}

void BadgesView::StoriesInformer(bool active) {
    _storiesButton->SetInformer(active);
}

}  // namespace Code
