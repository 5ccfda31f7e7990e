#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// Red, green, blue and straight alpha.
using Pixel = std::array<std::uint8_t, 4>;

/// Pixels in memory, top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Image(int width, int height) : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return Pixels[x + y * Width]; }
    const Pixel& At(int x, int y) const { return Pixels[x + y * Width]; }
};

/// Throws when the SVG cannot be read.
Image RenderSvg(std::string_view svg, int width, int height);
void RenderSvgToPng(std::string_view svg, int width, int height, const std::string& file);

/// A PNG file drawn into a box of a sheet, as large as fits, centred across and at the top.
struct PlacedPicture {
    std::string File;
    double X = 0, Y = 0, Width = 0, Height = 0;
};
/// Draws the SVG and then the pictures over it. The pictures go straight to the canvas rather than into the SVG, so
/// that however many and however large they are, the SVG stays small enough for its reader.
void RenderSheetToPng(std::string_view svg, const std::vector<PlacedPicture>& pictures, int width, int height,
                      const std::string& file);

/// Lossless.
std::string EncodeWebp(const Image& image);
std::string EncodeLoopingWebp(const std::vector<Image>& frames, float seconds);

}  // namespace Bake
