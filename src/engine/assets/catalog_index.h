#pragma once

#include <string>
#include <string_view>

#include "engine/assets/catalog.h"

/// The catalogue in a form that reads without parsing: the bake writes it beside the catalogue's text.
namespace Engine::CatalogIndex {

/// Beside `catalog.json`.
constexpr const char* IndexFile = "catalog.index";

/// The index of a catalogue, which names the checksum of the text it was made from.
std::string Write(const Catalog& catalog, std::string_view textChecksum);
/// The catalogue of an index made from the text with this checksum. Throws, saying why, when it was made from another
/// text or is damaged.
Catalog Read(std::string_view bytes, std::string_view textChecksum);

}  // namespace Engine::CatalogIndex
