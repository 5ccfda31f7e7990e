#include "shop/offers/no_hearts_offer_views.h"

#include "content/data/no_hearts_offer_data.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency.h"
#include "shop/bank/bank_card_kit.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {
namespace {

/// The goods stand a little above the middle, so that their amounts' plates stay inside the band, clear of the line
/// under it.
constexpr float GoodsY = 14;
/// The row under the goods: the price's plate, and the line of what it gives back beside it, centred on its face, with
/// room between the goods' band and the card's foot.
constexpr float PlateBottom = 20;
constexpr float BelowBody = PlateBottom + BankCardKit::PlateHeight + 22;
constexpr float InfoHeight = 64;
constexpr float CardWidth = 930;
constexpr float PlateWidth = 280;
constexpr float PlateInset = 24;
constexpr float InfoInset = 44;
/// The line keeps to the room left of the price, a gap short of it: a long one shrinks its text there rather than run
/// under the button.
constexpr float InfoWidth = CardWidth - InfoInset - PlateWidth - PlateInset - Theme::Gap;
constexpr float InfoBottom = PlateBottom + Theme::Lip + (BankCardKit::PlateHeight - Theme::Lip - InfoHeight) / 2;
constexpr float CardHeight = 142 + 230 + BelowBody;

Sprite LivesIcon(bool isHeart, bool isKey) {
    return Sprite(Lives::Picture(Lives::Of(isHeart, isKey)));
}

Sprite TimeIcon() {
    return Sprite("emoji/alarm-clock");
}

}  // namespace

REGISTER_TEMPLATE(NoHeartsOfferCurrencyView);

// What the card's title promises, as a plain line beside it in the card's own size of text: on a tag of its own it read
// as a small print, and a white bubble there as a second button.
void NoHeartsBubbleOfferView::Build() {
    const auto row = Kit::Place(this).Height(64).HugWidth().AsRow(12);
    // The red heart stands on a white disc, clear of the red ground.
    const auto disc = Kit::Circle(row, 50, Theme::White);
    _icon = Kit::Icon(disc, LivesIcon(true, false), 36);
    // A size under the body's, so the bundle's title beside the bubble stands whole in every language.
    Kit::Text(row, "lose.offer.saves_level", Theme::Body.Sized(44).In(Theme::White));
}

void NoHeartsBubbleOfferView::Setup(bool isHeart, bool isKey) {
    _icon->Sprite = LivesIcon(isHeart, isKey);
}

void NoHeartsBubbleOfferView::SetupTime() {
    _icon->Sprite = TimeIcon();
}

void NoHeartsBottomInfoOfferView::Build() {
    const auto row = Kit::Place(this).Size(InfoWidth, InfoHeight).AsRow(12).Aligned(Kit::Align::Left);
    _text = Kit::Text(row, {}, Theme::Body);
    _icon = Kit::Icon(row, LivesIcon(true, false), 56);
    _heartsAmountText = Kit::Text(row);
}

void NoHeartsBottomInfoOfferView::Setup(int hearts, bool isHearts) {
    _text->SetTerm(isHearts ? "lose.offer.hearts" : "lose.offer.energy");
    _icon->Sprite = LivesIcon(isHearts, _isKey);
    _heartsAmountText->SetActive(isHearts);
    _heartsAmountText->SetText(Format("+{0}", hearts));
}

void NoHeartsBottomInfoOfferView::SetupTime(int seconds) {
    _text->SetTerm("lose.offer.hearts");
    _icon->Sprite = TimeIcon();
    _heartsAmountText->SetActive(true);
    _heartsAmountText->SetText("+" + NumberExtensions::ToTimerShortest(seconds));
}

void NoHeartsOfferCurrencyView::Build() {
    const auto card = BankCardKit::Card(Kit::Place(this).Size(CardWidth, CardHeight));

    const auto head = BankCardKit::Head(card, 116);
    _topGradient = head;
    // The title gives way to the tag beside it, shrinking a little in a language whose words are long.
    const auto titleRow = Kit::Row(head, 24).Fill().Padding(36, 36, 0, 0);
    _title = Kit::Text(titleRow, {}, Theme::Heading.Sized(60).In(Theme::White))
                 .TextAligned(TextAlign::Left)
                 .Grow()
                 .Named("Title");
    _bubble = Kit::View<NoHeartsBubbleOfferView>(titleRow);

    const auto body = BankCardKit::Body(card, 142, BelowBody);
    _mainGradient = body;
    // The coins and the boosters take cells of one size, as every bundle's goods do.
    const auto goods = Kit::Row(body, 40);
    goods.AtY(GoodsY);
    _currency = Kit::RewardItem(goods, {}, {}, BankCardKit::GoodSize);
    for (int i = 0; i < BankCardKit::BoosterSlots; ++i)
        _boosters.Add(Kit::RewardItem(goods, {}, {}, BankCardKit::GoodSize));

    _bottomInfo = Kit::View<NoHeartsBottomInfoOfferView>(card).Left(InfoInset).Bottom(InfoBottom);
    // The bundle's store price sets it apart from the lose screen's ways back for an ad or coins.
    _plate = BankCardKit::GetPlate(card, PlateWidth).Right(PlateInset).Bottom(PlateBottom);
    _plate->OnClick.Connect(this, OnClick);
}

void NoHeartsOfferCurrencyView::SetupBubbleView(bool isHearts, bool isKey) {
    _bubble->Setup(isHearts, isKey);
    _bottomInfo->SetIsKey(isKey);
}

void NoHeartsOfferCurrencyView::ShowTimeGiven(int seconds) {
    _bubble->SetupTime();
    _bottomInfo->SetupTime(seconds);
}

void NoHeartsOfferCurrencyView::Setup(const NoHeartsOfferData& offerData, const List<Sprite>& boosterIcons,
                                      int restoreHearts, int index, bool isHearts) {
    Index = index;
    _title->SetTerm(offerData.Title);
    BankCardKit::Paint(*_topGradient, offerData.TopColors);
    BankCardKit::Paint(*_mainGradient, offerData.MainColors);
    _currency->Show(offerData.CurrencyIcon,
                    BankCardKit::GoodAmount(offerData.Currency->RewardType(), offerData.Currency->Amount()));
    _bottomInfo->Setup(restoreHearts, isHearts);
    BankCardKit::ShowPrice(*_plate, offerData.Price);
    const int shown = BankCardKit::ShownBoosters(offerData.Boosters.Count());
    // The boosters are what the bundle gives, whether or not the player can use them yet: none wears a lock here.
    for (int i = 0; i < BankCardKit::BoosterSlots; ++i) {
        const bool isUsed = i < shown;
        _boosters[i]->SetActive(isUsed);
        if (isUsed)
            _boosters[i]->Show(boosterIcons[i], AmountText(RewardType::Booster, offerData.Boosters[i]->Amount()));
    }
}

}  // namespace Code
