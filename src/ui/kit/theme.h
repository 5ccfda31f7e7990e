#pragma once

#include "engine/text/fonts.h"
#include "foundation/prelude.h"

/// The game's colours, text styles and measures. Lengths are in units of the 1125 x 2436 canvas.
namespace Code::Theme {

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Clear = Color::Hex(0xFFFFFF, 0);
inline constexpr Color Ink = Color::Hex(0x232A4D);
inline constexpr Color Quiet = Color::Hex(0x7A83A8);
inline constexpr Color Ground = Color::Hex(0xF1F4FC);
inline constexpr Color Line = Color::Hex(0xD9DFF2);
inline constexpr Color Dim = Color::Hex(0x141A38, 0.72f);
/// The dim of a window whose words stand on it with no panel of their own: deep enough that the labels of the screen
/// behind do not read through them.
inline constexpr Color DeepDim = Dim.WithAlpha(0.9f);

/// The colours of a raised shape and of what is written on it. Where one colour is wanted, it gives its face.
struct Tone {
    Color Face;
    Color Lip;
    Color Text = White;

    constexpr operator Color() const { return Face; }
    constexpr Color WithAlpha(float alpha) const { return Face.WithAlpha(alpha); }
};

inline constexpr Tone Green{Color::Hex(0x2FBF68), Color::Hex(0x1F9450)};                        // go on, pay coins
inline constexpr Tone Violet{Color::Hex(0x8E5CFF), Color::Hex(0x6B3DD6)};                       // ads, tickets, combo
inline constexpr Tone Blue{Color::Hex(0x4C6FFF), Color::Hex(0x3450CC)};                         // selected, neutral
inline constexpr Tone Gold{Color::Hex(0xFFC233), Color::Hex(0xD99700), Color::Hex(0x5C3D00)};   // premium
inline constexpr Tone Red{Color::Hex(0xFF5A6A), Color::Hex(0xD13B4C)};                          // danger
inline constexpr Tone Muted{Color::Hex(0xB9C1DC), Color::Hex(0x98A2C4), Color::Hex(0x4A5378)};  // locked, unaffordable
inline constexpr Tone Paper{White, Line, Ink};                                                  // cards on the ground
inline constexpr Tone Mist{Ground, Line, Ink};                                                  // cards on white
inline constexpr Tone Cream{Color::Hex(0xFFF6DA), Color::Hex(0xF2D98C), Ink};                   // premium cards
inline constexpr Tone Shade{Color::Hex(0x141A38, 0.3f), Clear};  // plates on a gradient or a picture

struct Gradient {
    Color Top;
    Color Bottom;
};

inline constexpr Gradient Daylight{Color::Hex(0xDCE4FF), Ground};
inline constexpr Gradient Sunrise{Color::Hex(0xFFF3CF), Ground};
inline constexpr Gradient Sky{Color::Hex(0x3EC6F5), Color::Hex(0x4C6FFF)};
inline constexpr Gradient Dusk{Color::Hex(0x9B6BFF), Color::Hex(0x5B5BFF)};
inline constexpr Gradient Sunset{Color::Hex(0xFFB347), Color::Hex(0xFF7A59)};
inline constexpr Gradient Meadow{Color::Hex(0x5FD68A), Color::Hex(0x14A38B)};
inline constexpr Gradient Berry{Color::Hex(0xFF7EB3), Color::Hex(0xB44CE0)};
inline constexpr Gradient Night{Color::Hex(0x3A4A9F), Color::Hex(0x1C2352)};
/// The events whose assets carry no theme wear these, alike on their cards, windows and popups.
inline constexpr Gradient Lava{Color::Hex(0xFF5B3A), Color::Hex(0x8C1C47)};
inline constexpr Gradient TileRush{Color::Hex(0xFF3CAC), Color::Hex(0xFF922B)};
/// The chain of offers along the honey trail: a dusk plum on which the honey's gold stands out, apart from the
/// bundles' orange, the meadow's yellow and green and the islands' and the cove's teals.
inline constexpr Gradient Trail{Color::Hex(0x9C5BA8), Color::Hex(0x3E1F4F)};
/// The daily picture's card: an orchid apart from every event's card beside it in the carousel.
inline constexpr Gradient Orchid{Color::Hex(0xC850C0), Color::Hex(0x6A1B9A)};

struct TextStyle {
    float Size;
    FontWeight Weight;
    Engine::Color Color;

    constexpr TextStyle In(Engine::Color color) const { return {Size, Weight, color}; }
    constexpr TextStyle Sized(float size) const { return {size, Weight, Color}; }
};

inline constexpr TextStyle Display{124, FontWeight::Black, Ink};
inline constexpr TextStyle Title{88, FontWeight::Black, Ink};
inline constexpr TextStyle Heading{68, FontWeight::Black, Ink};
inline constexpr TextStyle Strong{50, FontWeight::Black, Ink};
inline constexpr TextStyle Body{50, FontWeight::Bold, Quiet};
inline constexpr TextStyle Small{36, FontWeight::Black, Ink};
inline constexpr TextStyle Caption{36, FontWeight::Bold, Quiet};
/// The least size that a piece sized by its height gives its text: the look's smallest, which a small badge or plate
/// still holds.
inline constexpr float LeastTextSize = Small.Size;

inline constexpr float Margin = 40;
inline constexpr float Gap = 28;
inline constexpr float ContentWidth = 1045;
/// The content and its margins: as wide as the narrowest screen. A wider one shows its ground beside it.
inline constexpr float ColumnWidth = ContentWidth + 2 * Margin;
/// The room that one more card of the menu's grids takes, with the gap before it: three fill the content.
inline constexpr float GridStep = (ContentWidth + Gap) / 3;
/// A menu page's column grows by whole grid steps where the window has room, up to this: on a 3:4 window its grids
/// show a fourth card a row, and its bars span them. Only a window wider than 3:4 shows ground beside the column.
inline constexpr float WidestColumn = ColumnWidth + GridStep;
inline constexpr float Lip = 12;
inline constexpr float CardRadius = 52;
inline constexpr float PopupRadius = 80;
/// As a radius, makes a shape's ends half circles.
inline constexpr float FullyRound = 1000;
inline constexpr float TouchSize = 120;
/// A booster's picture on its button, and a lesson's gift of it as it lands there.
inline constexpr float BoosterIconSide = 116;
/// What the menu's bars cover of the safe area.
inline constexpr float TopBarHeight = 230;
inline constexpr float BottomBarHeight = 236;
/// How far a menu page's list fades into its ground where it runs on under the menu's bar.
inline constexpr float ListFootFade = 60;
/// Where a menu page's title stands: below the top bar and the hearts timer that hangs under it while hearts refill.
inline constexpr float PageTitleTop = TopBarHeight + 24;
inline constexpr float PageTitleHeight = 100;
/// Where what follows a page's title begins.
inline constexpr float BelowPageTitle = PageTitleTop + PageTitleHeight + 10;

}  // namespace Code::Theme
