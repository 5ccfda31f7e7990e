#include "views/events/lines/lines_level_view.h"

#include "content/configs/game_difficulty_config.h"
#include "ui/kit/kit.h"
#include "ui/widgets/calendar_gift_info_view.h"

namespace Code {
namespace {

constexpr float PictureSize = 190;
constexpr float ConnectorSize = 120;
/// The dots of the trail: as many as its way takes at this spacing, the first and last just clear of the levels.
constexpr int MaxTrailDots = 16;
constexpr float TrailDotSize = 30;
constexpr float StageTrailDotSize = 36;
constexpr float TrailSpacing = 54;
constexpr float TrailClearance = 12;
/// The path under the dots: broad discs so close together that they draw one band, from under one level to under
/// the next.
constexpr int MaxRoadDiscs = 48;
constexpr float RoadWidth = 96;
constexpr float RoadSpacing = 20;
constexpr float RoadClearance = -RoadWidth;
/// The path runs through the meadow as a stream in a light tone of the event's teal.
constexpr Color Road = Color::Hex(0x9FD8D0);
/// How far the trail runs level out of a level before it bends towards the next, as a share of the way across.
constexpr float TrailBend = 0.5f;
/// The trail ahead of the player, not walked yet: pale on the path.
constexpr Color TrailAhead = Color::Hex(0xF1FBF8);

List<Handle<Image>> BuildTrail(Kit::Box connector, int count, float size, Color color = Theme::White) {
    List<Handle<Image>> dots;
    for (int i = 0; i < count; ++i) dots.Add(Kit::Circle(connector, size, color));
    return dots;
}

Vector2 CubicPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

bool WithinLevel(Vector2 point, Vector2 level, float margin) {
    const float half = LinesLevelView::Size / 2 + margin;
    return std::abs(point.x - level.x) < half && std::abs(point.y - level.y) < half;
}

/// The trail from one level to the next, seen from the middle of the way between them: it leaves the level level with
/// its middle, bends across the map in an S and comes into the next level the same way, so that the trails of a map
/// run on from one to the next as one winding line. The dots lie evenly along the part that shows between the two.
void LayTrail(const List<Handle<Image>>& dots, Vector2 way, float dotSize, float spacing = TrailSpacing,
              float clearance = TrailClearance) {
    const Vector2 from = way * -0.5f, to = way * 0.5f;
    const Vector2 bend{way.x * TrailBend, 0};
    const float margin = clearance + dotSize / 2;
    constexpr int Samples = 200;
    List<Vector2> points;
    List<float> lengths;
    for (int i = 0; i <= Samples; ++i) {
        const Vector2 point = CubicPoint(from, from + bend, to - bend, to, static_cast<float>(i) / Samples);
        if (WithinLevel(point, from, margin) || WithinLevel(point, to, margin)) continue;
        lengths.Add(points.IsEmpty() ? 0 : lengths.Last() + Distance(points.Last(), point));
        points.Add(point);
    }
    const float length = lengths.IsEmpty() ? 0 : lengths.Last();
    const int count =
        points.IsEmpty() ? 0 : std::clamp(static_cast<int>(std::round(length / spacing)) + 1, 1, dots.Count());
    int at = 0;
    for (int i = 0; i < dots.Count(); ++i) {
        dots[i]->Self().SetActive(i < count);
        if (i >= count) continue;
        const float along = count == 1 ? length / 2 : length * static_cast<float>(i) / static_cast<float>(count - 1);
        while (at + 1 < lengths.Count() && lengths[at + 1] < along) ++at;
        const float span = at + 1 < lengths.Count() ? lengths[at + 1] - lengths[at] : 0;
        const float t = span > 0 ? (along - lengths[at]) / span : 0;
        dots[i]->Self().SetAnchoredPosition(
            at + 1 < points.Count() ? Lerp(points[at], points[at + 1], std::clamp(t, 0.f, 1.f)) : points[at]);
    }
}

}  // namespace

REGISTER_TEMPLATE(LinesLevelView);
REGISTER_TEMPLATE(LinesEventMainItemView);

void LinesLevelView::Build() {
    Kit::Place(this).Size(Size);
    _glow = Kit::Glow(this, Size * 1.3f, Theme::Gold.Face).Named("Glow");
    _activeFrameGo = Kit::Outline(this, Theme::Gold, 62).Fill(-14);
    const auto card = Kit::CardButton(this, "Level").Fill();
    _button = card;
    _card = card;
    // A level not won yet shows its picture in grey, as the gallery does.
    _lockedIcon = Kit::Icon(card->Body, {}, PictureSize);
    _lockedIcon->Material = Material::GreyOnWhite();
    _levelIcon = Kit::Icon(card->Body, {}, PictureSize);
    _lockGo = Kit::Circle(this, 92, Theme::Muted.Lip).At(0, 0);
    Kit::Icon(_lockGo, "glyph/lock-simple-fill", 52);
    _doneRect = Kit::Circle(this, 80, Theme::Green).At(Size / 2 - 30, Size / 2 - 30).Pivot(0.5f, 0.5f);
    Kit::Icon(_doneRect, "glyph/check-bold", 48);

    _plate = Kit::Badge(this, {}, Theme::Blue, 68).AtY(-Size / 2);
    _difficulty = Kit::Badge(this, {}, Theme::Red, 56).AtY(Size / 2 + 4);

    // The map puts it beside the level, clear of the picture.
    const auto gift = Kit::BareButton(this, "Gift").Size(GiftSize).At(-Size / 2 - GiftSize / 2, 0).Pivot(0.5f, 0.5f);
    _giftButton = gift;
    GiftRect = gift;
    _giftIcon = Kit::Icon(gift->Body, {}, 120);
    GiftInfo = Kit::View<CalendarGiftInfoView>(gift, true).At(0, 60);
    _activePlateColor = Yarn;
    _lockedPlateColor = Theme::Muted.Lip;
}

void LinesLevelView::Awake() {
    _button->OnClick.Connect(this, [this] { OnClick.Raise(this); });
    _giftButton->OnClick.Connect(this, [this] { OnGiftClick.Raise(this); });
}

void LinesLevelView::Setup(const std::string& levelId, int number, int stageIndex, bool isCompleted, bool isCurrent,
                           bool showGift) {
    KillSequence();
    Tweens::Kill(Self());
    Self().SetLocalScale(1);
    LevelId = levelId;
    Number = number;
    StageIndex = stageIndex;
    IsCompleted = isCompleted;
    IsCurrent = isCurrent;
    _plate->Caption->SetText(std::to_string(number));
    _plate->Self().SetWidth(_plate->Caption->PreferredWidth() + PlatePadding);
    for (const auto& icon : {_levelIcon, _lockedIcon}) {
        icon->Sprite = nullptr;
        icon->SetEnabled(false);
    }
    _difficulty->SetActive(false);
    GiftRect->SetActive(showGift);
    GiftRect->SetLocalScale(1);
    ApplyState();
}

void LinesLevelView::ApplyState() {
    if (_sequence) return;
    _activeFrameGo->SetActive(IsCurrent);
    const bool next = IsCurrent && !IsCompleted;
    _glow->SetActive(next);
    if (next && !_pulse) {
        _pulse = Tweens::Scale(_card->Self(), PulseScale, PulseDuration)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(Tween::Endless, LoopType::Yoyo);
    } else if (!next && _pulse) {
        _pulse.Kill();
        _pulse = {};
        _card->Self().SetLocalScale(1);
    }
    // The next level to play stands out as the gallery's does: a cream card in a golden frame.
    _card->SetTone(IsCurrent && !IsCompleted ? Theme::Cream : Theme::Paper);
    _plate->SetTone(IsCompleted || IsCurrent ? Theme::Tone{_activePlateColor, Yarn.Lip}
                                             : Theme::Tone{_lockedPlateColor, Theme::Muted.Lip});
    _levelIcon->Self().SetActive(IsCompleted);
    _lockedIcon->Self().SetActive(!IsCompleted);
    _levelIcon->Color = _levelIcon->Color.WithAlpha(1);
    _lockedIcon->Color = _lockedIcon->Color.WithAlpha(1);
    _lockGo->SetActive(!IsCompleted && !IsCurrent);
    _doneRect->SetActive(IsCompleted);
    _doneRect->SetLocalScale(1);
    OnStateApplied.Raise();
}

void LinesLevelView::SetCurrent(bool isCurrent) {
    IsCurrent = isCurrent;
    ApplyState();
}

void LinesLevelView::SetSprites(const Sprite& levelSprite, const Sprite& lockedSprite) {
    _levelIcon->Sprite = levelSprite;
    _lockedIcon->Sprite = lockedSprite;
    _levelIcon->SetEnabled(static_cast<bool>(levelSprite));
    _lockedIcon->SetEnabled(static_cast<bool>(lockedSprite));
    ApplyState();
}

void LinesLevelView::SetDifficulty(const LevelDifficultyData* data) {
    if (!data) return _difficulty->SetActive(false);
    _difficulty->SetActive(data->Visible);
    _difficulty->Caption->SetTerm(data->Term);
    _difficulty->SetTone({data->Color, data->Color * 0.8f});
}

void LinesLevelView::SetGiftPicture(const Sprite& picture) {
    _giftIcon->Sprite = picture;
}

const Sprite& LinesLevelView::GiftPicture() const {
    return _giftIcon->Sprite;
}

void LinesLevelView::HideGift() {
    GiftRect->SetActive(false);
}

Promise<> LinesLevelView::ShowCompletion() {
    KillSequence();
    IsCompleted = true;
    IsCurrent = false;
    ApplyState();
    _levelIcon->Color = _levelIcon->Color.WithAlpha(0);
    _lockedIcon->Self().SetActive(static_cast<bool>(_lockedIcon->Sprite));
    _lockedIcon->Color = _lockedIcon->Color.WithAlpha(1);
    _doneRect->SetLocalScale(0);
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Fade(_levelIcon, 1, RevealDuration))
                    .Join(Tweens::Fade(_lockedIcon, 0, RevealDuration))
                    .Append(Tweens::Scale(_doneRect, 1, IconPopDuration).SetEase(Ease::OutBack))
                    .OnComplete(this, [this] {
                        _sequence = {};
                        ApplyState();
                    });
    return _sequence.ToPromise();
}

void LinesLevelView::KillSequence() {
    _sequence.Kill();
    _sequence = {};
}

void LinesLevelView::Clear() {
    KillSequence();
    _pulse.Kill();
    _pulse = {};
    _card->Self().SetLocalScale(1);
    OnClick.Clear();
    OnGiftClick.Clear();
}

void LinesEventMainItemView::Build() {
    Kit::Place(this).Size(LinesLevelView::Size);
    // The trail comes in from below the first level.
    _startConnectorGo = Kit::Group(this, "Start").Size(ConnectorSize).At(0, -LeadInTop);
    _startConnectorDots = BuildTrail(_startConnectorGo, LeadInDots, LeadInDotSize);
    for (int i = 0; i < _startConnectorDots.Count(); ++i) {
        _startConnectorDots[i]->Self().SetAnchoredPosition({0, -LeadInStep * static_cast<float>(i)});
    }
    _roadRect = Kit::Group(this, "Road").Size(ConnectorSize).Pivot(0.5f, 0.5f);
    BuildTrail(_roadRect, MaxRoadDiscs, RoadWidth, Road);
    _stageRoadRect = Kit::Group(this, "StageRoad").Size(ConnectorSize).Pivot(0.5f, 0.5f);
    BuildTrail(_stageRoadRect, MaxRoadDiscs, RoadWidth, Road);
    _connectorRect = Kit::Group(this, "Connector").Size(ConnectorSize).Pivot(0.5f, 0.5f);
    _connectorDots = BuildTrail(_connectorRect, MaxTrailDots, TrailDotSize);
    _stageConnectorRect = Kit::Group(this, "StageConnector").Size(ConnectorSize).Pivot(0.5f, 0.5f);
    _stageConnectorDots = BuildTrail(_stageConnectorRect, MaxTrailDots, StageTrailDotSize);
    LevelView = Kit::View<LinesLevelView>(this);
}

void LinesEventMainItemView::Awake() {
    LevelView->OnStateApplied.Connect(this, &LinesEventMainItemView::PaintTrail);
}

// The trail on from a level won is walked, in its colour; the trail ahead is pale.
void LinesEventMainItemView::PaintTrail() {
    const Color color = LevelView->IsCompleted ? _trailColor : TrailAhead;
    for (const auto* dots : {&_connectorDots, &_stageConnectorDots}) {
        for (const Handle<Image>& dot : *dots) dot->Color = color;
    }
}

void LinesEventMainItemView::Setup(bool isRight, bool showConnector, bool isStageEnd, bool showStart, Vector2 position,
                                   Color connectorColor, Color startColor) {
    Self().SetAnchor({0.5f, 0}).SetAnchoredPosition(position);
    const float x = std::abs(position.x);
    for (const auto& connector : {_connectorRect, _roadRect}) {
        connector->SetActive(showConnector && !isStageEnd);
        connector->SetAnchoredPosition({isRight ? -x : x, LevelStep / 2});
    }
    for (const auto& connector : {_stageConnectorRect, _stageRoadRect}) {
        connector->SetActive(showConnector && isStageEnd);
        connector->SetAnchoredPosition({isRight ? -x : x, (LevelStep + StageExtraStep) / 2});
    }
    for (const auto& connector : {_connectorRect, _stageConnectorRect, _roadRect, _stageRoadRect}) {
        connector->SetLocalScale(isRight ? Vector2{1, 1} : Vector2{-1, 1});
    }
    // A stage's gift stands beside its level's top, on the side of the map's middle, where the trail to the next
    // stage sets off: clear of the level's picture and of every other level.
    const float inward = isRight ? -1.f : 1.f;
    LevelView->GiftRect->SetAnchoredPosition(
        {inward * (LinesLevelView::Size + LinesLevelView::GiftSize + 10) / 2, LinesLevelView::Size / 2 - 30});
    for (const auto& [road, rise] : {std::pair{_roadRect, LevelStep}, {_stageRoadRect, LevelStep + StageExtraStep}}) {
        List<Handle<Image>> discs;
        for (Node* disc : road->Children()) discs.Add(disc->Get<Image>());
        LayTrail(discs, {-2 * x, rise}, RoadWidth, RoadSpacing, RoadClearance);
    }
    LayTrail(_connectorDots, {-2 * x, LevelStep}, TrailDotSize);
    LayTrail(_stageConnectorDots, {-2 * x, LevelStep + StageExtraStep}, StageTrailDotSize);
    _trailColor = connectorColor;
    PaintTrail();
    _startConnectorGo->SetActive(showStart);
    for (int i = 0; i < _startConnectorDots.Count(); ++i) {
        _startConnectorDots[i]->Color = startColor.WithAlpha(1 - 0.3f * static_cast<float>(i));
    }
}

}  // namespace Code
