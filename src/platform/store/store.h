#pragma once

#include <string>
#include <string_view>

/// The app store's side of the game's products. The stand-in lists each product at the price a store page would
/// show, and a purchase is granted without a charge.
namespace Platform::Store {

/// The price of a product as the store writes it for a reader of that language ("en", "de"), such as "$1.99" or
/// "1,99 $", or an empty text for a product it does not list.
std::string PriceLabel(std::string_view productId, std::string_view languageCode);

}  // namespace Platform::Store
