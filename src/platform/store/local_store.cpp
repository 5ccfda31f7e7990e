#include <array>
#include <utility>

#include "platform/store/store.h"

namespace Platform::Store {
namespace {

/// The store listing of the game's products, in the store's own currency: a bigger pack costs more.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Prices{{
    {"coins_pinch", "$0.99"},
    {"coins_purse", "$1.99"},
    {"coins_bag", "$4.99"},
    {"ticket_single", "$0.99"},
    {"ticket_pair", "$1.99"},
    {"ticket_strip", "$2.99"},
    {"starter_bundle", "$1.99"},
    {"explorer_bundle", "$4.99"},
    {"second_wind", "$0.99"},
    {"rescue_kit", "$0.99"},
}};

}  // namespace

std::string PriceLabel(std::string_view productId) {
    for (const auto& [id, price] : Prices) {
        if (id == productId) return std::string(price);
    }
    return {};
}

}  // namespace Platform::Store
