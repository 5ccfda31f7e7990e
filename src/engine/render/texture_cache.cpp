#include "engine/render/texture_cache.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/memory.h"

namespace Engine {

namespace {

/// A copy that the last drawn frame left out and that has not been drawn for this long belongs to a screen that has
/// been left. A screen at rest draws no frames, so what it shows is kept however long it rests.
constexpr float MostIdleSeconds = 1;

void SetSampling(const Texture& texture) {
    const GLint near = texture.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint far = texture.Filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : near;
    const GLint wrap = texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// The software rasteriser reaches half a level finer than the measure of texels per pixel says; a little over that is
/// kept in hand. Under a whole level, so that twice a level's texels ask for that level.
constexpr float Margin = 17 / 32.0f;
static_assert(Margin < 1);

/// The coarsest level of detail that the frame may sample where it draws the texture with that many texels to a
/// pixel; no finer one is ever sampled.
int CoarsestNeeded(const Texture& texture, float texelsPerPixel) {
    if (texture.Filter != TextureFilter::Mipmapped || !(texelsPerPixel > 1)) return 0;
    const auto smallest =
        static_cast<float>(std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()))) - 1);
    return static_cast<int>(std::clamp(std::floor(std::log2(texelsPerPixel) - Margin), 0.0f, smallest));
}

/// Takes large blocks of pixels back to the system on a thread of its own. They have pages of their own, and taking
/// those from the process waits until every core that runs one of its threads has forgotten them, which a frame that
/// has just uploaded a picture should not wait for. The thread lives as long as the process, and a copy of the process
/// made by `fork`, which has no such thread, frees its pixels itself.
class Disposal {
public:
    static void Take(Texture::Bytes pixels) {
        static Disposal* const disposal = new Disposal();  // NOLINT(cppcoreguidelines-owning-memory): kept to the end
        if (::getpid() != disposal->_process) return;
        {
            const std::scoped_lock lock(disposal->_mutex);
            disposal->_waiting.push_back(std::move(pixels));
        }
        disposal->_wake.notify_one();
    }

private:
    Disposal() {
        std::thread([this] { Run(); }).detach();
    }

    [[noreturn]] void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return !_waiting.empty(); });
            std::vector<Texture::Bytes> freed = std::exchange(_waiting, {});
            lock.unlock();
            freed.clear();
            lock.lock();
        }
    }

    const pid_t _process = ::getpid();
    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Texture::Bytes> _waiting;
};

void LetGo(Texture::Bytes pixels) {
    constexpr std::size_t LargeBytes = 1024 * 1024;
    if (pixels.capacity() >= LargeBytes) Disposal::Take(std::move(pixels));
}

/// Uploads the levels from `finest` on, as levels from 0 on, and says how many bytes they take. The texture's pixels
/// are let go if they can be decoded again. Smaller levels that the pixels do not carry are made here, since a
/// software rasteriser stalls the frame for far longer to make them.
std::size_t Upload(const Texture& texture, int finest) {
    const bool isColored = texture.Format() == PixelFormat::Rgba;
    Texture::Bytes pixels =
        isColored && !texture.IsPremultiplied ? PremultiplyAlpha(texture.TakePixels()) : texture.TakePixels();
    const int channels = texture.BytesPerPixel();
    int width = texture.Width();
    int height = texture.Height();
    std::size_t start = 0;  // of the level in hand, when the pixels carry them all
    const auto levelBytes = [&] { return static_cast<std::size_t>(width) * height * channels; };
    const auto halve = [&] {
        if (texture.CarriesLevels) {
            start += levelBytes();
        } else {
            pixels = HalvedPixels(pixels, width, height, channels);
        }
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    };
    for (int level = 0; level < finest; ++level) halve();
    SetSampling(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::size_t bytes = 0;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, isColored ? GL_RGBA8 : GL_R8, width, height, 0, isColored ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, pixels.data() + start);
        bytes += levelBytes();
        if (texture.Filter != TextureFilter::Mipmapped || (width == 1 && height == 1)) {
            LetGo(std::move(pixels));
            return bytes;
        }
        halve();
    }
}

}  // namespace

float TexelsPerPixelAtLevel(int level) {
    return std::exp2(static_cast<float>(level + 1));
}

TextureCache::~TextureCache() {
    for (const auto& [texture, copy] : _copies) glDeleteTextures(1, &copy.Name);
}

void TextureCache::Need(const Texture& texture, float texelsPerPixel) {
    float& fewest = _copies[&texture].TexelsPerPixel;
    fewest = fewest < 0 ? texelsPerPixel : std::min(fewest, texelsPerPixel);
}

bool TextureCache::Holds(const Texture& texture) const {
    const auto found = _copies.find(&texture);
    if (found == _copies.end()) return false;
    const Copy& copy = found->second;
    return copy.Name != 0 && copy.Version == texture.Version() &&
           CoarsestNeeded(texture, copy.TexelsPerPixel) >= copy.Level;
}

void TextureCache::Bind(const Texture& texture, int unit) {
    Copy& copy = _copies[&texture];
    const int level = CoarsestNeeded(texture, copy.TexelsPerPixel);
    const bool isStale = copy.Name == 0 || copy.Version != texture.Version() || level < copy.Level;
    // Levels of other sizes need a texture of their own.
    if (isStale && copy.Name != 0 && level != copy.Level) {
        glDeleteTextures(1, &copy.Name);
        copy.Name = 0;
    }
    if (copy.Name == 0) {
        glGenTextures(1, &copy.Name);
        copy.Original = texture.weak_from_this();
    }
    copy.IdleFrames = 0;
    copy.LastDrawn = Time::UnscaledNow();
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (isStale) {
        copy.Bytes = UploadOrBlank(texture, level, copy);
        copy.Level = level;
        copy.Version = texture.Version();
    }
}

std::size_t TextureCache::UploadOrBlank(const Texture& texture, int level, Copy& copy) {
    try {
        const std::size_t bytes = Upload(texture, level);
        copy.HasFailed = false;
        return bytes;
    } catch (...) {
        // As a load that fails: the frame goes on without the picture, and the next frame that draws it asks anew.
        if (!std::exchange(copy.HasFailed, true)) Log::Exception(Error::Current());
    }
    // A fresh texture, since one that held other levels before would be incomplete with a single texel.
    glDeleteTextures(1, &copy.Name);
    glGenTextures(1, &copy.Name);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    SetSampling(texture);
    constexpr std::uint8_t Clear[4] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, Clear);
    return sizeof Clear;
}

bool TextureCache::HasCopy(const Texture& texture) const {
    const auto found = _copies.find(&texture);
    return found != _copies.end() && found->second.Name != 0 && found->second.Version == texture.Version();
}

void TextureCache::Keep(const Texture& texture) {
    const auto found = _copies.find(&texture);
    if (found == _copies.end()) return;
    found->second.IdleFrames = 0;
    found->second.LastDrawn = Time::UnscaledNow();
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, copy] : _copies) bytes += copy.Bytes;
    return bytes;
}

void TextureCache::BeginFrame() {
    for (auto& [texture, copy] : _copies) {
        copy.TexelsPerPixel = -1;
        if (copy.HasFailed) copy.Version = 0;
    }
    std::erase_if(_copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        const bool isGone = copy.Original.expired();
        if (isGone) glDeleteTextures(1, &copy.Name);
        return isGone;
    });
}

void TextureCache::EndFrame() {
    for (auto& [texture, copy] : _copies) ++copy.IdleFrames;
    DropLeft();
}

void TextureCache::DropLeft() {
    const float now = Time::UnscaledNow();
    const auto dropped = std::erase_if(_copies, [now](const auto& entry) {
        const Copy& copy = entry.second;
        const bool isLeft = copy.IdleFrames > 1 && now - copy.LastDrawn > MostIdleSeconds;
        if (!isLeft) return false;
        glDeleteTextures(1, &copy.Name);
        // Only an uploaded copy took the pixels; one that was only needed may still have them coming.
        if (const auto original = copy.Original.lock(); original && copy.Name != 0) original->NoteCopyDropped();
        return true;
    });
    // The driver's copies of small pictures lie among the allocator's other blocks, which keeps them once freed: a
    // screen that has been left hands them back to the system with its textures, at most once a second.
    if (dropped > 0 && now - _trimmed > MostIdleSeconds) {
        _trimmed = now;
        Platform::Memory::ReturnFreed();
    }
}

}  // namespace Engine
