#pragma once

#include <string>
#include <string_view>

#include "engine/assets/catalog.h"

/// The catalogue in a form that reads without parsing: the bake writes it beside the catalogue's text.
namespace Engine::CatalogIndex {

/// Beside `catalog.json`.
constexpr const char* IndexFile = "catalog.index";

/// What an index gives: the catalogue, and the checksum of the text that it was made from, which names the catalogue's
/// version.
struct Indexed {
    Catalog Contents;
    std::string TextChecksum;
};

/// The index of the catalogue of this text. Beside the text's checksum it names a quick one, which tells as surely
/// that the text is the same in a fraction of the time.
std::string Write(const Catalog& catalog, std::string_view text);
/// The catalogue of an index made from this text. Throws, saying why, when it was made from another text or is
/// damaged.
Indexed Read(std::string_view bytes, std::string_view text);

}  // namespace Engine::CatalogIndex
