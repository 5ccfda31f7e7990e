#include "scripted/tutorials/tutorial_booster_view.h"

#include "engine/core/time.h"
#include "foundation/scenes/scene_view.h"
#include "playerdata/goods/currency.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

// The cover of every popup: the new booster's words stand on its card.
constexpr Color Shade = Theme::Dim;
constexpr float RewardY = 170;
// The card reaches from a margin over the tag down to one under the claim button, as wide as every popup's; the rays
// turn on it, within it.
constexpr float CardWidth = 930;
constexpr float CardTop = 920;
constexpr float CardBottom = -770;
constexpr float RaysSize = 880;
// A hero's pale gold disc on a card, made opaque so that the rays turn behind it rather than through it.
constexpr Color HeroDisc = Color::Hex(0xFFF6E0);
// The picture lands on the button at the size of the button's own picture, which takes its place there.
constexpr float RewardSize = Theme::BoosterIconSide / TutorialBoosterView::FlightScale;
constexpr float DiscSize = RewardSize * 1.8f;
constexpr float FadeDuration = 0.15f;
constexpr float SecondsPerTurn = 12;
constexpr float FlightDuration = 1;
// The words come in once the cover has darkened most of the board under them, never white over bright arrows.
constexpr float WordsDelay = 0.1f;
constexpr float WordsFade = 0.2f;
// The count stands on the disc beside the picture's foot, clear of what it draws there (a bulb's screw, a hammer's
// handle).
constexpr float CountHeight = Kit::BadgeHeightFor(50);
constexpr Vector2 CountSpot{104, -54};
// However long a lesson's light takes to open on the button, the picture stays on it no longer than this.
constexpr float LongestStay = 1;
// The count rides at the picture's foot until the picture is this many of its own sides from covering the button, and
// reaches the place of the button's own as the picture covers it.
constexpr float CountLeaves = 1;

}  // namespace

REGISTER_SCENE_VIEW(TutorialBoosterView, SceneRoot::Master, Layers::AboveTutorial);

void TutorialBoosterView::Build() {
    Kit::Window(this);
    _bg = Kit::Backdrop(this, Shade);
    const auto panel = Kit::Group(this, "Panel").Fill();
    _panelRectTransform = panel;

    const auto content = Kit::Fader(panel);
    _fadeCanvas = content;
    Kit::Card(content, Theme::Paper, Theme::PopupRadius)
        .Named("Card")
        .Size(CardWidth, CardTop - CardBottom)
        .At(0, (CardTop + CardBottom) / 2);
    _raysTransform = Kit::Rays(content, RaysSize, Theme::Gold.WithAlpha(0.45f)).AtY(RewardY);
    _disc = Kit::Circle(content, DiscSize, HeroDisc).At(0, RewardY);
    Kit::Badge(content, "tutorial.new_booster", Theme::Gold, 96).At(0, 790);
    _titleText = Kit::Text(content, {}, Theme::Display).Width(CardWidth - 2 * Theme::Margin).At(0, 640);
    _descriptionText = Kit::Paragraph(content, {}, Theme::Body.Sized(60)).Size(820, 250).At(0, -330);
    _claimButton = Kit::TextButton(content, "Claim", "common.claim").At(0, -620);

    _rewardRectParent = Kit::Group(panel, "Reward").At(0, RewardY);
    _rewardIcon = Kit::Icon(_rewardRectParent, {}, RewardSize);
    _rewardRect = _rewardIcon->Self();
    // The count hangs by the picture's foot, as on every reward: it pops in with the picture and flies with it to the
    // booster's button, to where the button's own count stands.
    const auto count = Kit::Badge(_rewardRect, {}, {Theme::Ink, Theme::Ink, Theme::White}, CountHeight);
    _amount = count.At(CountSpot.x, CountSpot.y).Hidden();
    _amountFade = count.With<CanvasGroup>();
}

void TutorialBoosterView::Awake() {
    _claimButton->OnClick.Connect(this, OnClaim);
    Disable();
}

void TutorialBoosterView::Setup(const Sprite& sprite, std::string_view titleTerm, std::string_view descriptionTerm,
                                std::string_view claimTerm, const BoosterPopIn& popIn) {
    _rewardIcon->Sprite = sprite;
    // A label that a showing gives no term keeps its words, so that the claim button never stands blank.
    for (const auto& [label, term] : {std::pair{_titleText, titleTerm}, std::pair{_descriptionText, descriptionTerm},
                                      std::pair{_claimButton->Caption, claimTerm}}) {
        if (!term.empty()) label->SetTerm(term);
    }
    _claimButton->Interactable = false;
    _popIn = popIn;
    _wordsTween.Kill();
    _leaving.Kill();

    _bg->Color = Shade;
    _bg->RaycastTarget = true;
    _rewardRect->SetAnchoredPosition({0, 0}).SetLocalScale(0).SetActive(true);
    _disc->SetLocalScale(0);
    _raysTransform->SetLocalScale(0);
    _amount->Self().SetAnchoredPosition(CountSpot).SetLocalScale(1);
    _amountFade->Alpha = 1;
    _fadeCanvas->Self().SetLocalScale(1);
    _fadeCanvas->Alpha = 1;
}

const Node& TutorialBoosterView::Count() const {
    return _amount->Self();
}

bool TutorialBoosterView::CountShows() const {
    return _amount->Self().ActiveInHierarchy() && _amountFade->Alpha > 0;
}

void TutorialBoosterView::SetAmount(int amount) {
    _amount->SetActive(amount > 0);
    _amount->Caption->SetText(AmountText(RewardType::Booster, amount));
}

Promise<> TutorialBoosterView::ShowView() {
    _raysTween.Kill();
    _fadeCanvas->Alpha = 0;
    _wordsTween.Kill();
    _wordsTween =
        Tweens::Fade(_fadeCanvas, 1, WordsFade).SetDelay(WordsDelay).SetEase(Ease::Linear).SetUnscaled().SetLink(this);
    co_await Show(_bg, _panelRectTransform);
    _raysTween = Tweens::Rotate(_raysTransform, -360, SecondsPerTurn)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetUnscaled()
                     .SetLoops(Tween::Endless);
    // The rays burst out from behind the disc as it pops in, rather than turn round an empty middle before it.
    co_await Tweens::Sequence(this)
        .AppendInterval(_popIn.RewardScaleDelay)
        .Append(Tweens::Scale(_rewardRect, _popIn.PunchScale, _popIn.PunchScaleDuration))
        .Join(Tweens::Scale(_disc, _popIn.PunchScale, _popIn.PunchScaleDuration))
        .Join(Tweens::Scale(_raysTransform, 1, _popIn.PunchScaleDuration + _popIn.DefaultScaleDuration))
        .Append(Tweens::Scale(_rewardRect, 1, _popIn.DefaultScaleDuration))
        .Join(Tweens::Scale(_disc, 1, _popIn.DefaultScaleDuration));
    _claimButton->Interactable = true;
}

// The cover stays, as light as the lesson's that follows, so that the level stays dimmed while the picture flies,
// and the lesson's cover takes its place as the window closes.
Promise<> TutorialBoosterView::FadeView() {
    _raysTween.Kill();
    _wordsTween.Kill();
    return Tweens::Sequence(this)
        .Append(Tweens::Fade(_bg, Theme::Dim.A, FadeDuration))
        .Join(Tweens::Fade(_fadeCanvas, 0, FadeDuration))
        .Join(Tweens::Scale(_fadeCanvas->Self(), 0, FadeDuration))
        .SetUnscaled();
}

Promise<> TutorialBoosterView::FlyBoosterReward(Vector2 target, float scaleAmount, Action<> landed,
                                                std::optional<Rect> count) {
    Tweens::Scale(_rewardRect, scaleAmount, 0.3f);
    const Vector2 goal = target - Self().Size() / 2.0f - _rewardRectParent->AnchoredPosition();
    const Tween flight = Tweens::AnchorMove(_rewardRect, goal, FlightDuration);
    if (count && landed) {
        landed = [this, landed = std::move(landed)] {
            Tweens::Fade(_amountFade, 0, CountHandover).SetEase(Ease::Linear).SetLink(this);
            landed();
        };
    }
    // The flight eases out, creeping over its last stretch: the picture has landed once it covers the target, well
    // before the flight ends.
    const float covers = RewardSize * scaleAmount / 2;
    if (count) {
        // The count rides on the picture, and near the end leaves it for where the button's own stands, as tall, and
        // keeps there while the picture creeps in under it. Judged by the way left, it stays with the picture however
        // far the button is.
        const float leaves = covers + CountLeaves * 2 * covers;
        Tweens::Value(this, 0, 1, FlightDuration, [this, count = *count, goal, covers, leaves](float) {
            const float scale = _rewardRect->LocalScale().x;
            if (scale <= 0) return;
            const Vector2 middle =
                Self().Size() / 2.0f + _rewardRectParent->AnchoredPosition() + _rewardRect->AnchoredPosition();
            const Vector2 off = glm::abs(_rewardRect->AnchoredPosition() - goal);
            const float share = Clamp01(InverseLerp(leaves, covers, std::max(off.x, off.y)));
            _amount->Self()
                .SetAnchoredPosition(Lerp(CountSpot, (count.Center() - middle) / scale, share))
                .SetLocalScale(Lerp(1, count.Size.y / (CountHeight * scale), share));
        });
    }
    return flight.OnUpdate(this, [this, goal, covers, landed = std::move(landed)]() mutable {
        const Vector2 off = glm::abs(_rewardRect->AnchoredPosition() - goal);
        if (!landed || off.x > covers || off.y > covers) return;
        std::exchange(landed, {})();
    });
}

void TutorialBoosterView::Leave(Function<bool()> lightOpens) {
    _bg->Color = Theme::Clear;
    _bg->RaycastTarget = false;
    OverrideCanvas(true);
    // The light is looked at only from the next frame on, once the lesson has gone on to open it.
    const int from = Time::FrameCount();
    _leaving.Kill();
    _leaving = Tweens::DelayedCall(this, LongestStay, [this] {
                   Gone();
               }).OnUpdate(this, [this, from, lightOpens = std::move(lightOpens)] {
        if (Time::FrameCount() == from || (lightOpens && lightOpens())) return;
        Gone();
        _leaving.Kill();
    });
}

void TutorialBoosterView::Gone() {
    OverrideCanvas(false);
    ToggleReward(false);
    Disable();
}

Promise<> TutorialBoosterView::HideView() {
    co_await Hide(_bg, _panelRectTransform);
    Disable();
}

void TutorialBoosterView::OverrideCanvas(bool isLifted) {
    GetCanvas()->OverrideSorting = isLifted;
}

}  // namespace Code
