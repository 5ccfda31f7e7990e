#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Engine {

/// The edges of a nine-sliced sprite that do not stretch, in pixels.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;
};

/// Texture coordinates of a quad's edges. They run from 0 at a texture's top left to 1 at its bottom right.
struct UvRect {
    float Left = 0;
    float Bottom = 1;
    float Right = 1;
    float Top = 0;
};

/// Where a sprite's picture lies and how it is placed.
struct SpriteFrame {
    TexturePtr Texture;
    Engine::Rect Rect;  // in pixels, from the texture's top left
    Vector2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    SpriteBorder Border;
    /// For a nine-slice, in how many levels of detail after its texture's finest its stretched centre reads as in the
    /// finest: every texel that it samples in them is of one colour.
    int PlainCentreLevels = 0;

    UvRect Uv() const;
    /// The picture's extent in world units, around its pivot.
    Engine::Rect Bounds() const {
        const Vector2 size = Rect.Size / PixelsPerUnit;
        return {-Pivot * size, size};
    }
};

/// A picture to draw: a cheap value that may be null. One made from an asset key looks its picture up on first use;
/// records store it as that key.
class Sprite {
public:
    using Resolver = std::function<std::optional<SpriteFrame>(const std::string& key)>;

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    /// An empty key gives the null sprite.
    explicit Sprite(std::string_view key);
    explicit Sprite(const char* key) : Sprite(std::string_view(key)) {}
    explicit Sprite(SpriteFrame frame, std::string_view key = {});
    static Sprite Create(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    static Sprite Create(TexturePtr texture, Engine::Rect rect, Vector2 pivot, float pixelsPerUnit = 100);
    /// A plain square, one unit across.
    static Sprite White();

    /// Installed by the asset catalogue. A key that it does not know is logged as an error and drawn in magenta.
    static void SetResolver(Resolver resolver);
    /// Sprites of one key share their look-up while any of them lives. Those made after this call look their pictures
    /// up again, as they must once the catalogue has changed; those made before keep what they found.
    static void LookUpAfresh();

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite& other) const;

    /// Empty for the null sprite and for those made at run time.
    const std::string& Key() const;

    /// These throw for the null sprite.
    const SpriteFrame& Frame() const;
    const TexturePtr& Texture() const { return Frame().Texture; }
    const Engine::Rect& Rect() const { return Frame().Rect; }
    Vector2 Pivot() const { return Frame().Pivot; }
    float PixelsPerUnit() const { return Frame().PixelsPerUnit; }
    const SpriteBorder& Border() const { return Frame().Border; }
    Vector2 PixelSize() const;
    /// The sprite's extent in world units, around its pivot.
    Engine::Rect Bounds() const;

    struct Source;

private:
    std::shared_ptr<Source> _source;
};

}  // namespace Engine
