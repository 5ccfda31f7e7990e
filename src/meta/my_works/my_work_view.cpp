/*
 * Lays out the page of the player's works and keeps its words, tab marks, headers and empty page
 * in step with what it is told; it doesn't choose or create the cards. Build makes the nodes that
 * Awake then connects. After that a tab change runs through SetTabState and FittedLayout, the two
 * header methods place the sections from the top down, and ToggleGoToView decides whether the
 * empty page shows. The tab number indexes the buttons, terms and layouts alike, so all three
 * follow the order of MyWorksTabState.
 */
#include "meta/my_works/my_work_view.h"

#include "meta/collections/collections_item_view.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/stories/stories_view_item.h"
#include "states/game/meta_state_payload.h"
#include "ui/kit/kit.h"
#include "ui/kit/tab_strip.h"
#include "ui/widgets/multiple_choice_button.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float TabsTop = Theme::BelowPageTitle;
// The list begins 24 below the row of tabs, so a change of the tabs' height moves it too.
constexpr float ListTop = TabsTop + Kit::SegmentTrackHeight + 24;
constexpr float HeaderHeight = 90;

/// What a sub-tab holds: the picture of its empty page, and where its words say its works come from.
struct Kind {
    const char* GoToTerm;
    const char* Picture;
};

const Kind& KindOf(MyWorksTabState state) {
    static const Dictionary<MyWorksTabState, Kind> Kinds{
        {MyWorksTabState::Common, {"my_works.go_gallery", "emoji/framed-picture"}},
        {MyWorksTabState::Daily, {"my_works.go_daily", "emoji/spiral-calendar"}},
        {MyWorksTabState::Secret, {"my_works.go_secret", "emoji/crystal-ball"}},
        {MyWorksTabState::Collections, {"my_works.go_collections", "emoji/books"}},
        {MyWorksTabState::Stories, {"my_works.go_stories", "emoji/open-book"}}};
    const Kind* kind = Kinds.Find(state);
    // A state missing from the table is given the gallery's words and picture.
    return kind ? *kind : Kinds.At(MyWorksTabState::Common);
}

VerticalViewLayout Grid(int perRow, Vector2 element, float spacing) {
    return {.ElementsInRow = perRow,
            .HorizontalSpacing = spacing,
            .VerticalSpacing = spacing,
            .TopPadding = 16,
            .BottomPadding = 16,
            .ReferenceElement = element};
}

}  // namespace

REGISTER_SCENE_VIEW(MyWorkView, SceneRoot::Master, Layers::Menu);
REGISTER_TAB_VIEW(MyWorkView, MetaStateType::MyWorks);

void MyWorkView::Build() {
    const auto page = Kit::Page(this);
    _safeArea = page.Root;
    Kit::PageTitle(page, "my_works.title");

    TopTerms = {"my_works.tab_gallery", "my_works.tab_daily", "my_works.tab_secret", "my_works.tab_collections",
                "my_works.tab_stories"};
    // One row, as tabs are: their words keep the size of every other row of tabs, and where they need more than the
    // column the row scrolls sideways.
    const auto tabs = Kit::Group(page, "Tabs").FillWidth().Height(Kit::SegmentTrackHeight).Top(TabsTop);
    _tabStrip = Kit::SegmentRow(tabs, page.Back);
    // The tab's index is cast to the enum for the node's name, so TopTerms may not hold more
    // entries than MyWorksTabState has values.
    for (int tab = 0; tab < TopTerms.Count(); ++tab) {
        const std::string name(EnumName(static_cast<MyWorksTabState>(tab)));
        TopButtons.Add(Kit::View<MultipleChoiceButton>(_tabStrip->Content, name, TopTerms[tab], tab));
        _tabStrip->Add(TopButtons.Last()->Self(), TopButtons.Last()->Text);
    }

    Layouts = {Grid(3, {GalleryItemView::Width, GalleryItemView::Height}, Theme::Gap),
               Grid(3, {GalleryItemView::Width, GalleryItemView::Height}, Theme::Gap),
               Grid(3, {GalleryItemView::Width, GalleryItemView::Height}, Theme::Gap),
               Grid(1, {CollectionsItemView::Width, CollectionsItemView::Height}, Theme::Gap),
               Grid(2, {StoriesViewItem::Width, StoriesViewItem::Height}, Theme::Gap)};

    const auto scroll = Kit::ScrollArea(page).FillHeight(ListTop, Theme::BottomBarHeight);
    ScrollRect = scroll;
    _scrollView = scroll.Root;
    ContentParent = scroll.Content;
    // The cards fade into the ground under the tabs above and under the menu's bar.
    Kit::EdgeFades(scroll, page.Back, Theme::Gap, Theme::ListFootFade);

    const auto inProgress = Kit::Group(ContentParent, "InProgress").Size(Theme::ContentWidth, HeaderHeight);
    InProgressHeader = inProgress;
    Kit::Text(inProgress, "my_works.in_progress", Theme::Heading).Fill();

    const auto completed = Kit::Group(ContentParent, "Completed").Size(Theme::ContentWidth, HeaderHeight);
    CompletedHeader = completed;
    _completedText = Kit::Text(completed, "my_works.completed", Theme::Heading).Fill();
    const auto badge = Kit::Badge(completed, {}, Theme::Blue, 64).At(0, 0);
    _completeLevelsCountRt = badge;
    _completeLevelsCountText = badge->Caption;
    _completeLevelsCountTextRt = badge->Caption->Self();
    // Hangs both headers from the middle of the content's top edge, which lets PlaceHeader put
    // them with a negative y as the distance down.
    for (const Handle<Node> header : {InProgressHeader, CompletedHeader})
        header->SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});

    // As tall as what it holds, so that the button keeps its margin in every language.
    const auto gotoCard = Kit::EmptyPage(scroll.Root, "emoji/artist-palette").Top(140);
    _gotoObj = gotoCard;
    _goToPicture = gotoCard->Icon;
    Kit::EmptyHeading(gotoCard, "my_works.empty_title");
    _goToText = gotoCard->Caption;
    Kit::Place(_goToText->Self()).Height(130);
    _goToButton = Kit::TextButton(gotoCard, "GoTo", "my_works.go").Width(520);
}

// The count in Layouts is a least number: a wider column raises it, a narrower one never lowers
// it.
VerticalViewLayout MyWorkView::FittedLayout(int tab) const {
    VerticalViewLayout layout = Layouts[tab];
    const float room = _safeArea->Width() - 2 * Theme::Margin;
    layout.ElementsInRow =
        std::max(layout.ElementsInRow, Kit::CardsAcross(room, layout.ReferenceElement.x, layout.HorizontalSpacing));
    // The stories' cards share the column, each grown as a whole, as on the stories' own tab.
    if (tab == static_cast<int>(MyWorksTabState::Stories)) {
        const float cell =
            Kit::SharedWidth(room, layout.ElementsInRow, layout.ReferenceElement.x, layout.HorizontalSpacing);
        // One factor scales both sides, so the card keeps its shape: a cell of 500 for a card 400
        // wide makes it 1.25 times as wide and as tall.
        layout.ReferenceElement *= cell / layout.ReferenceElement.x;
    }
    return layout;
}

void MyWorkView::Awake() {
    Disable();
    Translate();
    // Reads _gotoState at the click, so the event carries the sub-tab last given to
    // ToggleGoToView.
    _goToButton->OnClick.Connect(this, [this] { OnGotoClicked.Raise(_gotoState); });
    Localization::OnLanguageChanged().Connect(this, &MyWorkView::Translate);
    ScrollRect->SetEnabled(false);
    _gotoObj->SetActive(false);
}

void MyWorkView::SetTabState(MyWorksTabState tabState) {
    _tabState = tabState;
    for (int tab = 0; tab < TopButtons.Count(); ++tab) TopButtons[tab]->SetIsActive(tab == static_cast<int>(tabState));
    _tabStrip->Reveal(static_cast<int>(tabState));
}

void MyWorkView::Rebuild(float bottomViewOffset) {
    UiUtils::AlignScrollView(*_scrollView, *_safeArea, ListTop, bottomViewOffset);
}

// A shown header takes its offset and height from the column: at position 0 with an offset of 20
// and a height of 90 it stands at -20, and 110 is returned for what follows. A hidden one is also
// moved far away and takes no room, so the position comes back unchanged.
float MyWorkView::PlaceHeader(Node& header, bool headerEnabled, float currentPos, float offset) {
    header.SetActive(headerEnabled);
    if (!headerEnabled) {
        header.SetAnchoredPosition({header.AnchoredPosition().x, -10000});
        return currentPos;
    }
    header.SetAnchoredPosition({header.AnchoredPosition().x, -(offset + currentPos)});
    return currentPos + offset + header.Height();
}

float MyWorkView::GetInProgressPosition(bool headerEnabled, float currentPos, bool useOffset) {
    return PlaceHeader(*InProgressHeader, headerEnabled, currentPos, useOffset ? InProgressOffset : 0);
}

float MyWorkView::GetCompletedPosition(bool headerEnabled, float currentPos, bool useOffset) {
    return PlaceHeader(*CompletedHeader, headerEnabled, currentPos, useOffset ? CompletedOffset : 0);
}

void MyWorkView::SetCompletedLevelsCount(int count) {
    _completeLevelsCountText->SetText(std::to_string(count));
    // The badge's width is measured from the number, so this has to follow the new text.
    RebuildCompletedLevelsCountSize();
}

/// The badge stands just after the label, and grows with its number.
void MyWorkView::RebuildCompletedLevelsCountSize() {
    // The badge's x is half the label, a gap of 20 and half the badge. With a number 10 wide the
    // least width of 24 counts, so the badge is 72 wide; beside a label 300 wide it stands at 150
    // + 20 + 36 = 206.
    const float number = std::max(_completeLevelsCountText->PreferredWidth(), MinCompletedLevelsCountWidth);
    const float width = number + 48;
    _completeLevelsCountRt->SetWidth(width);
    _completeLevelsCountRt->SetAnchoredPosition(
        {_completedText->PreferredWidth() / 2 + 20 + width / 2, _completeLevelsCountRt->AnchoredPosition().y});
}

void MyWorkView::ToggleGoToView(bool active, MyWorksTabState state) {
    _gotoObj->SetActive(active);
    // Kept even while the page is hidden, since Translate writes its words again from it.
    _gotoState = state;
    SetGotoText(state);
}

void MyWorkView::SetGotoText(MyWorksTabState state) {
    // Each kind shows what it will hold, and says where it comes from.
    const Kind& kind = KindOf(state);
    _goToText->SetTerm(kind.GoToTerm);
    _goToPicture->Sprite = Sprite(kind.Picture);
}

void MyWorkView::SetButtonsTextAndPositions() {
    for (int tab = 0; tab < TopButtons.Count(); ++tab) TopButtons[tab]->SetTerm(TopTerms[tab]);
    // The new words may differ in width, so the row is arranged after they are set.
    _tabStrip->Arrange();
}

void MyWorkView::Translate() {
    // The badge is placed by the label's width, which changes with the language.
    RebuildCompletedLevelsCountSize();
    SetButtonsTextAndPositions();
    SetGotoText(_gotoState);
}

}  // namespace Code
