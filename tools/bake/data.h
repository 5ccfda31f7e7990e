#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bakery.h"

namespace Bake {

/// What "@name" stands for in the arrays of configs and data: the text of a JSON array, by name.
using NamedLists = std::map<std::string, std::string>;

/// Comments are allowed.
nlohmann::ordered_json ParseJson(const SourceFile& file);

void BakeFonts(Bakery& bakery);
/// Merges the term tables of each language into `text/<language>`.
void BakeTexts(Bakery& bakery);
/// Configs and data. This comes last, since it checks the pictures, sounds and clips that they name.
void BakeRecords(Bakery& bakery, const NamedLists& lists);

}  // namespace Bake
