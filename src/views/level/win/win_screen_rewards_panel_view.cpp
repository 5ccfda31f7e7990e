#include "views/level/win/win_screen_rewards_panel_view.h"

#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/widgets/layout_extensions.h"

namespace Code {
namespace {

constexpr float RowHeight = 64;
constexpr float TitleStyleSize = 46;
/// Between a row's title and its amount, at the least.
constexpr float TitleGap = 48;
constexpr float PaddingX = 48;
constexpr float PaddingY = 16;
constexpr float CountDuration = 1;
constexpr float PauseBetweenCounts = 0.2f;
constexpr float AppearDuration = 0.25f;
constexpr float PunchDuration = 0.3f;
constexpr float EmptiedFadeOut = 0.2f;
constexpr float EmptiedFadeIn = 0.35f;
/// When a row's second count sets off: after its first count, the bow that ends it, and a breath.
constexpr float SecondCountAt = CountDuration + PunchDuration + PauseBetweenCounts;
/// A poured row sends no more coins than these.
constexpr int MostPouredCoins = 12;
constexpr float PourFlight = 0.4f;
constexpr float PouredCoinSize = 44;
/// How far out to the left of the line between the rows' pictures a coin's arc bends: away from the numbers, which
/// stand to the right of the pictures, and short of the titles.
constexpr float PourArc = 100;

constexpr float StartPosition = 130;
constexpr float EndPosition = 212;
constexpr float MinWidth = 720;
constexpr int RowsThatHideTheCaption = 4;
/// More rows than these are drawn smaller, so that the cards above keep their place.
constexpr int RowsAtFullSize = 3;
constexpr float MaxHeight = RowsAtFullSize * RowHeight + 2 * PaddingY + Theme::Lip;

}  // namespace

REGISTER_TEMPLATE(GameplayWinRewardView);

// A row reads as a line of the card: what is paid on the left, how much on the right.
void GameplayWinRewardView::Build() {
    Kit::Place(this).Height(RowHeight).FillWidth();
    _title = Kit::Text(this, {}, Theme::Body.Sized(TitleStyleSize)).FillHeight().Left();
    _text = Kit::Text(this, {}, Theme::Strong.Sized(56)).FillHeight().Right();
}

void GameplayWinRewardView::Setup(const std::string& spriteText, int amount, int upAmount, bool countDown,
                                  const std::string& titleTerm) {
    _spriteText = spriteText;
    _amount = amount;
    _upAmount = upAmount;
    _countDown = countDown;
    _roomFor = 0;
    ShowCount(0);
    _text->Color.A = 0;
    _text->Self().SetLocalScale(0);
    _titleTerm = titleTerm;
    _emptiedTerm.clear();
    _title->SetTerm(titleTerm);
    _title->SetActive(!titleTerm.empty());
    // The title comes in with the panel, so that the panel never shows empty; the number only with its count, so that
    // a row never reads as a reward of 0 while it waits its turn.
    _title->Color.A = 1;
    Self().SetActive(true);
    Self().SetHeight(RowHeight);
    // Without a title the number stands alone in the middle of its line.
    // A row from the pool may come with the column width of an earlier card.
    if (titleTerm.empty()) {
        Kit::Place(_text->Self()).HugWidth().FillHeight().AtX(0);
    } else {
        Kit::Place(_text->Self()).HugWidth().FillHeight().Right();
    }
}

float GameplayWinRewardView::AmountWidth() {
    const std::string shown = _text->Text();
    ShowCount(std::max(_amount + _upAmount, _roomFor));
    const float width = _text->PreferredWidth();
    _text->SetText(shown);
    return width;
}

float GameplayWinRewardView::Rebuild(float amountColumn) {
    const float title = TitleWidth();
    if (title <= 0) return AmountWidth();
    // The titled rows' amounts share one column at the right, as wide as the widest, each starting at its left edge:
    // their pictures stand one above another, and a short number does not push its picture out of line.
    Kit::Place(_text->Self()).FillHeight().Width(amountColumn).Right();
    _text->Alignment = TextAlign::Left;
    return title + TitleGap + amountColumn;
}

// As wide as the title needs in any language, so that another language finds room for it as well; the words that an
// emptied row takes in its place as well, so that the card keeps its width when they come.
float GameplayWinRewardView::TitleWidth() {
    if (!_title->Self().ActiveSelf()) return 0;
    // Measured in both words, it is left in the words it had: an emptied row keeps saying where its amount went.
    const std::string shown = _title->Term();
    float widest = 0;
    for (const std::string* term : {&_titleTerm, &_emptiedTerm}) {
        if (term->empty()) continue;
        _title->SetTerm(*term);
        widest = std::max(widest, LayoutExtensions::WidestInAnyLanguage(*_title));
    }
    _title->SetTerm(shown);
    return widest;
}

// The number grows in as its count sets off, so that what it shows first is already on its way up.
Tween GameplayWinRewardView::Appear() {
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(_text, 1, AppearDuration))
        .Join(Tweens::Scale(_text->Self(), 1, AppearDuration));
}

Tween GameplayWinRewardView::AnimateViewCount(float& figuresDone) {
    const Tween counts = Tweens::Sequence(this).Append(CountAndPunch(0, _amount)).Join(Appear());
    if (_upAmount > 0) {
        counts.AppendInterval(PauseBetweenCounts).Append(CountAndPunch(_amount, _amount + _upAmount));
    } else if (_countDown) {
        counts.AppendInterval(PauseBetweenCounts).Append(Count(_amount, 0));
        counts.Append(Punch());
    }
    figuresDone = counts.Duration();
    if (_countDown && _upAmount <= 0 && !_emptiedTerm.empty() && _amount > 0) counts.Append(TurnToEmptied());
    return counts;
}

// Emptied, and its 0 bowed, the row fades out and comes back saying where its amount went, beside that amount: a calm
// change of words, never a figure that jumps back up.
Tween GameplayWinRewardView::TurnToEmptied() {
    const auto fadeTo = [this](float alpha, float seconds) {
        return Tweens::Sequence(this)
            .Append(Tweens::Fade(_title, alpha, seconds))
            .Join(Tweens::Fade(_text, alpha, seconds));
    };
    return Tweens::Sequence(this)
        .Append(fadeTo(0, EmptiedFadeOut))
        .AppendCallback([this] {
            _title->SetTerm(_emptiedTerm);
            ShowCount(_amount);
        })
        .Append(fadeTo(1, EmptiedFadeIn));
}

Tween GameplayWinRewardView::PourInto(GameplayWinRewardView& total, Handle<Node> layer) {
    // The coins leave while this row counts down and the total counts up, the last one landing as both counts end.
    const Tween pour = Tweens::Sequence(this);
    const int coins = std::min(_amount, MostPouredCoins);
    const float spacing = coins > 1 ? (CountDuration - PourFlight) / static_cast<float>(coins - 1) : 0;
    const Sprite picture = TextSpriteIds::PictureOf(total._spriteText);
    const Handle<GameplayWinRewardView> from(this);
    const Handle<GameplayWinRewardView> into(&total);
    for (int i = 0; i < coins; ++i) {
        const float takeOff = SecondCountAt + spacing * static_cast<float>(i);
        auto coin = std::make_shared<Handle<FlyAnimationView>>();
        pour.InsertCallback(takeOff, [from, layer, picture, coin] {
            if (!from || !layer) return;
            *coin = ObjectPool::CreatePoolAndSpawn<FlyAnimationView>(layer);
            (*coin)->SetImage(picture);
            Kit::Place((*coin)->Self()).Floating().Size(PouredCoinSize);
            (*coin)->Self().SetPosition(from->PictureCenter());
        });
        // Both ends are read as the coin flies, so that it lands on the total wherever the card has moved it.
        pour.Insert(takeOff, Tweens::Value(this, 0.0f, 1.0f, PourFlight, [from, into, coin](float progress) {
                                 if (!*coin || !from || !into) return;
                                 const Vector2 a = from->PictureCenter();
                                 const Vector2 b = into->PictureCenter();
                                 const float out = PourArc * from->Self().WorldScale().x;
                                 const Vector2 control = (a + b) / 2.0f - Vector2{out, 0};
                                 (*coin)->Self().SetPosition(Bezier::QuadraticLerp(a, control, b, progress));
                             }).SetEase(Ease::InOutSine));
        pour.InsertCallback(takeOff + PourFlight, [coin] { ObjectPool::Recycle(std::exchange(*coin, nullptr)); });
    }
    return pour;
}

// The picture before the number, which stands at the left end of the amount.
Vector2 GameplayWinRewardView::PictureCenter() const {
    const Rect rect = _text->Self().WorldRect();
    const float scale = _text->Self().WorldScale().x;
    const float picture = _text->FittedFontSize() * scale;
    const float left =
        _text->Alignment == TextAlign::Left ? rect.Min.x : rect.Max().x - _text->PreferredWidth() * scale;
    return {left + picture / 2, rect.Center().y};
}

Tween GameplayWinRewardView::Punch() {
    return Tweens::PunchScale(_text->Self(), 0.2f, PunchDuration, 0);
}

Tween GameplayWinRewardView::Count(int from, int to) {
    return Tweens::Count(this, from, to, CountDuration, [this](int n) { ShowCount(n); }).SetEase(Ease::Linear);
}

Tween GameplayWinRewardView::CountOnTo(int amount) {
    const int from = _amount + _upAmount;
    _amount = amount;
    _upAmount = 0;
    return CountAndPunch(from, amount);
}

Tween GameplayWinRewardView::CountAndPunch(int from, int to) {
    return Tweens::Sequence(this).Append(Count(from, to)).Append(Punch());
}

// A plain number, as on every row, never as "x7", which beside the "Get x2" button below would read as another
// multiplier.
void GameplayWinRewardView::ShowCount(int value) {
    _text->SetText(Format("{0} {1}", _spriteText, value));
}

void WinScreenRewardsPanelView::Build() {
    // The rows stand one under another, and the card grows upward with them from above the buttons.
    const auto panel = Kit::Place(this)
                           .Width(MinWidth)
                           .Bottom(EndPosition)
                           .AsColumn(0)
                           .Padding(PaddingX, PaddingX, PaddingY, PaddingY + Theme::Lip);
    panel.HugHeight();
    _canvasGroup = panel.With<CanvasGroup>();
    Kit::Card(panel).Fill();
    _layout = panel;
    _rewardsText = Kit::Text(panel, "win.rewards", Theme::Body).Height(RowHeight).FillWidth();
}

Handle<GameplayWinRewardView> WinScreenRewardsPanelView::AddPanel(const std::string& spriteText, int amount,
                                                                  int upAmount, bool countDown,
                                                                  const std::string& titleTerm) {
    const auto row = ObjectPool::CreatePoolAndSpawn<GameplayWinRewardView>(_layout);
    row->Setup(spriteText, amount, upAmount, countDown, titleTerm);
    _views.Add(row);
    return row;
}

void WinScreenRewardsPanelView::HideCanvas() {
    _sequence.Kill();
    _canvasGroup->Alpha = 0;
    ObjectPool::RecycleAll(_views);
    RecycleCoins();
}

void WinScreenRewardsPanelView::Rebuild() {
    float amounts = 0;
    for (const auto& row : _views) {
        if (row->HasTitle()) amounts = std::max(amounts, row->AmountWidth());
    }
    float widest = 0;
    for (const auto& row : _views) widest = std::max(widest, row->Rebuild(amounts));
    // Rows that carry titles of their own say what they are; the caption stands over bare numbers only.
    const bool rowsNamed = _views.All([](const auto& row) { return row->HasTitle(); });
    _rewardsText->SetActive(_views.Count() < RowsThatHideTheCaption && !rowsNamed);
    const float width = std::max(MinWidth, widest + 2 * PaddingX);
    Self().SetWidth(width);
    Layout::Refresh(Self());
    // A card wider than the content, or taller than the room under the cards, is drawn smaller rather than cut.
    Self().SetLocalScale(std::min({1.0f, Theme::ContentWidth / width, MaxHeight / Self().Height()}));
    // It rests by its middle, so that a row that leaves later takes its room from above and below alike, and the card
    // stays in the middle of the room between the buttons and the cards.
    Self().SetPivot({0.5f, 0.5f});
    _restingY = EndPosition + Self().Height() * Self().LocalScale().y / 2;
}

float WinScreenRewardsPanelView::RestingTop() {
    if (_views.IsEmpty()) return EndPosition;
    Rebuild();
    return EndPosition + Self().Height() * Self().LocalScale().y;
}

Promise<> WinScreenRewardsPanelView::AnimateShow() {
    Rebuild();
    Self().SetAnchoredY(_restingY - (EndPosition - StartPosition));
    _canvasGroup->Alpha = 0;
    // The rows come with it, by their titles; each number comes as its count sets off.
    return NewSequence()
        .Append(Tweens::Fade(_canvasGroup, 1, 0.4f))
        .Join(Tweens::AnchorMoveY(Self(), _restingY, 0.4f).SetEase(Ease::OutBack));
}

Promise<> WinScreenRewardsPanelView::AnimateItems() {
    const Tween counts = NewSequence();
    RecycleCoins();
    // A row that empties itself pours its coins into the row that takes them up, the first one that adds any, while
    // the one counts down and the other up.
    const auto total = _views.FindOr([](const auto& row) { return row->UpAmount() > 0; });
    const auto poured = _views.FindOr([&](const auto& row) { return total && row != total && row->PoursOut(); });
    float figuresDone = 0;
    for (const auto& row : _views) {
        float rowDone = 0;
        counts.Insert(0, row->AnimateViewCount(rowDone));
        figuresDone = std::max(figuresDone, rowDone);
        if (row == poured) counts.Insert(0, row->PourInto(*total, Self()));
    }
    // What waits for the rewards waits for their figures: a row that then says where its amount went changes its words
    // as the buttons come.
    const Promise<> counted = Promise<>::Pending();
    counts.InsertCallback(figuresDone, [counted] { counted.Resolve(); });
    return Promises::Race({counted, counts});
}

void WinScreenRewardsPanelView::SetAnimationSpeed(float speed) {
    _currentAnimSpeed = speed;
    _sequence.SetTimeScale(speed);
}

void WinScreenRewardsPanelView::RecycleCoins() {
    for (const Handle<FlyAnimationView>& coin : Self().GetAllInChildren<FlyAnimationView>()) ObjectPool::Recycle(coin);
}

Tween WinScreenRewardsPanelView::NewSequence() {
    _sequence.Kill();
    return _sequence = Tweens::Sequence(this).SetTimeScale(_currentAnimSpeed);
}

}  // namespace Code
