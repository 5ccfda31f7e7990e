#include "views/events/pass/pass_event_main_view.h"

#include "content/configs/sound_clip.h"
#include "engine/text/localization.h"
#include "events/pass/pass_event_data.h"
#include "foundation/pools/object_pool.h"
#include "ui/audio/haptics_controller.h"
#include "ui/kit/kit.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/scroll_snap.h"
#include "views/events/pass/pass_event_item_view.h"

namespace Code {
namespace {

constexpr float CounterHeight = 170;
constexpr float RowStep = PassEventItemView::Height;
/// The shortest row a track may fit to its room: its card still holds its reward whole.
constexpr float LeastRowStep = PassEventRewardItemView::Size + PassEventItemView::LeastCardMargins + 8;
/// The tallest, where the room holds few stages.
constexpr float MostRowStep = 310;
constexpr float TopFade = (PassEventItemView::Height - PassEventItemView::CardHeight) / 2;
constexpr float EarlierGiftsWidth = 380;
/// How long the track takes to glide up to an earlier gift.
constexpr float EarlierGiftsGlide = 0.45f;

}  // namespace

REGISTER_TEMPLATE(PassEventMainView);

void PassEventMainView::Build() {
    const Kit::Box sheet = BuildEventWindow();
    const auto counter =
        Kit::Row(sheet, 24).FillWidth().Height(CounterHeight).Top(0).Padding(Theme::Margin, Theme::Margin, 30, 10);
    const auto stage = Kit::Circle(counter, 130, Theme::Gold.Face);
    _stageTextRect = stage;
    stage.Pivot(0.5f, 0.5f);
    _starImage = Kit::Icon(stage, "emoji/star", 90);
    _stageText = Kit::Text(stage, {}, Theme::Strong.In(Theme::Gold.Text)).Size(130, 130);
    _progressBar = Kit::Bar(counter, Theme::Gold.Face, 64).Grow();
    _progressBar->Caption->SetText("0/0");
    // The window opens on the stage under way; gifts reached before it and not claimed yet wait above the view, and
    // this leads up to them. It takes its room from the bar while it shows. It only points the way, so it wears a
    // white pill with blue words and how many gifts wait, unlike the green Claim on the stages' cards that pays.
    const auto earlier = Kit::CardButton(counter, "EarlierGifts", Theme::Paper, Theme::FullyRound)
                             .Size(EarlierGiftsWidth, Theme::TouchSize + Theme::Lip);
    _earlierGifts = earlier;
    Kit::Icon(earlier, "glyph/arrow-up-bold", 52, Theme::Blue).Left(30);
    earlier->Caption = Kit::Text(earlier, {}, Theme::Strong.In(Theme::Blue)).Fill().FillWidth(92, 30);
    _earlierGifts->OnClick.Connect(this, [this] { ScrollToEarlierGift(); });
    Localization::OnLanguageChanged().Connect(this, [this] { _earlierGiftCount = 0; });
    _earlierGifts->SetActive(false);

    const auto track = Kit::ScrollList(sheet, 0).FillWidth().FillHeight(CounterHeight, PlayBand);
    _scrollRect = track;
    _content = _scrollRect->Content;
    // The track rests with a whole stage under the bar, wherever it was flicked to, so that no card stands cut there;
    // its top shade stays within a stage's margin above its card, and only eases the cut edge on the way.
    _snap = track.With<ScrollSnap>();
    _snap->Coasts = true;
    _snap->SnapOffset = 0;
    // On the way, as when the window scrolls along the stages just passed, a stage slipping under the bar fades out
    // whole before a third of it has gone; at the foot, the next stage shows once two thirds of it have come up, so
    // that no sliver of its card stands over the play button.
    _fades = Kit::EdgeFades(track, Theme::Ground, TopFade, 60);
    _rowStep = RowStep;
    _fades->TopRowFade = _rowStep / 3;
    _fades->BottomRowFade = _rowStep / 3;
    BuildPlayButton(sheet)->OnClick.Connect(this, OnPlayClick);
}

Promise<> PassEventMainView::Setup(const PassEventData& data, int showStage, int stageProgressMax,
                                   int stageProgressCurrent, int seenStage, int seenStageProgress) {
    EventMainView::Setup(data);
    _stageTextRect->SetLocalScale(1);
    _progressSequence.Kill();

    if (showStage == seenStage) {
        SetStageText(showStage);
        const float end = stageProgressMax > 0 ? static_cast<float>(stageProgressCurrent) / stageProgressMax : 1;
        if (seenStageProgress == stageProgressCurrent) {
            _progressBar->Fill->FillAmount = end;
            SetProgress(stageProgressCurrent, stageProgressMax);
            return Promise<>::Resolved();
        }
        const float start = stageProgressMax > 0 ? static_cast<float>(seenStageProgress) / stageProgressMax : 0;
        _progressBar->Fill->FillAmount = start;
        const float duration = std::abs(end - start);
        _progressSequence =
            Tweens::Sequence(CurrentUse())
                .Append(Tweens::Value(CurrentUse(), start, end, duration,
                                      [bar = _progressBar](float fill) { bar->Fill->FillAmount = fill; }))
                .Join(Tweens::Count(CurrentUse(), seenStageProgress, stageProgressCurrent, duration,
                                    [this, stageProgressMax](int value) { SetProgress(value, stageProgressMax); }));
        return _progressSequence;
    }

    // Counts through each stage passed since the last visit, punching the stage number at each.
    SetStageText(seenStage);
    Tween sequence = Tweens::Sequence(CurrentUse()).AppendInterval(0.5f);
    for (int stage = seenStage; stage <= showStage && data.Stages.HasIndex(stage); ++stage) {
        const int points = data.Stages[stage].PointsToOpen;
        const bool isShown = stage == showStage;
        const int to = isShown ? stageProgressCurrent : points;
        const float end = points > 0 ? static_cast<float>(to) / points : 1;
        const int from = stage == seenStage ? seenStageProgress : 0;
        const float start = points > 0 ? static_cast<float>(from) / points : 0;
        if (stage == seenStage) {
            SetProgress(from, points);
            _progressBar->Fill->FillAmount = start;
        }
        const float duration = std::max(0.f, (end - start) * 0.5f);
        sequence
            .Append(Tweens::Value(CurrentUse(), start, end, duration,
                                  [bar = _progressBar](float fill) { bar->Fill->FillAmount = fill; }))
            .Join(Tweens::Count(CurrentUse(), from, to, duration,
                                [this, points](int value) { SetProgress(value, points); }));
        if (isShown) continue;
        sequence.Append(Tweens::PunchScale(_stageTextRect, 0.3f, 0.3f, 0, 1)).AppendCallback([this, stage] {
            SetStageText(stage + 1);
            _progressBar->Fill->FillAmount = 0;
        });
    }
    _progressSequence = sequence;
    return _progressSequence;
}

void PassEventMainView::SetStageText(int stage) {
    _starImage->SetActive(stage == 0);
    _stageText->SetActive(stage != 0);
    _stageText->SetText(std::to_string(stage));
}

void PassEventMainView::SetProgress(int current, int max) {
    _progressBar->Caption->SetText(Format("{0}/{1}", current, max));
}

Handle<PassEventItemView> PassEventMainView::SpawnStageView() {
    const auto stage = ObjectPool::CreatePoolAndSpawn<PassEventItemView>(_content);
    stage->SetHeight(_rowStep);
    return stage;
}

void PassEventMainView::Rebuild() {
    Layout::Refresh(*_content);
    FitRows();
    Layout::Refresh(*_content);
    FitTrackEnd();
    _snap->RefreshViews();
}

// The track shows whole stages from its top to its foot: as many as its room holds at rows no shorter than the
// least, so that no room is left over under the last of them above the play button.
void PassEventMainView::FitRows() {
    const float room = _scrollRect->Self().Height();
    const float stages = std::max(1.f, std::floor(room / LeastRowStep));
    const float step = std::clamp(room / stages, LeastRowStep, MostRowStep);
    // The shades stay within the margins above and below a card, so that the stages resting whole in view show
    // unshaded from the top of the track to its foot.
    _fades->TopLength = _fades->BottomLength = (step - PassEventItemView::CardHeightIn(step)) / 2;
    _fades->TopRowFade = _fades->BottomRowFade = step / 3;
    if (std::abs(step - _rowStep) < 0.5f) return;
    _rowStep = step;
    for (Node* child : _content->Children()) {
        if (const Handle<PassEventItemView> stage = child->Get<PassEventItemView>()) stage->SetHeight(step);
    }
    Layout::Refresh(*_content);
}

// Below its last stage the track leaves the room that its end needs to rest on a stage's edge as well.
void PassEventMainView::FitTrackEnd() {
    Padding& padding = _content->Get<LayoutGroup>()->Padding;
    const float overflow = _content->Height() - padding.Bottom - _scrollRect->Self().Height();
    const float room = overflow > 0 ? _rowStep * std::ceil(overflow / _rowStep - 1e-3f) - overflow : 0;
    if (std::abs(padding.Bottom - room) < 0.5f) return;
    padding.Bottom = room;
    Layout::Refresh(*_content);
}

std::pair<Handle<PassEventItemView>, int> PassEventMainView::GiftsAbove() const {
    const float top = _scrollRect->Self().WorldRect().Max().y;
    Handle<PassEventItemView> first;
    int count = 0;
    for (Node* child : _content->Children()) {
        const Handle<PassEventItemView> stage = child->Get<PassEventItemView>();
        if (!stage || !child->ActiveSelf()) continue;
        // Stages run down the track: the first below the view's top ends the search.
        if (child->WorldRect().Center().y <= top) break;
        if (!stage->WaitsForClaim()) continue;
        if (!first) first = stage;
        ++count;
    }
    return {first, count};
}

// Only while the track is the player's to scroll: on the glide along the stages just reached it is not.
void PassEventMainView::ShowEarlierGifts() {
    const int count = _scrollRect->Enabled() ? GiftsAbove().second : 0;
    if (count > 0 && count != _earlierGiftCount)
        _earlierGifts->Caption->SetText(Localization::TranslateCount("pass_event.gifts_above", count));
    _earlierGiftCount = count;
    if (_earlierGifts->Self().ActiveSelf() != (count > 0)) _earlierGifts->SetActive(count > 0);
}

void PassEventMainView::ScrollToEarlierGift() {
    const Handle<PassEventItemView> stage = GiftsAbove().first;
    if (!stage || !_scrollRect->Enabled()) return;
    const float row = _content->WorldRect().Max().y - stage->Self().WorldRect().Max().y;
    const float unit = _content->WorldRect().Height() / std::max(1.f, _content->Height());
    const float target = std::clamp(std::round(row / unit / _rowStep) * _rowStep, 0.f, EndPosition());
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(false);
    _earlierGifts->SetActive(false);
    _scrollSequence.Kill();
    _scrollSequence = Tweens::AnchorMoveY(_content, target, EarlierGiftsGlide)
                          .SetEase(Ease::OutCubic)
                          .OnComplete(CurrentUse(), [scroll = _scrollRect] { scroll->SetEnabled(true); });
}

void PassEventMainView::LateUpdate() {
    ShowEarlierGifts();
    // A window of another shape leaves the track another height.
    if (const float height = _scrollRect->Self().Height(); height != _fittedHeight) {
        _fittedHeight = height;
        FitRows();
        FitTrackEnd();
    }
}

float PassEventMainView::ContentWidth() const {
    return _content->Width();
}

float PassEventMainView::EndPosition() const {
    return std::max(0.f, _content->Height() - _scrollRect->Self().Height());
}

// The row of the stage before sits at the top, so that the line into this stage shows whole.
float PassEventMainView::GetAnchoredPosition(int stage) const {
    if (stage <= 1) return 0;
    return std::clamp(_rowStep * static_cast<float>(stage - 1), 0.f, EndPosition());
}

void PassEventMainView::ScrollTo(int stage) {
    _scrollRect->SetEnabled(false);
    Layout::Refresh(*_content);
    FitTrackEnd();
    _content->SetAnchoredY(GetAnchoredPosition(stage));
    _scrollRect->SetEnabled(true);
}

Promise<> PassEventMainView::AnimateScroll(int start, int end, const List<Handle<PassEventItemView>>& views,
                                           bool isStageLast) {
    const float y0 = _content->AnchoredPosition().y;
    const float y1 = GetAnchoredPosition(end);
    const int first = start - 1;
    const int n = end - first - (isStageLast ? 0 : 1);
    _scrollRect->SetEnabled(false);
    _scrollSequence.Kill();
    if (n <= 0) {
        _scrollRect->SetEnabled(true);
        return Promise<>::Resolved();
    }

    const auto filled = New<int>(0);
    const auto fill = [views, first, n, filled](float progress) {
        for (int i = 0; i < n; ++i) {
            const float amount = std::clamp(progress * static_cast<float>(n) - static_cast<float>(i), 0.f, 1.f);
            if (views.HasIndex(first + i)) views[first + i]->SetGreenMaskFill(amount);
            if (amount >= 1 && *filled == i) {
                ++*filled;
                HapticsController::PlayHaptic(HapticType::Light);
            }
        }
    };
    Tween sequence = Tweens::Sequence(CurrentUse()).AppendInterval(0.5f).AppendCallback([] {
        HapticsController::PlayHaptic(HapticType::Light);
    });
    const float duration = static_cast<float>(n);
    sequence.Append(Tweens::Value(CurrentUse(), 0.f, 1.f, duration, fill));
    if (n >= 2) sequence.Join(Tweens::AnchorMoveY(_content, y1, duration).SetEase(Ease::Linear));
    sequence.OnComplete(CurrentUse(), [scroll = _scrollRect] { scroll->SetEnabled(true); });
    (void)y0;
    _scrollSequence = sequence;
    return _scrollSequence;
}

void PassEventMainView::Dispose() {
    _scrollSequence.Kill();
    _progressSequence.Kill();
    _scrollRect->SetEnabled(true);
}

}  // namespace Code
