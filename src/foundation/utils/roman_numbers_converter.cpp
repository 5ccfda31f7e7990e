/*
 * Writes a number in Roman numerals by taking away the largest value that still fits until nothing
 * is left.
 */
#include "foundation/utils/roman_numbers_converter.h"

#include "foundation/prelude.h"

namespace Code::RomanNumbersConverter {

std::string ToRoman(int number) {
    // Must stay in descending order with the subtractive pairs included: 1994 goes M, CM, XC, IV.
    static constexpr std::pair<int, const char*> Numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    if (number < 1) Log::Error("Cannot convert negative numbers to Roman");

    std::string text;
    for (const auto& [value, symbol] : Numerals) {
        for (; number >= value; number -= value) text += symbol;
    }
    return text;
}

}  // namespace Code::RomanNumbersConverter
