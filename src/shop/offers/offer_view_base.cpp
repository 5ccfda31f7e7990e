#include "shop/offers/offer_view_base.h"

#include <cmath>

#include "content/data/offer_data.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/text_extensions.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/currency_processor.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_windows_utils.h"

namespace Code {
namespace {

constexpr int MainCells = 3;
constexpr int BoosterCells = 3;

/// The plate that holds the countdown draws the clock before it.
std::string ClockText(int seconds) {
    return NumberExtensions::ToTimer(seconds);
}

}  // namespace

std::string OfferViewBase::FullPriceText(int amount, float discount) {
    const float multiplier = 1.0f / (1.0f - discount);
    const double cents = std::nearbyint(static_cast<double>(static_cast<float>(amount) * multiplier) * 100);
    const auto whole = static_cast<long long>(cents) / 100;
    const auto rest = static_cast<long long>(cents) % 100;
    if (rest == 0) return Format("{0}", whole);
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
        const auto head = Kit::Group(frame, "Head").Size(900, 600);
        const auto headBack = Kit::Rounded(head, Theme::White, 60).Fill();
        _mainArt = Kit::Hero(head, {}, Theme::White.WithAlpha(0.35f), 330).At(0, 40).Hidden();
        _titleText = Kit::Text(head, {}, Theme::Title.In(Theme::White)).MaxWidth(820).Top(40);
        goodsParent = Kit::Rounded(head, Theme::White.WithAlpha(0.22f), 44).Size(840, 340).Bottom(36);
        _exitButton = Kit::CloseButton(popup);
        _gradientHolder = headBack;
        SetGradient(colors.Top, colors.Bottom);
    } else {
        const bool isCard = use == OfferViewType::Gallery;
        const float width = isCard ? CardWidth : 930;
        const float height = isCard ? CardHeight : 470;
        const auto card = Kit::CardButton(Kit::Place(this).Size(width, height), "Card", Theme::Paper).Fill();
        card->OnClick.Connect(this, [this] {
            if (_viewType != OfferViewType::Popup) OnBuy.Raise();
        });
        _gradientHolder = card->Face;
        frame = card;
        _mainArt = Kit::Hero(card, {}, Theme::White.WithAlpha(0.3f), 300).Right(30).AtY(10).Hidden();
        // On the lose screen the discount sits at the goods' top left, where a long title would reach.
        _titleText = Kit::Text(card, {}, Theme::Heading.Sized(64).In(Theme::White))
                         .Left(44)
                         .Top(32)
                         .MaxWidth(isCard ? 380 : 340);
        goodsParent = Kit::Rounded(card, Theme::White.WithAlpha(0.22f), 40)
                          .Size(isCard ? 450 : 480, isCard ? 300 : 310)
                          .Right(30)
                          .AtY(isCard ? 0 : -30);
        SetGradient(colors.Top, colors.Bottom);
    }

    const bool isPopup = use == OfferViewType::Popup;
    const auto column = Kit::Column(goodsParent, isPopup ? 16 : 8).Fill();
    const auto goods = Kit::Row(Kit::Group(column, "Main").FillWidth().Height(isPopup ? 190 : 150), 20);
    for (int i = 0; i < MainCells; ++i) {
        const auto cell = Kit::Group(goods, "Cell").Size(isPopup ? 190 : 140, isPopup ? 190 : 150);
        _goodGlows.Add(Kit::Glow(cell, isPopup ? 260 : 200, Theme::Gold).Hidden());
        _goodCells.Add(Kit::RewardItem(cell, {}, {}, isPopup ? 170 : 130));
    }
    const auto boosters = Kit::Row(Kit::Group(column, "Boosters").FillWidth().Height(isPopup ? 120 : 96), 20);
    for (int i = 0; i < BoosterCells; ++i) _boosterCells.Add(Kit::RewardItem(boosters, {}, {}, isPopup ? 110 : 88));

    const auto badge = Kit::Badge(use == OfferViewType::Popup ? frame : goodsParent, {}, Theme::Red,
                                  use == OfferViewType::Popup ? 84 : 64);
    // On the lose screen the bubble takes the top right corner.
    _discountGo = use == OfferViewType::Popup       ? badge.Top(-30).Left(-20)
                  : use == OfferViewType::LivesLost ? badge.Top(-24).Left(-16)
                                                    : badge.Top(-24).Right(-16);
    _discountText = badge->Caption;

    if (use == OfferViewType::Popup) {
        const auto timer = Kit::TimerPlate(frame, Theme::Mist);
        _timerText = timer->Caption;
        const auto fullPrice = Kit::Text(frame, {}, Theme::Heading.In(Theme::Quiet)).Height(70);
        _fullPriceText = fullPrice;
        _priceStroke = Kit::Rounded(fullPrice, Theme::Red, 4).Height(8).At(0, 0);
        _buyButton = Kit::TextButton(frame, "Buy", {}, Theme::Green);
    } else {
        const auto timer = Kit::TimerPlate(frame, Theme::Shade, 68).Left(44).Top(132);
        _timerText = timer->Caption;
        const auto prices = Kit::Group(frame, "Prices").Size(310, 170).Left(44).Bottom(30);
        const auto fullPrice = Kit::Text(prices, {}, Theme::Small.In(Theme::White)).Top(0);
        _fullPriceText = fullPrice;
        _priceStroke = Kit::Rounded(fullPrice, Theme::Red, 3).Height(6).At(0, 0);
        _buyButton = Kit::SmallButton(prices, "Buy", {}, Theme::Green).Bottom(0);
        if (use == OfferViewType::LivesLost) _bubbleView = Kit::View<NoHeartsBubbleOfferView>(frame).Top(36).Right(36);
    }
}

void OfferViewBase::Awake() {
    _buyButton->OnClick.Connect(this, OnBuy);
    if (_exitButton) _exitButton->OnClick.Connect(this, OnExit);
    Localization::OnLanguageChanged().Connect(this, &OfferViewBase::Translate);
}

void OfferViewBase::OnDestroy() {
    Localization::OnLanguageChanged().Disconnect(this);
}

void OfferViewBase::ShowInvoke() {
    ITopPanelGalleryView::ShowInvoke();
    OnShow.Raise();
}

void OfferViewBase::SetupFrame(const AdvertisedOffer& data, OfferViewType viewType) {
    ResetIsShowed();
    _viewType = viewType;
    _fullTimer = viewType == OfferViewType::Popup;
    if (_bubbleView) _bubbleView->SetActive(viewType == OfferViewType::LivesLost);
    if (_exitButton) _exitButton->SetActive(viewType == OfferViewType::Popup);
    _titleTerm = data.TitleTerm;
    _titleText->SetTerm(_titleTerm);
    _discountGo->SetActive(data.Discount > 0);
    _discountText->SetText(TextExtensions::ToDiscount(data.Discount));
}

void OfferViewBase::SetupPrice(const Ref<ICurrency>& price, float discount) {
    const int amount = price ? price->Amount() : 0;
    const TextSpriteID sprite = price ? price->SpriteId() : TextSpriteID::None;
    SetPrices(FullPriceText(amount, discount), Format("{0}{1}", amount, TextSpriteIds::GetSpriteText(sprite)));
    _fullPriceText->SetActive(discount > 0);
}

void OfferViewBase::SetPrices(std::string_view fullPrice, std::string_view price) {
    _fullPriceText->SetText(fullPrice);
    _priceStroke->Self().SetSize({_fullPriceText->PreferredWidth() + 12, _priceStroke->Self().Height()});
    _buyButton->Caption->SetText(price);
}

void OfferViewBase::ShowGoods(const List<OfferGoodCell>& goods, const List<OfferGoodCell>& boosters,
                              CurrencyProcessor& currency) {
    for (int i = 0; i < _goodCells.Count(); ++i) {
        const bool isUsed = i < goods.Count() && goods[i].Good;
        _goodCells[i]->Self().Parent()->SetActive(isUsed);
        _goodGlows[i]->SetActive(isUsed && goods[i].UseGlow);
        if (isUsed) ShowCell(_goodCells[i], goods[i], currency);
    }
    for (int i = 0; i < _boosterCells.Count(); ++i) {
        const bool isUsed = i < boosters.Count() && boosters[i].Good;
        _boosterCells[i]->SetActive(isUsed);
        if (isUsed) ShowCell(_boosterCells[i], boosters[i], currency);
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

void OfferViewBase::SetGradient(Color top, Color bottom) {
    _gradientHolder->Gradient = CornerColors::Vertical(top, bottom);
}

void OfferViewBase::SetMainArt(const Sprite& sprite) {
    _mainArt->SetActive(static_cast<bool>(sprite));
    _mainArt->Sprite = sprite;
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

void OfferViewBase::Translate() {
    _titleText->SetTerm(_titleTerm);
    SetTimer(_lastSeconds);
}

}  // namespace Code
