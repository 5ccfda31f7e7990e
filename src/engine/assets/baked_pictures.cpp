/*
 * Resolves a sprite's key to a frame within a picture, and decodes WebP pictures into
 * premultiplied pixels followed by their smaller levels. `Resolve` reuses the texture of the file
 * while something still holds it, and otherwise has `MakeTexture` build one whose pixels are made
 * on demand. After `DecodeInBackground`, the first draw of a new texture starts that work on a
 * worker; textures made earlier keep decoding on the asking thread.
 */
#include "engine/assets/baked_pictures.h"

#include <webp/decode.h>

#include "engine/assets/asset_files.h"
#include "engine/assets/catalog.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/workers.h"
#include "engine/render/sprite.h"
#include "engine/world/video_clip.h"

namespace Engine::BakedPictures {
namespace {

constexpr int LargestSide = 4096;

// Weak, so that the table does not keep a texture alive once its last sprite is gone.
Static<Dictionary<std::string, std::weak_ptr<Texture>>> TexturesByFile;
Static<bool> InBackground;

std::optional<std::string> TryRead(const std::string& key) {
    std::optional<std::string> bytes;
    Guarded([&] { bytes = AssetFiles::Read(key); });
    return bytes;
}

/// A picture that cannot be read comes out transparent.
Texture::Bytes Decode(const std::optional<std::string>& webp, int width, int height) {
    Texture::Bytes pixels;
    pixels.reserve(LevelsByteCount(width, height, 4));
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // The decoder gets the buffer's size and a row length of `width * 4` bytes, so a picture
    // larger than the catalogue says fails instead of writing past the end.
    if (webp && !WebPDecodeRGBAInto(reinterpret_cast<const std::uint8_t*>(webp->data()), webp->size(), pixels.data(),
                                    pixels.size(), width * 4)) {
        Log::Warning("[Assets] A picture is damaged");
    }
    // Here rather than as the texture is uploaded, since this runs beside the frame in a window.
    return WithSmallerLevels(PremultiplyAlpha(std::move(pixels)), width, height, 4);
}

TexturePtr MakeTexture(const std::string& key, const CatalogSprite& sprite) {
    const int width = Clamp(sprite.TextureSize[0], 1, LargestSide);
    const int height = Clamp(sprite.TextureSize[1], 1, LargestSide);
    // Shared by the three functions below, which must be copyable, as a future is not.
    const auto headStart = std::make_shared<std::future<Texture::Bytes>>();
    // `get` empties the future, so pixels asked for a second time are read and decoded anew on the
    // asking thread.
    const auto texture = std::make_shared<Texture>(
        width, height, [=] { return headStart->valid() ? headStart->get() : Decode(TryRead(key), width, height); });
    // Only what is drawn is decoded; the pictures of one frame are decoded side by side, and read there too.
    if (*InBackground) {
        texture->SetMadeElsewhere([headStart] {
            return headStart->valid() && headStart->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        texture->SetOnFirstDrawn([=] {
            std::function<std::string()> read;
            // Only the preparation happens on the drawing thread; the worker calls the function it
            // gives. If there is none, `Decode` gets no bytes and the picture comes out
            // transparent.
            Guarded([&] { read = AssetFiles::ReadLater(key); });
            *headStart = Workers::Run([read, width, height] {
                std::optional<std::string> bytes;
                if (read) Guarded([&] { bytes = read(); });
                return Decode(bytes, width, height);
            });
        });
    }
    texture->Filter = TextureFilter::Mipmapped;
    texture->Repeats = sprite.Repeats;
    texture->IsPremultiplied = true;
    texture->CarriesLevels = true;
    return texture;
}

std::optional<SpriteFrame> Resolve(const std::string& key) {
    const CatalogEntry* entry = AssetFiles::Contents().Assets.Find(key);
    if (!entry || !entry->Sprite) return std::nullopt;
    const CatalogSprite& sprite = *entry->Sprite;
    TexturePtr texture = (*TexturesByFile)[entry->File].lock();
    // The first sprite to need the file sets the texture's size and whether it repeats, so all
    // sprites of one file must agree on both.
    if (!texture) (*TexturesByFile)[entry->File] = texture = MakeTexture(key, sprite);

    const auto rect = [&](int index) { return static_cast<float>(sprite.Rect.at(index)); };
    return SpriteFrame{.Texture = texture,
                       .Rect = {{rect(0), rect(1)}, {rect(2), rect(3)}},
                       .Pivot = {sprite.Pivot[0], sprite.Pivot[1]},
                       .PixelsPerUnit = sprite.PixelsPerUnit,
                       .Border = {sprite.Border[0], sprite.Border[1], sprite.Border[2], sprite.Border[3]},
                       .PlainCentreLevels = sprite.PlainCentreLevels};
}

}  // namespace

void Install() {
    Sprite::SetResolver(Resolve);
    VideoClip::SetReader(TryRead);
}

void DecodeInBackground() {
    *InBackground = true;
}

}  // namespace Engine::BakedPictures
