#include "ui/kit/basics.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/time.h"
#include "ui/kit/landmark.h"

namespace Code::Kit {
namespace {

constexpr float ShapeRadius = 96;  // of the corners in ui/round and ui/frame, in pixels
constexpr float LineHeight = 1.25f;
/// A title shrinks this far to keep to one line before it breaks.
constexpr float TitleOneLineScale = 0.9f;
constexpr float TextInset = 16;

// Turns its node clockwise for ever.
class Spin : public UiBehaviour {
public:
    explicit Spin(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

private:
    void Update() override { Self().SetLocalRotation(-Repeat(Time::UnscaledNow() * _degreesPerSecond, 360)); }

    float _degreesPerSecond;
};

// Labels that share one size: the smallest that any of them shrinks to at the size it was given. It looks again
// whenever a text, a rectangle or a given size changes, as it does with the language.
class SharedTextSize : public UiBehaviour {
public:
    SharedTextSize() { PauseWhileHidden(); }
    void Add(Handle<Label> label) { _labels.Add({label}); }

private:
    struct Entry {
        Handle<Label> Label;
        /// The size it was given, and the one it was last set to here.
        float Given = 0;
        float Set = -1;
        std::string Text;
        Vector2 Room;
    };

    void LateUpdate() override {
        bool changed = false;
        for (Entry& entry : _labels) {
            if (!entry.Label) continue;
            if (entry.Label->FontSize != entry.Set) entry.Given = entry.Label->FontSize;
            const Vector2 room = entry.Label->Self().Size();
            if (entry.Label->FontSize == entry.Set && entry.Label->Text() == entry.Text && room == entry.Room) continue;
            entry.Text = entry.Label->Text();
            entry.Room = room;
            changed = true;
        }
        if (!changed) return;
        float shared = std::numeric_limits<float>::max();
        for (const Entry& entry : _labels) {
            if (!entry.Label) continue;
            entry.Label->FontSize = entry.Given;
            if (!entry.Text.empty()) shared = std::min(shared, entry.Label->FittedFontSize());
        }
        for (Entry& entry : _labels) {
            if (entry.Label) entry.Label->FontSize = entry.Set = std::min(entry.Given, shared);
        }
    }

    List<Entry> _labels;
};

// Keeps its grid's column count to what its width holds, or as it is; told to stretch, its cells share out the width
// left over.
class ColumnFit : public UiBehaviour {
public:
    ColumnFit(float inset, float stretchFrom, bool keepsColumns = false)
        : _inset(inset), _stretchFrom(stretchFrom), _keepsColumns(keepsColumns) {
        PauseWhileHidden();
    }

private:
    void LateUpdate() override {
        const Handle<GridLayoutGroup> grid = Self().Get<GridLayoutGroup>();
        const float width = Self().Width() - 2 * _inset;
        const float cell = _stretchFrom > 0 ? _stretchFrom : grid->CellSize.x;
        const int columns = _keepsColumns ? grid->ConstraintCount : CardsAcross(width, cell, grid->Spacing.x);
        if (grid->ConstraintCount != columns) grid->ConstraintCount = columns;
        if (_stretchFrom <= 0) return;
        const float stretched = SharedWidth(width, columns, cell, grid->Spacing.x);
        if (grid->CellSize.x != stretched) grid->CellSize.x = stretched;
    }

    float _inset;
    float _stretchFrom;
    bool _keepsColumns;
};

Item<Image> NewImage(Box parent, std::string_view name, const Sprite& sprite, Color color) {
    const Item<Image> image = Add<Image>(parent).Named(name);
    image->Sprite = sprite;
    image->Color = color;
    return image;
}

Item<Image> Sliced(Box parent, const char* key, Color color, float radius) {
    const Item<Image> shape = NewImage(parent, "Shape", Sprite(key), color);
    shape->Type = ImageType::Sliced;
    SetRadius(*shape, radius);
    return shape.Fill();
}

TextAlign AlignmentOf(const LayoutGroup& column) {
    const float x = column.ChildAlignment.x;
    return x == 0 ? TextAlign::Left : x == 1 ? TextAlign::Right : TextAlign::Center;
}

template <class Group>
Item<LayoutGroup> Flow(Box parent, float spacing) {
    const Item<Group> group = Add<Group>(parent);
    group->Spacing = spacing;
    const auto flow = Item<LayoutGroup>(group, group).HugHeight();
    return parent.Flows(Axis::Horizontal) ? flow.HugWidth() : flow.FillWidth();
}

}  // namespace

Item<Label> Text(Box parent, std::string_view term, Theme::TextStyle style) {
    const Item<Label> label = Add<Label>(parent).Height(style.Size * LineHeight);
    label->FontSize = style.Size;
    label->Weight = style.Weight;
    label->Color = style.Color;
    label->SetTerm(term);
    if (parent.Flows(Axis::Vertical)) label->Alignment = AlignmentOf(*parent.Content->Get<LayoutGroup>());
    return parent.Flows(Axis::Horizontal) ? label.HugWidth() : label.FillWidth(TextInset);
}

Item<Label> RowName(Box row, std::string_view term) {
    const Item<Label> name = Text(row, term).Grow().Height(Label::HeightOfLines(2, Theme::Strong.Size));
    name->Alignment = TextAlign::Left;
    name->Wraps = true;
    name->WrapsEvenly = false;
    return name;
}

Item<Label> Title(Box parent, std::string_view term, Color color) {
    const Item<Label> title = Text(parent, term, Theme::Title.In(color));
    MarkLandmark(title->Self());
    if (!parent.Flows(Axis::Vertical)) return title;
    // In a popup's column a long title, as some languages' are, takes a second line rather than shrinking far.
    title->Wraps = true;
    title->OneLineScale = TitleOneLineScale;
    return title.HugHeight();
}

Item<Label> PageTitle(Box page, std::string_view term) {
    return Title(page, term).Width(Theme::ContentWidth).Height(Theme::PageTitleHeight).Top(Theme::PageTitleTop);
}

Item<Label> Paragraph(Box parent, std::string_view term, Theme::TextStyle style) {
    const Item<Label> label = Text(parent, term, style).FillWidth(TextInset).HugHeight();
    label->Wraps = true;
    return label;
}

void OneTextSize(Box holder, std::initializer_list<Handle<Label>> labels) {
    const Handle<SharedTextSize> shared = holder.With<SharedTextSize>();
    for (const Handle<Label>& label : labels) shared->Add(label);
}

Item<Label> OutlinedText(Box parent, std::string_view term, float size, Color outline) {
    const Item<Label> label = Text(parent, term, Theme::Strong.Sized(size).In(Theme::White));
    label->SetOutline(outline, 0.11f);
    return label;
}

void ShadeOn(Label& title, Theme::Gradient ground) {
    // Every title wears the shadow, a little deeper than its ground where that is dark already, and as deep as it
    // takes where the ground is pale. It wears the hue of the ground's top, where titles stand, as deep as the paler
    // end asks, so that a gradient from one hue to another rims its title in neither a foreign nor a pale colour.
    constexpr float Depth = 0.22f;
    const Color lighter = Luminance(ground.Top) > Luminance(ground.Bottom) ? ground.Top : ground.Bottom;
    const Color deepEnough = DarkenedAgainst(Lerp(lighter, Theme::Ink, Depth), title.Color, LeastTitleContrast);
    const float contrast = std::max(LeastTitleContrast, ContrastRatio(deepEnough, title.Color));
    // A yellow top darkened in its own hue turns muddy, as a dark yellow is olive: under it the shadow takes the hue of
    // the gradient's deeper end instead.
    const Color top = ground.Top;
    const bool yellowTop = top.R >= top.G && top.G > 0.6f * top.R && top.B < 0.6f * top.G;
    const Color hue = yellowTop && Luminance(ground.Bottom) < Luminance(top) ? ground.Bottom : top;
    const Color shade = DarkenedAgainst(Lerp(hue, Theme::Ink, Depth), title.Color, contrast);
    title.SetUnderlayColor(shade.WithAlpha(1));
    title.FontMaterial.Set(&Material::Values::UnderlayDilate, 0.09f)
        .Set(&Material::Values::UnderlayOffset, Vector2(0, -0.035f));
}

Item<Image> Icon(Box parent, Picture picture, float size, Color tint) {
    const Item<Image> icon = NewImage(parent, "Icon", picture, tint).Size(size);
    icon->PreserveAspect = true;
    return icon;
}

Item<Image> Hero(Box parent, Picture picture, Color disc, float size) {
    const Item<Image> back = Circle(parent, size, disc.WithAlpha(0.15f)).Named("Hero");
    MarkLandmark(back->Self());
    return {Icon(back, picture).Fill(size * 0.14f), back};
}

std::array<Item<Image>, 2> HeroAccents(Box disc, float discSize, Picture low, Picture high) {
    return {Icon(disc, low, discSize * 0.3f).At(discSize * -0.46f, discSize * -0.15f).Rotated(10),
            Icon(disc, high, discSize * 0.26f).At(discSize * 0.42f, discSize * 0.33f).Rotated(-10)};
}

Item<Image> Rounded(Box parent, Color color, float radius) {
    return Sliced(parent, "ui/round", color, radius);
}

Item<Image> Outline(Box parent, Color color, float radius) {
    return Sliced(parent, "ui/frame", color, radius);
}

Item<Image> Solid(Box parent, Color color) {
    return NewImage(parent, "Solid", nullptr, color).Fill();
}

Item<Image> Gradient(Box parent, Theme::Gradient colors, float radius) {
    const Item<Image> image = radius > 0 ? Rounded(parent, Theme::White, radius) : Solid(parent, Theme::White);
    image->Gradient = CornerColors::Vertical(colors.Top, colors.Bottom);
    return image;
}

Item<Image> Circle(Box parent, float size, Color color) {
    return Icon(parent, "ui/circle", size, color);
}

Item<Image> Divider(Box parent) {
    return NewImage(parent, "Divider", nullptr, Theme::Line).Height(4).FillWidth();
}

Item<Image> Glow(Box parent, float size, Color color) {
    return Icon(parent, "ui/halo", size, color).Floating();
}

Item<Image> Rays(Box parent, float size, Color color, float degreesPerSecond) {
    const Item<Image> rays = Icon(parent, "ui/rays", size, color).Floating();
    if (degreesPerSecond != 0) rays.Root->Add<Spin>(degreesPerSecond);
    return rays;
}

Item<Image> Spinner(Box parent, float size, Color color) {
    const Item<Image> spinner = Icon(parent, "ui/spinner", size, color).Floating();
    spinner.Root->Add<Spin>(360.f);
    return spinner;
}

Item<LayoutGroup> Column(Box parent, float spacing) {
    return Flow<VerticalLayoutGroup>(parent, spacing);
}

Item<LayoutGroup> Row(Box parent, float spacing) {
    return Flow<HorizontalLayoutGroup>(parent, spacing);
}

Item<GridLayoutGroup> Grid(Box parent, int columns, Vector2 cell, float spacing) {
    const Item<GridLayoutGroup> grid = Add<GridLayoutGroup>(parent).FillWidth().HugHeight().Aligned(Align::Top);
    grid->ConstraintCount = columns;
    grid->CellSize = cell;
    grid->Spacing = Vector2(spacing);
    return grid;
}

int CardsAcross(float width, float cardWidth, float gap) {
    // A hair of slack, so that a row made to hold them, give or take a unit, is not found one short.
    return std::max(1, static_cast<int>(std::floor((width + gap) / (cardWidth + gap) + 0.01f)));
}

float SharedWidth(float width, int columns, float narrowest, float gap) {
    return std::max(narrowest,
                    std::floor((width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns)));
}

void FitColumns(Item<GridLayoutGroup> grid, float inset) {
    grid.Root->Add<ColumnFit>(inset, 0.f);
}

void StretchColumns(Item<GridLayoutGroup> grid, float narrowest, float inset) {
    grid.Root->Add<ColumnFit>(inset, narrowest);
}

void SpanColumns(Item<GridLayoutGroup> grid, float narrowest, float inset) {
    grid.Root->Add<ColumnFit>(inset, narrowest, true);
}

Item<> Space(Box parent, float length) {
    const Item<> space = Group(parent, "Space").Size(0);
    if (length == 0) return space.Grow();
    return parent.Flows(Axis::Horizontal) ? space.Width(length) : space.Height(length);
}

Item<CanvasGroup> Fader(Box parent, std::string_view name) {
    return Add<CanvasGroup>(parent).Named(name).Fill();
}

Item<Mask> RoundedClip(Box parent, float radius) {
    const Item<Image> shape = Rounded(parent, Theme::Clear, radius);
    return {shape.With<Mask>(), shape};
}

Item<RectMask> Clip(Box parent) {
    return Add<RectMask>(parent).Fill();
}

void SetRadius(Image& shape, float radius) {
    shape.PixelsPerUnitMultiplier = ShapeRadius / std::max(radius, 1.f);
}

}  // namespace Code::Kit
