#include "ui/kit/frames.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

#include "engine/ui/canvas_walk.h"
#include "ui/kit/buttons.h"
#include "ui/kit/landmark.h"
#include "ui/kit/safe_area.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/kit/width_limit.h"

namespace Code::Kit {
namespace {

constexpr float PopupPadding = 48;
constexpr float SheetRadius = 72;
/// How far above and below an event window's column what stands on its sheet may still show: past any screen's edge.
constexpr float SheetOverrun = 4000;
/// How far inside its disc an event window's picture stands, as a share of the disc.
constexpr float HeroInset = 0.03f;

Item<Image> Opaque(Item<Image> image) {
    image->RaycastTarget = true;
    return image;
}

/// The steps of "how it works" read down one line: each picture stands in a column of its own at the left, a little in
/// from the card's edge, with its words beside it, and an arrow under each picture leads to the next.
constexpr float InfoStepInset = 28;
constexpr float InfoStepWidth = Theme::ContentWidth - 2 * (PopupPadding + InfoStepInset);
constexpr float InfoIconSize = 160;

constexpr float InfoTitleGap = 20;

void AddInfoStep(InfoFrame& frame, const InfoStep& step) {
    if (!frame.Steps.IsEmpty()) {
        const auto between = Group(frame, "Next").Size(InfoStepWidth, 48);
        Icon(between, "glyph/arrow-fat-down-fill", 48, Theme::Gold).AtX((InfoIconSize - InfoStepWidth) / 2);
    }
    const auto row = Row(frame, 36).Width(InfoStepWidth).Named("Step").Aligned(Align::Left);
    frame.Steps.Add(row);
    frame.StepIcons.Add(Hero(row, step.Picture, Theme::Blue, InfoIconSize));
    // The words run on to the card's edge, as a paragraph beside its picture does.
    const Item<Label> words = Paragraph(row, step.Term, Theme::Strong.Sized(46)).TextAligned(TextAlign::Left);
    words->WrapsEvenly = false;
    frame.StepTexts.Add(words);
}

}  // namespace

Item<Canvas> Window(Box view) {
    Place(view).Fill().With<GraphicRaycaster>();
    return {view.With<Canvas>(), view};
}

Item<Canvas> Layer(Box box, int order) {
    const Handle<Canvas> canvas = box.With<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = order;
    return {canvas, box};
}

Item<Canvas> RootCanvas(Box box, int order, RenderMode mode) {
    box.With<CanvasScaler>();
    box.With<GraphicRaycaster>();
    const Item<Canvas> canvas = Layer(box, order);
    canvas->SetMode(mode);
    return canvas;
}

namespace {

List<Handle<Image>>& Backdrops() {
    static Static<List<Handle<Image>>> backdrops;
    return *backdrops;
}

/// A window's dim. Dims on show together darken what lies behind them as the darkest alone would, where each would
/// darken it again: the frontmost keeps its own, so that it still dims the windows under it, and those behind it give
/// up what would go past the darkest.
class Shade final : public Image {
public:
    void Draw(DrawList& list, float alpha) override;
};

struct ShownDim {
    const Image* Back = nullptr;
    /// As the canvas groups above it leave it.
    float Alpha = 0;
    /// Where it is drawn: the canvas that gives its part of the tree a place in the frame, then the way down from it.
    DrawOrder Place;
    std::vector<int> Path;
};

void FindPlace(ShownDim& dim) {
    for (const Node* at = &dim.Back->Self(); at; at = at->Parent().Get()) {
        const Handle<Canvas> canvas = at->Get<Canvas>();
        const Handle<Node> parent = at->Parent();
        if (canvas && canvas->Enabled() && (canvas->OverrideSorting || !parent || !Canvas::Above(*parent))) {
            dim.Place = canvas->Order();
            break;
        }
        dim.Path.push_back(at->SiblingIndex());
    }
    std::ranges::reverse(dim.Path);
}

/// The dims on show, the frontmost first. The list and the paths in it keep their room from frame to frame, so a
/// frame with a window open allocates nothing.
std::span<const ShownDim> ShownDims() {
    static std::vector<ShownDim> shown;
    List<Handle<Image>>& backdrops = Backdrops();
    backdrops.RemoveAll([](const Handle<Image>& back) { return !back; });
    std::size_t count = 0;
    for (const Handle<Image>& back : backdrops) {
        const Node& node = back->Self();
        if (!node.ActiveInHierarchy() || back->Color.A == 0 || !CanvasWalk::IsOnShow(node)) continue;
        if (count == shown.size()) shown.emplace_back();
        ShownDim& dim = shown[count++];
        dim.Back = &*back;
        dim.Alpha = back->Color.A * CanvasWalk::GroupAlpha(node) * CanvasWalk::AlphaAbove(node);
        dim.Place = {};
        dim.Path.clear();
        FindPlace(dim);
    }
    const auto used = std::span(shown).first(count);
    std::ranges::sort(used, [](const ShownDim& a, const ShownDim& b) {
        return std::tie(a.Place, a.Path) > std::tie(b.Place, b.Path);
    });
    return used;
}

/// The share of its own alpha that a dim draws.
float DrawnShare(const Image& back) {
    const std::span<const ShownDim> shown = ShownDims();
    float darkest = 0;
    for (const ShownDim& dim : shown) darkest = std::max(darkest, dim.Alpha);
    // What the dims in front leave of the screen behind them.
    float through = 1;
    for (const ShownDim& dim : shown) {
        const float drawn = through > 0 ? std::clamp(1 - (1 - darkest) / through, 0.0f, dim.Alpha) : 0;
        if (dim.Back == &back) return dim.Alpha > 0 ? drawn / dim.Alpha : 1;
        through *= 1 - drawn;
    }
    return 1;
}

void Shade::Draw(DrawList& list, float alpha) {
    Image::Draw(list, alpha * DrawnShare(*this));
}

}  // namespace

/// How far a dim runs on past its parent's edges: a touch on the window's very edge, which rounding may put a hair
/// outside the parent, still lands on the dim rather than on a bar behind it that runs on past the window.
constexpr float BackdropBleed = 40;

Item<Image> Backdrop(Box parent, Color color) {
    const Item<Shade> shade = Add<Shade>(parent).Named("Back");
    shade->Color = color;
    const Item<Image> back = Opaque({Handle<Image>(shade), shade.Fill(-BackdropBleed)});
    Backdrops().Add(back);
    return back;
}

float DimmedShare(const Image* besides) {
    float darkest = 0;
    for (const ShownDim& dim : ShownDims()) {
        if (dim.Back != besides) darkest = std::max(darkest, dim.Alpha);
    }
    return darkest;
}

Item<SafeArea> Safe(Box parent, float widest) {
    const Item<> area = Group(parent, "SafeArea").Fill();
    const Handle<SafeArea> safe = area.With<SafeArea>();
    safe->Widest = widest;
    return {safe, area};
}

namespace {
const int MenuColumnSteps = static_cast<int>(std::round((Theme::WidestColumn - Theme::ColumnWidth) / Theme::GridStep));
}  // namespace

Item<SafeArea> MenuColumn(Box parent) {
    const Item<SafeArea> safe = Safe(parent, Theme::ColumnWidth);
    safe->Step = Theme::GridStep;
    safe->Steps = MenuColumnSteps;
    return safe;
}

float MenuColumnWidth(float room) {
    return SafeArea::LimitedWidth(room, Theme::ColumnWidth, Theme::GridStep, MenuColumnSteps);
}

Item<> ContentColumn(Box parent) {
    return Group(parent, "Column").Fill().Width(Theme::ColumnWidth);
}

Item<> WideColumn(Box parent, float widest) {
    const Item<> column = Group(parent, "Column").Fill().Width(widest);
    const Handle<WidthLimit> limit = column.With<WidthLimit>();
    limit->Widest = widest;
    limit->Inset = Theme::Margin;
    return column;
}

void ContentWide(Box item) {
    const Handle<WidthLimit> limit = item.With<WidthLimit>();
    limit->Widest = Theme::WidestColumn - 2 * Theme::Margin;
    limit->Inset = Theme::Margin;
}

Handle<Button> PopupFrame::BackgroundButton() const {
    return TapArea(Back->Self(), "Background");
}

PopupFrame Popup(Box view, float width) {
    const Item<Image> back = Backdrop(Window(view));
    const Item<Plate> panel = Card(view, Theme::Paper, Theme::PopupRadius).Named("Panel").Width(width).HugHeight();
    panel.AsColumn(44).Padding(PopupPadding, PopupPadding, 72, 60 + Theme::Lip);
    panel->Face->RaycastTarget = true;
    return {{panel.Root}, back, panel, panel, panel.Root->Get<LayoutGroup>()};
}

PopupStageFrame PopupStage(Box popup, Theme::Gradient colors, Picture hero, float height, float heroSize) {
    const Item<> stage = Group(popup, "Stage").FillWidth().Height(height);
    const Item<Image> back = Gradient(stage, colors, Theme::CardRadius);
    Rays(stage, height, Theme::White.WithAlpha(0.16f), 12).At(0, 0);
    const Item<Image> picture = Hero(stage, hero, Theme::White, heroSize).At(0, 10);
    const Item<Plate> timer = TimerPlate(stage, Theme::Mist).Bottom(-40);
    return {{stage.Root}, back, picture, timer};
}

PageFrame Page(Box view, Theme::Gradient colors) {
    const Item<Image> back = Opaque(Gradient(Window(view), colors));
    const Item<SafeArea> safe = MenuColumn(view);
    return {{safe.Root}, back, safe};
}

EventFrame EventWindow(Box view, Theme::Gradient colors, Picture hero, std::string_view titleTerm, float headerHeight) {
    // The gradient reaches the sides of a wide window; the sheet and what stands on it keep to the menu's column, so
    // that they line up with the bars above and below them.
    Opaque(Gradient(Window(view), {colors.Top, colors.Top}));
    const Item<SafeArea> wide = Safe(view, 0);
    // Beside the sheet the gradient's foot runs on down to the bottom of the screen.
    const Item<Image> beside = Solid(wide, colors.Bottom).Named("Beside");
    const Item<Image> back = Gradient(wide, colors).Height(headerHeight + SheetRadius).Top();

    const Item<SafeArea> page = MenuColumn(view);
    // The sheet runs on past the bottom of the screen, which hides its lower corners.
    const Item<Image> sheet = Rounded(page, Theme::Ground, SheetRadius).Named("Paper").FillHeight(headerHeight, -400);
    const Item<> header = Group(page, "Header").FillWidth().Height(headerHeight).Top();
    const float heroSize = headerHeight - 370;
    const Item<Image> picture = Hero(header, hero, Theme::White, heroSize).Bottom(0).Pivot(0.5f, 0.5f);
    // The event's own picture is the window's hero: it takes nearly all of its disc, as tall as the room between the
    // title and the sheet allows, and stands a little high on it, over the timer on the disc's lower edge.
    Place(picture->Self()).Fill(heroSize * HeroInset).FillHeight(0, heroSize * HeroInset * 3);
    // The title has its line to itself, the column's margins aside, so that a long one in any language keeps most of
    // its size; an info button stands under its end, beside the disc.
    constexpr float TitleWidth = Theme::ContentWidth - 2 * Theme::Margin;
    const Item<Label> title = Title(header, titleTerm, Theme::White).Width(TitleWidth).Top(EventTitleTop);

    // What stands on the sheet is cut at the sheet's sides, however far a view's scenery reaches past them, and only
    // there: above and below, it may run on over the header and down to the screen's foot.
    const Item<RectMask> onSheet = Clip(page).Named("OnSheet").FillHeight(-SheetOverrun, -SheetOverrun);
    const Item<> content =
        Group(onSheet, "Content").FillWidth(Theme::Margin).FillHeight(headerHeight + SheetOverrun, SheetOverrun);
    const Item<Plate> timer = TimerPlate(page).Top(headerHeight - 46).Pivot(0.5f, 0.5f);
    // How long the event has left is read with its title, and kept in sight as it is.
    MarkLandmark(timer->Self());
    return {{content.Root}, back, beside, page, header, title, picture, timer, sheet};
}

InfoFrame InfoOverlay(Box view, std::string_view titleTerm, std::initializer_list<InfoStep> steps,
                      std::string_view promptTerm) {
    // Deeper than a popup's dim: the rules hold the whole screen until a tap, and the window behind, with its own
    // words and buttons, recedes under them.
    const Item<Image> back = Backdrop(Window(view), Theme::DeepDim);
    // A card in the middle, the event's picture at its top and the prompt at its foot, where it stands over nothing
    // of the window beneath, whose buttons and map may lie anywhere around the card.
    // A little above the middle, as the buttons of a window stand at its foot.
    const Item<LayoutGroup> column = Column(view, 28).Width(Theme::ContentWidth).AtY(80).Named("Info");
    const Item<Plate> card = Card(column, Theme::Paper, Theme::PopupRadius).Named("Panel").FillWidth().HugHeight();
    card.AsColumn(12).Padding(PopupPadding, PopupPadding, 44, 44 + Theme::Lip);
    const Item<Image> hero = Hero(card, {}, Theme::Gold, 170);
    hero.Root->SetActive(false);
    InfoFrame frame{{card.Root}, back, card, Title(card, titleTerm)};
    frame.Hero = hero;
    frame.HeroDisc = hero.Root;
    // The title heads the steps with room of its own, as a popup's title does its contents.
    Space(card, InfoTitleGap).Named("TitleGap");
    for (const InfoStep& step : steps) AddInfoStep(frame, step);
    frame.Prompt = Text(card, promptTerm, Theme::Body).Height(96);
    frame.Button = TapArea(back, "Continue");
    return frame;
}

Item<ScrollRect> ScrollArea(Box parent, Axis axis) {
    const Item<ScrollRect> scroll = Add<ScrollRect>(parent).Fill();
    scroll.With<RectMask>();
    scroll->Horizontal = axis == Axis::Horizontal;
    scroll->Vertical = !scroll->Horizontal;
    const Item<> content = Group(scroll, "Content");
    scroll->Content = scroll->Vertical ? content.FillWidth().Top() : content.FillHeight().Left();
    return {scroll, {scroll.Root, content.Root}};
}

Handle<ScrollEdgeFade> EdgeFades(Item<ScrollRect> scroll, Handle<Image> ground, float top, float bottom) {
    const Handle<ScrollEdgeFade> fades = scroll.With<ScrollEdgeFade>();
    fades->Scroll = scroll;
    fades->Ground = ground;
    // The outer half of each shade is covered whole; the rest ramps out into the list.
    fades->TopLength = top;
    fades->BottomLength = bottom;
    // What a shade hides more than half of is out of reach: its guard takes the touch, and hands a drag to the list.
    const auto guard = [](Handle<Image> fade, bool top) {
        const Item<Image> guard = Solid(fade->Self(), Color::Clear()).Named("Guard").FillWidth().Height(0);
        guard->RaycastTarget = true;
        return top ? guard.Top() : guard.Bottom();
    };
    if (top > 0) {
        fades->Top = Solid(scroll.Root, Color::Clear()).Named("TopFade").FillWidth().Height(top).Top();
        fades->TopCover = Solid(fades->Top->Self(), Color::Clear()).Named("Cover").FillWidth().Height(top / 2).Top();
        fades->TopGuard = guard(fades->Top, true);
    }
    if (bottom > 0) {
        fades->Bottom = Solid(scroll.Root, Color::Clear()).Named("BottomFade").FillWidth().Height(bottom).Bottom();
        fades->BottomCover =
            Solid(fades->Bottom->Self(), Color::Clear()).Named("Cover").FillWidth().Height(bottom / 2).Bottom();
        fades->BottomGuard = guard(fades->Bottom, false);
    }
    return fades;
}

Handle<ScrollEdgeFade> EdgeFades(Item<ScrollRect> scroll, Color ground, float top, float bottom) {
    const Handle<ScrollEdgeFade> fades = EdgeFades(scroll, Handle<Image>(), top, bottom);
    fades->PlainGround = ground;
    return fades;
}

Handle<ScrollEdgeFade> SideFades(Item<ScrollRect> scroll, Box edges, Handle<Image> ground, float width) {
    const Handle<ScrollEdgeFade> fades = scroll.With<ScrollEdgeFade>();
    fades->Scroll = scroll;
    fades->Ground = ground;
    fades->Left = Solid(edges, Color::Clear()).Named("LeftFade").FillHeight().Width(width).Left();
    fades->Right = Solid(edges, Color::Clear()).Named("RightFade").FillHeight().Width(width).Right();
    return fades;
}

Handle<ScrollEdgeFade> SideFades(Item<ScrollRect> scroll, Box edges, Color ground, float width) {
    const Handle<ScrollEdgeFade> fades = SideFades(scroll, edges, Handle<Image>(), width);
    fades->PlainGround = ground;
    return fades;
}

Item<ScrollRect> ScrollList(Box parent, float spacing) {
    const Item<ScrollRect> list = ScrollArea(parent).AsColumn(spacing).Padding(0, 0, 0, spacing).Aligned(Align::Top);
    Place(list.Content).HugHeight();
    return list;
}

Item<ScrollRect> ScrollStrip(Box parent, float spacing) {
    const auto strip =
        ScrollArea(parent, Axis::Horizontal).AsRow(spacing).Padding(Theme::Margin, 0).Aligned(Align::Left);
    Place(strip.Content).HugWidth();
    return strip;
}

}  // namespace Code::Kit
