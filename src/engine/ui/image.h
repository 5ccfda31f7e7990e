#pragma once

#include <optional>

#include "engine/core/list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled };

/// Filling runs left to right, bottom to top, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

struct CornerColors {
    Color TopLeft, BottomLeft, TopRight, BottomRight;

    static CornerColors Vertical(Color top, Color bottom) { return {top, bottom, top, bottom}; }
};

/// A sprite in a rectangle, or plain colour without one.
class Image : public Graphic {
public:
    Engine::Sprite Sprite;
    Engine::Material Material;
    ImageType Type = ImageType::Simple;
    /// Fits a simple sprite inside the rectangle. Such an image shows nothing while it has no sprite.
    bool PreserveAspect = false;
    /// Divides the size of borders and tiles. Borders that would not fit shrink evenly, so round ends stay round.
    float PixelsPerUnitMultiplier = 1;
    /// Multiplies `Color` across the rectangle.
    std::optional<CornerColors> Gradient;

    /// A sliced image fills by growing, ends and all, once it is as long as its two ends; until then, and any other
    /// image always, by being uncovered, so that a short fill keeps within the shape it fills.
    Engine::FillMethod FillMethod = FillMethod::None;
    float FillAmount = 1;
    bool FillReversed = false;

    /// Shows a whole texture, or nothing for a null one.
    void SetTexture(TexturePtr texture);

    void Draw(DrawList& list, float alpha) override;
    void DrawShape(DrawList& list, Engine::Color color) const;
    /// Where the picture is drawn in the node's rectangle: all of it, or the part that keeps the sprite's shape.
    Rect DrawnArea() const;
};

/// Square cells of a grid over the area that an image's picture is drawn in.
struct ImageCells {
    /// Their middles, in the image's node's space.
    List<Vector2> Centers;
    float Side = 0;
};

/// The cells, of a grid `across` cells wide, in which a simple image's picture is more than half opaque at the middle.
/// Reading them decodes the picture, if it is not in memory, and lets it go again.
ImageCells OpaqueCells(const Image& image, int across);

}  // namespace Engine
