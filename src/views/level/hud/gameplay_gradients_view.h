#pragma once

#include <array>

#include "ui/kit/ground_end.h"
#include "ui/kit/theme.h"
#include "ui/windows/ui_window.h"

namespace Code {

/// A ground under bars, colour to its end.
struct GroundWash {
    Handle<Image> Ground;
    GroundEnd End;
};

/// The ground under the bars at the top and the bottom, which the board passes under, the soft edges at the window's
/// sides, and the strip behind the banner.
class GameplayGradientsView : public UiWindow {
public:
    Handle<Engine::CanvasGroup> CanvasGroup;

    void Build();

    void ToggleBannerMask(bool canShowBanner);
    void SetBannerOffset(float offset);
    /// How far below the top of the safe area the ground under the top bars reaches.
    void SetTopGroundDepth(float depth);
    void SetUseCustomGradients(bool value);
    void SetCustomGradientsColor(Color color);
    /// White stands for the game's ordinary look.
    void SetTopGradientColor(Color top, Color bottom);
    void SetBotGradientColor(Color color);
    /// Whether the board goes on under the ground at the top and at the bottom, where a soft shadow over the fade there
    /// shows the ground as a bar over it and the fade reaches over the outer rim of a row of tiles that tall, in canvas
    /// units, as the soft edges at the sides do over a column; the change shows over a moment, of which that many
    /// seconds have passed.
    void ShowBoardUnder(bool top, bool bottom, float row, float seconds);
    /// Whether the board goes on past the window's left and right sides, where the soft edge there widens over most
    /// of a column of tiles that wide, in canvas units, so that the last column in view plainly fades out; the change
    /// shows over a moment, as the grounds' does. `toLines` holds, for the left and the right side, how far in from the
    /// window's margin the line between two columns nearest it lies, in canvas units, out where negative: the solid
    /// ground there reaches that line instead of the margin, within `SideGroundGive` of a column, so that the last
    /// column in view shows whole beside it and no sliver of the next one shows.
    void ShowBoardPastSides(bool left, bool right, float column, float seconds, Vector2 toLines = {0, 0});
    /// How far, in parts of a column, the solid ground at a side reaches past the window's margin or stops short of
    /// it, to meet the line between two columns.
    static constexpr float SideGroundGive = 0.26f;
    /// Marks with carets each end where the board goes on past the view, over the lines of tiles that do: the columns
    /// past the top and the bottom, in window pixels across, and the rows past the sides, in window pixels up. They
    /// come in over a moment while `settled`, once a glide that frames the board has ended, and go as the end they
    /// stand on comes into view; the rows are that tall in canvas units. Those at the top keep off what stands right on
    /// the ground's end there, at those spans across the window. Where `topBelow`, something that stands below the
    /// top ground and that the board passes under, as the offers' band, marks the columns at its own end instead, as
    /// far as `TopMarked` says, and the top ground's end, hidden by it or showing in a gap beside it, marks none. Those
    /// at the foot keep off the spans of `heldAtBottom` as the band's keep off its countdowns, by `bottomReach` and
    /// `bottomClear`.
    void MarkLinesPast(const LinesAlongEdges& lines, bool settled, float row, float seconds,
                       const List<Vector2>& heldAtTop = {}, bool topBelow = false,
                       const List<Vector2>& heldAtBottom = {}, const List<Vector2>& bottomReach = {},
                       const List<Vector2>& bottomClear = {});
    /// How far the marks at the top show now, from none to fully.
    float TopMarked() const { return _marked[0]; }
    /// How far the board shows as going on under the top ground now, from none to fully.
    float TopUnder() const { return _topUnder; }
    /// The same at the foot, under the boosters' ground.
    float BottomMarked() const { return _marked[1]; }
    float BottomUnder() const { return _bottomUnder; }
    /// The colour of the ground under the top bars where the board comes out from under it.
    Color TopEdgeColor() const;
    /// Washes the board over in `ground`, the colour behind it, while a lesson level opens; lifted, the wash fades out
    /// over that many seconds from now, at once for 0 or when none stands.
    void VeilBoard(bool veiled, Color ground = Theme::Ground, float seconds = 0);
    bool IsBoardVeiled() const;
    /// How strongly the wash stands over the board, 0 where there is none.
    float BoardWash() const;
    /// How far from the bottom of the screen the solid ground under the boosters reaches, in pixels.
    float ScreenBottomGround() const;
    /// How far from the bottom of the screen the solid ground under the top bars comes down, in pixels.
    float ScreenTopGround() const;

private:
    void Awake() override;

    Handle<Node> _defaultGo;
    Handle<Node> _customGo;
    Handle<Node> _defaultBottomGo;
    Handle<Node> _customBottomGo;
    Handle<Node> _bottom;
    Handle<Image> _topGradient;
    Handle<Image> _topEdge;
    Handle<Image> _botGradientImage;
    Handle<Image> _botEdge;
    Handle<Image> _customTop;
    Handle<Image> _customTopEdge;
    Handle<Image> _customBottom;
    List<Handle<Image>> _sides;
    /// The solid ground at each side's outer edge, under which a board that goes on past the side passes first.
    List<Handle<Image>> _sideGrounds;
    // The ordinary look's and an event's.
    List<GroundWash> _tops;
    List<GroundWash> _bottoms;
    float _topUnder = 0;
    float _bottomUnder = 0;
    float _leftPast = 0;
    float _rightPast = 0;
    // How far the solid ground at each side reaches past the margin now, toward the line between two columns.
    std::array<float, 2> _toLines{};
    // Top, bottom, left, right.
    std::array<float, 4> _marked{};
    List<EdgeMarks> _sideMarks;
    Handle<Node> _bannerMask;
    Handle<Image> _veil;
    bool _lastBannerState = true;
};

}  // namespace Code
