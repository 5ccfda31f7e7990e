/*
 * Lays out the screen of one collection: a header with title, count and cropped cover, above a
 * scrolling grid. Build creates the nodes once, Setup fills the header and aligns the scroll area
 * for a given collection, and Rebuild sizes the grid's cells to the page. The cells themselves are
 * not made here; ContentRt is public so that they can be placed in it.
 */
#include "meta/collections/collections_view.h"

#include "meta/collections/collections_gallery_item_view.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float HeaderHeight = 560;
// The header starts 10 below the top bar, so the 40 here leaves a gap of 30 between header and
// grid.
constexpr float GridTop = Theme::TopBarHeight + HeaderHeight + 40;

}  // namespace

REGISTER_SCENE_VIEW(CollectionsView, SceneRoot::Master, Layers::Menu + 1);
REGISTER_TAB_VIEW(CollectionsView, MetaStateType::Collections);

void CollectionsView::Build() {
    const auto page = Kit::Page(this, Theme::Daylight);
    _safeArea = page.Root;

    const auto header = Kit::RoundedClip(page, Theme::CardRadius)
                            .FillWidth(Theme::Margin)
                            .Height(HeaderHeight)
                            .Top(Theme::TopBarHeight + 10);
    Kit::Gradient(header, Theme::Sky);
    // The cover fills a square at the header's right, beside the title.
    const auto frame = Kit::Clip(Kit::Group(header, "Cover").Size(HeaderHeight - 60).Right(30).Top(30));
    _bg = frame;
    // This size is provisional: Setup replaces it with one worked out from the cover's
    // proportions.
    _topBg = Kit::Icon(frame).Size(HeaderHeight).Pivot(0.5f, 0.5f);
    const auto caption = Kit::Column(header, 24).Width(460).Left(50).Aligned(Kit::Align::Left);
    _titleText = Kit::Paragraph(caption, {}, Theme::Title.In(Theme::White)).Named("Title");
    const auto count = Kit::Pill(caption, "emoji/framed-picture");
    _levelsText = count->Caption;

    const auto scroll = Kit::ScrollArea(page).FillHeight(GridTop, Theme::BottomBarHeight);
    _scrollRect = scroll;
    ScrollRectRt = scroll.Root;
    ContentRt = scroll.Content;
    // The pictures fade into the ground under the header and under the menu's bar.
    Kit::EdgeFades(scroll, page.Back, Theme::Gap, Theme::ListFootFade);
    _layoutGroup = Kit::Box(ContentRt).With<GridLayoutGroup>();
    _layoutGroup->ConstraintCount = Columns;
    _layoutGroup->CellSize = {CollectionsGalleryItemView::Width, CollectionsGalleryItemView::Height};
    _layoutGroup->Spacing = {Theme::Gap, Theme::Gap};
    _layoutGroup->ChildAlignment = Kit::Align::Top;
    _layoutGroup->Padding = {.Top = Theme::Gap, .Bottom = Theme::Margin + Theme::Gap};
    Kit::Place(ContentRt).HugHeight();
    CoinsSpawnRt = Kit::Group(header, "CoinsSpawn");
}

// The screen starts disabled and cannot be scrolled until ToggleScroll(true) is called.
void CollectionsView::Awake() {
    ToggleScroll(false);
    Disable();
}

void CollectionsView::ToggleScroll(bool isActive) {
    if (_scrollRect) _scrollRect->SetEnabled(isActive);
}

void CollectionsView::Setup(const Sprite& cover, std::string_view titleTerm, int completedLevels, int levelsCount,
                            float headerOffsetPercent, float bottomOffset) {
    _topBg->Sprite = cover;
    _titleText->SetTerm(titleTerm);
    _levelsText->SetText(Format("{0}/{1}", completedLevels, levelsCount));

    UiUtils::AlignScrollView(*ScrollRectRt, *_safeArea, GridTop, bottomOffset);

    // The cover fills the header, cropped; the offset slides it from one edge to the other.
    const Vector2 frame = _bg->Size();
    // Without a cover the frame's own size stands in, which makes the scale 1 and avoids dividing
    // by an empty size.
    const Vector2 sprite = cover ? cover.PixelSize() : frame;
    // The larger ratio leaves no side of the frame bare. In the 500 square frame, a cover of 1000
    // by 1500 gets a scale of 0.5 and becomes 500 by 750.
    const float scale = std::max(frame.x / sprite.x, frame.y / sprite.y);
    _topBg->Self().SetSize(sprite * scale);
    // Half the spare height is the furthest the cover can slide: with 250 to spare, 100 percent
    // moves it by 125 and -100 by as much the other way, while 0 centres it. Beyond that range a
    // bare strip would show.
    _topBg->Self().SetAnchoredPosition({0, headerOffsetPercent / 100 * (sprite.y * scale - frame.y) / 2});
}

// The page's width is read at each call, so a change of width needs another one. The cell size has
// to be set before the grid is laid out, and the content is refreshed last, once the grid has its
// new size.
void CollectionsView::Rebuild() {
    // The pictures grow with the column, two across, keeping their cards' shape.
    const float width = Kit::SharedWidth(_safeArea->Width() - 2 * Theme::Margin, _layoutGroup->ConstraintCount,
                                         CollectionsGalleryItemView::Width, _layoutGroup->Spacing.x);
    _layoutGroup->CellSize = {
        width, std::round(width * CollectionsGalleryItemView::Height / CollectionsGalleryItemView::Width)};
    _layoutGroup->Rebuild();
    Layout::Refresh(*ContentRt);
}

}  // namespace Code
