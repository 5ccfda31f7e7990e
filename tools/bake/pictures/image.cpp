/*
 * Draws SVGs with librsvg on Cairo surfaces and turns them into pixels, PNG files or WebP bytes.
 * Each drawing starts in `Draw`; `RenderSvg` then converts the surface into an `Image`, while the
 * PNG writers leave it in Cairo's own form. The WebP encoders take images through `EncoderPicture`
 * and share one lossless setting. Library failures that are checked for end as a
 * `std::runtime_error`.
 */
#include "pictures/image.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Takes ownership of the error, which must not be null. The exception copies the message before
// the error is freed.
[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

Surface Draw(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);

    // A new surface is fully transparent, so whatever the SVG leaves bare stays clear.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Throw(error);
    // Cairo asks for a flush before the pixels are read directly, as `RenderSvg` does.
    cairo_surface_flush(surface.get());
    return surface;
}

// Cairo keeps colours multiplied by alpha, in one 32-bit number with alpha on top. Dividing rounds
// to nearest: red 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. A clear pixel has no colour
// to recover and would divide by zero.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// For libwebp's results, where zero means failure.
void Check(int succeeded) {
    if (!succeeded) throw std::runtime_error("cannot encode a picture");
}

/// An image in the encoder's own form.
struct EncoderPicture : WebPPicture {
    // `WebPPictureInit` comes first because it resets the fields set after it, and the import
    // reads the size from them. The image must hold at least one pixel; its pixels are copied,
    // with rows of 4 bytes a pixel.
    explicit EncoderPicture(const Image& image) {
        Check(WebPPictureInit(this));
        use_argb = 1;
        width = image.Width;
        height = image.Height;
        Check(WebPPictureImportRGBA(this, image.Pixels.front().data(), image.Width * 4));
    }
    // A copy would free the same buffer a second time.
    EncoderPicture(const EncoderPicture&) = delete;
    ~EncoderPicture() { WebPPictureFree(this); }
};

WebPConfig QuickLossless() {
    WebPConfig config;
    Check(WebPConfigInit(&config) && WebPConfigLosslessPreset(&config, 1));
    return config;
}

}  // namespace

Image RenderSvg(std::string_view svg, int width, int height) {
    const Surface surface = Draw(svg, width, height);
    const auto* source = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Cairo gives the stride in bytes and may pad its rows, so it need not equal the width.
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = Unpremultiply(source[x + y * stride]);
    }
    return image;
}

void RenderSvgToPng(std::string_view svg, int width, int height, const std::string& file) {
    if (cairo_surface_write_to_png(Draw(svg, width, height).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

void RenderSheetToPng(std::string_view svg, const std::vector<PlacedPicture>& pictures, int width, int height,
                      const std::string& file) {
    const Surface sheet = Draw(svg, width, height);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(sheet.get()), cairo_destroy);
    for (const PlacedPicture& placed : pictures) {
        const Surface picture(cairo_image_surface_create_from_png(placed.File.c_str()), cairo_surface_destroy);
        // Cairo reports a failed read by the surface's status, not by a null pointer.
        if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot read " + placed.File);
        const double pictureWidth = cairo_image_surface_get_width(picture.get());
        const double pictureHeight = cairo_image_surface_get_height(picture.get());
        if (pictureWidth <= 0 || pictureHeight <= 0) continue;
        // The smaller ratio keeps the whole picture in its box: 200 by 200 in a box of 100 by 50
        // scales by 0.25 to 50 by 50, and moves 25 to the right.
        const double scale = std::min(placed.Width / pictureWidth, placed.Height / pictureHeight);
        cairo_save(context.get());
        // Moving before scaling keeps the offset in the sheet's units. The save and restore around
        // it keep one picture's transform from reaching the next.
        cairo_translate(context.get(), placed.X + (placed.Width - pictureWidth * scale) / 2, placed.Y);
        cairo_scale(context.get(), scale, scale);
        cairo_set_source_surface(context.get(), picture.get(), 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
        cairo_paint(context.get());
        cairo_restore(context.get());
    }
    cairo_surface_flush(sheet.get());
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

std::string EncodeWebp(const Image& image) {
    std::string bytes;
    EncoderPicture picture(image);
    picture.custom_ptr = &bytes;
    // The encoder may hand over its output in several pieces, so each is appended; returning 1
    // lets it go on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const WebPConfig config = QuickLossless();
    Check(WebPEncode(&config, &picture));
    return bytes;
}

// Needs at least one frame, and all of them the size of the first, which sets the canvas.
std::string EncodeLoopingWebp(const std::vector<Image>& frames, float seconds) {
    WebPAnimEncoderOptions options;
    Check(WebPAnimEncoderOptionsInit(&options));
    options.kmax = 1;  // every frame stands alone, which is far quicker to encode
    const std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> encoder(
        WebPAnimEncoderNew(frames.front().Width, frames.front().Height, &options), WebPAnimEncoderDelete);
    const WebPConfig config = QuickLossless();
    // Each start, in milliseconds, is rounded from the whole length, so rounding never adds up: 26
    // frames in 1.33 seconds start at 0, 51, 102, 153 and so on, and end at 1330, where steps of
    // 51 would end at 1326.
    const auto startOf = [&](std::size_t frame) {
        return static_cast<int>(std::lround(1000 * seconds * frame / frames.size()));
    };

    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        EncoderPicture picture(frames[frame]);
        Check(WebPAnimEncoderAdd(encoder.get(), &picture, startOf(frame), &config));
    }
    // A null frame marks the end; its time tells how long the last frame stays.
    Check(WebPAnimEncoderAdd(encoder.get(), nullptr, startOf(frames.size()), nullptr));

    WebPData data{};
    Check(WebPAnimEncoderAssemble(encoder.get(), &data));
    // The assembled bytes belong to libwebp's buffer, so they are copied out before it is cleared.
    std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    return bytes;
}

}  // namespace Bake
