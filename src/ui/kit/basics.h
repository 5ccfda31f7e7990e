#pragma once

#include <array>
#include <initializer_list>

#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "ui/kit/box.h"
#include "ui/kit/theme.h"

/// Text, pictures, shapes and the rows and columns that hold them. Wherever the kit takes a `term`, it shows the
/// translation and follows the language; anything that is no term, such as "100", is shown as it is.
namespace Code::Kit {

/// A sprite, or the key of one. An empty key is none yet.
struct Picture : Sprite {
    Picture() = default;
    Picture(const Sprite& sprite) : Sprite(sprite) {}
    Picture(const char* key) : Sprite(key) {}
    Picture(const std::string& key) : Sprite(std::string_view(key)) {}
};

/// One line that shrinks to fit. It is as wide as its parent; in a row, or once put `Left` or `Right`, as wide as its
/// text. Told to `Grow`, it starts at the left; in a column it takes the column's alignment.
Item<Label> Text(Box parent, std::string_view term = {}, Theme::TextStyle style = Theme::Strong);
/// The name beside a list row's switch or button. It takes a second line at its full size rather than shrinking on one,
/// so that the names of a list's rows stand at one size.
Item<Label> RowName(Box row, std::string_view term = {});
/// A heading. In a column, as a popup's, it wraps and is as tall as it needs; elsewhere it is one line that shrinks.
Item<Label> Title(Box parent, std::string_view term = {}, Color color = Theme::Ink);
/// The title of a page under the menu's bars, in the same place on every page.
Item<Label> PageTitle(Box page, std::string_view term = {});
/// Wraps, and is as tall as it needs. Given a height, it shrinks to fit that instead.
Item<Label> Paragraph(Box parent, std::string_view term = {}, Theme::TextStyle style = Theme::Body);
/// These labels speak at one size, set on `holder`: the largest at which the words of each fit its own rectangle, and
/// no larger than the size each was given, so that the one with the longest words sets it for all, in every language.
void OneTextSize(Box holder, std::initializer_list<Handle<Label>> labels);
/// White with a dark outline, to be read on any picture.
Item<Label> OutlinedText(Box parent, std::string_view term = {}, float size = 50, Color outline = Theme::Ink);
/// Lays a soft shadow, a deeper shade of `ground`, under and round a light title's letters, so that they read on
/// either end of the gradient however pale it is: by `LeastTitleContrast` at least.
void ShadeOn(Label& title, Theme::Gradient ground);
inline constexpr float LeastTitleContrast = 4.5f;

/// A picture fitted into a square.
Item<Image> Icon(Box parent, Picture picture = {}, float size = 96, Color tint = Theme::White);
/// A picture on a pale disc; the handle is the picture, the node the disc.
Item<Image> Hero(Box parent, Picture picture, Color disc = Theme::Blue, float size = 350);
/// The two small pictures beside a hero on its disc of `discSize`, as every event's art has them: the first low on the
/// left, clear of a timer on the disc's lower edge, the second high on the right.
std::array<Item<Image>, 2> HeroAccents(Box disc, float discSize, Picture low = {}, Picture high = {});

/// These three are backgrounds: outside their parent's flow, and filling it until they are given a size.
Item<Image> Rounded(Box parent, Color color, float radius = Theme::CardRadius);
Item<Image> Outline(Box parent, Color color, float radius = Theme::CardRadius);
Item<Image> Solid(Box parent, Color color);
/// Fills its parent; with a radius, it has round corners.
Item<Image> Gradient(Box parent, Theme::Gradient colors, float radius = 0);
Item<Image> Circle(Box parent, float size, Color color);
Item<Image> Divider(Box parent);

/// Decorations in the middle of their parent, outside its flow. Rays turn only when given a speed.
Item<Image> Glow(Box parent, float size, Color color = Theme::White);
Item<Image> Rays(Box parent, float size, Color color = Theme::Gold.WithAlpha(0.3f), float degreesPerSecond = 0);
Item<Image> Spinner(Box parent, float size = 96, Color color = Theme::Blue);

/// Both are as tall as their children, and as wide as their parent or, inside a row, as their children.
Item<LayoutGroup> Column(Box parent, float spacing = Theme::Gap);
Item<LayoutGroup> Row(Box parent, float spacing = Theme::Gap);
Item<GridLayoutGroup> Grid(Box parent, int columns, Vector2 cell, float spacing = Theme::Gap);
/// How many cards of this width, with the gaps between them, a row of `width` holds: at least one.
int CardsAcross(float width, float cardWidth, float gap = Theme::Gap);
/// How wide each of `columns` cards is that share a row of `width` with the gaps between them: never below `narrowest`.
float SharedWidth(float width, int columns, float narrowest, float gap = Theme::Gap);
/// Gives a grid as many columns of its cells as its width, less `inset` on each side, holds, whenever that changes:
/// on a menu page, a fourth where its column has grown for one.
void FitColumns(Item<GridLayoutGroup> grid, float inset = Theme::Margin);
/// The same for cells no narrower than `narrowest`, which then widen to fill the row: a few large cards fill every
/// window, two across on a phone and more where it is wider.
void StretchColumns(Item<GridLayoutGroup> grid, float narrowest, float inset = Theme::Margin);
/// Keeps a grid's columns, as a week's seven days, and widens its cells, no narrower than `narrowest`, to share its
/// width less `inset` on each side: the grid spans a column that has grown.
void SpanColumns(Item<GridLayoutGroup> grid, float narrowest, float inset = 0);
/// Empty room in a row or column: that much, or without a length all that is left.
Item<> Space(Box parent, float length = 0);

/// A group that fills its parent and fades as one.
Item<CanvasGroup> Fader(Box parent, std::string_view name = "Fader");
/// Groups that fill their parent and show only what lies inside them.
Item<RectMask> Clip(Box parent);
Item<Mask> RoundedClip(Box parent, float radius = Theme::CardRadius);

void SetRadius(Image& shape, float radius);

}  // namespace Code::Kit
