/*
 * Lays out the card for a single good once in Build, then fills it from a config item in Setup,
 * which can run again for another item.
 */
#include "shop/bank/bank_item_view.h"

#include "playerdata/goods/goods.h"
#include "shop/bank/bank_card_kit.h"

namespace Code {

REGISTER_TEMPLATE(BankItemView);

void BankItemView::Build() {
    const auto card = BankCardKit::Card(Kit::Place(this).Size(329, Height));

    const auto head = BankCardKit::Head(card, 76);
    _topImage = head;
    _title = Kit::Text(head, {}, Theme::Strong.In(Theme::White)).FillWidth(16);
    // The head ends at 14 + 76 = 90, so the body starts 10 below it. At the foot, the button's
    // bottom margin of 24 leaves 12 between them.
    const auto body = BankCardKit::Body(card, 100, BankCardKit::PlateHeight + 36);
    _gradient = body;
    _icon = Kit::Icon(body, {}, 144).At(0, 34);
    _amount = Kit::Text(body, {}, Theme::Strong.Sized(58)).FillWidth(16).AtY(-78);
    _plate = BankCardKit::GetPlate(card, 301).Bottom(24);
    _plate->OnClick.Connect(this, [this] { OnClick.Raise(this); });
}

void BankItemView::Setup(const BankItemData& item) {
    ItemData = item;
    _icon->Sprite = item.Icon;
    _title->SetTerm(item.Title);
    _amount->SetText(AmountText(item.Reward->RewardType(), item.Reward->Amount()));
    _topImage->Color = item.TopColor;
    BankCardKit::Paint(*_gradient, item.CenterGradient);
    BankCardKit::ShowPrice(*_plate, item.Price);
}

}  // namespace Code
