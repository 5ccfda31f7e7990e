#pragma once

#include "engine/text/localization.h"
#include "foundation/prelude.h"

namespace Code::TextExtensions {

/// A discount in whole percent as the language writes it: "-25%" in English, with a no-break space in French.
inline std::string ToDiscountPercent(int percent) {
    return Format(Localization::Translate("number.discount"), percent);
}

/// 0.25 gives "-25%".
inline std::string ToDiscount(float discount) {
    return ToDiscountPercent(RoundToInt(discount * 100));
}

/// "1,234,567".
inline std::string ToThousandsSeparator(int number) {
    return ToString(number, "N0");
}

inline std::string ToUppercase(const std::string& text) {
    return "<uppercase>" + text + "</uppercase>";
}

inline std::string SetFontWeight(const std::string& text, int weight) {
    return Format("<font-weight=\"{0}\">{1}</font-weight>", weight, text);
}

}  // namespace Code::TextExtensions
