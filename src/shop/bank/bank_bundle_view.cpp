/*
 * Draws the bank card of one bundle: title, stickers, goods and price. Build lays out the card
 * once with every slot that it may need, and Setup then fills those slots from a bundle, hiding
 * the ones that it does not use. Pictures of boosters come later, through a promise, so a card can
 * be on show before they arrive.
 */
#include "shop/bank/bank_bundle_view.h"

#include "content/data/bank_bundle.h"
#include "playerdata/goods/currency_processor.h"
#include "shop/bank/bank_card_kit.h"
#include "shop/offers/text_extensions.h"

namespace Code {
namespace {

constexpr float WideSpacing = 40;
constexpr float NarrowSpacing = 16;
/// Every good of a bundle takes a cell of one size; five of them close up and take smaller cells, clear of the card's
/// edges and its pattern.
constexpr float ItemSize = BankCardKit::GoodSize;
constexpr float CloseItemSize = 156;
/// Where the goods stand in the body.
constexpr float GoodsY = 4;

}  // namespace

REGISTER_TEMPLATE(BankBundleView);

void BankBundleView::Build() {
    const auto card = BankCardKit::Card(Kit::Place(this).Size(Theme::ContentWidth, 548));

    const auto head = BankCardKit::Head(card, 104);
    _topGradient = head;
    _title = Kit::Text(head, {}, Theme::Heading.Sized(60).In(Theme::White)).Left(36).MaxWidth(640);
    _sticker = Kit::Badge(head, {}, Theme::Gold).Right(22);

    const auto body = BankCardKit::Body(card, 128, BankCardKit::PlateHeight + 36);
    _mainGradient = body;
    _pattern = Kit::Icon(body, {}, 64, Theme::White.WithAlpha(0.8f)).Right(14).Top(8);
    const auto goods = Kit::Row(body, WideSpacing).AtY(GoodsY);
    _goods = goods.Root->Get<HorizontalLayoutGroup>();
    _leftItem = Kit::RewardItem(goods, {}, {}, ItemSize);
    _rightItem = Kit::RewardItem(goods, {}, {}, ItemSize);
    // Setup shows and hides these slots but adds none, so Build must have made all of them before
    // it runs.
    for (int i = 0; i < BankCardKit::BoosterSlots; ++i) _boosters.Add(Kit::RewardItem(goods, {}, {}, ItemSize));

    // The 24 is the plate's own distance from the bottom, and half of the height left over by the
    // 76 of the badge is added to it. The old price below repeats the sum to stand level, so
    // change them together.
    _sale = Kit::Badge(card, {}, Theme::Red, 76).Left(36).Bottom(24 + (BankCardKit::PlateHeight - Theme::Lip - 76) / 2);
    _plate = BankCardKit::GetPlate(card, 420).Bottom(24);
    // The price before the sale, struck through, stands across the button from the discount that it explains.
    _priceBefore = Kit::StruckText(card, Theme::Strong.In(Theme::Quiet))
                       .Size(250, 76)
                       .Right(36)
                       .Bottom(24 + (BankCardKit::PlateHeight - Theme::Lip - 76) / 2)
                       .TextAligned(TextAlign::Center);
    _plate->OnClick.Connect(this, [this] { OnClick.Raise(this); });
}

void BankBundleView::Setup(const BankBundle& bundle, CurrencyProcessor& currencyProcessor, int viewIndex) {
    ViewIndex = viewIndex;
    BundleId = bundle.ID();
    _title->SetTerm(bundle.Title);
    _sale->SetActive(bundle.Sale);
    _sale->Caption->SetText(TextExtensions::ToDiscountPercent(bundle.SaleAmount));
    _sticker->SetActive(bundle.Sticker);
    _sticker->Caption->SetTerm(bundle.StickerTerm);
    BankCardKit::Paint(*_topGradient, bundle.TopColors);
    BankCardKit::Paint(*_mainGradient, bundle.MainColors);
    _pattern->Sprite = bundle.PatternSprite;
    // The price goes on the plate first, because the price before the sale is worked out from the
    // plate's caption.
    BankCardKit::ShowPrice(*_plate, bundle.Price);
    const std::string before =
        bundle.Sale ? BankCardKit::PriceBefore(_plate->Caption->Text(), bundle.SaleAmount) : std::string();
    _priceBefore->SetText(before);
    // Without a sale the text is empty, and the label is hidden.
    _priceBefore->SetActive(!before.empty());
    Kit::FitStrike(*_priceBefore);

    ShowBoosters(bundle.Boosters, currencyProcessor);
    ShowItem(_leftItem, bundle.LeftItem, currencyProcessor);
    ShowItem(_rightItem, bundle.RightItem, currencyProcessor);
}

void BankBundleView::ShowItem(Handle<Kit::RewardIcon> slot, const BankBundleRewardItem& item,
                              CurrencyProcessor& currencies) {
    // The bundle's own icon and amount show at once; for a booster, the loaded picture then
    // replaces them.
    slot->Show(item.Icon, BankCardKit::GoodAmount(item.Item->RewardType(), item.Item->Amount()));
    if (item.Item.Is<BoosterCurrency>()) LoadPicture(slot, item.Item, currencies);
}

void BankBundleView::ShowBoosters(const List<Ref<ICurrency>>& boosters, CurrencyProcessor& currencies) {
    // The loop below indexes the boosters up to this number, so it must not exceed their count.
    const int shown = BankCardKit::ShownBoosters(boosters.Count());
    const bool isFull = shown == BankCardKit::BoosterSlots;
    _goods->Spacing = isFull ? NarrowSpacing : WideSpacing;
    // Both main goods shrink with the boosters. Five close cells take 5 * 156 + 4 * 16 = 844 units
    // across.
    const float size = isFull ? CloseItemSize : ItemSize;
    for (const Handle<Kit::RewardIcon>& item : {_leftItem, _rightItem}) item->Self().SetSize({size, size});
    for (const Handle<Kit::RewardIcon>& item : _boosters) item->Self().SetSize({size, size});
    for (int i = 0; i < BankCardKit::BoosterSlots; ++i) {
        _boosters[i]->SetActive(i < shown);
        if (i < shown) LoadPicture(_boosters[i], boosters[i], currencies);
    }
}

void BankBundleView::LoadPicture(Handle<Kit::RewardIcon> slot, const Ref<ICurrency>& good,
                                 CurrencyProcessor& currencies) {
    // The type is copied out now because the handler may run after the referenced good is gone;
    // the handler captures the type and the slot by value.
    const RewardType type = good->RewardType();
    currencies.GetViewData(good).Then(
        CurrentUse(), [=](const CurrencyViewData& data) { slot->Show(data.Sprite, AmountText(type, data.Amount)); });
}

}  // namespace Code
