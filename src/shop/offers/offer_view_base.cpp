#include "shop/offers/offer_view_base.h"

#include <cmath>
#include <stdexcept>

#include "content/data/offer_data.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "shop/bank/bank_card_kit.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "shop/offers/text_extensions.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/windows/floating_text_window.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

constexpr int MainCells = 3;
constexpr int BoosterCells = 3;
/// The size a good's cell is built at, and the room around the cells.
constexpr float CellSize = 180;
constexpr float GoodsSpacing = 16;
/// On the card the goods stand in one row, closer together, and never smaller than this: a pack with more goods
/// than the row holds at that size shows the first ones and a cell that counts the rest.
constexpr float CardGoodsSpacing = 8;
constexpr float LeastCardCell = 126;
/// The popup's head, and the picture that it makes room for between its title and its goods.
constexpr float HeadHeight = 600;
constexpr float ArtSize = 280;
constexpr float ArtTop = 150;
/// On the card and the banner the price stands at the left under the title and the countdown, the picture beside it,
/// and the goods' plate gives up as much of its width as the picture needs.
constexpr float PricesWidth = 220;
constexpr float SideArtSize = 160;
constexpr float SideArtLeft = 44 + PricesWidth + 20;
constexpr float SideArtRight = SideArtLeft + SideArtSize + 10;
constexpr float SideMargin = 30;
/// On the card, the goods' plate below the title, from beside the price to the card's right edge, so that a pack's
/// goods stand in one row of cells as large as the plate's height allows; and the room that the discount badge at the
/// plate's top right corner keeps from the title.
constexpr float CardGoodsHeight = 262;
constexpr float CardGoodsWidth = ITopPanelGalleryView::CardWidth - SideMargin - SideArtLeft;
constexpr float CardBadgeRoom = 190;
/// On the card, the line that says which currency is short stands inside the goods' plate, under the goods.
constexpr float ShortNoteHeight = 44;
/// The lose screen's banner, and its goods' plate from below the title's line. The line that says which currency is
/// short stands under the plate, as far inside the banner's lower edge as the plate from its right one; the plate
/// gives up the room it needs.
constexpr float BannerWidth = 930;
constexpr float BannerHeight = 470;
constexpr float BannerPlateTop = 110;
constexpr float BannerPlateHeight = 310;
constexpr float BannerShortPlateHeight = BannerHeight - BannerPlateTop - SideMargin - ShortNoteHeight - 6;

/// The popup's title, and the ribbon that a kind may lay under it: a banner picture of this height, sliced so that its
/// notched ends keep their shape, whose face reaches this far past the words and is written on this far from its top.
/// Its ends stand out as far as its tails reach, and with them it spans the head at most.
constexpr float TitleTop = 40;
constexpr float TitleWidth = 820;
constexpr float RibbonHeight = 150;
constexpr float RibbonPadding = 44;
constexpr float RibbonFaceMiddle = 66;
constexpr float RibbonTails = 40;
constexpr float RibbonReach = 900;
constexpr float RibbonTitleWidth = RibbonReach - 2 * (RibbonPadding + RibbonTails);
/// The rays behind the picture reach this far past its disc.
constexpr float RaysShare = 1.6f;
/// An outline that the offer colours, in ems.
constexpr float OutlineWidth = 0.08f;

/// The plate that holds the countdown draws the clock before it.
std::string ClockText(int seconds) {
    return NumberExtensions::ToTimer(seconds);
}

}  // namespace

bool OfferViewBase::TakesOff(float discount) {
    return discount > 0 && discount < 1;
}

std::string OfferViewBase::FullPriceText(int amount, float discount) {
    // A discount of all the price or more, or less than none, as a patch might give, has no price before it.
    const float multiplier = TakesOff(discount) ? 1.0f / (1.0f - discount) : 1.0f;
    const double cents = std::nearbyint(static_cast<double>(static_cast<float>(amount) * multiplier) * 100);
    const auto whole = static_cast<long long>(cents) / 100;
    const auto rest = static_cast<long long>(cents) % 100;
    // Bare digits with a point before the cents, in every language, as the price beside it is bare digits.
    if (rest == 0) return std::to_string(whole);
    return rest % 10 == 0 ? Format("{0}.{1}", whole, rest / 10) : Format("{0}.{1:00}", whole, rest);
}

void OfferViewBase::Build(OfferViewType use, Theme::Gradient colors) {
    _viewType = use;
    Kit::Box frame = this;
    Kit::Box goodsParent = this;
    if (use == OfferViewType::Popup) {
        const Kit::PopupFrame popup = Kit::Popup(this, 960);
        _bg = popup.Back;
        _popupRt = popup.Panel;
        _face = popup.Card;
        frame = popup;
        const auto head = Kit::Group(frame, "Head").Size(900, HeadHeight);
        _head = head;
        const auto headBack = Kit::Rounded(head, Theme::White, 60).Fill();
        _mainArt = Kit::Hero(head, {}, Theme::White.WithAlpha(0.35f), ArtSize).Top(ArtTop).Hidden();
        // A ribbon of the offer's own, under the title, where the kind has one.
        _ribbon = Kit::Icon(head, {}, RibbonHeight).Named("Ribbon").Top(TitleTop).Hidden();
        _ribbon->PreserveAspect = false;
        _ribbon->Type = ImageType::Sliced;
        _titleText = Kit::Text(head, {}, Theme::Title.In(Theme::White)).MaxWidth(TitleWidth).Top(TitleTop);
        goodsParent = Kit::Rounded(head, Theme::White.WithAlpha(0.22f), 44).Size(840, 380).Bottom(36);
        _exitButton = Kit::CloseButton(popup);
        _gradientHolder = headBack;
        SetGradient(colors.Top, colors.Bottom);
    } else {
        const bool isCard = use == OfferViewType::Gallery;
        const float width = isCard ? CardWidth : BannerWidth;
        const float height = isCard ? CardHeight : BannerHeight;
        // Only the buy button buys: a tap on the goods, or one meant for the gallery behind, spends nothing. On the
        // card, a tap anywhere else opens the offer's window, which lists every good that the card has no room for.
        const auto card = BankCardKit::Card(Kit::Place(this).Size(width, height));
        _gradientHolder = card->Face;
        frame = card;
        if (isCard) _openButton = Kit::BareButton(card, "Card").Fill();
        _mainArt = Kit::Hero(card, {}, Theme::White.WithAlpha(0.3f), SideArtSize)
                       .Left(SideArtLeft)
                       .AtY(isCard ? -45 : -40)
                       .Hidden();
        const float goodsWidth = isCard ? CardGoodsWidth : 480;
        _goodsWidth = goodsWidth;
        _artRoom = std::max(0.f, SideArtRight - (width - SideMargin - goodsWidth));
        if (isCard) {
            // As every card of the carousel, a title at the cards' size, across the card short of the discount badge
            // at its right, over the goods' plate below it.
            _titleText = Kit::Text(card, {}, TitleStyle).Left(44).Top(28).MaxWidth(width - 44 - 30 - CardBadgeRoom);
            goodsParent = Kit::Rounded(card, Theme::White.WithAlpha(0.22f), 40)
                              .Size(goodsWidth, CardGoodsHeight)
                              .Right(SideMargin)
                              .Bottom(34);
        } else {
            // The title ends short of the goods; the discount sits at the goods' top left, where a long title would
            // reach.
            _titleText = Kit::Text(card, {}, Theme::Heading.Sized(64).In(Theme::White)).Left(44).Top(32).MaxWidth(340);
            goodsParent = Kit::Rounded(card, Theme::White.WithAlpha(0.22f), 40)
                              .Size(goodsWidth, BannerPlateHeight)
                              .Right(SideMargin)
                              .Top(BannerPlateTop);
        }
        SetGradient(colors.Top, colors.Bottom);
    }

    // Rays of the offer's own colour behind its picture, where the kind has them, under the picture itself.
    Node& disc = *_mainArt->Self().Parent();
    const auto rays = Kit::Rays(disc, disc.Width() * RaysShare);
    rays.Root->SetAsFirstSibling();
    _rays = rays;
    _rays->SetActive(false);

    // Every good takes a cell of one size, in one row or in two rows as even as they can be.
    _goodsArea = goodsParent;
    _goodsSpacing = use == OfferViewType::Gallery ? CardGoodsSpacing : GoodsSpacing;
    const auto column = Kit::Column(goodsParent, GoodsSpacing).Fill();
    _goodsColumn = column;
    for (int row = 0; row < 2; ++row) _goodRows.Add(Kit::Row(column, _goodsSpacing).FillWidth().Height(CellSize));
    for (int i = 0; i < MainCells + BoosterCells; ++i) {
        const auto cell = Kit::Group(_goodRows[0]->Self(), "Cell").Size(CellSize);
        _goodGlows.Add(Kit::Glow(cell, CellSize * 1.4f, Theme::Gold).Pivot(0.5f, 0.5f).Hidden());
        // The good takes its cell's size rather than a scale of it, so that its amount keeps to the type scale
        // however many goods share the plate.
        _goodCells.Add(Kit::RewardItem(cell, {}, {}, CellSize).Fill().Pivot(0.5f, 0.5f));
        // On the card a tap on a good opens the offer's window, where a tap on the good names it.
        if (use == OfferViewType::Gallery) continue;
        Kit::BareButton(cell, "Good").Fill()->OnClick.Connect(this, [this, i] {
            if (_shownGoods.HasIndex(i)) ShowGoodName(*_goodCells[i]->Self().Parent(), _shownGoods[i].Good);
        });
    }
    const auto more = Kit::Group(_goodRows[0]->Self(), "More").Size(CellSize).Hidden();
    Kit::Rounded(more, Theme::White.WithAlpha(0.3f), 32).Fill(8);
    _moreText = Kit::Text(more, {}, Theme::Heading.In(Theme::White)).Fill(8).TextAligned(TextAlign::Center);

    const bool hangs = use != OfferViewType::Gallery;
    const auto badge = Kit::Badge(hangs ? frame : goodsParent, {}, Theme::Red, use == OfferViewType::Popup ? 84 : 64);
    // On the popup and on the lose screen's banner the discount hangs from the top edge, inside the sides, where the
    // banner's bubble at its top right, as long as a language writes it, never reaches; on the card it stands over
    // the goods' plate, clear of the goods.
    _discountGo = use == OfferViewType::Popup       ? badge.Top(-30).Left(Theme::Margin)
                  : use == OfferViewType::LivesLost ? badge.Top(-34).Left(Theme::Margin)
                                                    : badge.Top(-56).Right(-16);
    _discountText = badge->Caption;

    if (use == OfferViewType::Popup) {
        const auto timer = Kit::TimerPlate(frame, Theme::Mist);
        _timerText = timer->Caption;
        _fullPriceText = Kit::StruckText(frame, Theme::Heading.In(Theme::Quiet)).Height(70);
        _buyButton = Kit::TextButton(frame, "Buy", {}, Theme::Green);
        // A grey price says why it is grey.
        _shortText = Kit::Text(frame, {}, Theme::Body).Height(60).Hidden();
    } else {
        // The struck full price stands clear above the button, under the countdown.
        const auto timer = Kit::TimerPlate(frame, Theme::Shade, 64).Left(44).Top(122);
        _timerText = timer->Caption;
        const auto prices = Kit::Group(frame, "Prices").Size(PricesWidth, 198).Left(44).Bottom(26);
        _fullPriceText = Kit::StruckText(prices, Theme::Strong.In(Theme::White)).Height(62).Top(0);
        _buyButton = Kit::SmallButton(prices, "Buy", {}, Theme::Green).FillWidth().Bottom(0);
        if (use == OfferViewType::LivesLost) _bubbleView = Kit::View<NoHeartsBubbleOfferView>(frame).Top(36).Right(36);
        // A grey price says why it is grey, in a short line under the goods: on the card inside their plate, which
        // makes room for it, on the banner under the plate.
        if (use == OfferViewType::Gallery) {
            _shortText = Kit::Text(goodsParent, {}, Theme::Small.In(Theme::White))
                             .FillWidth(20)
                             .Height(ShortNoteHeight)
                             .Bottom(6)
                             .TextAligned(TextAlign::Center)
                             .Hidden();
        } else {
            _shortText = Kit::Text(frame, {}, Theme::Small.In(Theme::White))
                             .Size(_goodsWidth, ShortNoteHeight)
                             .Right(SideMargin)
                             .Bottom(SideMargin)
                             .TextAligned(TextAlign::Center)
                             .Hidden();
        }
    }
}

void OfferViewBase::Awake() {
    _buyButton->OnClick.Connect(this, &OfferViewBase::OnBuyClick);
    if (_openButton) _openButton->OnClick.Connect(this, OnOpen);
    if (_exitButton) _exitButton->OnClick.Connect(this, OnExit);
    Localization::OnLanguageChanged().Connect(this, &OfferViewBase::Translate);
}

void OfferViewBase::OnDestroy() {
    _shortNod.Kill();
    Localization::OnLanguageChanged().Disconnect(this);
}

void OfferViewBase::ShowInvoke() {
    ITopPanelGalleryView::ShowInvoke();
    OnShow.Raise();
}

void OfferViewBase::SetupFrame(const AdvertisedOffer& data, OfferViewType viewType) {
    if (viewType != OfferViewType::Gallery && viewType != OfferViewType::LivesLost && viewType != OfferViewType::Popup)
        throw std::out_of_range("View Type not supported by this view");
    ResetIsShowed();
    _bought = false;
    _viewType = viewType;
    _fullTimer = viewType == OfferViewType::Popup;
    if (_bubbleView) _bubbleView->SetActive(viewType == OfferViewType::LivesLost);
    if (_exitButton) _exitButton->SetActive(viewType == OfferViewType::Popup);
    _titleTerm = data.TitleTerm;
    _titleText->SetTerm(_titleTerm);
    // The kinds that have rays, a ribbon or outlined texts set them after.
    _rays->SetActive(false);
    SetRibbon({});
    SetTextsOutlineColor(Color(0, 0, 0, 0), 0);
    _discount = data.Discount;
    _discountGo->SetActive(TakesOff(data.Discount));
    _discountText->SetText(TextExtensions::ToDiscount(_discount));
}

std::string OfferViewBase::PriceText(int amount, TextSpriteID sprite) {
    return Format("{0}\u00A0{1}", amount, TextSpriteIds::GetSpriteText(sprite));
}

void OfferViewBase::SetupPrice(const Ref<ICurrency>& price, float discount) {
    const int amount = price ? price->Amount() : 0;
    const TextSpriteID sprite = price ? price->SpriteId() : TextSpriteID::None;
    _priced = true;
    _priceAmount = amount;
    _priceDiscount = discount;
    SetPrices(FullPriceText(amount, discount), PriceText(amount, sprite));
    _fullPriceText->SetActive(TakesOff(discount));
    _buyButton->SetTone(Kit::PriceTone(sprite));
    _priceSprite = sprite;
    ShowShortNote();
}

void OfferViewBase::ShowPayable(bool payable) {
    if (_bought) return;
    _buyButton->SetPayable(payable);
    ShowShortNote();
}

void OfferViewBase::ShowBought() {
    if (std::exchange(_bought, true)) return;
    _buyButton->SetPayable(false);
    _buyButton->Caption->SetTerm("offers.bought");
    ShowShortNote();
}

void OfferViewBase::ShowShortNote() {
    if (!_shortText) return;
    const bool isShort = !_buyButton->IsPayable() && !_bought;
    const bool wasShort = _shortText->Self().ActiveSelf();
    _shortText->SetActive(isShort);
    if (_viewType != OfferViewType::Popup && isShort != wasShort) LayOutGoods();
    if (!isShort) return;
    // The note names the currency of the price.
    const bool isTickets = _priceSprite == TextSpriteID::Ticket;
    if (_viewType == OfferViewType::Popup) {
        _shortText->SetTerm(isTickets ? "offers.not_enough_tickets" : "offers.not_enough_coins");
    } else {
        _shortText->SetTerm(isTickets ? "offers.short_of_tickets" : "offers.short_of_coins");
    }
}

void OfferViewBase::OnBuyClick() {
    if (_bought) return;
    // A price that cannot be paid buys nothing; its button shakes, and the note under it nods, to say why.
    if (!_buyButton->IsPayable() && _shortText) {
        _shortNod.Kill(true);
        _shortNod = Tweens::PunchScale(_shortText->Self(), 0.12f, 0.35f, 8, 0.5f);
    }
    OnBuy.Raise();
}

void OfferViewBase::SetPrices(std::string_view fullPrice, std::string_view price) {
    _fullPriceText->SetText(fullPrice);
    Kit::FitStrike(*_fullPriceText);
    _buyButton->Caption->SetText(price);
}

/// The main goods come first and the boosters after them, all in cells of one size: in one row, or in two whose
/// lengths differ by one at most, whichever gives the larger cells. On the card they keep to one row.
void OfferViewBase::ShowGoods(const List<OfferGoodCell>& goods, const List<OfferGoodCell>& boosters,
                              CurrencyProcessor& currency) {
    _shownGoods.Clear();
    for (int i = 0; i < std::min(goods.Count(), MainCells); ++i) {
        if (goods[i].Good) _shownGoods.Add(goods[i]);
    }
    for (int i = 0; i < std::min(boosters.Count(), BoosterCells); ++i) {
        if (boosters[i].Good) _shownGoods.Add(boosters[i]);
    }
    LayOutGoods();
    for (int i = 0; i < _goodCells.Count(); ++i) {
        if (!_goodCells[i]->Self().Parent()->ActiveSelf()) continue;
        _goodGlows[i]->SetActive(_shownGoods[i].UseGlow);
        ShowCell(_goodCells[i], _shownGoods[i], currency);
    }
}

void OfferViewBase::LayOutGoods() {
    const List<OfferGoodCell>& shown = _shownGoods;
    const int count = shown.Count();
    const bool isCard = _viewType == OfferViewType::Gallery;
    const bool isShort = _shortText && _shortText->Self().ActiveSelf();
    const float shortRoom = isCard && isShort ? ShortNoteHeight : 0;
    if (_viewType == OfferViewType::LivesLost) {
        Kit::Place(_goodsArea).Height(isShort ? BannerShortPlateHeight : BannerPlateHeight);
    }
    const float noteRoom = shortRoom;
    Kit::Place(_goodsColumn).FillHeight(0, noteRoom);
    const Vector2 area = _goodsArea->Size() - Vector2(0, noteRoom);
    const auto side = [&](int rows, int columns) {
        const float width = (area.x - _goodsSpacing * static_cast<float>(columns + 1)) / static_cast<float>(columns);
        const float height = (area.y - GoodsSpacing * static_cast<float>(rows + 1)) / static_cast<float>(rows);
        return std::min(width, height);
    };
    const auto evenSide = [&](int rows) { return side(rows, (count + rows - 1) / rows); };
    // On the card, as many cells as one row holds at the least size; the last one counts what does not fit.
    int cells = count;
    if (isCard) {
        while (cells > 1 && side(1, cells) < LeastCardCell) --cells;
    }
    const bool hasMore = cells < count;
    const int goodsShown = hasMore ? cells - 1 : count;
    const int rows = !isCard && count > 1 && evenSide(2) > evenSide(1) ? 2 : 1;
    const int firstRow = isCard ? cells : (count + rows - 1) / rows;
    const float cell = count == 0 ? CellSize : isCard ? side(1, cells) : evenSide(rows);
    for (int row = 0; row < _goodRows.Count(); ++row) {
        _goodRows[row]->Self().SetActive(row < rows).SetHeight(cell);
    }
    for (int i = 0; i < _goodCells.Count(); ++i) {
        Node& place = *_goodCells[i]->Self().Parent();
        const bool isUsed = i < goodsShown;
        place.SetActive(isUsed);
        if (!isUsed) continue;
        place.SetParent(&_goodRows[i < firstRow ? 0 : 1]->Self());
        place.SetAsLastSibling();
        place.SetSize({cell, cell});
        _goodGlows[i]->Self().SetLocalScale(cell / CellSize);
    }
    Node& more = *_moreText->Self().Parent();
    more.SetActive(hasMore);
    if (hasMore) {
        more.SetAsLastSibling();
        more.SetSize({cell, cell});
        _moreText->SetText(Format("+{0}", count - goodsShown));
    }
}

void OfferViewBase::ShowCell(Handle<Kit::RewardIcon> cell, const OfferGoodCell& good, CurrencyProcessor& currency) {
    const auto amountText = [useX = good.UseX](int amount) { return Format(useX ? "x{0}" : "{0}", amount); };
    cell->Self().SetLocalScale(good.Scale);
    cell->Show(good.CustomSprite, {});
    // A booster's amount is that of the option it gives, which the view data knows.
    currency.GetViewData(good.Good).Then(CurrentUse(), [cell, good, amountText](const CurrencyViewData& view) {
        if (cell) cell->Show(good.CustomSprite ? good.CustomSprite : view.Sprite, amountText(view.Amount));
    });
}

void ShowGoodName(const Node& over, const Ref<ICurrency>& good) {
    const auto points = good.As<EventPoints>();
    if (!points || points->EventType() != EventDataType::PassEvent) return;
    const auto scene = Container::Current()->Resolve<SceneObjectContainer>();
    if (const auto window = scene ? scene->TryGetObject<FloatingTextWindow>() : nullptr)
        window->ShowTipAt(over, Localization::Translate("win.golden_tiles"),
                          FloatingTextWindow::ScaleFor(Theme::Body.Size));
}

void OfferViewBase::SetGradient(Color top, Color bottom) {
    _gradientHolder->Gradient = CornerColors::Vertical(top, bottom);
}

void OfferViewBase::SetMainArt(const Sprite& sprite) {
    const bool isShown = static_cast<bool>(sprite);
    _mainArt->Sprite = sprite;
    // The picture stands on a disc of its own, which shows or hides it.
    _mainArt->Self().Parent()->SetActive(isShown);
    if (_head) {
        // The popup's head grows to hold the picture between the title and the goods.
        _head->SetHeight(isShown ? HeadHeight + ArtSize : HeadHeight);
    } else {
        // The goods' cells fit the plate that the picture leaves them.
        _goodsArea->SetWidth(isShown ? _goodsWidth - _artRoom : _goodsWidth);
        LayOutGoods();
    }
}

void OfferViewBase::SetTimer(int seconds) {
    _lastSeconds = seconds;
    const std::string clock = ClockText(std::max(seconds, 0));
    _timerText->SetText(_fullTimer ? Localization::Translate("offers.ends_in") + " " + clock : clock);
}

void OfferViewBase::SetupBubbleView(bool isHearts, bool isKey) {
    if (_bubbleView) _bubbleView->Setup(isHearts, isKey);
}

Promise<> OfferViewBase::Show() {
    if (_viewType != OfferViewType::Popup) return Promise<>::Resolved();
    return UiWindowsUtils::Show(_bg, _popupRt, UiWindow::ShowDuration, _defaultAlpha);
}

Promise<> OfferViewBase::Hide() {
    if (_viewType != OfferViewType::Popup) return Promise<>::Resolved();
    return UiWindowsUtils::Hide(_bg, _popupRt, UiWindow::HideDuration, _defaultAlpha);
}

void OfferViewBase::SetRaysColor(Color color) {
    _rays->Color = color;
    _rays->SetActive(color.A > 0);
}

void OfferViewBase::SetRibbon(const Sprite& sprite) {
    if (!_ribbon) return;
    _ribbon->SetActive(static_cast<bool>(sprite));
    // On a gold ribbon the white title wears the deep brown that gold is written in, and leaves its tails room.
    Kit::Box(_titleText->Self()).With<ContentSizeFitter>()->MaxSize.x = sprite ? RibbonTitleWidth : TitleWidth;
    _titleText->SetOutline(sprite ? Theme::Gold.Text : Color(0, 0, 0, 0), sprite ? OutlineWidth : 0);
    if (!sprite) return;
    _ribbon->Sprite = sprite;
    // However wide the picture was drawn, its slices keep their shape at the ribbon's height.
    _ribbon->PixelsPerUnitMultiplier = sprite.PixelSize().y / RibbonHeight;
    FitRibbon();
}

void OfferViewBase::FitRibbon() {
    if (!_ribbon || !_ribbon->Self().ActiveSelf()) return;
    // As long as the title, however the language writes it.
    const float title = std::min(_titleText->PreferredWidth(), RibbonTitleWidth);
    Node& ribbon = _ribbon->Self();
    ribbon.SetSize({title + 2 * (RibbonPadding + RibbonTails), RibbonHeight});
    ribbon.SetAnchoredPosition({0, RibbonFaceMiddle - TitleTop - _titleText->PreferredHeight() / 2});
}

void OfferViewBase::SetTextsOutlineColor(Color color, int mainGoods) {
    const float width = color.A > 0 ? OutlineWidth : 0;
    _titleText->SetOutline(color, width);
    for (int i = 0; i < _goodCells.Count(); ++i) _goodCells[i]->Amount->SetOutline(color, i < mainGoods ? width : 0);
}

void OfferViewBase::Translate() {
    _titleText->SetTerm(_titleTerm);
    FitRibbon();
    // French and German set the percent sign apart.
    _discountText->SetText(TextExtensions::ToDiscount(_discount));
    // The prices are grouped in the language's own way.
    if (_priced && !_bought)
        SetPrices(FullPriceText(_priceAmount, _priceDiscount), PriceText(_priceAmount, _priceSprite));
    SetTimer(_lastSeconds);
}

}  // namespace Code
