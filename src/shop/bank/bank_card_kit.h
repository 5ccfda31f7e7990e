#pragma once

#include "foundation/utils/gradient_colors.h"
#include "platform/store/store.h"
#include "playerdata/goods/currency.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"

/// What the bank's cards have in common: a coloured head above a tinted body, and a price button. Only that button
/// buys, so that a tap meant for something else never spends the player's money.
namespace Code::BankCardKit {

inline void Paint(Image& image, const GradientColors& colors) {
    image.Gradient = CornerColors{colors.TopLeftColor, colors.BotLeftColor, colors.TopRightColor, colors.BotRightColor};
}

inline Kit::Item<Image> Head(Kit::Box card, float height) {
    return Kit::Rounded(card, Theme::White, 38).Height(height).FillWidth(14).Top(14);
}

inline Kit::Item<Image> Body(Kit::Box card, float top, float bottom) {
    return Kit::Rounded(card, Theme::White, 38).FillWidth(14).FillHeight(top, bottom);
}

/// The cell of each good on a card, main ones and boosters alike.
constexpr float GoodSize = 180;

/// A card has room for three boosters. A bundle of more shows none of them rather than some.
constexpr int BoosterSlots = 3;

inline int ShownBoosters(int count) {
    return count <= BoosterSlots ? count : 0;
}

/// The price button's height: its face is as tall as a button's that a finger aims for.
constexpr float PlateHeight = Kit::SmallButtonHeight;

/// How a good's amount reads under its picture on a card. Coins show the coin beside their sum, since their picture is
/// the pack they come in, a purse or a bag, which alone does not say that "250" are coins.
inline std::string GoodAmount(RewardType type, int amount) {
    return type == RewardType::Coins ? TextSpriteIds::Amount(TextSpriteID::Coin, amount) : AmountText(type, amount);
}

/// The price a product had before `percentOff` was taken off it, written as the store wrote its price now: its
/// currency sign and decimal mark kept, rounded up to the store's usual ending in 99 hundredths ("$4.99" at 50 % off
/// was "$9.99"). Empty where the price holds no amount or there was no discount.
std::string PriceBefore(std::string_view price, int percentOff);

/// The card itself, which does not take a tap: only its price button does. Its face still catches the finger, so that
/// a tap on it reaches nothing behind and a swipe that starts on it moves the list or the row that holds it.
inline Kit::Item<Kit::Plate> Card(Kit::Box place) {
    const Kit::Item<Kit::Plate> card = Kit::Card(place).Fill();
    card->Face->RaycastTarget = true;
    return card;
}

/// The button that buys the card's product, named "Price". It shows the price as the store lists it, in the gold of
/// what is paid with real money, apart from the green of going on and paying coins.
inline Kit::Item<Kit::PushButton> GetPlate(Kit::Box card, float width) {
    const auto plate = Kit::SmallButton(card, "Price", "bank.get", Theme::Gold).Size(width, PlateHeight);
    plate->Spends = true;
    return plate;
}

/// Writes the product's price on its button; a product the store does not list keeps the button's "Get".
inline void ShowPrice(Kit::PushButton& plate, std::string_view productId) {
    const std::string price = Platform::Store::PriceLabel(productId, Localization::CurrentLanguageCode());
    if (!price.empty())
        plate.Caption->SetText(price);
    else
        plate.Caption->SetTerm("bank.get");
}

}  // namespace Code::BankCardKit
