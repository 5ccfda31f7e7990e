#include "views/level/lose/energy_panel_view.h"

#include "engine/text/label.h"
#include "foundation/utils/number_extensions.h"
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

/// On two, where the bar leaves too little room for one, as on a phone in the longer languages: the heart and the
/// plus at the same size and place, and between them the count over the time, at the look's text size. The count
/// keeps the bar under it clear of the heart and the plus, knob and all; the time below reaches a little further,
/// beside the heart's point and the plus's round foot.
constexpr float StackedSize = 36;
constexpr float StackedCountLeft = 97;
constexpr float StackedCountRight = 85;
constexpr float StackedTimerLeft = 80;
constexpr float StackedTimerRight = 79;
/// The lines' middles and heights, which leave the pill's lip clear and a strip between them for the bar.
constexpr float UpperLine = 25;
constexpr float UpperHeight = 42;
constexpr float LowerLine = -23;
constexpr float LowerHeight = 40;
constexpr float LineHeight = 44;

/// The share of hearts held, as a slim bar inside the pill's face: a track in the ground's line with the hearts' red
/// filled along it and a knob at the fill's end, as the gallery's cards show a picture's progress. On one line it runs
/// along the pill's foot under the count and the time, clear of the heart and the plus; on two it runs between the
/// lines under the count, clear of the heart and the plus on either side.
constexpr float TrackHeight = 10;
constexpr float StackedTrackHeight = 6;
constexpr float TrackLeft = Kit::PillTextLeft - 6;
constexpr float TrackRight = Kit::PillTextRight;
constexpr float TrackY = Face - 33;
constexpr float StackedTrackY = 0.5f;
/// The fill's width with no hearts held; it reaches the track's right end when all are.
constexpr float FillMinX = 0;
/// The knob stands on the fill's end, round over the track, white-rimmed so that it reads on the fill and the track.
constexpr float StickSize = 22;
constexpr float StickCore = 14;
constexpr float StickPaddingX = 0;

/// `text` with every digit written as the one that is widest in `label`'s letters: no number of as many digits takes
/// more room.
std::string WidestDigits(const Label& label, std::string text) {
    char widest = '0';
    float most = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const float width = label.PreferredWidthOf(std::string_view(&digit, 1));
        if (width > most) most = width, widest = digit;
    }
    for (char& letter : text) {
        if (letter >= '0' && letter <= '9') letter = widest;
    }
    return text;
}

/// The longest `write` puts any wait of up to `period` seconds: that of the whole period, or of the most a shorter
/// wait spends in each of the larger units (59 seconds, 59 minutes, a day), whichever writes more digits or longer
/// units.
float LongestWritten(const Label& label, int period, std::string (*write)(int)) {
    float longest = label.PreferredWidthOf(WidestDigits(label, write(period)));
    for (const int most : {59, NumberExtensions::OneHourInSeconds - 1, NumberExtensions::OneDayInSeconds}) {
        if (most < period) longest = std::max(longest, label.PreferredWidthOf(WidestDigits(label, write(most))));
    }
    return longest;
}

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
    _maxEnergy = maxEnergy;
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

// Laid out again even when the text is the same, as it may be when the language changes.
void EnergyPanelView::SetTimer(std::string_view text) {
    _timer = text;
    Arrange();
}

void EnergyPanelView::SetWait(int secondsLeft, int period) {
    _secondsLeft = secondsLeft;
    _period = period;
}

void EnergyPanelView::SetWidest(float width) {
    if (std::abs(width - _widest) < 0.5f) return;
    _widest = width;
    Arrange();
}

float EnergyPanelView::OneLineWidth(float countWidth, float timerWidth) {
    return Kit::PillTextLeft + countWidth + LineGap + timerWidth + LineGap / 2 + Kit::PillPlusRoom;
}

// Measured for the widest count and time the pill may show in this language: the count as long as the stock's largest,
// the time as long as a whole wait between two hearts. The time is kept whole on one line or on a line of its own
// below the count, and cut to its largest unit only where neither has the room.
EnergyPanelView::Line EnergyPanelView::ChooseLine() {
    const float countWidth = _progressText->PreferredWidthOf(WidestCount());
    if (OneLineWidth(countWidth, LongestTimer(Line::Whole)) <= _widest + 0.5f) return Line::Whole;
    if (StackedWidth(Line::Stacked) <= _widest + 0.5f) return Line::Stacked;
    // Without a wait to count, there is no largest unit to cut the time to.
    return _secondsLeft >= 0 ? Line::StackedShort : Line::Stacked;
}

// On two lines, as the longest count at the look's text size and the longest time `line` writes take.
float EnergyPanelView::StackedWidth(Line line) const {
    const Label& count = *_progressText;
    const float countWidth = count.PreferredWidthOf(WidestCount()) * StackedSize / count.FontSize;
    return std::max(StackedCountLeft + countWidth + StackedCountRight,
                    StackedTimerLeft + LongestTimer(line) + StackedTimerRight);
}

// The time given is measured too, for a wait longer than the one the pill was told of.
float EnergyPanelView::LongestTimer(Line line) const {
    const Label& timer = *_timerText;
    const float given = timer.PreferredWidthOf(WidestDigits(timer, TimerText(line)));
    const auto write = line == Line::StackedShort ? NumberExtensions::ToTimerLargestUnit : NumberExtensions::ToTimer;
    return std::max(given, LongestWritten(timer, std::max(_period, _secondsLeft), write));
}

std::string EnergyPanelView::WidestCount() const {
    return WidestDigits(*_progressText, Format("{0}/{0}", std::max(_maxEnergy, 0)));
}

std::string EnergyPanelView::TimerText(Line line) const {
    if (_timer.empty() || line != Line::StackedShort || _secondsLeft < 0) return _timer;
    return NumberExtensions::ToTimerLargestUnit(_secondsLeft);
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

    const Line line = counts ? ChooseLine() : Line::Whole;
    timer.SetText(TimerText(line));
    const bool stacked = line != Line::Whole;
    if (stacked) count.FontSize = StackedSize;
    // Never shorter than `Width` unless its room is, and as long as its line takes: on two lines, as the longest count
    // and time take, so that it keeps its length as they change.
    float width = std::min(Width, _widest);
    if (stacked) {
        width = std::max(width, StackedWidth(line));
    } else if (counts) {
        width =
            std::max(width, OneLineWidth(count.PreferredWidthOf(count.Text()), timer.PreferredWidthOf(timer.Text())));
    }
    Self().SetWidth(width);

    // The heart and the plus stand as on the coins' and the tickets' pills in every layout.
    placeHeart(80, 10, Face);
    Kit::Place(plus).Right(14).AtY(Face);
    if (!counts) {
        Kit::Place(count.Self()).FillWidth(Kit::PillTextLeft, FullTextRight).Height(Height - 16).AtY(Face);
    } else if (!stacked) {
        // The count and the time stand left to right from after the heart, the plus at the end.
        const float countWidth = count.PreferredWidthOf(count.Text());
        Kit::Place(count.Self()).Width(countWidth).Height(Height - 16).Left(Kit::PillTextLeft).AtY(Face);
        Kit::Place(timer.Self())
            .FillWidth(Kit::PillTextLeft + countWidth + LineGap, Kit::PillPlusRoom + LineGap / 2)
            .Height(LineHeight)
            .AtY(Face);
    } else {
        Kit::Place(count.Self()).FillWidth(StackedCountLeft, StackedCountRight).Height(UpperHeight).AtY(UpperLine);
        Kit::Place(timer.Self()).FillWidth(StackedTimerLeft, StackedTimerRight).Height(LowerHeight).AtY(LowerLine);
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
