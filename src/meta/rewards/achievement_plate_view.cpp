#include "meta/rewards/achievement_plate_view.h"

#include "content/data/achievement_data.h"
#include "engine/ui/layout.h"
#include "events/achievements/achievement_progress.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(AchievementPlateView);
REGISTER_SCENE_VIEW(AchievementPlateViewsContainer, SceneRoot::Master, Layers::Bubbles);

// A plate

namespace {

constexpr float MedalSize = 52;
/// The medal's ribbon keeps clear of the card's rounded top.
constexpr float MedalTop = 4;
constexpr float Inset = 7;
constexpr float BarHeight = 36;
constexpr float FinishedStageHold = 0.4f;
constexpr float MarkSize = 30;
constexpr float WideMedalSize = 124;
/// How long the plate stays after its count: a finished stage, with its mark, reads for longer.
constexpr float CountedStay = 0.35f;
constexpr float FinishedStay = 1.1f;

}  // namespace

/// A narrow upright tile, the medal over its name over its bar: it stands in the gap that the top bar leaves between
/// its buttons and its counters. Its parts follow its size, which is that room.
void AchievementPlateView::Build() {
    const auto place = Kit::Place(this).Size(Width, Height);
    _canvasGroup = place.With<CanvasGroup>();
    const auto card = Kit::CardButton(place, "Plate", Theme::Paper, 40).Fill();
    _button = card;
    const auto medal = Kit::Group(card, "Medal").Size(MedalSize).Top(MedalTop).AtX(0).Pivot(0.5f, 0.5f);
    _progressIconRect = medal;
    _achievementImage = Kit::Icon(medal, {}, MedalSize);
    // A finished stage gets a check on its medal's corner: it waits in the medals tab to be claimed.
    const auto mark = Kit::Circle(medal, MarkSize, Theme::Green).Named("Done");
    _doneCheck = Kit::Icon(mark, "glyph/check-bold", MarkSize * 0.6f);
    _doneMark = mark;
    _titleText = Kit::Text(card, {}, Theme::Strong).TextAligned(TextAlign::Center);
    // One line, shrunk as far as the look's smallest text; a name that still does not fit takes two. How it breaks
    // follows the name, so each language's is set by its own.
    _titleText->MinFontScale = Theme::LeastTextSize / Theme::Strong.Size;
    _titleText->Self().Add<SizedByItsText>();
    _progressFill = Kit::Bar(card, Theme::Green, BarHeight);
    _progressFill->Fill->FillMethod = FillMethod::Horizontal;
    _amountText = _progressFill->Caption;
    Arrange(false);
}

/// Upright, the medal over its name over its bar, for the narrow gap of a phone's bar; wide, the medal beside its name
/// and bar, as large as the plate is high, where a wider window leaves the room.
void AchievementPlateView::Arrange(bool isWide) {
    const float medal = isWide ? std::min(Self().Height() - 2 * Inset - 6, WideMedalSize) : MedalSize;
    const Kit::Item<> box(_progressIconRect, _progressIconRect);
    box.Size(medal);
    if (isWide) {
        box.Left(Inset + 8).AtY(0);
    } else {
        box.Top(MedalTop).AtX(0);
    }
    box.Pivot(0.5f, 0.5f);
    _achievementImage->Self().SetSize({medal, medal});
    // The check sits on the medal's lower right, a little past its rim.
    const float mark = isWide ? medal * 0.36f : MarkSize;
    Kit::Item<>(_doneMark, _doneMark).Size(mark).Right(-mark * 0.25f).Bottom(-2).Pivot(0.5f, 0.5f);
    _doneCheck->Self().SetSize({mark * 0.6f, mark * 0.6f});
    const float left = isWide ? medal + Inset + 14 : Inset + 4;
    Kit::Item<>(_titleText->Self(), _titleText->Self())
        .FillWidth(isWide ? left : 2, isWide ? Inset + 4 : 2)
        .FillHeight(isWide ? Inset + 6 : MedalTop + MedalSize, BarHeight + Inset + (isWide ? 10 : 2));
    Kit::Item<>(_progressFill->Self(), _progressFill->Self())
        .FillWidth(left, Inset + 4)
        .Bottom(isWide ? Inset + 8 : Inset);
}

void AchievementPlateView::Awake() {
    _button->OnClick.Connect(this, OnButtonClick);
    Localization::OnLanguageChanged().Connect(this, &AchievementPlateView::Translate);
}

void AchievementPlateView::Translate() {
    if (!_titleTerm.empty()) _titleText->SetTerm(_titleTerm);
    FitTitle();
}

void AchievementPlateView::FitTitle() {
    _titleText->Wraps = false;
    if (!_titleText->FitsItsRect()) _titleText->Wraps = true;
}

void AchievementPlateView::SetAmount(int value) {
    _amountText->SetText(Format("{0} / {1}", value, _maxProgress));
}

float AchievementPlateView::FillWidth() const {
    return _progressFill->Fill->FillAmount * MaxFill;
}

void AchievementPlateView::Setup(const Ref<AchievementData>& achievementData, const AchievementProgress& progress,
                                 float barDuration) {
    _achievementData = achievementData;
    _shownProgress = New<AchievementProgress>(progress);
    _fillDuration = barDuration;
    _currentProgress = progress.Progress;
    _previousProgress = progress.SeenProgress;
    _stagePlateIndex = progress.CurrentStagePlateIndex;
    _completedStage = progress.CompletedStages;
    _titleTerm = achievementData->Name;
    _achievementImage->Sprite = achievementData->SpriteRefs.GetOr(_stagePlateIndex);
    _maxProgress = achievementData->Stages[_stagePlateIndex].Required;
    _canvasGroup->Alpha = 1;
    _popsInPlace = false;
    Self().SetLocalScale(1);
    _progressIconRect->SetLocalScale(1);
    _doneMark->SetActive(false);
    SetAmount(_previousProgress);
    _progressFill->Fill->FillAmount =
        _maxProgress > 0 ? static_cast<float>(_previousProgress) / static_cast<float>(_maxProgress) : 0.0f;
    Translate();
    DisposeTweens();
}

void AchievementPlateView::SetPosition(Vector2 position) {
    Self().SetAnchoredPosition(position);
}

Tween AchievementPlateView::Track(Tween tween) {
    _tweens.Add(tween);
    return tween;
}

Promise<> AchievementPlateView::AnimateDrop(float positionY, float time) {
    _lifted = false;
    _comesBack = false;
    co_await Drop(positionY, time);
    if (!_lifted) co_await AnimateProgressBar();
    if (!_lifted) co_await WaitInterval(_doneMark->ActiveSelf() ? FinishedStay : CountedStay);
    co_await AnimateHide(false);
}

void AchievementPlateView::Lift(bool comesBack) {
    _comesBack = _comesBack || comesBack;
    if (std::exchange(_lifted, true)) return;
    // The steps under way end at once, and the plate flies up from where it is now rather than from where it would
    // have landed: a tween reads its start in its first update.
    const Vector2 position = Self().AnchoredPosition();
    DisposeTweens();
    Self().SetAnchoredPosition(position);
}

void AchievementPlateView::Rewind() {
    const Ref<AchievementProgress> progress = _shownProgress;
    Setup(_achievementData, *progress, _fillDuration);
}

Promise<> AchievementPlateView::Drop(float positionY, float time) {
    if (!_popsInPlace) return Track(Tweens::AnchorMoveY(Self(), positionY, time));
    Self().SetAnchoredY(positionY).SetLocalScale(0);
    return Track(Tweens::Scale(Self(), 1, time).SetEase(Ease::OutBack));
}

Promise<> AchievementPlateView::WaitInterval(float delay) {
    return Track(Tweens::DelayedCall(this, delay));
}

/// A fading plate shows what is under it through its card, so it leaves by flying back up over the top and only
/// fades once it is nearly out of sight.
Promise<> AchievementPlateView::AnimateHide(bool isInstant) {
    const float time = isInstant ? 0.0f : 0.45f;
    if (_popsInPlace && !isInstant) {
        return Track(Tweens::Sequence(this)
                         .Append(Tweens::Scale(Self(), 0, time * 0.6f).SetEase(Ease::InBack))
                         .AppendCallback([this] {
                             _canvasGroup->Alpha = 0;
                             Self().SetAnchoredY(Height);
                         }));
    }
    if (!isInstant) Track(Tweens::AnchorMoveY(Self(), Height, time));
    return Track(Tweens::Fade(_canvasGroup, 0, time).SetEase(Ease::InQuint));
}

/// Fills the bar once for each stage finished since the plate last showed, swapping the medal between them. A plate
/// that finishes a stage ends on it, held full and marked done, as the medals tab shows it waiting to be claimed: what
/// the player goes on to gain towards the next stage comes on a later plate, from where this one left it.
Promise<> AchievementPlateView::AnimateProgressBar() {
    const int stages = _achievementData->Stages.Count();
    const bool isFinished = _stagePlateIndex < _completedStage;
    const bool nextIsFinished = _stagePlateIndex + 1 < std::min(_completedStage, stages);
    co_await AnimateProgressBarLevel(isFinished, nextIsFinished);
    if (!nextIsFinished || _lifted) co_return;
    IncreaseCurrentStage();
    co_await ShowNewIcon();
    co_await AnimateProgressBar();
}

Promise<> AchievementPlateView::AnimateProgressBarLevel(bool isFinished, bool goesOn) {
    const float fill =
        isFinished || _maxProgress <= 0
            ? 1.0f
            : std::clamp(static_cast<float>(_currentProgress) / static_cast<float>(_maxProgress), 0.0f, 1.0f);
    const int count = isFinished ? _maxProgress : std::min(_currentProgress, _maxProgress);
    const Handle<Image> bar = _progressFill->Fill;
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::Value(this, bar->FillAmount, fill, _fillDuration,
                                                     [bar](float amount) { bar->FillAmount = amount; }))
                               .Join(Tweens::Count(this, std::min(_previousProgress, count), count, _fillDuration,
                                                   [this](int value) { SetAmount(value); }));
    // A finished stage stays full for a moment before its medal gives way to the next finished one, so the player
    // reads each done.
    if (goesOn) {
        sequence.AppendInterval(FinishedStageHold).Append(Tweens::Scale(_progressIconRect, 0, 0.2f));
    } else if (isFinished) {
        sequence
            .AppendCallback([this] {
                _doneMark->SetActive(true);
                _doneMark->SetLocalScale(0);
            })
            .Append(Tweens::Scale(_doneMark, 1, 0.25f).SetEase(Ease::OutBack))
            .Join(Tweens::PunchScale(_progressIconRect, 0.2f, 0.4f, 0, 1));
    }
    return Track(sequence);
}

/// Only a finished stage is followed by another on the same plate, so the next one starts from nothing.
void AchievementPlateView::IncreaseCurrentStage() {
    const auto& stages = _achievementData->Stages;
    _previousProgress = 0;
    ++_stagePlateIndex;
    _maxProgress = stages[std::clamp(_stagePlateIndex, 0, stages.Count() - 1)].Required;
    _progressFill->Fill->FillAmount = 0;
    SetAmount(0);
    _achievementImage->Sprite = _achievementData->SpriteRefs.GetOr(_stagePlateIndex);
}

Promise<> AchievementPlateView::ShowNewIcon() {
    return Track(Tweens::Sequence(this)
                     .Append(Tweens::Scale(_progressIconRect, 1.2f, 0.2f))
                     .Append(Tweens::Scale(_progressIconRect, 1, 0.1f)));
}

void AchievementPlateView::DisposeTweens() {
    _tweensBuffer = _tweens;
    for (const Tween& tween : _tweensBuffer) tween.Complete(true);
    _tweens.Clear();
    _tweensBuffer.Clear();
}

// The stack

void AchievementPlateViewsContainer::Build() {
    _parent = Kit::Safe(Kit::Layer(this, Layers::Bubbles).Fill());
}

void AchievementPlateViewsContainer::CreateView(const Ref<AchievementData>& achievementData,
                                                const AchievementProgress& progress, float barFillDuration) {
    const Handle<AchievementPlateView> plate = ObjectPool::CreatePoolAndSpawn<AchievementPlateView>(_parent);
    plate->Setup(achievementData, progress, barFillDuration);
    plate->Self().SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f});
    // Just above the top of the screen.
    plate->SetPosition({0, _plateHeight * 0.5f + _offset});
    _views.Add(plate);
    plate->OnButtonClick.Connect(this, OnAchievementClick);
}

/// One plate at a time, each in its turn once the one before has left, so that a plate never stands over another
/// and each keeps to the room that the bar leaves free.
Promise<> AchievementPlateViewsContainer::AnimateDrop(Function<Rect()> room, Function<Promise<>()> turn) {
    const int round = ++_round;
    const List<Handle<AchievementPlateView>> plates = _views;
    bool isFirst = true;
    for (const Handle<AchievementPlateView>& plate : plates) {
        if (round != _round) co_return;
        if (!plate) continue;
        // The bar stands clear between two plates, so that the next reads as news of its own rather than as the one
        // before coming back.
        if (!std::exchange(isFirst, false)) {
            co_await Tweens::DelayedCall(this, BetweenPlates);
            if (round == _round) co_await turn();
            if (round != _round || !plate) co_return;
        }
        co_await plate->AnimateDrop(Place(*plate, room()), DropTime);
        // A plate that made way for a popup is shown again once the popup has closed.
        while (round == _round && plate && plate->ComesBack()) {
            co_await Tweens::DelayedCall(this, BetweenPlates);
            if (round == _round) co_await turn();
            if (round != _round || !plate) co_return;
            plate->Rewind();
            co_await plate->AnimateDrop(Place(*plate, room()), DropTime);
        }
    }
}

/// Sizes the plate to a room given in world units and sets it above the screen over it; answers where it lands. A bar
/// whose counters leave less room than half a plate, as when the tickets show on a narrow phone, has it come down
/// whole under the bar's middle instead, clear of them all.
float AchievementPlateViewsContainer::Place(AchievementPlateView& plate, const Rect& room) {
    Node& node = plate.Self();
    const Vector2 low = _parent->InverseTransformPoint(room.Min);
    const Vector2 high = _parent->InverseTransformPoint(room.Max());
    const Vector2 inside = high - low - Vector2(2 * Gap, TopGap + Gap / 3);
    const bool isWide = inside.x >= AchievementPlateView::WideWidth;
    const Vector2 whole(isWide ? AchievementPlateView::WideWidth : AchievementPlateView::Width, _plateHeight);
    const bool fits = inside.x >= whole.x * 0.5f;
    plate.SetPopsInPlace(!fits);
    if (fits) {
        node.SetSize(glm::min(glm::max(inside, whole * 0.5f), whole));
        node.SetLocalPosition({(low.x + high.x) / 2, (low.y + Gap / 3 + high.y - TopGap) / 2});
    } else {
        node.SetSize(whole);
        node.SetLocalPosition({0, low.y - Gap - whole.y / 2}).SetAnchoredX(0);
    }
    plate.Arrange(isWide && fits);
    plate.FitTitle();
    const float landing = node.AnchoredPosition().y;
    node.SetAnchoredY(node.Height() * 0.5f + _offset);
    return landing;
}

void AchievementPlateViewsContainer::LiftViews(bool comeBack) {
    for (const Handle<AchievementPlateView>& plate : _views) plate->Lift(comeBack);
}

void AchievementPlateViewsContainer::DisposeViews() {
    ++_round;
    for (const Handle<AchievementPlateView>& plate : std::exchange(_views, {})) {
        plate->OnButtonClick.Disconnect(this);
        plate->AnimateHide(true).Then(plate, [plate] {
            plate->DisposeTweens();
            ObjectPool::Recycle(plate);
        });
    }
}

}  // namespace Code
