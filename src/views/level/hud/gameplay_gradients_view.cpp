#include "views/level/hud/gameplay_gradients_view.h"

#include <algorithm>

#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"
#include "views/level/hud/hud_metrics.h"

namespace Code {

REGISTER_SCENE_VIEW(GameplayGradientsView, SceneRoot::Game, Layers::Level - 10);

namespace {

// The grounds reach past the edges of the safe area, over a notch and under the banner's strip.
constexpr float Overhang = 300;
// The soft edge where the board comes out from under a ground.
constexpr float EdgeHeight = HudMetrics::GroundEdge;

GroundWash TopWash(Kit::Box safe) {
    const auto ground = Kit::Solid(safe, Theme::White).Height(HudMetrics::TopGround + Overhang).Top(-Overhang);
    const auto fade = Kit::Solid(safe, Theme::White).Height(EdgeHeight).Top(HudMetrics::TopGround);
    fade.Named("TopEdge");
    return {ground, GroundEnd::On(fade, true, "Top")};
}

GroundWash BottomWash(Kit::Box bottom) {
    const auto ground = Kit::Solid(bottom, Theme::White).Height(HudMetrics::BottomGround + Overhang).Bottom(-Overhang);
    const auto fade = Kit::Solid(bottom, Theme::White).Height(EdgeHeight).Bottom(HudMetrics::BottomGround);
    fade.Named("BottomEdge");
    return {ground, GroundEnd::On(fade, false, "Bottom")};
}

void Reach(const GroundWash& wash, float depth) {
    Kit::Place(wash.Ground->Self()).Height(depth + Overhang).Top(-Overhang);
    Kit::Place(wash.End.Fade->Self()).Top(depth);
}

// Quickly, but not at once, as a drag carries the board's edge past a ground's or a side.
void Ease(float& shown, bool goes, float seconds) {
    constexpr float Pace = 6;
    const float target = goes ? 1.0f : 0.0f;
    const float step = seconds * Pace;
    shown = seconds <= 0 ? target : shown + std::clamp(target - shown, -step, step);
}

Color OrIfWhite(Color color, Color ordinary) {
    return color == Theme::White ? ordinary : color;
}

}  // namespace

void GameplayGradientsView::Build() {
    const auto all = Kit::Fader(this);
    CanvasGroup = all;
    _bannerMask = Kit::Solid(all, Theme::Ground).Height(0).Bottom();
    // Under the grounds, which the board passes under too.
    _veil = Kit::Solid(all, Theme::Ground).Fill().Named("BoardVeil");

    // Grounds reach the sides of a wide window.
    const auto safe = Kit::Safe(all, 0);
    // Raised above the banner while it shows, as the boosters are.
    _bottom = Kit::Group(safe, "Bottom").Fill();

    _defaultGo = Kit::Group(safe, "Default").Fill();
    const GroundWash top = TopWash(_defaultGo);
    _topGradient = top.Ground;
    _topEdge = top.End.Fade;
    const auto defaultBottom = Kit::Group(_bottom, "Default").Fill();
    const GroundWash bottom = BottomWash(defaultBottom);
    _botGradientImage = bottom.Ground;
    _botEdge = bottom.End.Fade;

    _customGo = Kit::Group(safe, "Custom").Fill();
    const auto customBottom = Kit::Group(_bottom, "Custom").Fill();
    _customBottomGo = customBottom;
    const GroundWash customTop = TopWash(_customGo);
    const GroundWash customBelow = BottomWash(customBottom);
    _customTop = customTop.Ground;
    _customTopEdge = customTop.End.Fade;
    _customBottom = customBelow.Ground;
    _tops = {top, customTop};
    _bottoms = {bottom, customBelow};
    // An event's colour tints the grounds toward the screen's edges; where the board passes under them, they take
    // its own ground.
    for (const Handle<Image>& edge : {customTop.End.Fade, customBelow.End.Fade}) edge->Color = Theme::Ground;
    _defaultBottomGo = defaultBottom;

    // A board wider than the view passes under a soft edge at each side, between the grounds, so that it plainly goes
    // on there; a board shown whole keeps clear of them. Where it goes on, the ground comes solid as far in as the
    // window's margin, and the soft edge begins there: the board vanishes into the ground within the margin that any
    // screen keeps, rather than running on to the window's very edge.
    for (const bool left : {true, false}) {
        const Handle<Image> ground =
            Kit::Solid(_bottom, Theme::Ground).Width(0).FillHeight(HudMetrics::TopGround, HudMetrics::BottomGround);
        left ? Kit::Place(ground->Self()).Left() : Kit::Place(ground->Self()).Right();
        ground->Self().Name = left ? "LeftGround" : "RightGround";
        _sideGrounds.Add(ground);
        const Handle<Image> side = Kit::Solid(_bottom, Theme::Ground)
                                       .Width(HudMetrics::SideEdge)
                                       .FillHeight(HudMetrics::TopGround, HudMetrics::BottomGround);
        left ? Kit::Place(side->Self()).Left() : Kit::Place(side->Self()).Right();
        side->Gradient = left ? CornerColors{Theme::White, Theme::White, Theme::Clear, Theme::Clear}
                              : CornerColors{Theme::Clear, Theme::Clear, Theme::White, Theme::White};
        side->Self().Name = left ? "LeftEdge" : "RightEdge";
        _sides.Add(side);
        // The marks stand in the middle of the window's margin, at the fade's outer side or over it.
        _sideMarks.Add(EdgeMarks::On(side->Self(), {left ? -1.0f : 1.0f, 0}, left ? "Left" : "Right"));
    }
}

void GameplayGradientsView::VeilBoard(bool veiled, Color ground, float seconds) {
    // Enough to pale the arrows as the locked boosters are, while the tiles' outline still shows the picture to come.
    constexpr float Wash = 0.6f;
    Tweens::Kill(_veil);
    if (veiled) {
        _veil->Color = ground.WithAlpha(Wash);
        _veil->Self().SetActive(true);
    } else if (seconds <= 0 || !_veil->Self().ActiveSelf()) {
        _veil->Self().SetActive(false);
    } else {
        Tweens::Fade(_veil, 0, seconds).OnComplete(this, [this] { _veil->Self().SetActive(false); });
    }
}

bool GameplayGradientsView::IsBoardVeiled() const {
    return BoardWash() > 0;
}

float GameplayGradientsView::BoardWash() const {
    return _veil->Self().ActiveSelf() ? _veil->Color.A : 0;
}

void GameplayGradientsView::Awake() {
    VeilBoard(false);
    ShowBoardUnder(false, false, 0, 0);
    MarkLinesPast({}, false, 0, 0);
    ToggleBannerMask(false);
    SetUseCustomGradients(false);
    SetTopGradientColor(Theme::White, Theme::White);
    SetBotGradientColor(Theme::White);
    Disable();
}

void GameplayGradientsView::ToggleBannerMask(bool canShowBanner) {
    if (std::exchange(_lastBannerState, canShowBanner) == canShowBanner) return;
    _bannerMask->SetActive(canShowBanner);
}

void GameplayGradientsView::SetBannerOffset(float offset) {
    _bannerMask->SetHeight(offset);
    _bottom->SetOffsets({_bottom->OffsetMin().x, offset}, _bottom->OffsetMax());
}

void GameplayGradientsView::ShowBoardUnder(bool top, bool bottom, float row, float seconds) {
    Ease(_topUnder, top, seconds);
    Ease(_bottomUnder, bottom, seconds);
    for (const GroundWash& wash : _tops) wash.End.Show(_topUnder, row);
    for (const GroundWash& wash : _bottoms) wash.End.Show(_bottomUnder, row);
}

void GameplayGradientsView::ShowBoardPastSides(bool left, bool right, float column, float seconds, Vector2 toLines) {
    // The camera puts the line between two columns at the window's margin where the board goes on, or near it: the
    // ground comes solid over the margin as far as that line, hiding the next column, and fades out over the outer rim
    // of the last column in view, so that it still reads whole, arrow and all, while it says that the board goes on.
    constexpr float RimShare = GroundEnd::LineShare;
    // A column's width a second, so that the ground meets the line in a moment once the board comes to rest.
    constexpr float LinePace = 1.5f;
    Ease(_leftPast, left, seconds);
    Ease(_rightPast, right, seconds);
    for (int side = 0; side < _sides.Count(); ++side) {
        const float past = side == 0 ? _leftPast : _rightPast;
        const float give = SideGroundGive * column;
        const float target = std::abs(toLines[side]) <= give ? toLines[side] : 0.0f;
        const float step = seconds * LinePace * column;
        float& toLine = _toLines[side];
        toLine = seconds <= 0 ? target : toLine + std::clamp(target - toLine, -step, step);
        const float solid = past * std::max(0.0f, HudMetrics::SideEdge + toLine);
        const float fade = HudMetrics::SideEdge + past * (RimShare * column - HudMetrics::SideEdge);
        Kit::Place(_sideGrounds[side]->Self()).Width(solid);
        const Kit::Item<> edge = Kit::Place(_sides[side]->Self()).Width(std::max(0.0f, fade));
        side == 0 ? edge.Left(solid) : edge.Right(solid);
    }
}

void GameplayGradientsView::MarkLinesPast(const LinesAlongEdges& lines, bool settled, float row, float seconds,
                                          const List<Vector2>& heldAtTop, bool topBelow,
                                          const List<Vector2>& heldAtBottom, const List<Vector2>& bottomReach,
                                          const List<Vector2>& bottomClear) {
    // At the sides the marks stand in the middle of the window's margin: where the board goes on past the side, that
    // is solid and no tile shows there; where its last column only reaches in under the soft edge, they stand over the
    // outer half of that edge, where it has all but hidden the tiles. Its caret is about as tall as an arrow's head,
    // and as deep as the room between the window's edge and the tiles holds with a little clear on either side, so
    // that on a board that fills the width it stands apart from the outer tiles rather than against their rims.
    constexpr float SideSize = 100;
    constexpr float SideLeast = 76;
    constexpr float SideClear = 5;
    const std::array<const List<float>*, 4> along{&lines.Top, &lines.Bottom, &lines.Left, &lines.Right};
    for (int end = 0; end < 4; ++end) Ease(_marked[end], settled && along[end]->Count() > 0, seconds);
    for (const GroundWash& wash : _tops) wash.End.Mark(topBelow ? 0.0f : _marked[0], lines.Top, row, heldAtTop);
    for (const GroundWash& wash : _bottoms)
        wash.End.Mark(_marked[1], lines.Bottom, row, heldAtBottom, bottomReach, bottomClear);
    for (int side = 0; side < _sideMarks.Count(); ++side) {
        // In the middle of the solid ground, which reaches a little past the margin or short of it to meet the line
        // between two columns, smaller where that ground is narrow, and never against the window's edge. The row
        // stands at the soft edge, where the solid ground ends, so a ground short of the margin would carry a place
        // taken from there out past the window.
        const float past = side == 0 ? _leftPast : _rightPast;
        // From the window's edge to where the tiles show: the margin, or the solid ground that meets the line.
        const float room = HudMetrics::SideEdge + past * _toLines[side];
        const float size = std::clamp((room - 2 * SideClear) / EdgeMarks::Caret.y, SideLeast, SideSize);
        const float fromWindow = std::max(room / 2, size * EdgeMarks::Caret.y / 2 + SideClear);
        const float solid = past * std::max(0.0f, HudMetrics::SideEdge + _toLines[side]);
        const float at = solid - fromWindow;
        _sideMarks[side].Show(_marked[2 + side], *along[2 + side], size, at);
    }
}

void GameplayGradientsView::SetTopGroundDepth(float depth) {
    for (const GroundWash& wash : _tops) Reach(wash, depth);
    for (const List<Handle<Image>>* sides : {&_sides, &_sideGrounds}) {
        for (const Handle<Image>& side : *sides) Kit::Place(side->Self()).FillHeight(depth, HudMetrics::BottomGround);
    }
}

void GameplayGradientsView::SetUseCustomGradients(bool value) {
    _customGo->SetActive(value);
    _customBottomGo->SetActive(value);
    _defaultGo->SetActive(!value);
    _defaultBottomGo->SetActive(!value);
}

void GameplayGradientsView::SetCustomGradientsColor(Color color) {
    _customTop->Gradient = CornerColors::Vertical(color, Theme::Ground);
    _customBottom->Gradient = CornerColors::Vertical(Theme::Ground, color);
}

void GameplayGradientsView::SetTopGradientColor(Color top, Color bottom) {
    const Color edge = OrIfWhite(bottom, Theme::Daylight.Bottom);
    _topGradient->Gradient = CornerColors::Vertical(OrIfWhite(top, Theme::Daylight.Top), edge);
    _topEdge->Color = edge;
}

Color GameplayGradientsView::TopEdgeColor() const {
    return (_customGo->ActiveSelf() ? _customTopEdge : _topEdge)->Color;
}

float GameplayGradientsView::ScreenBottomGround() const {
    return ScreenSpace::FromLocal(*_bottom, {0, _bottom->LocalRect().Min.y + HudMetrics::BottomGround}).y;
}

float GameplayGradientsView::ScreenTopGround() const {
    const Node& edge = (_customGo->ActiveSelf() ? _customTopEdge : _topEdge)->Self();
    return ScreenSpace::FromLocal(edge, edge.LocalRect().Max()).y;
}

void GameplayGradientsView::SetBotGradientColor(Color color) {
    _botGradientImage->Color = _botEdge->Color = OrIfWhite(color, Theme::Ground);
}

}  // namespace Code
