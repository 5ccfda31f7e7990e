#include "views/level/lose/energy_panel_view.h"

#include "engine/text/label.h"
#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {
namespace {

constexpr float Height = 100;
constexpr float DimmedAlpha = 0.3f;
/// The pill's lip: what stands on its face is centred above it.
constexpr float Face = 3;

/// On one line, as the coins are: the heart, the count, the time to the next heart in the quiet ink, and the plus,
/// each a clear gap from the next.
constexpr Theme::TextStyle CountStyle = Theme::Strong.Sized(46);
constexpr Theme::TextStyle TimerStyle{36, FontWeight::Bold, Theme::Quiet};
constexpr float LineGap = 22;
constexpr float FullTextRight = 24;

/// On two, where the bar leaves too little room for one: the heart, the count and the plus, smaller, share the upper
/// line, and the time has the lower one to itself from end to end, below the plus rather than under it.
constexpr float StackedHeart = 50;
constexpr float StackedHeartLeft = 22;
constexpr float StackedHeartY = 24;
constexpr float StackedCountLeft = StackedHeartLeft + StackedHeart + 8;
constexpr float StackedCountSize = 40;
constexpr float StackedPlusScale = 0.72f;
constexpr float StackedPlusRight = 16;
constexpr float StackedCountRight = StackedPlusRight + 64 * StackedPlusScale + 10;
/// The lines' middles and heights, which leave the pill's lip clear and a strip between them for the bar below.
constexpr float UpperLine = 26;
constexpr float UpperHeight = 44;
constexpr float LowerLine = -24;
constexpr float LowerHeight = 40;
constexpr float StackedTimerEnds = 24;
constexpr float LineHeight = 44;

/// The share of hearts held, as a slim bar inside the pill's face: a track in the ground's line with the hearts' red
/// filled along it and a knob at the fill's end, as the gallery's cards show a picture's progress. On one line it runs
/// along the pill's foot under the count and the time, clear of the heart and the plus; on two it runs between the
/// lines under the count, where the heart's point and the plus, which reach down to it, leave it and its knob clear.
constexpr float TrackHeight = 10;
constexpr float StackedTrackHeight = 6;
constexpr float TrackLeft = Kit::PillTextLeft - 6;
constexpr float TrackRight = Kit::PillTextRight;
constexpr float TrackY = Face - 33;
constexpr float StackedTrackY = 1;
/// The fill's width with no hearts held; it reaches the track's right end when all are.
constexpr float FillMinX = 0;
/// The knob stands on the fill's end, round over the track, white-rimmed so that it reads on the fill and the track.
constexpr float StickSize = 22;
constexpr float StickCore = 14;
constexpr float StickPaddingX = 0;

}  // namespace

void EnergyPanelView::Build() {
    Kit::Place(this).Size(Width, Height);
    const auto button = Kit::BareButton(this, "Hearts").Fill();
    _button = button;
    const auto pill = Kit::Pill(button, Lives::TopBarHeart()).Fill();
    _energyIcon = pill->Icon;
    _progressText = pill->Caption;
    const auto timer = Kit::Text(pill, {}, TimerStyle).Height(LineHeight);
    _timerText = timer.Hidden();
    _plus = Kit::PillPlus(pill).Hidden();

    const auto track = Kit::Rounded(pill, Theme::Line, Theme::FullyRound).Named("Track");
    _track = track;
    const auto fill = Kit::Rounded(track, Theme::Red.Face, Theme::FullyRound).Named("Fill");
    _fillMaskRect = Kit::Place(fill).Left(0).AtY(0);
    const auto stick = Kit::Circle(track, StickSize, Theme::White).Named("Stick").Left(0).AtY(0).Pivot(0.5f, 0.5f);
    Kit::Circle(stick, StickCore, Theme::Red.Lip);
    _stickRect = stick;
    Arrange();
}

Handle<Node> EnergyPanelView::Icon() const {
    return _energyIcon->Self();
}

void EnergyPanelView::Awake() {
    _button->OnClick.Connect(this, OnClick);
}

void EnergyPanelView::SetProgress(int currentEnergy, int maxEnergy, bool isEnough) {
    _isFull = currentEnergy >= maxEnergy;
    _share = maxEnergy > 0 ? static_cast<float>(currentEnergy) / maxEnergy : 0;
    _energyIcon->Color.A = isEnough ? 1 : DimmedAlpha;
    if (_isFull) {
        _progressText->SetTerm("hearts.full");
    } else {
        _progressText->SetText(Format("{0}/{1}", currentEnergy, maxEnergy));
    }
    Arrange();
}

void EnergyPanelView::SetTimer(std::string_view text) {
    if (_timerText->Text() == text) return;
    _timerText->SetText(text);
    Arrange();
}

void EnergyPanelView::SetWidest(float width) {
    if (std::abs(width - _widest) < 0.5f) return;
    _widest = width;
    Arrange();
}

float EnergyPanelView::OneLineWidth() const {
    return Kit::PillTextLeft + _progressText->PreferredWidthOf(_progressText->Text()) + LineGap +
           _timerText->PreferredWidthOf(_timerText->Text()) + LineGap / 2 + Kit::PillPlusRoom;
}

void EnergyPanelView::Arrange() {
    const bool counts = !_isFull;
    _timerText->SetActive(counts);
    _plus->SetActive(counts);
    Node& heart = _energyIcon->Self();
    // Turned and scaled about its middle, as the kit's pill has it.
    const auto placeHeart = [&heart](float size, float left, float y) {
        Kit::Place(heart).Size(size).Left(left).AtY(y).Pivot(0.5f, 0.5f);
    };
    Node& plus = *_plus;
    Label& count = *_progressText;
    Label& timer = *_timerText;
    count.FontSize = CountStyle.Size;

    const float oneLine = counts ? OneLineWidth() : Width;
    const bool stacked = oneLine > std::max(_widest, Width) + 0.5f;
    const float width = stacked ? Width : std::max(oneLine, Width);
    Self().SetWidth(width);
    plus.SetLocalScale(Vector2(stacked ? StackedPlusScale : 1));

    if (!counts) {
        placeHeart(80, 10, Face);
        Kit::Place(count.Self()).FillWidth(Kit::PillTextLeft, FullTextRight).Height(Height - 16).AtY(Face);
    } else if (!stacked) {
        // The count and the time stand left to right from after the heart, the plus at the end.
        const float countWidth = count.PreferredWidthOf(count.Text());
        placeHeart(80, 10, Face);
        Kit::Place(count.Self()).Width(countWidth).Height(Height - 16).Left(Kit::PillTextLeft).AtY(Face);
        Kit::Place(timer.Self())
            .FillWidth(Kit::PillTextLeft + countWidth + LineGap, Kit::PillPlusRoom + LineGap / 2)
            .Height(LineHeight)
            .AtY(Face);
        Kit::Place(plus).Right(14).AtY(Face);
    } else {
        count.FontSize = StackedCountSize;
        placeHeart(StackedHeart, StackedHeartLeft, StackedHeartY);
        Kit::Place(count.Self()).FillWidth(StackedCountLeft, StackedCountRight).Height(UpperHeight).AtY(UpperLine);
        Kit::Place(timer.Self()).FillWidth(StackedTimerEnds, StackedTimerEnds).Height(LowerHeight).AtY(LowerLine);
        Kit::Place(plus).Right(StackedPlusRight).AtY(UpperLine);
    }

    const float trackLeft = stacked ? StackedCountLeft : TrackLeft;
    const float trackRight = stacked ? StackedCountRight : counts ? Kit::PillPlusRoom : TrackRight;
    const float trackHeight = stacked ? StackedTrackHeight : TrackHeight;
    Kit::Place(*_track).FillWidth(trackLeft, trackRight).Height(trackHeight).AtY(stacked ? StackedTrackY : TrackY);
    const float fillMaxX = width - trackLeft - trackRight;
    const float fill = FillMinX + std::clamp(_share, 0.0f, 1.0f) * (fillMaxX - FillMinX);
    // Round at both ends however short, as the track is; the knob covers what a shorter fill would leave.
    _fillMaskRect->SetSize({std::max(fill, trackHeight), trackHeight});
    _fillMaskRect->SetActive(fill > 0);
    _stickRect->SetAnchoredPosition({fill + StickPaddingX, 0});
    _stickRect->SetLocalScale(Vector2(trackHeight / TrackHeight));
}

}  // namespace Code
