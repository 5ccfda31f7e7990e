#include "ui/windows/floating_text_window.h"

#include "foundation/pools/object_pool.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float Rise = 100;
constexpr float RiseDuration = 0.7f;
constexpr float Pause = 0.6f;
constexpr float FadeDuration = 0.4f;
/// Around the text, on its plate.
constexpr float PlatePaddingX = 36;
constexpr float PlatePaddingY = 14;
/// At scale 1, the least that callers ask for, a little above the look's smallest text; a spent ticket or heart, at
/// 1.5, stands at the type scale's 68.
constexpr float TextSize = 45;

}  // namespace

REGISTER_TEMPLATE(FloatingTextView);
REGISTER_SCENE_VIEW(FloatingTextWindow, SceneRoot::Master, Layers::AboveTutorial);

void FloatingTextView::Build() {
    _canvasGroup = Kit::Place(this).Height(200).With<CanvasGroup>();
    Self().SetAnchor({0, 0});
    // A dark plate under the text, so that it reads on a pale sheet as well as on a picture.
    _plate = Kit::Rounded(this, Theme::Dim, Theme::CardRadius).Fill(-PlatePaddingY).FillWidth(-PlatePaddingX);
    _text = Kit::OutlinedText(this, {}, TextSize).Fill();
    _text->Wraps = true;
}

void FloatingTextView::ShowText(float x, float y, std::string_view text, float scale) {
    _text->SetText(text);

    // Whatever it says and wherever it starts, all of it stays on the screen.
    const float screenWidth = Self().Parent()->Width();
    const float edge = Theme::Margin + PlatePaddingX * scale;
    const float width = std::min((_text->PreferredWidth() + 1) * scale, screenWidth - 2 * edge);
    const float inset = edge + width / 2;
    x = std::max(inset, std::min(x, screenWidth - inset));
    Self().SetAnchoredPosition({x, y}).SetLocalScale(scale).SetWidth(width / scale);
    // As tall as its lines, so that the plate hugs them.
    Layout::Refresh(Self());
    Self().SetHeight(std::max(_text->PreferredHeight(), _text->FontSize * 1.25f));

    _canvasGroup->Alpha = 0;
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Fade(_canvasGroup, 1, RiseDuration))
                 .Join(Tweens::AnchorMoveY(Self(), y + Rise, RiseDuration))
                 .AppendInterval(Pause)
                 .Append(Tweens::Fade(_canvasGroup, 0, FadeDuration))
                 .OnComplete(this, [this] { ObjectPool::Recycle(Self()); });
}

void FloatingTextWindow::ShowText(float viewportX, float viewportY, std::string_view text, float scale) {
    const auto view = ObjectPool::CreatePoolAndSpawn<FloatingTextView>(Self());
    if (view) view->ShowText(viewportX * Self().Width(), viewportY * Self().Height(), text, scale);
}

void FloatingTextWindow::ShowNoInternet(float viewportX, float viewportY) {
    ShowText(viewportX, viewportY, Localization::Translate("no_internet.title"), 2);
}

void FloatingTextWindow::ShowTicketUse(float viewportX, float viewportY) {
    ShowText(viewportX, viewportY, "-1 " + TextSpriteIds::GetSpriteText(TextSpriteID::Ticket), 1.5f);
}

void FloatingTextWindow::ShowEnergyUse(float viewportX, float viewportY, int amount) {
    ShowText(viewportX, viewportY, Format("-{0} {1}", amount, TextSpriteIds::GetSpriteText(TextSpriteID::MainEnergy)),
             1.5f);
}

}  // namespace Code
