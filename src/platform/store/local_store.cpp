#include <array>
#include <utility>

#include "platform/store/store.h"

namespace Platform::Store {
namespace {

/// The store listing of the game's products, in cents of the store's own currency: a bigger pack costs more but less
/// for each coin or ticket it gives, and a bundle costs more than any pack of coins that gives fewer coins than it.
constexpr std::array<std::pair<std::string_view, int>, 10> Prices{{
    {"coins_pinch", 99},
    {"coins_purse", 199},
    {"coins_bag", 499},
    {"ticket_single", 99},
    {"ticket_pair", 179},
    {"ticket_strip", 299},
    {"starter_bundle", 299},
    {"explorer_bundle", 599},
    {"second_wind", 99},
    {"rescue_kit", 99},
}};

/// Dollars as a store page in that language writes them: its decimal mark, and the sign where its readers expect it.
std::string Written(int cents, std::string_view languageCode) {
    constexpr std::string_view NoBreakSpace = "\u00A0";
    const std::string whole = std::to_string(cents / 100);
    const std::string hundredths = (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
    if (languageCode == "de" || languageCode == "fr" || languageCode == "ru") {
        return whole + "," + hundredths + std::string(NoBreakSpace) + "$";
    }
    if (languageCode == "pt" || languageCode == "es") {
        return "US$" + std::string(NoBreakSpace) + whole + "," + hundredths;
    }
    return "$" + whole + "." + hundredths;
}

}  // namespace

std::string PriceLabel(std::string_view productId, std::string_view languageCode) {
    for (const auto& [id, cents] : Prices) {
        if (id == productId) return Written(cents, languageCode);
    }
    return {};
}

}  // namespace Platform::Store
