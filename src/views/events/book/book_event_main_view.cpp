#include "views/events/book/book_event_main_view.h"

#include "events/book/book_event_data.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/currency_view_data.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/book/book_event_page_view.h"
#include "views/events/book/book_flipper.h"

namespace Code {
namespace {

constexpr float BookWidth = BookEventPageView::Width;
constexpr float BookHeight = BookEventPageView::Height;
constexpr float CoverInset = 22;
constexpr float CoversWidth = BookWidth + 2 * CoverInset;
constexpr float CoversHeight = BookHeight + 2 * CoverInset;
/// Between the sheet's top and the covers, and between what stands last and its foot.
constexpr float SheetPadding = 30;
constexpr float ColumnGap = 30;
/// Two lines of the hint, for a language that needs them.
constexpr float PlayInfoHeight = 120;
constexpr float ArrowSize = 124;
/// What stands under a page's picture, down to the page's foot.
constexpr float FootHeight = 140;
/// The hint reaches out to a gap from the page arrows on either side of it.
constexpr float PlayInfoWidth = BookWidth - 2 * (ArrowSize + ColumnGap);
/// Of the height a tall phone has to spare beside the book, what the header takes, up to a disc half as large again.
constexpr float HeaderShareOfSpare = 0.6f;
constexpr float MostHeaderGrowth = 180;
/// The goods a page's gift lists under it, at most.
constexpr int MaxGiftItems = 3;

}  // namespace

REGISTER_TEMPLATE(BookEventMainView);

void BookEventMainView::Build() {
    const Kit::Box sheet = BuildEventWindow(740);
    _content = sheet.Root;

    // The covers, with the spread on them; `Arrange` places them, and what stands under them, on the sheet.
    const auto book = Kit::Group(sheet, "Book").Size(CoversWidth, CoversHeight).Top(SheetPadding).AtX(0);
    _covers = book;
    // The covers stand on a lip of their own darker shade, as the kit's cards do.
    _coverLip = Kit::Rounded(book, Theme::Violet.Lip, 44).Fill().FillHeight(Theme::Lip, -Theme::Lip);
    _leftCover = Kit::Rounded(book, Theme::Violet.Face, 44).Fill();
    const auto panel = Kit::Group(book, "Pages").Size(BookWidth, BookHeight);
    _book = panel;
    PageView = Kit::View<BookEventPageView>(panel);

    // The turn: the old spread stays on the spine's side of the fold, and the page's back lies over it.
    const auto turnArea = Kit::Clip(panel).Size(BookWidth, BookHeight);
    const auto clip = Kit::Clip(turnArea).Hidden();
    const auto turn = Kit::Group(clip, "TurnPage").Size(BookWidth, BookHeight);
    _turnPageRect = turn;
    FlipPageView = Kit::View<BookEventPageView>(turn);
    const auto back = Kit::Group(clip, "PageBack").Size(BookWidth / 2, BookHeight).Pivot(0, 0).Hidden();
    Kit::Rounded(back, Color::Hex(0xF4EEDD), 28).Fill();
    const auto shadow = Kit::Group(back, "Shadow").Hidden();
    Kit::Gradient(shadow, {Theme::Ink.WithAlpha(0), Theme::Ink.WithAlpha(0.18f)}).Fill();

    Flipper = Self().Add<BookFlipper>();
    Flipper->BookPanel = panel;
    Flipper->ClippingPlane = clip;
    Flipper->RightRect = back;
    Flipper->Shadow = shadow;
    Flipper->RightNext = PageView->Self();

    // The picture plays its level, and the page's button sits under it.
    constexpr Vector2 picture = BookEventPageView::PictureCentre;
    constexpr Vector2 foot = BookEventPageView::FootCentre;
    _artAreaButton = Kit::TapArea(panel, "Art").Size(BookEventPageView::PictureSide).At(picture.x, picture.y);
    // Under an open picture, where the page's count of wins to go stood, the words say that it waits to be played.
    _pageOpenText = Kit::Text(panel, "book.hint_page_open", Theme::Body)
                        .Named("PageOpen")
                        .Size(BookEventPageView::PictureSide, FootHeight)
                        .At(foot.x, foot.y)
                        .Hidden();
    _pageOpenText->Wraps = true;

    // The gift of the page, on the lower half of the right page, above what it holds.
    constexpr Vector2 giftCentre = BookEventPageView::GiftCentre;
    const auto gift = Kit::Group(panel, "Gift").Size(BookEventPageView::GiftSide).At(giftCentre.x, giftCentre.y);
    _gift = gift;
    _giftRays = PageView->GiftRays();
    const auto giftButton = Kit::BareButton(gift, "Gift").Fill();
    _giftButton = giftButton;
    _giftImage = Kit::Icon(giftButton, "emoji/wrapped-gift", 150);
    _giftImageRect = _giftImage->Self();
    GiftInfoView = Kit::View<CalendarGiftInfoView>(gift, true).At(0, 60);
    const auto contents = Kit::Group(panel, "GiftContents").Size(BookWidth / 2 - 40, 160);
    _giftContents = contents.At(BookWidth / 4, -BookHeight / 2 + 100).AsRow();
    for (int i = 0; i < MaxGiftItems; ++i) _giftItems.Add(Kit::View<CalendarGifItem>(contents));

    // The page arrows stand under the book's corners, beside the hint, where `Arrange` puts them, so that they cover
    // no page. They keep their size however large the spread is shown.
    _leftButton = Kit::IconButton(sheet, "Left", "glyph/caret-left-bold", ArrowSize).Top(0).AtX(0);
    _rightButton = Kit::IconButton(sheet, "Right", "glyph/caret-right-bold", ArrowSize).Top(0).AtX(0);

    // The hint keeps its place while it is hidden, so that the play button stays put from page to page.
    const auto slot = Kit::Group(sheet, "PlayInfo").Size(PlayInfoWidth, PlayInfoHeight).Top(0).AtX(0);
    _playInfoSlot = slot;
    const auto info = Kit::Group(slot, "Hint").Fill();
    _playInfoPanel = info;
    Kit::Rounded(info, Theme::White.WithAlpha(0.85f), 45).Fill();
    _playButtonDescriptionText = Kit::Text(info, {}, Theme::Body).Fill(10).FillWidth(30);
    _playButtonDescriptionText->Wraps = true;
    // While a page's picture is open, another gallery picture still counts towards the next page: the lesser way on,
    // a blue button in the hint's place, above the picture's own.
    // A small button's height, a touch above its lip, standing out of the row by a hair at its top and foot.
    constexpr float overhang = (Kit::SmallButtonHeight - PlayInfoHeight) / 2;
    _anotherButton = Kit::SmallButton(slot, "Another", "book.another_picture", Theme::Blue)
                         .Floating()
                         .FillWidth()
                         .FillHeight(-overhang, -overhang)
                         .Hidden();
    _playButton = Kit::TextButton(sheet, "Play", "common.play").Top(0).AtX(0);
    // Once the page's picture opens, or the finished book's gifts wait, the page's own button is the way on, and takes
    // the big button's place under the book.
    _playPageButton = Kit::TextButton(sheet, "PlayPage", "book.play_page").Top(0).AtX(0).Hidden();
    TagPlayCost(*_playButton);
    TagPlayCost(*_anotherButton);
    _playPageCost = Kit::CostTag(*_playPageButton, Lives::TopBarHeart());
    Arrange();

    _giftButton->OnClick.Connect(this, OnGiftClick);
    _playButton->OnClick.Connect(this, OnPlayClick);
    _playPageButton->OnClick.Connect(this, OnPlayPageClick);
    _anotherButton->OnClick.Connect(this, OnPlayClick);
    _leftButton->OnClick.Connect(this, OnLeftClick);
    _rightButton->OnClick.Connect(this, OnRightClick);
    _artAreaButton->OnClick.Connect(this, OnArtClick);
}

void BookEventMainView::Setup(const BookEventData& data) {
    EventMainView::Setup(data);
    _playDescriptionTerm = data.PlayDescriptionTerm;
    _leftCover->Color = data.CoverColor;
    _coverLip->Color = Lerp(data.CoverColor, Theme::Ink, 0.25f).WithAlpha(data.CoverColor.A);
    PageView->SetVisual(data.PartColor, data.OrnamentIcon);
    FlipPageView->SetVisual(data.PartColor, data.OrnamentIcon);
    // A book of eggs hunts for eggs; any other for its theme's first accent, or its hero.
    List<Sprite> tokens = data.EggSprites;
    if (tokens.IsEmpty()) tokens.Add(data.Theme.Accents.IsEmpty() ? data.Theme.Hero : data.Theme.Accents.First());
    PageView->SetHuntTokens(tokens);
    FlipPageView->SetHuntTokens(tokens);
    if (data.Gift) _giftImage->Sprite = data.Gift;
}

void BookEventMainView::SetupPage(const BookPageState& page, int& lastPartViewed, bool showCheckProgress,
                                  const std::string& closedTerm, const BookSpreadState& spread) {
    PageView->SetupPage(page, lastPartViewed, showCheckProgress, closedTerm);

    const int i = spread.PageIndex, c = spread.PagesCompleted, n = spread.PageCount, r = spread.RewardsClaimed;
    const bool claimable = r <= i && i < c;
    _gift->SetActive(r <= i && i <= c && i < n);
    _giftContents->SetActive(_gift->ActiveSelf());
    _giftRays->SetActive(claimable);
    PageView->MakeRoomForGift(claimable);
    _raysSequence.Kill();
    _giftImageRect->SetLocalScale(1);
    if (claimable) RaySequenceStart();

    _isClaimText = spread.IsClaimAll;
    _isGalleryText = !spread.IsClaimAll && c >= n;
    _isContinueText = false;
    _artAreaButton->SetActive(false);
    _playButton->Interactable = true;
    _playButton->SetTone(Theme::Green);
    _anotherButton->Self().SetActive(false);
    if (c < n) {
        const bool isReady = i == c && spread.IsPageReady;
        _playPageButton->Self().SetActive(isReady);
        _isContinueText = i < c;
        if (i < c) {
            _playButton->Self().SetActive(i < n - 1);
            _playButton->Interactable = i < n - 1;
        } else if (isReady) {
            // The page's own button stands in the big one's place; a gallery picture is the small second choice.
            _playButton->Self().SetActive(false);
            _anotherButton->Self().SetActive(true);
            _anotherButton->SetTone(spread.HasLevels ? Theme::Blue : Theme::Muted);
        } else if (i == c) {
            _playButton->Self().SetActive(true);
            if (!spread.HasLevels) _playButton->SetTone(Theme::Muted);
        } else {
            _playButton->Self().SetActive(true);
            _playButton->Interactable = false;
            _playButton->SetTone(Theme::Muted);
        }
    } else {
        _playButton->Self().SetActive(!spread.IsClaimAll);
        _playPageButton->Self().SetActive(spread.IsClaimAll);
        _artAreaButton->SetActive(!spread.IsClaimAll);
    }
    ApplyPlayTexts();
}

void BookEventMainView::ShowPageCost(int hearts, bool isShort) {
    Kit::ShowCost(*_playPageCost, hearts, isShort);
}

void BookEventMainView::ApplyPlayTexts() {
    // The hint under the book says where the page stands, between the page arrows that go with it: how a page still to
    // uncover opens, that its picture is open, that it is finished, or that the whole book is.
    const bool pageIsOpen = _anotherButton->Self().ActiveSelf();
    _pageOpenText->Self().SetActive(pageIsOpen);
    std::string_view hint = _playDescriptionTerm;
    if (_isGalleryText || _isClaimText) {
        hint = "book.hint_book_done";
    } else if (_isContinueText) {
        hint = "book.hint_page_done";
    } else if (pageIsOpen) {
        hint = {};
    }
    _playInfoPanel->SetActive(!hint.empty());
    _playButtonDescriptionText->SetTerm(hint);
    if (_isGalleryText) {
        _playButton->Caption->SetTerm("book.to_gallery");
    } else {
        _playButton->Caption->SetTerm(_isContinueText ? "book.next_page" : "common.play");
    }
    _playPageButton->Caption->SetTerm(_isClaimText ? "common.claim" : "book.play_page");
}

void BookEventMainView::SetupArrowButtons(int currentPageIndex, int lastUnlockedPageIndex, int lastPageIndex) {
    const bool left = currentPageIndex > 0;
    const bool right = currentPageIndex <= lastUnlockedPageIndex && currentPageIndex < lastPageIndex;
    _leftButton->Self().SetActive(left);
    _rightButton->Self().SetActive(right);
    FitHintBetweenArrows();
}

void BookEventMainView::FitHintBetweenArrows() {
    // Between the arrows, the hint takes the room of one that is not there, so that it stands as wide as the row
    // allows, a gap from what stands on either side of it.
    const bool left = _leftButton->Self().ActiveSelf();
    const bool right = _rightButton->Self().ActiveSelf();
    _playInfoPanel->SetOffsets({left ? 0 : -ArrowSize, _playInfoPanel->OffsetMin().y},
                               {right ? 0 : ArrowSize, _playInfoPanel->OffsetMax().y});
    // The lesser way on is as wide as the page's big button under it and stands over it, so that the two read as a
    // pair on every page, reaching between the arrows to the kit's gap from them.
    Node& another = _anotherButton->Self();
    const float width = _playPageButton->Self().Width();
    const float half = _playInfoSlot->Width() / 2;
    another.SetOffsets({half - width / 2, another.OffsetMin().y}, {width / 2 - half, another.OffsetMax().y});
}

void BookEventMainView::LateUpdate() {
    if (Room() != _arrangedFor) Arrange();
}

Vector2 BookEventMainView::Room() const {
    // The sheet reaches the sides of a wide window, past the column.
    return {_sheet->Self().Width(), _content->Height()};
}

void BookEventMainView::Arrange() {
    // The room as the header leaves it at its own height.
    Vector2 room = Room() + Vector2{0, HeaderGrowth()};
    Node& play = _playButton->Self();
    const Vector2 playSize = play.Size();
    // A window with room to spare, as a tablet's, shows the spread as large as the sheet holds. On every window the
    // page arrows stand under the book's corners with the hint between them, and the play button under the hint, in
    // the middle, as every event's screen has its play button.
    const float footHeight = PlayInfoHeight + ColumnGap + playSize.y;
    const float scale = room.x < Theme::WidestColumn
                            ? 1.f
                            : std::min((room.x - 2 * Theme::Margin) / CoversWidth,
                                       (room.y - 2 * SheetPadding - ColumnGap - footHeight) / CoversHeight);
    _spreadScale = std::max(1.f, scale);
    // A phone taller than the spread and its foot need, whose width keeps the book at its size, gives most of the
    // height to spare to the header's hero rather than leave wide bands of bare sheet above and below the book.
    const float spare = room.y - (2 * SheetPadding + _spreadScale * CoversHeight + ColumnGap + footHeight);
    GrowHeader(_spreadScale > 1 ? 0 : std::clamp(spare * HeaderShareOfSpare, 0.f, MostHeaderGrowth));
    room.y -= HeaderGrowth();
    _arrangedFor = Room();
    _covers->SetLocalScale(_spreadScale);
    // A tall phone's sheet has more height than the book and its foot take: they stand in its middle rather than
    // leave the room at its foot blank.
    const float block = 2 * SheetPadding + _spreadScale * CoversHeight + ColumnGap + footHeight;
    const float top = SheetPadding + std::max(0.f, room.y - block) / 2;
    _covers->SetAnchoredPosition({0, -top});
    const float footTop = top + _spreadScale * CoversHeight + ColumnGap;
    const float across = _spreadScale * CoversWidth;
    const float arrowX = across / 2 - ArrowSize / 2;
    const float arrowY = -footTop - (PlayInfoHeight - _leftButton->Self().Height()) / 2;
    _leftButton->Self().SetAnchoredPosition({-arrowX, arrowY});
    _rightButton->Self().SetAnchoredPosition({arrowX, arrowY});
    _playInfoSlot->SetWidth(PlayInfoWidth + across - CoversWidth);
    _playInfoSlot->SetAnchoredPosition({0, -footTop});
    play.SetAnchoredPosition({0, -footTop - PlayInfoHeight - ColumnGap});
    _playPageButton->Self().SetAnchoredPosition(play.AnchoredPosition());
    FitHintBetweenArrows();
}

void BookEventMainView::RemoveClaimTextState() {
    _isClaimText = false;
    _isGalleryText = true;
    _playButton->Self().SetActive(true);
    _playButton->Interactable = true;
    _playPageButton->Self().SetActive(false);
    ApplyPlayTexts();
}

void BookEventMainView::ShowGiftContents(const List<Ref<ICurrency>>& rewards, CurrencyProcessor& currency) {
    for (int i = 0; i < _giftItems.Count(); ++i) {
        const Handle<CalendarGifItem> item = _giftItems[i];
        item->SetActive(rewards.HasIndex(i));
        if (!rewards.HasIndex(i)) continue;
        item->Setup({});
        currency.GetViewData(rewards[i]).Then(item->CurrentUse(), [item](const CurrencyViewData& data) {
            item->Setup(data);
        });
    }
}

void BookEventMainView::HideGift() {
    _raysSequence.Kill();
    _gift->SetActive(false);
    _giftRays->SetActive(false);
    _giftContents->SetActive(false);
    PageView->MakeRoomForGift(false);
}

void BookEventMainView::RaySequenceStart() {
    _raysSequence.Kill();
    _giftRays->SetLocalRotation(0);
    const Handle<Node> gift = _giftImageRect;
    _raysSequence = Tweens::Sequence(CurrentUse()).Append(Tweens::Rotate(_giftRays, -180, 15).SetEase(Ease::Linear));
    for (const float at : {4.1f, 4.5f, 8.6f, 9.0f, 14.6f, 15.0f}) {
        _raysSequence.Insert(at, Tweens::PunchScale(gift, 0.15f, 0.4f, 0, 1));
    }
    _raysSequence.SetLoops(-1);
}

Vector2 BookEventMainView::GiftPosition() const {
    return _giftImageRect->WorldRect().Center();
}

void BookEventMainView::FlipToRight() {
    StartFlip(true);
}

void BookEventMainView::FlipToLeft() {
    StartFlip(false);
}

void BookEventMainView::StartFlip(bool toRight) {
    if (!_isFlipListening) {
        _isFlipListening = true;
        Flipper->OnFlipping.Connect(this, &BookEventMainView::KeepFlipPageStill);
        Flipper->OnFlip.Connect(this, &BookEventMainView::EndFlip);
    }
    FlipPageView->Self().SetActive(true);
    KeepFlipPageStill();
    if (toRight) {
        Flipper->FlipRightPage();
    } else {
        Flipper->FlipLeftPage();
    }
    KeepFlipPageStill();
}

void BookEventMainView::KeepFlipPageStill() {
    _turnPageRect->SetPosition(PageView->Self().Position());
    _turnPageRect->SetRotation(0);
    Node& flip = FlipPageView->Self();
    flip.SetPosition(PageView->Self().Position());
    flip.SetRotation(0);
}

void BookEventMainView::EndFlip() {
    FlipPageView->Self().SetActive(false);
    OnPageFlip.Raise();
}

void BookEventMainView::Cleanup() {
    _raysSequence.Kill();
    PageView->Cleanup();
    FlipPageView->Cleanup();
    Flipper->Cleanup();
}

}  // namespace Code
