#include "shop/bank/bank_card_kit.h"

#include <cmath>

namespace Code::BankCardKit {

std::string PriceBefore(std::string_view price, int percentOff) {
    if (percentOff <= 0 || percentOff >= 100) return {};
    const size_t first = price.find_first_of("0123456789");
    if (first == std::string_view::npos) return {};
    const size_t last = price.find_last_of("0123456789");
    const std::string_view number = price.substr(first, last - first + 1);
    // The decimal mark is the last point or comma with two digits after it; any other is a thousands separator.
    const size_t mark = number.find_last_of(".,");
    const bool hasHundredths = mark != std::string_view::npos && number.size() - mark == 3;
    long long cents = 0;
    for (const char c : number) {
        if (c >= '0' && c <= '9') cents = cents * 10 + (c - '0');
        if (cents > 1'000'000'000) return {};
    }
    if (!hasHundredths) cents *= 100;
    const auto before = static_cast<long long>(std::ceil(static_cast<double>(cents) * 100 / (100 - percentOff) - 1e-6));
    std::string written;
    if (hasHundredths) {
        // Up to the nearest sum that ends as the store's prices do, in 99 hundredths.
        const long long ending = before + (199 - before % 100) % 100;
        written = std::to_string(ending / 100) + number[mark] + "99";
    } else {
        written = std::to_string((before + 99) / 100);
    }
    return std::string(price.substr(0, first)) + written + std::string(price.substr(last + 1));
}

}  // namespace Code::BankCardKit
