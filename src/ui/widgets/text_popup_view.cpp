#include "ui/widgets/text_popup_view.h"

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/screen_space.h"
#include "ui/kit/kit.h"
#include "ui/kit/safe_area.h"
#include "ui/kit/tip_room.h"

namespace Code {
namespace {

/// Every bubble made so far; a pool keeps them, and the ones destroyed with their scene read as null.
Static<List<Handle<TextPopupView>>> Bubbles;

/// How far below the top of the screen the bubble's top stands, unless what stands above it says otherwise.
constexpr float AtLevelStart = 420;
constexpr float OnWinScreen = 60;
/// It grows to its size from its top as it fades in, where it stands: on its way in from anywhere else it would pass
/// over what stands beside that place, the headline and the balance, or the rows above the board.
constexpr float ComingInScale = 0.9f;

}  // namespace

REGISTER_TEMPLATE(TextPopupView);

void TextPopupView::Build() {
    _safeArea = Kit::Safe(Kit::Place(this).Fill());
    const auto bubble = Kit::Card(this).Width(940).Top(AtLevelStart).HugHeight().AsRow(Theme::Gap);
    bubble.Padding(40, 40, 32, 32 + Theme::Lip).Named("Close");
    Kit::Icon(bubble, "emoji/glowing-star", 120);
    _text = Kit::Paragraph(bubble, {}, Theme::Strong);
    _popupTransform = bubble;
    _popupGroup = bubble.With<CanvasGroup>();
    _button = bubble.With<Button>();
}

void TextPopupView::Awake() {
    Bubbles->RemoveAll([](const Handle<TextPopupView>& bubble) { return !bubble; });
    Bubbles->Add(this);
    _button->OnClick.Connect(this, OnClose);
    _popupGroup->Alpha = 0;
}

void TextPopupView::OnDisable() {
    _closeTween.Kill();
    _showSequence.Kill();
}

void TextPopupView::SetText(std::string_view text) {
    _text->SetText(text);
}

float TextPopupView::LevelStartDrop() const {
    // Below the rows above the board, the offers' icons among them, however many those are now.
    const std::optional<TipArea> area = TipRoom::Current();
    const float rootHeight = Self().Height();
    return area ? std::min(-AtLevelStart, -(1 - area->Ceiling) * rootHeight - Theme::Gap) : -AtLevelStart;
}

void TextPopupView::Update() {
    // Icons that come in under the bars after it push it down, as they push down the board.
    if (!_isStart || _showSequence.IsActive() || _popupGroup->Alpha == 0) return;
    const float y = _popupTransform->AnchoredPosition().y;
    const float to = LevelStartDrop();
    if (y > to + 0.5f) _popupTransform->SetAnchoredY(y + (to - y) * std::min(1.0f, Time::DeltaTime() * 10));
}

Promise<> TextPopupView::Show(bool isStart, float rootHeight) {
    _isStart = isStart;
    _showSequence.Kill();
    if (isStart) {
        _restingY = LevelStartDrop();
    } else if (_winDrop) {
        // Measured from the screen's own top, as what it stands under is.
        _restingY = -*_winDrop - Theme::Gap;
    } else {
        _restingY = -OnWinScreen - (rootHeight - _safeArea->Self().AnchorMax().y * rootHeight);
    }
    // On the win screen the group is off, so the bubble stands whole from its first frame and only grows in.
    _popupGroup->SetEnabled(isStart);
    _popupGroup->Alpha = 0;
    _popupTransform->SetAnchoredPosition({0, _restingY});
    _popupTransform->SetLocalScale(ComingInScale);
    _showSequence = Tweens::Sequence(this)
                        .Join(Tweens::Fade(_popupGroup, 1, FadeDuration))
                        .Join(Tweens::Scale(_popupTransform, 1, FadeDuration).SetEase(Ease::OutCubic));
    return _showSequence;
}

Rect TextPopupView::RestingOnScreen() const {
    Layout::Refresh(*_popupTransform);
    const Rect now = ScreenSpace::RectOf(*_popupTransform);
    const Vector2 size = now.Size / _popupTransform->LocalScale().y;
    const Vector2 top(now.Center().x, now.Max().y);
    return Rect::Between(top - Vector2(size.x / 2, size.y), top + Vector2(size.x / 2, 0));
}

bool TextPopupView::IsVisible() const {
    // A group that is off leaves it whole, however far its alpha has come.
    return IsActiveAndEnabled() && CanvasWalk::GroupAlpha(*_popupTransform) > 0;
}

bool TextPopupView::IsAnyVisible() {
    return Bubbles->Any([](const Handle<TextPopupView>& bubble) { return bubble && bubble->IsVisible(); });
}

Promise<> TextPopupView::Hide(float duration) {
    _closeTween.Kill();
    _closeTween = Tweens::Fade(_popupGroup, 0, duration);
    return _closeTween;
}

}  // namespace Code
