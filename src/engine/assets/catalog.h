#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/dictionary.h"
#include "engine/core/record.h"

namespace Engine {

/// Where a sprite lies in its picture file, in pixels.
struct CatalogSprite {
    std::array<int, 2> TextureSize{};
    std::array<int, 4> Rect{};      ///< left, top, width, height
    std::array<float, 4> Border{};  ///< left, bottom, right, top
    std::array<float, 2> Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    bool Repeats = false;
    int PlainCentreLevels = 0;  ///< as in `SpriteFrame`

    RECORD(TextureSize, Rect, Border, Pivot, PixelsPerUnit, Repeats, PlainCentreLevels);
};

struct CatalogEntry {
    std::string File;
    List<std::string> Labels;
    std::string Bundle;  ///< empty when the file comes with the game
    std::optional<CatalogSprite> Sprite;
    float Seconds = 0;  ///< of a sound

    RECORD(File, Labels, Bundle, Sprite, Seconds);

    /// What is in a bundle also carries the bundle's id and "RemoteAssets".
    bool HasLabel(const std::string& label) const;
};

/// A zip archive on the content server.
struct CatalogBundle {
    std::string File;
    std::int64_t Size = 0;
    std::string Sha256;

    RECORD(File, Size, Sha256);
};

/// Every baked asset, by key. The baker writes it and the game reads it.
struct Catalog {
    static constexpr const char* RemoteLabel = "RemoteAssets";

    Dictionary<std::string, CatalogEntry> Assets;
    Dictionary<std::string, CatalogBundle> Bundles;

    RECORD(Assets, Bundles);

    /// Throws unless every file has a plain name and every bundle is listed, since a catalogue may be downloaded.
    static Catalog Parse(std::string_view text);
    /// The same checks, of a catalogue read otherwise.
    static void Check(const Catalog& catalog);
    std::string ToText() const;

    /// The keys of the assets, their labels and their bundles.
    List<std::string> AllKeys() const;
    List<std::string> KeysWithLabel(const std::string& label) const;
    /// Takes over what a newer catalogue has in bundles. Its packaged files belong to another build of the game.
    void Update(const Catalog& newer);
};

}  // namespace Engine
