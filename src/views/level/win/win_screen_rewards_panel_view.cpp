#include "views/level/win/win_screen_rewards_panel_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float RowHeight = 124;
/// Between two rows. Each row holds its share of it on both sides, so that a row that narrows away takes its gap along.
constexpr float RowGap = 20;
constexpr float TitleHeight = 52;
constexpr float CountDuration = 1;
constexpr float PauseBetweenCounts = 0.2f;
constexpr float LeaveDuration = 0.25f;

constexpr float StartPosition = 140;
constexpr float EndPosition = 220;
constexpr float MinWidth = 720;
constexpr int RowsThatHideTheCaption = 4;

}  // namespace

REGISTER_TEMPLATE(GameplayWinRewardView);

// The title stands small above the number it names, so a row stays no taller than a bare number.
void GameplayWinRewardView::Build() {
    Kit::Place(this).Size(RowHeight);
    // Larger than a caption, so that it reads at a glance beside the number.
    _title = Kit::Text(this, {}, Theme::Caption.Sized(44)).FillWidth().Top().Height(TitleHeight);
    _text = Kit::Text(this, {}, Theme::Heading).FillWidth().Bottom().Height(RowHeight - TitleHeight);
}

void GameplayWinRewardView::Setup(const std::string& spriteText, int amount, int upAmount, bool countDown,
                                  const std::string& titleTerm) {
    _spriteText = spriteText;
    _amount = amount;
    _upAmount = upAmount;
    _countDown = countDown;
    ShowCount(0);
    _text->Color.A = 0;
    _titleTerm = titleTerm;
    _title->SetTerm(titleTerm);
    _title->SetActive(!titleTerm.empty());
    // The title comes in with the panel, so that the panel never shows empty while its numbers wait their turn.
    _title->Color.A = 1;
    // Without a title the number takes the whole row, as it always did.
    Kit::Place(_text->Self()).FillWidth().Bottom().Height(titleTerm.empty() ? RowHeight : RowHeight - TitleHeight);
}

void GameplayWinRewardView::Rebuild() {
    const std::string shown = _text->Text();
    ShowCount(_amount + _upAmount);
    Kit::Place(this).Size(std::max(_text->PreferredWidth(), TitleWidth()) + RowGap, RowHeight);
    _text->SetText(shown);
}

// As wide as the title needs in any language, so that another language finds room for it as well.
float GameplayWinRewardView::TitleWidth() {
    if (!_title->Self().ActiveSelf()) return 0;
    float widest = 0;
    for (const std::string& language : Localization::Languages()) {
        _title->SetText(Localization::TranslateInto(_titleTerm, language));
        widest = std::max(widest, _title->PreferredWidth());
    }
    _title->SetTerm(_titleTerm);
    return widest;
}

Tween GameplayWinRewardView::FadeOut(float duration, float startDelay) {
    _text->Self().SetLocalScale(0);
    return Tweens::Sequence(this)
        .AppendInterval(startDelay)
        .Append(Tweens::Fade(_text, 1, duration))
        .Join(Tweens::Scale(_text->Self(), 1, duration));
}

Tween GameplayWinRewardView::AnimateViewCount() {
    const Tween counts = Tweens::Sequence(this).Append(CountAndPunch(0, _amount));
    if (_upAmount > 0 || _countDown) {
        counts.AppendInterval(PauseBetweenCounts)
            .Append(CountAndPunch(_amount, _upAmount > 0 ? _amount + _upAmount : 0));
    }
    // A row that has poured its amount into another one leaves, rather than stay on the screen as a zero.
    // It narrows as it goes, so that the rows beside it close up on its place instead of jumping there.
    if (_upAmount == 0 && _countDown) {
        const Handle<Node> row(Self());
        counts.Append(Tweens::Fade(_text, 0, LeaveDuration))
            .Join(Tweens::Scale(_text->Self(), 0, LeaveDuration))
            .Join(Tweens::Fade(_title, 0, LeaveDuration))
            .Join(Tweens::Value(this, row->Width(), 0.0f, LeaveDuration, [row](float width) { row->SetWidth(width); }))
            .AppendCallback([row] { row->SetActive(false); });
    }
    return counts;
}

Tween GameplayWinRewardView::CountAndPunch(int from, int to) {
    return Tweens::Sequence(this)
        .Append(Tweens::Count(this, from, to, CountDuration, [this](int n) { ShowCount(n); }).SetEase(Ease::Linear))
        .Append(Tweens::PunchScale(_text->Self(), 0.2f, 0.3f, 0));
}

void GameplayWinRewardView::ShowCount(int value) {
    _text->SetText(Format("{0} {1}", _spriteText, value));
}

void WinScreenRewardsPanelView::Build() {
    const auto panel = Kit::Place(this).Size(MinWidth, 150).Bottom(EndPosition);
    _canvasGroup = panel.With<CanvasGroup>();
    Kit::Card(panel).Fill();
    _layout =
        Kit::Group(panel, "Rows").Height(RowHeight).AsRow(0).Padding(30 - RowGap / 2, 0).HugWidth().AtY(Theme::Lip / 2);
    _rewardsText = Kit::Text(_layout, "win.rewards", Theme::Body);
}

void WinScreenRewardsPanelView::AddPanel(const std::string& spriteText, int amount, int upAmount, bool countDown,
                                         const std::string& titleTerm) {
    const auto row = ObjectPool::CreatePoolAndSpawn<GameplayWinRewardView>(_layout);
    row->Setup(spriteText, amount, upAmount, countDown, titleTerm);
    _views.Add(row);
}

void WinScreenRewardsPanelView::HideCanvas() {
    _sequence.Kill();
    _canvasGroup->Alpha = 0;
    ObjectPool::RecycleAll(_views);
}

void WinScreenRewardsPanelView::Rebuild() {
    for (const auto& row : _views) row->Rebuild();
    // Rows that carry titles of their own say what they are; the caption stands over bare numbers only.
    const bool rowsNamed = _views.All([](const auto& row) { return row->HasTitle(); });
    _rewardsText->SetActive(_views.Count() < RowsThatHideTheCaption && !rowsNamed);
    Layout::Refresh(*_layout);
    // The caption is the first to go when the rows need its room, before the card is drawn any smaller.
    if (_rewardsText->Self().ActiveSelf() && _layout->Width() > Theme::ContentWidth) {
        _rewardsText->SetActive(false);
        Layout::Refresh(*_layout);
    }
    const float width = std::max(MinWidth, _layout->Width());
    Self().SetWidth(width);
    // Many rows with long titles make a card wider than the content: it is drawn smaller rather than cut.
    Self().SetLocalScale(std::min(1.0f, Theme::ContentWidth / width));
}

Promise<> WinScreenRewardsPanelView::AnimateShow() {
    Rebuild();
    Self().SetAnchoredY(StartPosition);
    _canvasGroup->Alpha = 0;
    const Tween show = NewSequence()
                           .Append(Tweens::Fade(_canvasGroup, 1, 0.4f))
                           .Join(Tweens::AnchorMoveY(Self(), EndPosition, 0.4f).SetEase(Ease::OutBack));
    for (int i = 0; i < _views.Count(); ++i) show.Append(_views[i]->FadeOut(0.25f, 0.2f * static_cast<float>(i)));
    return show;
}

Promise<> WinScreenRewardsPanelView::AnimateItems() {
    const Tween counts = NewSequence();
    for (const auto& row : _views) counts.Insert(0, row->AnimateViewCount());
    return counts;
}

void WinScreenRewardsPanelView::SetAnimationSpeed(float speed) {
    _currentAnimSpeed = speed;
    _sequence.SetTimeScale(speed);
}

Tween WinScreenRewardsPanelView::NewSequence() {
    _sequence.Kill();
    return _sequence = Tweens::Sequence(this).SetTimeScale(_currentAnimSpeed);
}

}  // namespace Code
