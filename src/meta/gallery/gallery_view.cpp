#include "meta/gallery/gallery_view.h"

#include <cmath>

#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_item_view.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/kit/lives.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/scroll_snap.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float CarouselTop = Theme::TopBarHeight + 24;
constexpr float CirclesTop = CarouselTop + ITopPanelGalleryView::CardHeight + 26;
constexpr float GridTop = CirclesTop + 38;
/// How far the cards beside the one on show run on past the page on a phone, out past the window's edges, which cut
/// them. A wider window keeps them to the column.
constexpr float CarouselRunOn = 120;

}  // namespace

REGISTER_SCENE_VIEW(GalleryView, SceneRoot::Master, Layers::Menu);
REGISTER_TAB_VIEW(GalleryView, MetaStateType::Gallery);

void GalleryView::Build() {
    const auto page = Kit::Page(this);
    _safeArea = page.Root;
    BuildGrid(page);
    BuildCarousel(page);
    CoinsSpawnRt = Kit::Group(page, "CoinsSpawn");
}

void GalleryView::BuildGrid(const Kit::PageFrame& page) {
    const auto scroll = Kit::ScrollArea(page).FillHeight(GridTop, Theme::BottomBarHeight);
    GalleryScrollRect = scroll;
    ScrollRectTransform = scroll.Root;
    GalleryContent = scroll.Content;

    LayoutGroup = GalleryContent->Add<GridLayoutGroup>();
    LayoutGroup->SetEnabled(false);
    LayoutGroup->ConstraintCount = Columns;
    LayoutGroup->CellSize = {GalleryItemView::Width, GalleryItemView::Height};
    LayoutGroup->Spacing = {Theme::Gap, Theme::Gap};
    LayoutGroup->Padding = {.Top = Theme::Gap, .Bottom = Theme::Margin + Theme::Gap};

    // Rows fade into the ground as they pass under the carousel, and under the menu's bar.
    Kit::EdgeFades(scroll, page.Back, Theme::Gap, Theme::ListFootFade);
    _playButton = Kit::TextButton(scroll.Root, "Play").Width(640).Bottom(60);
    // What the start takes stands on the button's face, clear of the cards that the button floats over.
    _playCost = Kit::CostTag(*_playButton, Lives::TopBarHeart());
}

/// The carousel is as wide as the grid; its cards run on into the margins, and on a phone past the window's edges.
void GalleryView::BuildCarousel(const Kit::PageFrame& page) {
    // What runs on past the page is cut at the page's own sides: at rest they are the window's, and while the page
    // slides beside another the cards beside the one on show go with it, not over the other.
    const auto sides = Kit::Clip(page).Named("CarouselSides").Height(ITopPanelGalleryView::CardHeight).Top(CarouselTop);
    const auto band = Kit::Clip(sides).FillWidth(-CarouselRunOn);
    _carouselBand = band;
    const auto scroll =
        Kit::Add<ScrollRect>(band).FillHeight().FillWidth(CarouselRunOn + Theme::Margin - TopPanelLayoutSpacing);
    const auto content = Kit::Group(scroll, "Cards").FillHeight().Left();
    content.AsRow(TopPanelLayoutSpacing).Padding(TopPanelLayoutSpacing, 0).Aligned(Kit::Align::Left);
    WidgetContent = content;
    _widgetLayoutGroup = WidgetContent->Get<Engine::LayoutGroup>();

    _topScrollRect = scroll;
    scroll->Horizontal = true;
    scroll->Vertical = false;
    scroll->Content = content;
    _scrollSnap = scroll.With<ScrollSnap>();
    // On a window wider than the column, the cards beside the one on show fade out beside it; a phone's edges cut them.
    // The card on show may stand at either side of the column, the last one at its right: only a card cut at a side
    // fades.
    _carouselFades = Kit::SideFades(scroll, band, page.Back, CarouselRunOn);
    _carouselFades->CutCardsOnly = true;
    _circleParent = Kit::Row(page, 22).Named("Dots").Top(CirclesTop);
    // From under the cards' lip to a lip short of the grid's first row, the page dots in it.
    constexpr float SeamTop = CarouselTop + ITopPanelGalleryView::CardHeight + Theme::Lip;
    Kit::Group(page, "PlatesSeam")
        .FillWidth(Theme::Margin)
        .Top(SeamTop)
        .Height(GridTop + Theme::Gap - Theme::Lip - SeamTop)
        .With<PlatesSeam>()
        ->Under = _circleParent;
}

void GalleryView::Awake() {
    _playButton->OnClick.Connect(this, OnPlayClick);
    ToggleScrollRects(false);
    SetActivePlayButton(false);
    Disable();
}

void GalleryView::ShowCanvas(float bottomOffset) {
    // The grid takes the cards that its rows on show need, and the pool makes no more than that.
    ObjectPool::CreatePool(Template<GalleryItemView>::Default());
    Enable();
    FitColumns();
    UiUtils::AlignScrollView(*ScrollRectTransform, *_safeArea, GridTop, bottomOffset);
}

void GalleryView::FitCarousel() {
    // On a wider window the band is the column: the card on show stands at one side of it, and the one beside it fades
    // out over the other, so that nothing of the carousel reaches into the margins.
    const Handle<Node> window = _safeArea->Parent();
    const bool wide = window && _safeArea->Width() < window->Width() - 1;
    const float runOn = wide ? -Theme::Margin : CarouselRunOn;
    Kit::Place(*_carouselBand).FillWidth(-runOn);
    Kit::Place(_topScrollRect->Self()).FillWidth(runOn + Theme::Margin - TopPanelLayoutSpacing);
    const float fade = wide ? 2 * Theme::Margin : CarouselRunOn;
    _carouselFades->Left->Self().SetWidth(fade);
    _carouselFades->Right->Self().SetWidth(fade);
}

bool GalleryView::FitColumns() {
    FitCarousel();
    // A row is what the row's rewards and its removal count, so a wider column makes the cards larger, not more.
    const float width = Kit::SharedWidth(_safeArea->Width() - 2 * Theme::Margin, Columns, GalleryItemView::Width,
                                         LayoutGroup->Spacing.x);
    const Vector2 cell{width, std::round(width * GalleryItemView::Height / GalleryItemView::Width)};
    return std::exchange(LayoutGroup->CellSize, cell) != cell;
}

void GalleryView::HideCanvas() {
    Disable();
    OnClosed.Raise();
}

void GalleryView::ToggleParent(bool visible) {
    ToggleScrollRects(visible);
    GalleryContent->SetActive(visible);
}

void GalleryView::ToggleScrollRects(bool isActive) {
    GalleryScrollRect->SetEnabled(isActive);
    _topScrollRect->SetEnabled(isActive);
}

Handle<GalleryItemView> GalleryView::GetItemView() {
    const Handle<GalleryItemView> item = ObjectPool::Spawn(Template<GalleryItemView>::Default(), GalleryContent);
    item->KeepBadgesClearOf(_playButton->Self());
    return item;
}

void GalleryView::SetContentHeight(float baseHeight) {
    _contentBaseHeight = baseHeight;
    ApplyContentHeight();
}

void GalleryView::SetActivePlayButton(bool active) {
    _playButton->SetActive(active);
    _hasPlayButtonOffset = active;
    ApplyContentHeight();
}

void GalleryView::SetPlayButtonTerm(std::string_view term) {
    _playButton->Caption->SetTerm(term);
}

void GalleryView::SetPlayButtonCost(int hearts, bool isShort) {
    Kit::ShowCost(*_playCost, hearts, isShort);
}

Handle<Node> GalleryView::ShownPlayButton() const {
    return _playButton->Self().ActiveInHierarchy() ? Handle<Node>(&_playButton->Self()) : nullptr;
}

float GalleryView::GetPlayButtonRowOffset() const {
    return (LayoutGroup->CellSize.y + LayoutGroup->Spacing.y) * 0.6f;
}

void GalleryView::ApplyContentHeight() {
    GalleryContent->SetHeight(_contentBaseHeight + (_hasPlayButtonOffset ? GetPlayButtonRowOffset() : 0));
}

}  // namespace Code
