#pragma once

#include <string>

namespace Code::RomanNumbersConverter {

/// A number below 1 is logged as an error and gives an empty text.
std::string ToRoman(int number);

}  // namespace Code::RomanNumbersConverter
