#pragma once

#include "platform/files.h"

namespace Engine {

struct CatalogBundle;

/// The downloaded bundles, in the data folder.
namespace BundleCache {

Platform::Path Folder();
bool Contains(const CatalogBundle& bundle);
/// Whether these bytes are the bundle that the catalogue describes.
bool Matches(const CatalogBundle& bundle, std::string_view bytes);
/// Throws when the bundle cannot be written.
void Store(const CatalogBundle& bundle, std::string_view bytes);
/// One file of a bundle. A bundle that turns out to be damaged is dropped, to be downloaded again.
std::optional<std::string> Read(const CatalogBundle& bundle, const std::string& file);

}  // namespace BundleCache
}  // namespace Engine
