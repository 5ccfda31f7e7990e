#pragma once

#include <initializer_list>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "ui/kit/cards.h"
#include "ui/kit/layers.h"

namespace Code {
class SafeArea;
class ScrollEdgeFade;
}  // namespace Code

/// Whole windows and the large areas inside them. A frame is a box: what is put into it lands where it belongs.
namespace Code::Kit {

/// Makes a node fill its parent and gives it a canvas that can be switched off. Every frame below starts with this.
Item<Canvas> Window(Box view);
/// Gives a node a canvas with its own place in the frame, one of `Layers`.
Item<Canvas> Layer(Box box, int order);
/// A root canvas that scales to the screen. A scene has a few; views never make one.
Item<Canvas> RootCanvas(Box box, int order, RenderMode mode = RenderMode::Overlay);

/// Dims its parent and stops touches.
Item<Image> Backdrop(Box parent, Color color = Theme::Dim);
/// How far the backdrops that are shown now darken what lies behind them all together, from 0 to 1, so that what is
/// drawn above every window, as the ad banner at the foot of the screen, can dim with them. Leaving out `besides`,
/// it is how dark the screen stands for a dim that comes in over it.
float DimmedShare(const Image* besides = nullptr);
/// Fills the part of its parent that no notch covers, up to `widest` across in the middle: on a wide window what is
/// pinned to its sides stays beside the content. A `widest` of 0 reaches the window's sides.
Item<SafeArea> Safe(Box parent, float widest = Theme::ColumnWidth);
/// The safe area of the menu's pages and bars: `Theme::ColumnWidth` across, grown by whole grid steps up to
/// `Theme::WidestColumn` where the window has room, so that a grid of the menu's cards fills it on every window.
Item<SafeArea> MenuColumn(Box parent);
/// How wide the menu's column is in a room that wide.
float MenuColumnWidth(float room);
/// As tall as its parent, and as wide as the content and its margins, in the middle: what is pinned to its sides
/// lines up with the menu's bars however wide the window is.
Item<> ContentColumn(Box parent);
/// As tall as its parent, and as wide as the parent less the margins up to `widest`, in the middle: what is pinned to
/// its sides stands beside the content where a wide window has room, and at the margins where it has not.
Item<> WideColumn(Box parent, float widest);
/// Keeps an item, such as a row of a menu page's list, as wide as its parent less the margins: the content's width on
/// a phone, and the grown column's where the window has room for it.
void ContentWide(Box item);

/// A white panel over a dimmed screen. The panel is a column, as tall as what is put into it.
struct PopupFrame : Box {
    Handle<Image> Back;
    Handle<Node> Panel;
    Handle<Plate> Card;
    Handle<LayoutGroup> Layout;

    /// Makes a tap beside the panel a click of the button "Background".
    Handle<Button> BackgroundButton() const;
};
PopupFrame Popup(Box view, float width = 930);

/// The head of an event's popup, across the panel: its picture on a white disc over slowly turning rays, on a
/// gradient, with the timer's plate hanging from its foot.
struct PopupStageFrame : Box {
    Handle<Image> Back;
    Item<Image> Hero;
    Handle<Plate> Timer;
};
PopupStageFrame PopupStage(Box popup, Theme::Gradient colors, Picture hero, float height = 560, float heroSize = 420);

/// An opaque screen. Its content is the menu's column (`MenuColumn`), in which things are placed freely.
struct PageFrame : Box {
    Handle<Image> Back;
    Handle<Code::SafeArea> SafeArea;
};
PageFrame Page(Box view, Theme::Gradient colors = {Theme::Ground, Theme::Ground});

/// An event's main window: its title, hero and timer on a gradient, leaving room for the top bar. Its content is the
/// sheet below them, which stands in the menu's column (`MenuColumn`) less its margins, in which things are placed
/// freely: `Theme::ContentWidth` wide on a phone, and wider where the column has grown. What stands on it is cut at
/// the sheet's sides, and only there.
struct EventFrame : Box {
    Handle<Image> Back;
    /// The gradient's foot colour, beside the sheet where the window is wider than the column.
    Handle<Image> Beside;
    Handle<Code::SafeArea> SafeArea;
    Handle<Node> Header;
    Handle<Label> Title;
    Handle<Image> Hero;
    Handle<Plate> Timer;
    Handle<Image> Sheet;
};
EventFrame EventWindow(Box view, Theme::Gradient colors, Picture hero, std::string_view titleTerm = {},
                       float headerHeight = 830);
/// Where an event window's title stands, down from the top of its header, and where what stands under its line
/// begins.
inline constexpr float EventTitleTop = 260;
inline constexpr float BelowEventTitle = EventTitleTop + Theme::Title.Size * 1.25f;

/// "How it works": a title, pictured steps and a prompt on a dark screen that is one button, "Continue".
struct InfoStep {
    Kit::Picture Picture;
    std::string_view Term;
};
struct InfoFrame : Box {
    Handle<Image> Back;
    Handle<Node> Panel;
    Handle<Label> Title;
    List<Handle<Node>> Steps;
    List<Handle<Image>> StepIcons;
    List<Handle<Label>> StepTexts;
    Handle<Label> Prompt;
    Handle<Engine::Button> Button;
    /// The event's picture at the top of the card, hidden until one is given.
    Handle<Image> Hero;
    Handle<Node> HeroDisc;
};
InfoFrame InfoOverlay(Box view, std::string_view titleTerm, std::initializer_list<InfoStep> steps,
                      std::string_view promptTerm = "common.tap_to_continue");

/// These fill their parent and clip. What is put into them goes into the moving part, `->Content`.
/// A column that grows with its rows.
Item<ScrollRect> ScrollList(Box parent, float spacing = Theme::Gap);
/// A row that grows with its cards.
Item<ScrollRect> ScrollStrip(Box parent, float spacing = Theme::Gap);
/// Without a layout: the owner places the children and sets the content's length.
Item<ScrollRect> ScrollArea(Box parent, Axis axis = Axis::Vertical);
/// Shades a vertical list's ends, over these lengths, into `ground`, the picture behind it, wherever the list runs on
/// past them. A length of 0 leaves that end plain.
Handle<ScrollEdgeFade> EdgeFades(Item<ScrollRect> scroll, Handle<Image> ground, float top, float bottom = 0);
/// The same for a list on a plain colour.
Handle<ScrollEdgeFade> EdgeFades(Item<ScrollRect> scroll, Color ground, float top, float bottom = 0);
/// Shades a row's sides, over this width, into `ground` wherever the row runs on past them. The shades stand at the
/// sides of `edges`, such as the clip through which the row is seen.
Handle<ScrollEdgeFade> SideFades(Item<ScrollRect> scroll, Box edges, Handle<Image> ground, float width);
/// The same for a row on a plain colour.
Handle<ScrollEdgeFade> SideFades(Item<ScrollRect> scroll, Box edges, Color ground, float width);

}  // namespace Code::Kit
