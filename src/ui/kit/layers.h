#pragma once

/// The sorting orders of the game's canvases; greater is in front.
namespace Code::Layers {

/// Overlay canvases: above everything that the camera sees.
inline constexpr int Menu = 0;
inline constexpr int EventWindows = 100;
/// Notes that come out from under the menu's bars, as a medal's plate does: the bars stay in front of them, in sight
/// and in reach.
inline constexpr int UnderBars = 190;
inline constexpr int Bars = 200;
/// A note that stands in the top bar's own row for a few seconds, as the gallery's medal plates do: in front of the
/// bars, under their bubbles and every popup.
inline constexpr int OverBars = 210;
inline constexpr int Bubbles = 300;
/// A floating text raised over the screen itself, with no window open: above its bars and bubbles, and under every
/// popup that opens after it. One raised over a window stands just in front of that window instead.
inline constexpr int FloatingTexts = 350;
inline constexpr int Popups = 400;
inline constexpr int Overlays = 600;
inline constexpr int RaisedBars = 700;  // a counter that stays lit above an overlay
inline constexpr int Flights = 800;
inline constexpr int Tutorial = 900;
inline constexpr int AboveTutorial = 1000;
inline constexpr int Splash = 20000;
inline constexpr int SplashPopups = 21000;  // consent, new version, no internet
inline constexpr int Ads = 30000;

/// The level's bars and its win screen are drawn through the picture camera, among the world's sprites: above the
/// board, and below what flies from the board to the bars.
inline constexpr int Level = 10000;
/// What flies from the level's bars onto its board, as the combo's prizes do, and the texts that rise over the board:
/// in front of the bars and the board, and behind the icons of the offers that run beside the board, so that their
/// countdowns stay readable as these pass over them.
inline constexpr int BoardFlights = Level + 2;
/// The offers' icons below the level's bars, with their countdowns; under the win screen and every overlay.
inline constexpr int LevelOffers = Level + 40;
/// What flies into the win screen's own balance, in front of the screen, and so under every window over it.
inline constexpr int WinFlights = Level + 60;
inline constexpr int LevelOverlays = 10100;
/// What flies into the menu's bars while the level's screen fades away above the menu, once the level's canvases are
/// overlays too: the coins won set off as the menu comes, and are seen from their burst rather than under that screen.
/// The copy of the won picture that flies to its place stays in front of them, as it is once the screen has gone.
inline constexpr int FlightsOverLevel = 10150;
/// The win screen's headline, in front of all that flies to a balance above it, on the screen or, as the screen fades
/// away above the menu, into the menu's bars; behind the won picture's copy, as those flights are.
inline constexpr int WinHeadline = 10175;
inline constexpr int LevelRaisedBars = 10200;

}  // namespace Code::Layers
