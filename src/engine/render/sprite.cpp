/*
 * Gives sprites their pictures through a shared source that is filled in on first use. Sprites
 * made from a key find or create their source in a table guarded by a mutex; `Frame` then asks the
 * resolver once and stores the answer for all that share it. Sprites made from a frame carry it
 * from the start and stay out of the table.
 */
#include "engine/render/sprite.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine {

struct Sprite::Source {
    std::string Key;
    // Empty until a sprite made from a key is first asked for its frame.
    std::optional<SpriteFrame> Frame;
};

namespace {

Static<Sprite::Resolver> resolver;

/// The sources of the sprites made from each key, while any of them lives: a board's or a list's views make the same
/// few sprites thousands of times, and each looks its picture up once.
struct SharedSources {
    std::mutex Mutex;
    std::unordered_map<std::string, std::weak_ptr<Sprite::Source>> ByKey;
};
Static<SharedSources> shared;

SpriteFrame PlainFrame(Texture::Bytes color) {
    return {.Texture = std::make_shared<Texture>(1, 1, std::move(color)), .Rect = {{0, 0}, {1, 1}}, .PixelsPerUnit = 1};
}

SpriteFrame Resolve(const std::string& key) {
    if (*resolver) {
        // A frame without a texture counts as unknown too.
        if (std::optional<SpriteFrame> frame = (*resolver)(key); frame && frame->Texture) return *std::move(frame);
        Log::Error("[Sprite] There is no picture " + key);
    }
    return PlainFrame({255, 0, 255, 255});
}

}  // namespace

UvRect SpriteFrame::Uv() const {
    const auto width = static_cast<float>(Texture->Width());
    const auto height = static_cast<float>(Texture->Height());
    // Rows count from the top, so the bottom edge is the larger y. In a texture of 256 by 128, a
    // rect at (64, 32) of size (64, 32) gives left 0.25, bottom 0.5, right 0.5 and top 0.25.
    return {Rect.Min.x / width, Rect.Max().y / height, Rect.Max().x / width, Rect.Min.y / height};
}

Sprite::Sprite(std::string_view key) {
    if (key.empty()) return;
    const std::scoped_lock lock(shared->Mutex);
    // A new key gets an empty entry here, which locks to null just as an expired one does; either
    // is refilled through this reference.
    std::weak_ptr<Source>& known = shared->ByKey[std::string(key)];
    _source = known.lock();
    if (!_source) known = _source = std::make_shared<Source>(Source{std::string(key), std::nullopt});
}

Sprite::Sprite(SpriteFrame frame, std::string_view key) {
    if (frame.Texture) _source = std::make_shared<Source>(Source{std::string(key), std::move(frame)});
}

Sprite Sprite::Create(TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    if (!texture) return {};
    // Measured before the texture is moved on.
    const Engine::Rect whole{{0, 0}, {texture->Width(), texture->Height()}};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

Sprite Sprite::Create(TexturePtr texture, Engine::Rect rect, Vector2 pivot, float pixelsPerUnit) {
    return Sprite(SpriteFrame{std::move(texture), rect, pivot, pixelsPerUnit, {}});
}

Sprite Sprite::White() {
    static const Sprite white(PlainFrame({255, 255, 255, 255}));
    return white;
}

void Sprite::SetResolver(Resolver newResolver) {
    *resolver = std::move(newResolver);
    // Otherwise new sprites could join sources that the former resolver had filled.
    LookUpAfresh();
}

void Sprite::LookUpAfresh() {
    const std::scoped_lock lock(shared->Mutex);
    // The table holds weak pointers, so sprites that are alive keep their sources.
    shared->ByKey.clear();
}

bool Sprite::operator==(const Sprite& other) const {
    // Keys are compared as well because sprites made before and after `LookUpAfresh` have
    // different sources for one key. Those without a key are equal only when they share a source,
    // or are both null.
    return _source == other._source || (!Key().empty() && Key() == other.Key());
}

const std::string& Sprite::Key() const {
    static const std::string none;
    return _source ? _source->Key : none;
}

const SpriteFrame& Sprite::Frame() const {
    if (!_source) throw std::logic_error("A null sprite was used");
    if (!_source->Frame) _source->Frame = Resolve(_source->Key);
    return *_source->Frame;
}

Vector2 Sprite::PixelSize() const {
    return Rect().Size;
}

Rect Sprite::Bounds() const {
    return Frame().Bounds();
}

}  // namespace Engine
