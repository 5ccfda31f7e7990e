#include "meta/rewards/achievement_plate_view.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "content/data/achievement_data.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "events/achievements/achievement_progress.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"
#include "ui/kit/landmark.h"
#include "ui/windows/ui_window.h"

namespace Code {

REGISTER_TEMPLATE(AchievementPlateView);
REGISTER_SCENE_VIEW(AchievementPlateViewsContainer, SceneRoot::Master, Layers::UnderBars);

// A plate

namespace {

/// How much of `rect` the places cover together, from none to all of it.
float CoveredShare(const Rect& rect, const List<Rect>& places) {
    float area = 0;
    for (const Rect& place : places) {
        const float across = std::min(rect.Max().x, place.Max().x) - std::max(rect.Min.x, place.Min.x);
        const float up = std::min(rect.Max().y, place.Max().y) - std::max(rect.Min.y, place.Min.y);
        if (across > 0 && up > 0) area += across * up;
    }
    return rect.Width() * rect.Height() > 0 ? std::min(1.0f, area / (rect.Width() * rect.Height())) : 1.0f;
}

constexpr float Inset = 7;
constexpr float CardRadius = 40;
constexpr float MedalSize = 150;
constexpr float BarHeight = 40;
/// The name's size where it has room; the longest, in whichever language, reads at the look's smallest text.
constexpr float TitleSize = 40;
/// From the plate's left to the medal, from the medal's check to the name and bar, and from them to the right.
constexpr float MedalInset = Inset + 14;
constexpr float AfterMedal = 10;
constexpr float TitleRight = Inset + 20;
constexpr float BarRight = Inset + 24;
/// Below the bar and above the name.
constexpr float UnderBar = Inset + Theme::Lip + 4;
constexpr float OverTitle = Inset;
/// Between the name and the bar, clear of the tails of its letters.
constexpr float OverBar = 10;
/// A strip, lower than a plate, has its bar beside its name, this long, and this far from it.
constexpr float StripBar = 240;
constexpr float BesideBar = 20;
/// The check on a finished stage's medal is more than half the medal across, on a white rim, so that it reads at a
/// glance on a phone.
constexpr float MarkShare = 0.56f;
constexpr float MarkRim = 8;
/// The rays that shine behind a finished stage's medal reach past it to the plate's edges.
constexpr float ShineShare = 1.3f;
constexpr float ShineTurn = 40;
/// How long the plate stays after its count, a finished stage too, before it flies out.
constexpr float CountedStay = 0.35f;
/// The check and the rays of a finished stage spring in as its count reads full.
constexpr float FinishedGrowTime = 0.3f;
/// How long a finished stage that another follows stands full and marked before the next one's medal takes its place:
/// long enough that the player reads the medal reached, rather than only the next one's empty count.
constexpr float ReachedStay = 1.2f;
/// A plate that makes way for a popup fades out as the popup's dim comes, gone before it has half come.
constexpr float MakeWayTime = 0.12f;
/// A plate that moves up into the place of one that has left.
constexpr float ClimbTime = 0.3f;
/// A plate that stands in place grows in at the end of its drop's time, and shrinks away as it fades when it leaves,
/// never past its full size, which would spill it over the title beside it.
constexpr float GrowTime = 0.3f;
constexpr float ShrinkTime = 0.45f;
/// It comes and goes near its full size, out of nothing and into it, never as a speck over what stands beside it.
constexpr float GrowFrom = 0.92f;
/// One that takes the place of a plate leaving there stands whole under it at once, a bare card, so that what the place
/// holds never shows between the two; its medal, name and bar come once the leaving name is most of the way out, a
/// twentieth of it left, so that the two names never read over each other.
constexpr float HandOverDelay = 0.35f;
/// What a line of words cut by the plates counts for, besides the share of it they cover: a heading's, such as a
/// title, a name or a timer, as much as several lines of any other text, so that where something must be cut it is
/// the least of what the screen says. A picture hidden past a third, or a button past a quarter, counts as a line.
constexpr float TextCut = 1;
constexpr float HeadingCut = 5;
/// What nothing may cover, such as an event window's title, counts for more than all the rest of the screen together.
constexpr float NeverCoveredCut = 1e6f;
constexpr float PictureRead = 1 / 3.0f;
/// A place is clear that cuts no line and hides no more than the edge of a picture or a button, a twentieth of one.
constexpr float ClearEnough = 0.05f;

}  // namespace

/// A card with the medal at its left, standing in its rays once its stage is finished, and the name over the bar
/// beside it. Its parts follow its size, which is the room it is given.
void AchievementPlateView::Build() {
    const auto place = Kit::Place(this).Size(Width, Height);
    _canvasGroup = place.With<CanvasGroup>();
    _window = Kit::Clip(place).Named("Window");
    _haze = _window->Add<CanvasGroup>();
    const auto card = Kit::CardButton(_window, "Plate", Theme::Paper, CardRadius).Fill();
    _button = card;
    _button->CornerRadius = CardRadius;
    // It passes over the gallery's carousel: a swipe that starts on it moves the carousel, and opens no rewards.
    _button->PassesDragsUnder = true;
    // What the card shows, which may come in on a card that already stands.
    const auto contents = Kit::Group(card, "Contents").Fill();
    _contents = contents.With<CanvasGroup>();
    const auto medal = Kit::Group(contents, "Medal").Size(MedalSize).Pivot(0.5f, 0.5f);
    _progressIconRect = medal;
    _shine = Kit::Rays(medal, MedalSize * ShineShare, Theme::Gold.WithAlpha(0.9f), ShineTurn).Named("Shine");
    _achievementImage = Kit::Icon(medal, {}, MedalSize);
    // A finished stage gets a check on its medal: it waits in the medals tab to be claimed.
    const auto mark = Kit::Circle(medal, MedalSize * MarkShare, Theme::White).Named("Done");
    const auto check = Kit::Circle(mark, MedalSize * MarkShare - 2 * MarkRim, Theme::Green).Named("Check");
    Kit::Icon(check, "glyph/check-bold", (MedalSize * MarkShare - 2 * MarkRim) * 0.72f);
    _doneMark = mark;
    _titleText = Kit::Text(contents, {}, Theme::Strong.Sized(TitleSize)).TextAligned(TextAlign::Left);
    // One line, shrunk as far as the look's smallest text; a name that still does not fit takes two. How it breaks
    // follows the name, so each language's is set by its own.
    _titleText->MinFontScale = Theme::LeastTextSize / TitleSize;
    _titleText->OneLineScale = _titleText->MinFontScale;
    _titleText->Self().Add<SizedByItsText>();
    _progressFill = Kit::Bar(contents, Theme::Green, BarHeight);
    _progressFill->Fill->FillMethod = FillMethod::Horizontal;
    _amountText = _progressFill->Caption;
    Arrange();
}

/// The medal as large as the plate is high, at its left; the name and the bar share the rest.
bool AchievementPlateView::Arrange() {
    const float medal = MedalSide();
    const float scale = medal / MedalSize;
    Kit::Item<>(_progressIconRect, _progressIconRect)
        .Size(medal)
        .Left(MedalInset)
        .AtY(Theme::Lip / 2)
        .Pivot(0.5f, 0.5f);
    _achievementImage->Self().SetSize({medal, medal});
    _shine->SetLocalScale(scale);
    // The check sits on the medal's lower right, a little past its rim.
    const float mark = medal * MarkShare;
    Kit::Item<>(_doneMark, _doneMark).Right(-mark * 0.3f).Bottom(-mark * 0.12f).Pivot(0.5f, 0.5f);
    _doneMark->SetSize({MedalSize * MarkShare, MedalSize * MarkShare});
    _doneMark->SetLocalScale(_doneMark->LocalScale().x > 0 ? scale : 0);
    const float left = TextLeft();
    if (IsStrip()) {
        // One line: the name, then the bar, both on the middle of the face over its lip. The name's line takes the
        // face's height but for a sliver, its letters standing well inside it.
        constexpr float Sliver = 3;
        Kit::Item<>(_titleText->Self(), _titleText->Self())
            .FillWidth(left, BarRight + StripBar + BesideBar)
            .FillHeight(Sliver, Theme::Lip + Sliver);
        const float face = Self().Height() - Theme::Lip;
        Kit::Item<>(_progressFill->Self(), _progressFill->Self())
            .Width(StripBar)
            .Right(BarRight)
            .Bottom(Theme::Lip + std::max(0.0f, face - BarHeight) / 2);
    } else {
        Kit::Item<>(_titleText->Self(), _titleText->Self())
            .FillWidth(left, TitleRight)
            .FillHeight(OverTitle, UnderBar + BarHeight + OverBar);
        Kit::Item<>(_progressFill->Self(), _progressFill->Self()).FillWidth(left, BarRight).Bottom(UnderBar);
    }
    _titleText->Wraps = false;
    const bool fits = _titleText->FitsItsRect();
    // A tall plate has room for two lines in any language.
    _titleText->Wraps = !fits || Self().Height() > Height;
    return fits;
}

float AchievementPlateView::MedalSide() const {
    // A strip's medal takes its face's height; a tall plate's stands as large as a low one's, leaving the name its
    // room beside it.
    if (IsStrip()) return std::max(0.0f, Self().Height() - 2 * Inset - Theme::Lip + 4);
    return std::min(std::min(Self().Height(), Height) - 2 * Inset - 24, MedalSize);
}

float AchievementPlateView::TextLeft() const {
    return MedalInset + MedalSide() * (1 + MarkShare * 0.3f) + AfterMedal;
}

float AchievementPlateView::WidthForName() const {
    if (_titleTerm.empty()) return MinWidth;
    float name = 0;
    for (const std::string& language : Localization::Languages()) {
        const std::string text = Localization::TranslateInto(_titleTerm, language);
        name = std::max(name, _titleText->PreferredWidthOf(text) * _titleText->MinFontScale);
    }
    // A little over, so that the longest is not shrunk past the least size by rounding.
    const float right = IsStrip() ? BarRight + StripBar + BesideBar : TitleRight;
    return std::max(MinWidth, std::ceil(TextLeft() + name + right + 4));
}

bool AchievementPlateView::NameReadsInEveryLanguage() const {
    if (_titleTerm.empty()) return true;
    for (const std::string& language : Localization::Languages()) {
        const Label::Fitting fitting = _titleText->FittingOf(Localization::TranslateInto(_titleTerm, language));
        if (!fitting.Fits || fitting.FontSize < Theme::LeastTextSize - 0.01f) return false;
    }
    return true;
}

void AchievementPlateView::ShowBelow(float foot) {
    const Rect own = Self().LocalRect();
    float hidden = 0;
    if (foot < Self().WorldRect().Max().y) {
        const float top = Self().InverseTransformPoint({Self().WorldRect().Center().x, foot}).y;
        hidden = std::clamp(own.Max().y - top, 0.0f, own.Height());
    }
    _window->SetOffsets({0, 0}, {0, -hidden});
    // The card stays as large as the plate, its medal, name and bar where they stand once it has landed: the window
    // cuts it, rather than squeezing it into what shows.
    _button->Self().SetOffsets({0, 0}, {0, hidden});
}

void AchievementPlateView::FadeBelow(float edge) {
    // Faint while little of it is out, whole once all of it shows. Once it has shown whole it stays so: it leaves by
    // flying back up over the top and fades only when nearly out of sight, never showing the tab through its card.
    if (_cameOut) {
        _haze->Alpha = 1;
        return;
    }
    const Rect own = Self().WorldRect();
    const float out = own.Height() > 0 ? std::clamp((edge - own.Min.y) / own.Height(), 0.0f, 1.0f) : 1.0f;
    _cameOut = out >= 1;
    _haze->Alpha = out * out;
}

void AchievementPlateView::Awake() {
    _button->OnClick.Connect(this, OnButtonClick);
    Localization::OnLanguageChanged().Connect(this, &AchievementPlateView::Translate);
}

void AchievementPlateView::Translate() {
    if (!_titleTerm.empty()) _titleText->SetTerm(_titleTerm);
    Arrange();
}

void AchievementPlateView::SetAmount(int value) {
    _shownAmount = value;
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
    _lifted = false;
    _liftComing = false;
    _comesBack = false;
    _sentOff = false;
    _onReachedStage = false;
    _leaving = false;
    _fadesFromLift = false;
    _countedAll = false;
    _cameOut = false;
    _currentProgress = progress.Progress;
    _previousProgress = progress.SeenProgress;
    _stagePlateIndex = progress.CurrentStagePlateIndex;
    _completedStage = progress.CompletedStages;
    _titleTerm = achievementData->Name;
    _achievementImage->Sprite = achievementData->SpriteRefs.GetOr(_stagePlateIndex);
    _maxProgress = achievementData->Stages[_stagePlateIndex].Required;
    _canvasGroup->Alpha = 1;
    _contents->Alpha = 1;
    _inPlace = false;
    Self().SetLocalScale(1);
    _progressIconRect->SetLocalScale(1);
    ShowFinished(false);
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

Promise<> AchievementPlateView::AnimateDrop(float positionY, float time, Function<void()> leaving,
                                            bool takesFreedPlace) {
    _lifted = false;
    _liftComing = false;
    _comesBack = false;
    _sentOff = false;
    _leaving = false;
    _fadesFromLift = false;
    _landing = positionY;
    _dropping = true;
    const int life = _life;
    const float grow = std::min(time, GrowTime);
    if (_inPlace && takesFreedPlace) {
        // One that takes the place of a plate leaving there stands whole under it as it fades, and what it shows comes
        // on its card once that one's name is most of the way out.
        Self().SetAnchoredY(positionY);
        Self().SetLocalScale(1);
        _canvasGroup->Alpha = 1;
        _contents->Alpha = 0;
        Track(Tweens::Sequence(this)
                  .AppendInterval(HandOverDelay)
                  .Append(Tweens::Fade(_contents, 1, grow).SetEase(Ease::OutQuad)));
    } else if (_inPlace) {
        // Each of the first plates grows in where it stands as it would have landed, the stack's places filling one
        // after another.
        Self().SetAnchoredY(positionY);
        Self().SetLocalScale(0);
        Track(Tweens::Sequence(this)
                  .AppendInterval(std::max(0.0f, time - grow))
                  .AppendCallback([this] {
                      Self().SetLocalScale(GrowFrom);
                      _canvasGroup->Alpha = 0;
                  })
                  .Append(Tweens::Scale(Self(), 1, grow).SetEase(Ease::OutQuad))
                  .Join(Tweens::Fade(_canvasGroup, 1, grow).SetEase(Ease::OutQuad)));
    }
    co_await Drop(positionY, time);
    if (life != _life) co_return;
    _dropping = false;
    if (!_lifted) co_await AnimateProgressBar();
    if (life != _life) co_return;
    _countedAll = _countedAll || !_lifted;
    if (!_lifted) co_await WaitInterval(CountedStay);
    if (life != _life) co_return;
    _leaving = true;
    if (leaving) leaving();
    // One lifted as it came to its end has its fade from the lift, from where it was drawn then, and is done with it.
    if (_fadesFromLift) {
        const Promise<> faded = _liftFaded;
        co_await faded;
        co_return;
    }
    co_await AnimateHide(false);
}

void AchievementPlateView::Climb(float positionY) {
    if (IsLifted() || _leaving) return;
    _landing = positionY;
    if (!_dropping) Track(Tweens::AnchorMoveY(Self(), positionY, ClimbTime));
}

void AchievementPlateView::Lift(bool comesBack) {
    const bool madeWay = std::exchange(_comesBack, _comesBack || comesBack);
    _onReachedStage = false;
    if (std::exchange(_lifted, true)) {
        // A popup that comes while the plate flies out for coins has it gone at once: its fade ends where it was going,
        // rather than writing its alpha back over a plate set unseen; one that it is already making way for, asked
        // again as long as it stands, leaves it to go on fading.
        if (comesBack && !madeWay) {
            DisposeTweens();
            _canvasGroup->Alpha = 0;
        }
        return;
    }
    // Coming back, it goes on from the medal and count that the player saw, rather than counting them up again.
    _shownProgress->CurrentStagePlateIndex = _stagePlateIndex;
    _shownProgress->SeenProgress = _shownAmount;
    // The steps under way end at once, and the plate flies up from where it is now rather than from where it would
    // have landed: a tween reads its start in its first update.
    // Nor does a plate still waiting to grow in under a title spring to its full size as its steps end: it stays as
    // unseen as it was.
    const Vector2 position = Self().AnchoredPosition();
    const Vector2 scale = Self().LocalScale();
    const float alpha = _canvasGroup->Alpha;
    const float shows = _contents->Alpha;
    const Vector2 medal = _progressIconRect->LocalScale();
    const bool wasLeaving = _leaving;
    _fadesFromLift = true;
    _liftFaded = Promise<>::Pending();
    DisposeTweens();
    Self().SetAnchoredPosition(position);
    Self().SetLocalScale(scale);
    _canvasGroup->Alpha = alpha;
    _contents->Alpha = shows;
    // A stage reached leaves as the player saw it stand, with its medal whole, even where the next one's medal had
    // started to take its place.
    _progressIconRect->SetLocalScale(_doneMark->ActiveSelf() ? Vector2(1, 1) : medal);
    // One that was already leaving goes on fading where it is drawn, as one making way does, rather than standing half
    // seen once its steps have ended; one whose drop ran on to its end as its steps ended leaves as it would have
    // there. Either way it has the one fade.
    Promise<> fade = Promise<>::Resolved();
    if (wasLeaving && !_comesBack)
        fade = Track(Tweens::Fade(_canvasGroup, 0, MakeWayTime));
    else if (_leaving)
        fade = AnimateHide(false);
    else
        _fadesFromLift = false;
    fade.Then(this, [faded = _liftFaded] { faded.Resolve(); });
}

void AchievementPlateView::SendOff() {
    _sentOff = true;
    Lift();
}

float AchievementPlateView::ContentsAlpha() const {
    return _canvasGroup->Alpha * _contents->Alpha;
}

float AchievementPlateView::MedalScale() const {
    return _progressIconRect->LocalScale().x;
}

AchievementProgress AchievementPlateView::Seen() const {
    if (_lifted) return *_shownProgress;
    AchievementProgress seen = *_shownProgress;
    seen.CurrentStagePlateIndex = _stagePlateIndex;
    seen.SeenProgress = _shownAmount;
    return seen;
}

bool AchievementPlateView::HasShownAll() const {
    return _countedAll || HasNothingToShow(*_achievementData, Seen());
}

bool AchievementPlateView::HasNothingToShow(const AchievementData& data, const AchievementProgress& progress) {
    const int stage = progress.CurrentStagePlateIndex;
    const int stages = data.Stages.Count();
    if (stage >= stages) return true;
    if (stage >= progress.CompletedStages) return progress.SeenProgress == progress.Progress;
    // Seen full on the last stage finished, it has only the next one's bare start left, when the player has nothing of
    // that yet: no reason to drop again.
    const bool lastFinished = stage == std::min(progress.CompletedStages, stages) - 1;
    const bool nothingNext = progress.CompletedStages >= stages || progress.Progress == 0;
    return lastFinished && nothingNext && progress.SeenProgress >= data.Stages[stage].Required;
}

void AchievementPlateView::Rewind() {
    const Ref<AchievementProgress> progress = _shownProgress;
    Setup(_achievementData, *progress, _fillDuration);
}

/// It falls towards where it is to land, which may move up while it falls, as a place above it comes free: it lands
/// there at its time, so that the stack closes up as one rather than with a gap over a plate still falling.
Promise<> AchievementPlateView::Drop(float positionY, float time) {
    _landing = positionY;
    auto from = std::make_shared<std::optional<float>>();
    return Track(Tweens::Value(this, 0.0f, 1.0f, time, [this, from](float done) {
        if (!*from) *from = Self().AnchoredPosition().y;
        Self().SetAnchoredY(**from + (_landing - **from) * done);
    }));
}

Promise<> AchievementPlateView::WaitInterval(float delay) {
    return Track(Tweens::DelayedCall(this, delay));
}

/// A fading plate shows what is under it through its card, so it leaves by flying back up over the top and only
/// fades once it is nearly out of sight. One that makes way for a popup fades where it stands, before the dim comes.
Promise<> AchievementPlateView::AnimateHide(bool isInstant) {
    if (_comesBack && !isInstant) {
        // Whichever is quicker, its own fade or the dim's: it is gone by the time the dim has half come.
        const float from = _canvasGroup->Alpha;
        return Track(Tweens::Value(this, 0.0f, 1.0f, MakeWayTime, [this, from](float done) {
                         const float dim = Kit::DimmedShare() / Theme::Dim.A;
                         _canvasGroup->Alpha = std::clamp(std::min(from * (1 - done), 1 - 2 * dim), 0.0f, 1.0f);
                     }).SetEase(Ease::Linear));
    }
    if (_inPlace && !isInstant) {
        // Over the plate that may take its place, whose card stands whole under it and whose words come only as this
        // one's have nearly gone.
        Self().SetAsLastSibling();
        Track(Tweens::Scale(Self(), GrowFrom, ShrinkTime).SetEase(Ease::OutQuad));
        return Track(Tweens::Fade(_canvasGroup, 0, ShrinkTime).SetEase(Ease::OutQuad));
    }
    const float time = isInstant ? 0.0f : 0.45f;
    if (!isInstant) Track(Tweens::AnchorMoveY(Self(), Self().Height(), time));
    return Track(Tweens::Fade(_canvasGroup, 0, time).SetEase(Ease::InQuint));
}

/// Fills the bar once for each stage finished since the plate last showed, swapping the medal between them, and goes on
/// into the stage under way to what the player has of it, nothing as yet too. The last stage always fills: its medal
/// punches, and once it is finished the plate is marked done.
Promise<> AchievementPlateView::AnimateProgressBar() {
    const bool isLastLevel = _stagePlateIndex >= _achievementData->Stages.Count() - 1;
    const int life = _life;
    if (_stagePlateIndex >= _completedStage || isLastLevel) {
        co_await AnimateProgressBarLevel(false, isLastLevel);
        co_return;
    }
    co_await AnimateProgressBarLevel(true, false);
    if (_lifted || life != _life) co_return;
    IncreaseCurrentStage();
    co_await ShowNewIcon();
    // A plate that made way while its new medal came in goes on from there when it comes back, not under the popup.
    if (!_lifted && life == _life) co_await AnimateProgressBar();
}

Promise<> AchievementPlateView::AnimateProgressBarLevel(bool animateMax, bool isLastLevel) {
    const bool full = animateMax || isLastLevel || _currentProgress < _previousProgress;
    const float fill =
        full || _maxProgress <= 0
            ? 1.0f
            : std::clamp(static_cast<float>(_currentProgress) / static_cast<float>(_maxProgress), 0.0f, 1.0f);
    const int count = full ? _maxProgress : _currentProgress;
    const Handle<Image> bar = _progressFill->Fill;
    // A finished stage has its moment as soon as its count reads full, while the bar ends its run: the card turns
    // gold, rays shine up behind the medal and the check springs onto it, as the medals tab shows it waiting to be
    // claimed. It stands so a moment before it gives way to the next one's medal.
    const bool finished = animateMax || _stagePlateIndex < _completedStage;
    const auto markFinished = [this] {
        // The last stage's medal reached is the news too: it has its punch before the plate makes way.
        _onReachedStage = !_lifted;
        if (_doneMark->ActiveSelf()) return;
        const float scale = _progressIconRect->Width() / MedalSize;
        ShowFinished(true);
        Track(Tweens::Scale(_doneMark, scale, FinishedGrowTime).SetEase(Ease::OutBack));
        Track(Tweens::Scale(_shine, scale, FinishedGrowTime).SetEase(Ease::OutBack));
    };
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::Value(this, bar->FillAmount, fill, _fillDuration,
                                                     [bar](float amount) { bar->FillAmount = amount; }))
                               .Join(Tweens::Count(this, _previousProgress, count, _fillDuration,
                                                   [this, finished, count, markFinished](int value) {
                                                       SetAmount(value);
                                                       if (finished && value == count) markFinished();
                                                   }));
    if (finished) sequence.AppendCallback(markFinished);
    if (animateMax && !isLastLevel) {
        // Its time stood, it may make way for a popup waiting on it, as it still reads full, before the medal goes.
        sequence.AppendInterval(ReachedStay)
            .AppendCallback([this] { _onReachedStage = false; })
            .Append(Tweens::Scale(_progressIconRect, 0, 0.2f));
    }
    if (isLastLevel) {
        sequence.Append(Tweens::PunchScale(_progressIconRect, 0.2f, 0.4f, 0, 1)).AppendCallback([this] {
            _onReachedStage = false;
        });
    }
    return Track(sequence);
}

/// A finished stage's look, its check and rays to be grown in; or the plain one, without them.
void AchievementPlateView::ShowFinished(bool isFinished) {
    _button->SetTone(isFinished ? Theme::Cream : Theme::Paper);
    _doneMark->SetActive(isFinished);
    _doneMark->SetLocalScale(0);
    _shine->SetActive(isFinished);
    _shine->SetLocalScale(0);
}

/// Only a finished stage is followed by another on the same plate, so the next one starts from nothing; one whose
/// requirement the player already has keeps the full bar and the medal until its count runs.
void AchievementPlateView::IncreaseCurrentStage() {
    const auto& stages = _achievementData->Stages;
    _onReachedStage = false;
    _previousProgress = 0;
    ++_stagePlateIndex;
    _maxProgress = stages[std::clamp(_stagePlateIndex, 0, stages.Count() - 1)].Required;
    ShowFinished(false);
    if (_maxProgress == _currentProgress) {
        // The finished stage's count still reads until the next one's runs, but the player has seen nothing of that
        // one yet: a plate that goes now leaves it all for the next.
        _shownAmount = 0;
        return;
    }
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
    // What a chain going on from these starts is its own, and stays in the list to be ended in its turn.
    _tweensBuffer = std::exchange(_tweens, {});
    for (const Tween& tween : _tweensBuffer) tween.Complete(true);
    _tweensBuffer.Clear();
}

// The stack

void AchievementPlateViewsContainer::Build() {
    _parent = Kit::Safe(Kit::Layer(this, Layers::UnderBars).Fill());
    _room = Kit::Clip(_parent).Named("Room");
    _stage = Kit::Group(_room, "Stage").Fill();
}

Handle<AchievementPlateView> AchievementPlateViewsContainer::CreateView(const Ref<AchievementData>& achievementData,
                                                                        const AchievementProgress& progress,
                                                                        float barFillDuration) {
    const Handle<AchievementPlateView> plate = ObjectPool::CreatePoolAndSpawn<AchievementPlateView>(_stage);
    plate->Setup(achievementData, progress, barFillDuration);
    plate->Self().SetAnchor({0.5f, 1}).SetPivot({0.5f, 0.5f});
    // Just above the top of the screen.
    plate->SetPosition({0, _plateHeight * 0.5f + _offset});
    _views.Add(plate);
    plate->OnButtonClick.Connect(this, OnAchievementClick);
    return plate;
}

/// The plates drop together, each a plate's height and a gap below the one before and taking half a second longer to
/// land, so that the stack unfolds downwards. Each is drawn under those before it, which land before it: it comes out
/// from under them on its way down, and nothing passes over a plate once it has landed, while its bar fills and for as
/// long as it stands. Drawn over them, a later plate still falling covered the bar of the one above as it filled.
/// Where the clear place found holds fewer plates than the stack, the plates past them wait above it, each for the one
/// whose place it takes to start flying out.
Promise<> AchievementPlateViewsContainer::AnimateDrop(Function<PlateRoom()> room, Function<Promise<>()> turn) {
    const int round = ++_round;
    List<Handle<AchievementPlateView>> plates = _views;
    while (true) {
        plates.RemoveAll([](const Handle<AchievementPlateView>& plate) { return !plate; });
        if (plates.IsEmpty()) co_return;
        const List<float> landings = PlaceStack(plates, room());
        const auto left = std::make_shared<List<bool>>();
        const auto freed = std::make_shared<List<Promise<>>>();
        for (int i = 0; i < plates.Count(); ++i) {
            left->Add(false);
            freed->Add(Promise<>::Pending());
        }
        List<Promise<>> chains;
        for (int i = 0; i < plates.Count(); ++i) {
            plates[i]->Self().SetAsFirstSibling();
            chains.Add(RunPlate(plates, landings, left, freed, i, round));
        }
        co_await Promises::All(chains);
        // Of the plates that made way for a popup, only those with something left to count are shown again once it
        // has closed: one that had shown all it came to show, say on to a stage the player has nothing of yet, would
        // come back as a bare count.
        plates = plates.Where([](const Handle<AchievementPlateView>& plate) {
            return plate && plate->ComesBack() && !plate->HasShownAll();
        });
        if (round != _round || plates.IsEmpty()) co_return;
        co_await Tweens::DelayedCall(this, BeforeComingBack);
        if (round == _round) co_await turn();
        if (round != _round) co_return;
        for (const Handle<AchievementPlateView>& plate : plates) {
            if (plate) plate->Rewind();
        }
    }
}

/// One plate's drop and stay. Once it has left, those below it move up a place each, so that the stack keeps to the
/// top bar and what stands under the bar, such as a tab's title, is covered no longer than the plates stand together.
/// A plate that waits for a place drops into it as the plate there starts to fly out, and none moves up: the place
/// below a clear one is not clear.
Promise<> AchievementPlateViewsContainer::RunPlate(List<Handle<AchievementPlateView>> plates, List<float> landings,
                                                   std::shared_ptr<List<bool>> left,
                                                   std::shared_ptr<List<Promise<>>> freed, int index, int round) {
    const int places = landings.Count();
    const bool inTurns = places < plates.Count();
    // As it starts to fly out, so that those below rise together into the places come free, under it as it goes.
    const auto closeUp = [this, plates, landings, left, freed, index, round, places, inTurns] {
        if (std::exchange((*left)[index], true)) return;
        if (index + places < freed->Count()) (*freed)[index + places].Resolve();
        if (round != _round || inTurns) return;
        int above = 0;
        for (int i = 0; i < plates.Count(); ++i) {
            if ((*left)[i]) {
                ++above;
            } else if (i > index && plates[i]) {
                plates[i]->Climb(landings[i - above]);
            }
        }
    };
    if (index >= places) {
        // Out of sight above the room until then, and out of every count of what stands there.
        const Handle<CanvasGroup> shown = plates[index]->Self().Get<CanvasGroup>();
        shown->Alpha = 0;
        co_await (*freed)[index];
        // A plate that made way for a popup or a flight before its turn came waits for the next plates.
        if (round != _round || !plates[index] || plates[index]->IsLifted()) {
            closeUp();
            co_return;
        }
        shown->Alpha = 1;
    }
    // A plate falls for as long as the place it takes is deep in the stack: one that waited drops into a place as
    // high as the first plates' and takes as long as they took.
    const int place = index % places;
    co_await plates[index]->AnimateDrop(landings[place], DropTime * static_cast<float>(place + 1), closeUp,
                                        index >= places);
    closeUp();
}

/// The stack hangs from just under the top bar's lowest button or counter, at one side of the menu's column, as far in
/// from it as the bar's own buttons. Its plates are at most half as wide as a phone's column, all as wide as the
/// longest name among them needs, so that the other side of what stands under the bar stays in sight and in reach
/// beside them. The side is the one where they hide less of what the player taps and reads as the screen stands: its
/// buttons, and its titles, heroes and gifts, which plates narrower still may clear; and above all clear of the
/// middle of a card wider than a plate, the right where it is even: under a row of event cards the right, over a card's
/// picture, where the card's middle, its title and its button stay clear at the left, or the left, over the wheel and a
/// card's button, where the wheel pushes the card's middle to the right; in an event's window the left, over the
/// title's start, where its info button stands at the right. Where every place under the bar still hides some of the
/// screen's heading, the stack may stand lower instead, where it hides least of the texts and buttons there, and its
/// room then starts just over it, under what the player reads above. What of a plate is still above the room, as it
/// falls in or flies out, is cut at the room's top.
List<float> AchievementPlateViewsContainer::PlaceStack(const List<Handle<AchievementPlateView>>& plates,
                                                       const PlateRoom& room) {
    ReleaseSeam();
    // Under the bars, so that the bar's buttons and counters stay in front of a plate flying past them; only plates
    // given the bar's own row stand in front of it.
    Self().Get<Canvas>()->SortingOrder = Layers::UnderBars;
    // Nothing under the plates changes while they look for their place: what a touch would reach there is read once,
    // through a window sliding out, as through a popup still closing over the tab.
    const std::vector<Canvas*> canvases = CanvasesUnder();
    EventSystem::FitToScreen(canvases);
    List<Handle<CanvasGroup>> leaving;
    for (const Handle<UiWindow>& window : Node::World().GetAllInChildren<UiWindow>()) {
        const Handle<CanvasGroup> group = window->Self().Get<CanvasGroup>();
        if (window->IsLeaving() && group && group->BlocksRaycasts) leaving.Add(group);
    }
    for (const Handle<CanvasGroup>& group : leaving) group->BlocksRaycasts = false;
    const EventSystem::PressTargets targets(canvases);
    for (const Handle<CanvasGroup>& group : leaving) group->BlocksRaycasts = true;
    ButtonsFound buttons{targets, {}};
    const auto local = [](const Node& node, const Rect& world) {
        const Vector2 low = node.InverseTransformPoint(world.Min);
        return Rect::Between(low, node.InverseTransformPoint(world.Max()));
    };
    const Rect own = local(*_parent, _parent->WorldRect());
    const Rect inParent = local(*_parent, room.Below);
    _room->SetOffsets(inParent.Min - own.Min, inParent.Max() - own.Max());
    _stage->SetOffsets(own.Min - inParent.Min, own.Max() - inParent.Max());
    const Rect below = local(*_stage, room.Below);
    // All as wide as the longest name among them needs, so that they stand as one column.
    float width = AchievementPlateView::MinWidth;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->Self().SetSize({width, _plateHeight});
        width = std::max(width, view->WidthForName());
    }
    width = std::min({width, AchievementPlateView::Width, below.Width() - 2 * Theme::Margin});
    const float highest = below.Max().y - Gap;
    const auto places = [&](float x, Vector2 plate, float from, int count) {
        List<Rect> stack;
        for (int i = 0; i < count; ++i) {
            const float high = from - static_cast<float>(i) * (plate.y + _offset);
            stack.Add(Rect::Between({x - plate.x / 2, high - plate.y}, {x + plate.x / 2, high}));
        }
        return stack;
    };
    const float margin = Theme::Margin;
    const auto atLeft = [&](float plate) { return below.Min.x + margin + plate / 2; };
    const auto atRight = [&](float plate) { return below.Max().x - margin - plate / 2; };
    const Vector2 full{width, _plateHeight};
    const List<ReadMark> landmarks = Landmarks(width);
    // Under the bar the titles, heroes and gifts weigh; lower down, every other text on show as well, since there the
    // stack stands over what the screen holds rather than over its heading.
    List<ReadMark> read = landmarks;
    read.AddRange(Texts());
    float oneLine = 0;
    for (const Handle<AchievementPlateView>& view : plates) oneLine = std::max(oneLine, view->WidthForName());
    // The narrowest plates whose names still read in every language, their names on two lines where one no longer
    // holds them; and of those, the narrowest in which each name, in the language on show, still stands on one line
    // as large as in plates as wide as the names need.
    constexpr float Step = 10;
    List<float> nameSizes;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->Self().SetSize({width, _plateHeight});
        view->Arrange();
        nameSizes.Add(view->Title()->FittedFontSize());
    }
    float narrowest = width;
    float whole = width;
    bool stood = true;
    for (float narrower = width - Step; narrower >= AchievementPlateView::NarrowestWidth; narrower -= Step) {
        // Each name on one line as large, in a plate as low as one of the full width.
        for (int i = 0; stood && i < plates.Count(); ++i) {
            plates[i]->Self().SetSize({narrower, _plateHeight});
            plates[i]->Arrange();
            const Label& name = *plates[i]->Title();
            stood = name.LineCount() == 1 && name.FittedFontSize() >= nameSizes[i] - 0.01f;
        }
        bool reads = true;
        for (const Handle<AchievementPlateView>& view : plates) {
            view->Self().SetSize({narrower, narrower >= oneLine ? _plateHeight : AchievementPlateView::TallHeight});
            view->Arrange();
            reads = reads && view->NameReadsInEveryLanguage();
        }
        // A word that does not fit a line of a narrower plate fits none narrower still.
        if (!reads) break;
        narrowest = narrower;
        if (stood) whole = narrower;
    }
    // A plate as wide as `whole` or wider shows its name on one line, and stands as low as one of the full width;
    // narrower, it is tall enough for the name on two.
    const auto plateOf = [&](float plate) {
        return Vector2{plate, plate >= whole ? _plateHeight : AchievementPlateView::TallHeight};
    };
    // The narrowest of the plates no narrower than `least`: those that the places lower down are tried with.
    const auto slimmest = [&](float least) {
        float slim = width;
        for (float narrower = width - Step; narrower >= std::max(least, narrowest); narrower -= Step) slim = narrower;
        return plateOf(slim);
    };
    // Lower than under the bar, the stack keeps as far under the words over it as the first plate keeps under the bar:
    // it comes out from there as from under the bar, clear of their foot, and stands apart from them.
    List<Rect> readInStage;
    for (const ReadMark& mark : read) readInStage.Add(local(*_stage, mark.Shown));
    const auto crowded = [&](float at, float plate, float from) {
        return readInStage.Any([&](const Rect& rect) {
            return rect.Min.x < at + plate / 2 && rect.Max().x > at - plate / 2 && rect.Min.y >= from &&
                   rect.Min.y < from + Gap;
        });
    };
    struct Placement {
        float X = 0;
        Vector2 Size;
        float Top = 0;
        /// What it hides by the measure that chose it: the heading and the buttons under the bar, every text too lower.
        float Hides = 0;
        /// Of everything the player reads and taps there, the heading and every other text alike.
        float HidesAll = 0;
    };
    // The first place that hides the least wins: a side with the plates as wide as their names need, the right where
    // both hide as many; then a side with narrower plates, low while each name keeps to one line and tall below that,
    // their names on two lines; then a place between the sides. No plate is narrower than `least`.
    const auto search = [&](int count, bool strict, float least) {
        const Vector2 slim = slimmest(least);
        Placement best{atRight(width), full, highest, 0, 0};
        const List<ReadMark>* weighed = strict ? &read : &landmarks;
        float fewest = HiddenUnder(places(best.X, best.Size, best.Top, count), *weighed, buttons, strict);
        const auto placeAt = [&](float at, Vector2 plate, float from) {
            if (from < highest && crowded(at, plate.x, from)) return;
            const float hides = HiddenUnder(places(at, plate, from, count), *weighed, buttons, strict);
            if (hides >= fewest) return;
            fewest = hides;
            best = {at, plate, from, 0, 0};
        };
        const auto consider = [&](float at, Vector2 plate) { placeAt(at, plate, highest); };
        consider(atLeft(width), full);
        for (float narrower = width - Step; fewest > 0 && narrower >= slim.x; narrower -= Step) {
            const Vector2 plate = plateOf(narrower);
            consider(atRight(narrower), plate);
            consider(atLeft(narrower), plate);
        }
        // Beside the wheel, with a card's buttons at its right, the room between them.
        constexpr float Slide = 20;
        for (float at = atRight(width) - Slide; fewest > 0 && at > atLeft(width); at -= Slide) consider(at, full);
        // Where every place just under the bar still hides some of the screen's heading, lower: under its title,
        // beside its hero, over a row of empty cells or a card's bare side, each height down to the room's foot in
        // turn, the highest first, with the plates as wide as their names need and with the narrowest in which they
        // read. The first clear enough there stays: lower down, a place that hides nothing at all was no better, as
        // beside a window's timer across the edge of its sheet rather than under its title, grazing the hero's glow.
        const auto stackHeight = [&](Vector2 plate) { return static_cast<float>(count) * (plate.y + _offset); };
        const auto hidesHeading = [&] {
            List<Rect> covered;
            for (const Rect& place : places(best.X, best.Size, best.Top, count))
                covered.Add(Rect::Between(_stage->TransformPoint(place.Min), _stage->TransformPoint(place.Max())));
            return landmarks.Any([&covered](const ReadMark& mark) { return CoveredShare(mark.Shown, covered) > 0; });
        };
        const bool lower = fewest > 0 && (strict || hidesHeading());
        if (lower && !strict) {
            weighed = &read;
            fewest = HiddenUnder(places(best.X, best.Size, best.Top, count), read, buttons);
        }
        for (float from = highest - Step * 2; lower && fewest > ClearEnough && from - stackHeight(full) > below.Min.y;
             from -= Step * 2) {
            placeAt(atRight(width), full, from);
            placeAt(atLeft(width), full, from);
            if (slim.x >= width || from - stackHeight(slim) <= below.Min.y) continue;
            placeAt(atRight(slim.x), slim, from);
            placeAt(atLeft(slim.x), slim, from);
        }
        best.Hides = fewest;
        best.HidesAll = HiddenUnder(places(best.X, best.Size, best.Top, count), read, buttons, true);
        return best;
    };
    // Where the whole stack hides something the player reads or taps wherever it stands, as few plates as a clear
    // place holds stand there at once, and the rest drop into it as those fly out: the most that a place holds clear.
    // Where none holds even one clear and the whole stack cuts some line, they come one at a time to where one hides
    // least, so long as it cuts none there; and else all together, where they hide least.
    // Of as many at once, plates in turns stand as wide as their names need, or narrower with each name still on one
    // line as large; only where no place holds them so, narrower still, their names on two lines. One at a time at
    // full width gives way to more at once narrowed: with all the medals to show, one at a time took twice as long.
    // A plate narrowed until its name breaks in two earns that only where it finds a clear place by it: where the
    // plates hide something wherever they stand, each name keeps to its line.
    // A screen that keeps a place for the plates, as the calendar keeps the band of its title over its gifts and its
    // days, has them stand there, as many at once as it holds: beside its heading where that leaves them room, and
    // else over it, hiding it whole rather than cutting it.
    const std::optional<Rect> band = KeptPlace(below);
    const auto inKeptPlace = [&](const Rect& kept) {
        const int atOnce =
            std::clamp(static_cast<int>((kept.Height() + _offset) / (_plateHeight + _offset)), 1, plates.Count());
        const float stack = static_cast<float>(atOnce) * (_plateHeight + _offset) - _offset;
        const float from = kept.Max().y - std::max(0.0f, kept.Height() - stack) / 2;
        const auto clear = [&](float at) {
            List<Rect> covered;
            for (const Rect& place : places(at, full, from, atOnce))
                covered.Add(Rect::Between(_stage->TransformPoint(place.Min), _stage->TransformPoint(place.Max())));
            return !landmarks.Any([&covered](const ReadMark& mark) { return CoveredShare(mark.Shown, covered) > 0; });
        };
        for (const float at : {kept.Max().x - width / 2, kept.Min.x + width / 2}) {
            if (clear(at)) return std::pair{Placement{at, full, from, 0, 0}, atOnce};
        }
        float left = kept.Center().x;
        float right = left;
        std::optional<std::pair<float, float>> rows;
        for (const ReadMark& mark : landmarks) {
            const Rect shown = local(*_stage, mark.Shown);
            if (shown.Max().y <= kept.Min.y || shown.Min.y >= kept.Max().y) continue;
            left = std::min(left, shown.Min.x);
            right = std::max(right, shown.Max().x);
            rows = rows ? std::pair{std::min(rows->first, shown.Min.y), std::max(rows->second, shown.Max().y)}
                        : std::pair{shown.Min.y, shown.Max().y};
        }
        const float over = std::clamp(right - left + 2 * Theme::Margin, width, kept.Width());
        const float at = std::clamp((left + right) / 2, kept.Min.x + over / 2, kept.Max().x - over / 2);
        // Over the heading, the stack stands level with what it covers, where the middle of the band would leave a
        // strip of its words showing under or over it.
        float top = from;
        if (rows && (rows->second > from || rows->first < from - stack))
            top = std::clamp((rows->first + rows->second + stack) / 2, kept.Min.y + stack, kept.Max().y);
        return std::pair{Placement{at, {over, _plateHeight}, top, 0, 0}, atOnce};
    };
    int count = plates.Count();
    Placement chosen = band ? Placement{} : search(count, false, whole);
    if (band) std::tie(chosen, count) = inKeptPlace(*band);
    if (!band && chosen.Hides > ClearEnough && narrowest < whole) {
        const Placement narrowed = search(count, false, narrowest);
        if (narrowed.Hides <= ClearEnough) chosen = narrowed;
    }
    if (!band && chosen.Hides > ClearEnough) {
        // The most plates at once that a clear place holds, whatever their width: a narrower floor is searched only
        // for more at once than a wider one holds, so that width settles only between as many. Else one at a time
        // where it cuts no line, of the widest plates that find such a place.
        // A stack of more than one is searched whole again first, by every text: the search above goes lower only
        // where its best place under the bar hides some heading, and one that hides only a button there may have a
        // clear place lower down, where all the plates stand together.
        std::optional<std::pair<Placement, int>> clear;
        std::optional<Placement> one;
        float searched = std::numeric_limits<float>::max();
        for (const float least : {width, whole, narrowest}) {
            // A floor that comes to the same plates as the last one searched would find what that one found.
            const float slim = slimmest(least).x;
            if (slim == searched) continue;
            searched = slim;
            for (int fewer = count > 1 ? count : 0; fewer > (clear ? clear->second : 0); --fewer) {
                const Placement place = search(fewer, true, least);
                if (place.HidesAll <= ClearEnough) {
                    clear = {place, fewer};
                    break;
                }
                if (fewer == 1 && !one && place.HidesAll < TextCut) one = place;
            }
        }
        if (clear) {
            std::tie(chosen, count) = *clear;
        } else if (one && chosen.HidesAll >= TextCut) {
            chosen = *one;
            count = 1;
        }
    }
    // Where every place under the bar hides something, the bar's free stretch may hold them, one at a time.
    if (room.BarStretch && chosen.HidesAll > ClearEnough && AllowsBarStretch()) {
        if (auto inBar = PlaceInBar(plates, *room.BarStretch, width, narrowest)) return *std::move(inBar);
    }
    // A screen's seam takes them rather than a place lower down that hides some of what it shows, such as between two
    // rows of the gallery's grid, where a plate looked like a tooltip gone astray; a clear place lower down holds the
    // whole stack.
    if (!band && chosen.Top < highest && chosen.HidesAll > ClearEnough) {
        if (const auto seam = Seam(below)) {
            if (auto inSeam = PlaceInSeam(plates, seam->first, landmarks, seam->second)) return *std::move(inSeam);
        }
    }
    const auto [x, size, top, hides, hidesAll] = chosen;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->Self().SetSize(size);
        view->Arrange();
    }
    // A stack lower than under the bar shows only from a gap over its own top, where the words over it end no lower,
    // and its plates grow in and shrink away where they stand: none ever passes over the heading's words, nor comes
    // out of a line across the screen, cut straight.
    const float under = std::max(0.0f, highest - top);
    for (const Handle<AchievementPlateView>& view : plates)
        view->StandInPlace(under > 0 || (band && band->Contains({x, top - 1})));
    _room->SetOffsets(inParent.Min - own.Min, inParent.Max() - own.Max() - Vector2{0, under});
    _stage->SetOffsets(own.Min - inParent.Min, own.Max() - inParent.Max() + Vector2{0, under});
    const float height = size.y;
    List<float> landings;
    for (int i = 0; i < plates.Count(); ++i) {
        Node& node = plates[i]->Self();
        if (i < count) {
            node.SetLocalPosition({x, top - static_cast<float>(i) * (height + _offset) - height / 2});
            landings.Add(node.AnchoredPosition().y);
        }
        // It falls from just above the room's top, rather than from above the screen: the less it has to fall in its
        // time, the sooner it has come out from under the plates that land above it before it. A gap over the top
        // keeps it out of sight while the bar's counters swell as coins land in them.
        node.SetLocalPosition({x, below.Max().y - under + height / 2 + _offset});
    }
    return landings;
}

std::optional<List<float>> AchievementPlateViewsContainer::PlaceInBar(const List<Handle<AchievementPlateView>>& plates,
                                                                      const Rect& stretch, float width,
                                                                      float narrowest) {
    const auto local = [](const Node& node, const Rect& world) {
        const Vector2 low = node.InverseTransformPoint(world.Min);
        return Rect::Between(low, node.InverseTransformPoint(world.Max()));
    };
    const Rect own = local(*_parent, _parent->WorldRect());
    const Rect inParent = local(*_parent, stretch);
    const float plate = std::min(width, inParent.Width());
    if (plate < narrowest) return std::nullopt;
    // A plate whose name does not fit on one line there in every language, shrunk as far as the look's smallest text,
    // takes two, a little taller than the row: it reaches as far over and under it, clear of the title under the bar.
    List<float> heights;
    float tallest = 0;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->Self().SetSize({plate, _plateHeight});
        const bool oneLine = view->Arrange() && view->NameReadsInEveryLanguage();
        heights.Add(oneLine ? _plateHeight : AchievementPlateView::TallHeight);
        tallest = std::max(tallest, heights.Last());
    }
    const Vector2 middle = inParent.Center();
    const float half = std::max(inParent.Height(), tallest) / 2 + Gap;
    const Rect room = Rect::Between({inParent.Min.x, middle.y - half}, {inParent.Max().x, middle.y + half});
    _room->SetOffsets(room.Min - own.Min, room.Max() - own.Max());
    _stage->SetOffsets(own.Min - room.Min, own.Max() - room.Max());
    Self().Get<Canvas>()->SortingOrder = Layers::OverBars;
    const Vector2 at = _stage->InverseTransformPoint(_parent->TransformPoint(middle));
    List<float> landings;
    for (int i = 0; i < plates.Count(); ++i) {
        const Handle<AchievementPlateView>& view = plates[i];
        view->Self().SetSize({plate, heights[i]});
        view->Arrange();
        view->StandInPlace(true);
        view->Self().SetLocalPosition(at);
        if (i == 0) landings.Add(view->Self().AnchoredPosition().y);
    }
    return landings;
}

std::optional<List<float>> AchievementPlateViewsContainer::PlaceInSeam(const List<Handle<AchievementPlateView>>& plates,
                                                                       const Rect& seam,
                                                                       const List<ReadMark>& landmarks,
                                                                       const Handle<Node>& under) {
    // Centred, wide enough for every name and over all that the seam shows whole, as the carousel's page dots, so
    // that none of it shows cut at the strip's ends.
    float width = AchievementPlateView::MinWidth;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->Self().SetSize({seam.Width(), seam.Height()});
        view->Arrange();
        width = std::max(width, view->WidthForName());
    }
    float left = seam.Center().x;
    float right = left;
    for (const ReadMark& mark : landmarks) {
        const Rect shown = Rect::Between(_stage->InverseTransformPoint(mark.Shown.Min),
                                         _stage->InverseTransformPoint(mark.Shown.Max()));
        if (shown.Max().y <= seam.Min.y || shown.Min.y >= seam.Max().y) continue;
        left = std::min(left, shown.Min.x);
        right = std::max(right, shown.Max().x);
    }
    width = std::max(width, 2 * std::max(seam.Center().x - left, right - seam.Center().x) + 2 * Theme::Margin);
    if (width > seam.Width()) return std::nullopt;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->Self().SetSize({width, seam.Height()});
        if (!view->Arrange() || !view->NameReadsInEveryLanguage()) return std::nullopt;
    }
    const Rect own = Rect::Between(_parent->InverseTransformPoint(_parent->WorldRect().Min),
                                   _parent->InverseTransformPoint(_parent->WorldRect().Max()));
    const Rect room = Rect::Between(_parent->InverseTransformPoint(_stage->TransformPoint(seam.Min)),
                                    _parent->InverseTransformPoint(_stage->TransformPoint(seam.Max())));
    const Vector2 middle = _stage->TransformPoint(seam.Center());
    _room->SetOffsets(room.Min - own.Min, room.Max() - own.Max());
    _stage->SetOffsets(own.Min - room.Min, own.Max() - room.Max());
    const Vector2 at = _stage->InverseTransformPoint(middle);
    _underSeam = under;
    List<float> landings;
    for (const Handle<AchievementPlateView>& view : plates) {
        view->StandInPlace(true);
        view->Self().SetLocalPosition(at);
        if (landings.IsEmpty()) landings.Add(view->Self().AnchoredPosition().y);
    }
    return landings;
}

std::optional<std::pair<Rect, Handle<Node>>> AchievementPlateViewsContainer::Seam(const Rect& below) const {
    for (Canvas* canvas : CanvasesUnder()) {
        for (const Handle<PlatesSeam>& seam : canvas->Self().GetAllInChildren<PlatesSeam>()) {
            const Handle<Canvas> drawnBy = Canvas::Above(seam->Self());
            if (!seam->Self().ActiveInHierarchy() || !drawnBy || !drawnBy->IsShown() || InLeavingWindow(seam->Self()))
                continue;
            const Rect world = seam->Self().WorldRect();
            const Vector2 low = glm::max(_stage->InverseTransformPoint(world.Min), below.Min);
            const Vector2 high = glm::min(_stage->InverseTransformPoint(world.Max()), below.Max());
            if (high.x - low.x < AchievementPlateView::MinWidth ||
                high.y - low.y < AchievementPlateView::StripHeight - 0.5f)
                continue;
            return std::pair{Rect::Between(low, high), seam->Under};
        }
    }
    return std::nullopt;
}

std::optional<Rect> AchievementPlateViewsContainer::KeptPlace(const Rect& below) const {
    for (Canvas* canvas : CanvasesUnder()) {
        for (const Handle<PlatesPlace>& place : canvas->Self().GetAllInChildren<PlatesPlace>()) {
            const Handle<Canvas> drawnBy = Canvas::Above(place->Self());
            if (!place->Self().ActiveInHierarchy() || !drawnBy || !drawnBy->IsShown() || InLeavingWindow(place->Self()))
                continue;
            const Rect world = place->Self().WorldRect();
            const Vector2 low = glm::max(_stage->InverseTransformPoint(world.Min), below.Min);
            const Vector2 high = glm::min(_stage->InverseTransformPoint(world.Max()), below.Max());
            if (high.x - low.x < AchievementPlateView::MinWidth || high.y - low.y < _plateHeight) continue;
            return Rect::Between(low, high);
        }
    }
    return std::nullopt;
}

bool AchievementPlateViewsContainer::AllowsBarStretch() const {
    for (Canvas* canvas : CanvasesUnder()) {
        for (const Handle<PlatesBesideTheBarsControls>& mark :
             canvas->Self().GetAllInChildren<PlatesBesideTheBarsControls>()) {
            const Handle<Canvas> drawnBy = Canvas::Above(mark->Self());
            if (mark->Self().ActiveInHierarchy() && drawnBy && drawnBy->IsShown() && !InLeavingWindow(mark->Self()))
                return true;
        }
    }
    return false;
}

std::vector<Canvas*> AchievementPlateViewsContainer::CanvasesUnder() const {
    // Only what the plates would stand over: a win screen or a popup still closing over it is looked through.
    const DrawOrder own = Canvas::Above(Self())->PlacedOrder();
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Canvas::BackToFront(), std::back_inserter(canvases),
                         [&own](const Canvas* canvas) { return canvas->PlacedOrder() < own; });
    return canvases;
}

bool AchievementPlateViewsContainer::InLeavingWindow(const Node& node) {
    for (Handle<UiWindow> window = node.GetInParents<UiWindow>(); window;
         window = window->Self().Parent() ? window->Self().Parent()->GetInParents<UiWindow>() : nullptr) {
        if (window->IsLeaving()) return true;
    }
    return false;
}

bool AchievementPlateViewsContainer::CountsWithItsCard(const Node& node, float plateWidth) const {
    const Handle<Button> card = node.GetInParents<Button>();
    return card && card->Self().WorldRect().Width() >
                       (_stage->TransformPoint({plateWidth, 0}) - _stage->TransformPoint({0, 0})).x;
}

List<AchievementPlateViewsContainer::ReadMark> AchievementPlateViewsContainer::Landmarks(float plateWidth) const {
    List<ReadMark> shown;
    List<const Landmark*> seen;
    for (Canvas* canvas : CanvasesUnder()) {
        for (const Handle<Landmark>& landmark : canvas->Self().GetAllInChildren<Landmark>()) {
            // Each once, in a canvas on show; one still fading in counts as it will stand.
            const Handle<Canvas> drawnBy = Canvas::Above(landmark->Self());
            if (seen.Contains(landmark.Get()) || !landmark->Self().ActiveInHierarchy() || !drawnBy ||
                !drawnBy->IsShown() || InLeavingWindow(landmark->Self()))
                continue;
            seen.Add(landmark.Get());
            // A card's own picture counts with a card wider than a plate, by its middle: plates over it leave the card
            // in reach and its words in sight beside them. Its name and timer are read there as anywhere else.
            if (landmark->WithItsCard && CountsWithItsCard(landmark->Self(), plateWidth)) continue;
            const Rect rect = landmark->Shown();
            if (rect.Width() <= 0 || rect.Height() <= 0) continue;
            if (landmark->NeverCovered) shown.Add({rect, NeverCoveredCut});
            // A title is words; a timer's plate is a picture with words on it, its time, which read as a title's.
            const Handle<Label> title = landmark->Self().Get<Label>();
            if (title && !title->Text().empty()) {
                AddWords(shown, rect, title->LineCount(), HeadingCut, landmark->ReadsToItsEnd);
                continue;
            }
            shown.Add({rect, landmark->SeenWhole ? HeadingCut : 0});
            for (const Handle<Label>& words : landmark->Self().GetAllInChildren<Label>()) {
                const Rect letters = Landmark::ShownOf(words->Self());
                if (!words->Text().empty() && words->Self().ActiveInHierarchy() && letters.Width() > 0)
                    AddWords(shown, letters, words->LineCount(), HeadingCut);
            }
        }
    }
    return shown;
}

void AchievementPlateViewsContainer::AddWords(List<ReadMark>& marks, const Rect& shown, int lines, float cut,
                                              bool toItsEnd) {
    // Each line is read on its own: a paragraph cut at the start of both its lines is cut twice. A heading cut at its
    // start reads worse than one cut anywhere else: its first letters, about as wide as the line is high, count again
    // on their own, as much as the whole line. So do the last letters of one that its end tells from others.
    const int count = std::max(1, lines);
    const float high = shown.Height() / static_cast<float>(count);
    for (int line = 0; line < count; ++line) {
        const float low = shown.Max().y - high * static_cast<float>(line + 1);
        const Rect row = Rect::Between({shown.Min.x, low}, {shown.Max().x, low + high});
        marks.Add({row, cut});
        if (cut < HeadingCut || row.Width() <= row.Height()) continue;
        marks.Add({Rect::Between(row.Min, {row.Min.x + row.Height(), row.Max().y}), cut});
        if (toItsEnd && line == count - 1)
            marks.Add({Rect::Between({row.Max().x - row.Height(), row.Min.y}, row.Max()), cut});
    }
}

List<AchievementPlateViewsContainer::ReadMark> AchievementPlateViewsContainer::Texts() const {
    List<ReadMark> shown;
    List<const Label*> seen;
    for (Canvas* canvas : CanvasesUnder()) {
        for (const Handle<Label>& label : canvas->Self().GetAllInChildren<Label>()) {
            const Handle<Canvas> drawnBy = Canvas::Above(label->Self());
            if (seen.Contains(label.Get()) || label->Text().empty() || label->Color.A <= 0 ||
                !label->Self().ActiveInHierarchy() || !drawnBy || !drawnBy->IsShown() ||
                label->Self().GetInParents<Landmark>() ||
                label->Self().GetInParents<AchievementPlateViewsContainer>() || InLeavingWindow(label->Self()))
                continue;
            seen.Add(label.Get());
            const Rect rect = Landmark::ShownOf(label->Self());
            if (rect.Width() > 0 && rect.Height() > 0) AddWords(shown, rect, label->LineCount(), TextCut);
        }
    }
    return shown;
}

float AchievementPlateViewsContainer::HiddenUnder(const List<Rect>& places, const List<ReadMark>& read,
                                                  ButtonsFound& buttons, bool edges) const {
    // Finer than the smallest button a finger is meant to hit. The points lie on one grid, whatever the place, so
    // that each is asked once of the many places tried.
    constexpr float Step = 30;
    const auto target = [&](int column, int row) {
        const long long key = (static_cast<long long>(column) << 32) ^ static_cast<unsigned>(row);
        if (const auto known = buttons.Found.find(key); known != buttons.Found.end()) return known->second.Get();
        const Vector2 point{(static_cast<float>(column) + 0.5f) * Step, (static_cast<float>(row) + 0.5f) * Step};
        const Handle<Node> found = buttons.Targets.At(_stage->TransformPoint(point));
        // A button that takes no tap, such as a blank day of a month's grid, is no more aimed at than what is beside
        // it; what it says counts as a text.
        const bool isButton = found && found->Get<Button>() && found->Get<Button>()->Interactable &&
                              !found->GetInParents<AchievementPlateViewsContainer>();
        return (buttons.Found[key] = isButton ? found : nullptr).Get();
    };
    List<const Node*> hidden;
    List<Rect> covered;
    for (const Rect& place : places) {
        covered.Add(Rect::Between(_stage->TransformPoint(place.Min), _stage->TransformPoint(place.Max())));
        const auto first = [](float from) { return static_cast<int>(std::ceil(from / Step - 0.5f)); };
        for (int column = first(place.Min.x); (static_cast<float>(column) + 0.5f) * Step < place.Max().x; ++column) {
            for (int row = first(place.Min.y); (static_cast<float>(row) + 0.5f) * Step < place.Max().y; ++row) {
                const Node* button = target(column, row);
                if (button && !hidden.Contains(button)) hidden.Add(button);
            }
        }
    }
    // A button counts for as much of it as the plates cover: a wheel under them is hidden, where a card whose edge
    // they cross, its middle and all but a small share of it clear, is still in reach and counts for nothing. A tap on
    // a card wider than a plate, such as an event's card in the gallery, is aimed at its middle: plates over it hide
    // the card itself, where beside it they leave it in reach, so this counts for more than any number of buttons
    // otherwise under them.
    constexpr float CardsMiddle = 100;
    constexpr float InReach = 0.2f;
    constexpr float OutOfReach = 0.25f;
    float hides = 0;
    for (const Node* button : hidden) {
        const Rect rect = button->WorldRect();
        const float share = CoveredShare(rect, covered);
        const bool middle = covered.Any([&rect](const Rect& place) { return place.Contains(rect.Center()); });
        if (share >= InReach || middle || edges) hides += std::min(1.0f, share);
        // Hidden past a quarter, a button is as good as out of reach, as a line cut is unread.
        if (share > OutOfReach) hides += TextCut;
        if (middle && rect.Width() > covered[0].Width()) hides += CardsMiddle;
    }
    // What the player reads counts for as much of it as the plates cover, however little: a gift's top reads no
    // better for most of it showing. A line of words cut anywhere, at its end as at its start, is not read at all, and
    // counts as hidden whole besides its share, so that the plates take a place that cuts the fewest lines before one
    // that cuts each a little less.
    for (const ReadMark& mark : read) {
        const float share = CoveredShare(mark.Shown, covered);
        if (share > 0) hides += mark.Cut + share;
        // A picture hidden past a third of it no longer reads as itself, as a cut line does not.
        if (mark.Cut == 0 && share > PictureRead) hides += TextCut;
    }
    return hides;
}

void AchievementPlateViewsContainer::ReleaseSeam() {
    if (!_underSeam) return;
    if (const Handle<CanvasGroup> group = _underSeam->Get<CanvasGroup>()) group->Alpha = 1;
    _underSeam = {};
}

void AchievementPlateViewsContainer::LateUpdate() {
    const float top = _room->WorldRect().Max().y;
    if (_underSeam) {
        // As much of it shows as the strips drawn over it let through: none while one stands there whole, all of it
        // while one still waits unseen to grow in or has flown out of the seam, however whole its fade.
        const Rect under = _underSeam->WorldRect();
        const Rect room = _room->WorldRect();
        float covered = 0;
        for (const List<Handle<AchievementPlateView>>* plates : {&_views, &_hiding}) {
            for (const Handle<AchievementPlateView>& plate : *plates) {
                if (!plate || !plate->Self().ActiveInHierarchy()) continue;
                const Rect rect = plate->Self().WorldRect();
                const Rect drawn = Rect::Between(glm::max(rect.Min, room.Min), glm::min(rect.Max(), room.Max()));
                if (drawn.Width() > 0 && drawn.Height() > 0 && drawn.Overlaps(under))
                    covered = std::max(covered, plate->Self().Get<CanvasGroup>()->Alpha);
            }
        }
        Handle<CanvasGroup> group = _underSeam->Get<CanvasGroup>();
        if (!group) group = _underSeam->Add<CanvasGroup>();
        group->Alpha = 1 - covered;
    }
    for (int i = 0; i < _views.Count(); ++i) {
        const Handle<AchievementPlateView>& plate = _views[i];
        if (!plate || !plate->Self().ActiveInHierarchy()) continue;
        // The foot of the plates before it that land above it or where it does: one that drops into a place come
        // free as another flies out comes out from under that one, and is not cut by those standing below it.
        // One that grows in where it stands comes out from under none.
        float foot = std::numeric_limits<float>::max();
        for (int above = 0; above < i && !plate->StandsInPlace(); ++above) {
            const Handle<AchievementPlateView>& over = _views[above];
            if (over && over->Self().ActiveInHierarchy() && over->Self().Get<CanvasGroup>()->Alpha > 0 &&
                over->Landing() >= plate->Landing())
                foot = std::min(foot, over->Self().WorldRect().Min.y);
        }
        plate->ShowBelow(foot);
        // Out of the foot of the plates above it as out of the room's top: faint while little of it shows, so that no
        // bar without its name hangs from the plate above.
        plate->FadeBelow(std::min(top, foot));
        // It takes a touch only where it is drawn: one waiting unseen for its turn, gone or not yet grown in leaves it
        // to what stands under it, such as the button of the bar whose row it takes.
        const Handle<CanvasGroup> group = plate->Self().Get<CanvasGroup>();
        group->BlocksRaycasts = group->Alpha > 0;
    }
}

void AchievementPlateViewsContainer::LiftViews(bool comeBack) {
    // All are marked before any ends its steps: the place the first frees is no turn for one waiting to be lifted too.
    for (const Handle<AchievementPlateView>& plate : _views) plate->HoldForLift();
    for (const Handle<AchievementPlateView>& plate : _views) plate->Lift(comeBack);
}

bool AchievementPlateViewsContainer::AnyStandsOnAReachedStage() const {
    return _views.Any(
        [](const Handle<AchievementPlateView>& plate) { return plate && plate->StandsOnAReachedStage(); });
}

void AchievementPlateViewsContainer::SendViewsOff() {
    for (const Handle<AchievementPlateView>& plate : _views) plate->HoldForLift();
    for (const Handle<AchievementPlateView>& plate : _views) plate->SendOff();
}

void AchievementPlateViewsContainer::DisposeViews() {
    ++_round;
    for (const Handle<AchievementPlateView>& plate : std::exchange(_views, {})) {
        plate->OnButtonClick.Disconnect(this);
        plate->Retire();
        _hiding.Add(plate);
        plate->AnimateHide(true).Then(plate, [this, plate] {
            _hiding.Remove(plate);
            plate->DisposeTweens();
            ObjectPool::Recycle(plate);
        });
    }
}

}  // namespace Code
