#include "views/level/lose/energy_panel_view.h"

#include "engine/text/label.h"
#include "engine/text/markup.h"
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
constexpr float LineGap = 16;
constexpr float FullTextRight = 24;
constexpr float LineHeight = 44;

/// On two, where the bar leaves too little room for one, as beside the tickets on a phone or in the longer languages:
/// a pill as tall as the bar's buttons, so that nothing under the bar moves, with the heart, the count and the plus
/// along its upper part and the whole time centred along its foot, under them all. The heart and the plus are smaller
/// there and stand in from the round ends, low enough that the upper row keeps clear of the rim, so that the time keeps
/// its own line clear of them and nothing on the pill touches its edge.
constexpr float TallHeight = 124;
constexpr float StackedCountSize = 40;
constexpr float StackedHeart = 56;
constexpr float StackedHeartLeft = 20;
constexpr float StackedPlus = 48;
constexpr float StackedPlusRight = 14;
constexpr float StackedGap = 8;
/// The upper row's middle and the time's, from the pill's middle.
constexpr float UpperRow = 16;
constexpr float UpperHeight = 46;
constexpr float LowerRow = -31;
constexpr float LowerHeight = 40;
/// What the round ends take from the time's line at the foot.
constexpr float LowerEnds = 30;
/// The share of hearts held is a slim gauge in the heart's pink on a groove of the quiet line, under the words: on one
/// line along the pill's foot under the count and the time, on two under the count, in the gap above the time. A tint
/// over the whole face, or any edge standing among the words, would have its end run through the digits of the count or
/// the time as the hearts run down, and read as a background too short for them.
constexpr float GaugeHeight = 6;
constexpr float StackedGaugeY = -8;
constexpr float GaugeY = -30;
constexpr Color GaugeColor = Color::Hex(0xFF7EAA);
/// The gauge's width with no hearts held, and how far its end marker stands past its end.
constexpr float FillMinX = 0;
constexpr float StickPaddingX = 6;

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

    // On the face, under the heart and the words, and cut to its own round ends.
    const auto track = Kit::RoundedClip(pill, Theme::FullyRound).Named("Track");
    track.Content->SetSiblingIndex(pill->Face->Self().SiblingIndex() + 1);
    _track = track.Content;
    Kit::Rounded(track, Theme::Line, Theme::FullyRound).Named("Groove").Fill();
    _stickRect =
        Kit::Rounded(track, GaugeColor, Theme::FullyRound).Named("Stick").FillHeight().Left(0).Pivot(1, 0.5f).Hidden();
    const auto fill = Kit::Rounded(track, GaugeColor, Theme::FullyRound).Named("Fill").Left(0).FillHeight();
    _fillMaskRect = fill;
    Arrange();
}

Handle<Node> EnergyPanelView::Icon() const {
    return _energyIcon->Self();
}

void EnergyPanelView::Awake() {
    _button->OnClick.Connect(this, OnClick);
    Localization::OnLanguageChanged().Connect(this, &EnergyPanelView::Translate);
}

std::string EnergyPanelView::FullText(int maxEnergy) {
    return Format("{0}/{0} {1}", maxEnergy, InColor(Localization::Translate("hearts.full"), Theme::Quiet));
}

void EnergyPanelView::Translate() {
    if (_isFull) Arrange();
}

void EnergyPanelView::SetProgress(int currentEnergy, int maxEnergy, bool isEnough) {
    _maxEnergy = maxEnergy;
    _isFull = currentEnergy >= maxEnergy;
    _share = maxEnergy > 0 ? static_cast<float>(currentEnergy) / maxEnergy : 0;
    _energyIcon->Color.A = isEnough ? 1 : DimmedAlpha;
    if (!_isFull) _progressText->SetText(Format("{0}/{1}", currentEnergy, maxEnergy));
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
// the time as long as a whole wait between two hearts.
EnergyPanelView::Line EnergyPanelView::ChooseLine() {
    const float countWidth = _progressText->PreferredWidthOf(WidestCount());
    return OneLineWidth(countWidth, LongestTimer()) <= _widest + 0.5f ? Line::Whole : Line::Stacked;
}

// As the longest count, between the heart and the plus, and the longest time, between the round ends, take.
float EnergyPanelView::StackedWidth() const {
    const Label& count = *_progressText;
    const float countWidth = count.PreferredWidthOf(WidestCount()) * StackedCountSize / count.FontSize;
    const float upper =
        StackedHeartLeft + StackedHeart + StackedGap + countWidth + StackedGap + StackedPlus + StackedPlusRight;
    return std::max(upper, LongestTimer() + 2 * LowerEnds);
}

// The time given is measured too, for a wait longer than the one the pill was told of.
float EnergyPanelView::LongestTimer() const {
    const Label& timer = *_timerText;
    const float given = timer.PreferredWidthOf(WidestDigits(timer, _timer));
    return std::max(given, LongestWritten(timer, std::max(_period, _secondsLeft), NumberExtensions::ToTimer));
}

std::string EnergyPanelView::WidestCount() const {
    return WidestDigits(*_progressText, Format("{0}/{0}", std::max(_maxEnergy, 0)));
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
    timer.SetText(_timer);
    // Full, it says so beside the count where its room holds both at their size, as in a bar beside the tickets on a
    // phone it may not: there it says so in its word alone.
    if (!counts) {
        const std::string whole = FullText(_maxEnergy);
        const bool fits = Kit::PillTextLeft + count.PreferredWidthOf(whole) + FullTextRight <= _widest + 0.5f;
        count.SetText(fits ? whole : Localization::Translate("hearts.full"));
    }

    const bool stacked = counts && ChooseLine() == Line::Stacked;
    if (stacked) count.FontSize = StackedCountSize;
    // Never shorter than `Width` unless its room is, and as long as its line takes: on two lines, as the longest count
    // and time take, so that it keeps its length as they change.
    float width = std::min(Width, _widest);
    if (stacked) {
        width = std::max(width, StackedWidth());
    } else if (counts) {
        width =
            std::max(width, OneLineWidth(count.PreferredWidthOf(count.Text()), timer.PreferredWidthOf(timer.Text())));
    } else {
        width = std::max(width,
                         std::min(_widest, Kit::PillTextLeft + count.PreferredWidthOf(count.Text()) + FullTextRight));
    }
    const float height = stacked ? TallHeight : Height;
    Self().SetSize({width, height});

    if (stacked) {
        placeHeart(StackedHeart, StackedHeartLeft, UpperRow);
        Kit::Place(plus).Right(StackedPlusRight).AtY(UpperRow);
        plus.SetLocalScale(Vector2(StackedPlus / Kit::PillPlusSize));
        const float countLeft = StackedHeartLeft + StackedHeart + StackedGap;
        const float countRight = StackedPlusRight + StackedPlus + StackedGap;
        Kit::Place(count.Self()).FillWidth(countLeft, countRight).Height(UpperHeight).AtY(UpperRow);
        Kit::Place(timer.Self()).FillWidth(LowerEnds, LowerEnds).Height(LowerHeight).AtY(LowerRow);
    } else {
        // The heart and the plus stand as on the coins' and tickets' pills, the heart a little further in, since its
        // lobes fill the top corners of its box.
        placeHeart(80, 12, Face);
        Kit::Place(plus).Right(14).AtY(Face);
        plus.SetLocalScale(Vector2(1));
        if (!counts) {
            Kit::Place(count.Self()).FillWidth(Kit::PillTextLeft, FullTextRight).Height(Height - 16).AtY(Face);
        } else {
            // The count and the time stand left to right from after the heart, the plus at the end.
            const float countWidth = count.PreferredWidthOf(count.Text());
            Kit::Place(count.Self()).Width(countWidth).Height(Height - 16).Left(Kit::PillTextLeft).AtY(Face);
            Kit::Place(timer.Self())
                .FillWidth(Kit::PillTextLeft + countWidth + LineGap, Kit::PillPlusRoom + LineGap / 2)
                .Height(LineHeight)
                .AtY(Face);
        }
    }
    FillFace(width, stacked);
}

void EnergyPanelView::FillFace(float width, bool stacked) {
    float left = Kit::PillTextLeft;
    float right = _isFull ? FullTextRight : Kit::PillPlusRoom + LineGap / 2;
    if (stacked) {
        // Under the count, between the heart and the plus.
        left = StackedHeartLeft + StackedHeart + StackedGap;
        right = StackedPlusRight + StackedPlus + StackedGap;
    }
    Kit::Place(*_track).FillWidth(left, right).Height(GaugeHeight).AtY(stacked ? StackedGaugeY : GaugeY);
    const float fillMaxX = width - left - right;
    const float fill = FillMinX + std::clamp(_share, 0.0f, 1.0f) * (fillMaxX - FillMinX);
    _fillMaskRect->SetWidth(fill);
    _fillMaskRect->SetActive(fill > 0);
    // The groove shows where the gauge would end, so its own end needs no marker.
    _stickRect->SetActive(false);
    _stickRect->SetWidth(_track->Size().y);
    _stickRect->SetAnchoredX(fill + StickPaddingX);
}

}  // namespace Code
