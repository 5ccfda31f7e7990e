/*
 * Fades a three-step explanation in over a dark backdrop and waits for the player to dismiss it.
 * Build gathers the pieces, Animate hides them, plays them in one after another and returns a
 * pending promise, and Dismiss fades the card out and resolves it. Until the reveal ends the
 * button is locked and a back key is only remembered. Build has to come first, since Animate works
 * on the lists it fills.
 */
#include "shop/piggy/piggy_bank_info_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float FadeDuration = 0.3f;
constexpr float StepDuration = 0.4f;
constexpr float StepPause = 0.1f;

}  // namespace

REGISTER_TEMPLATE(PiggyBankInfoView);

void PiggyBankInfoView::Build() {
    const auto frame = Kit::InfoOverlay(this, "piggy.title",
                                        {{"emoji/framed-picture", "piggy.info_1"},
                                         {"emoji/pig-face", "piggy.info_2"},
                                         {"emoji/money-bag", "piggy.info_3"}});
    _mainCanvasGroup = Kit::Place(this).With<CanvasGroup>();
    _background = frame.Back;
    _tapText = frame.Prompt;
    for (const Handle<Node> step : frame.Steps) {
        // The panel child just before a step is the arrow that leads to it. The first step has
        // none, so three steps give two arrows, and arrow i stands after step i.
        if (!_steps.IsEmpty()) _arrows.Add(frame.Panel->Child(step->SiblingIndex() - 1).Get<Image>());
        _steps.Add(Kit::Place(step).With<CanvasGroup>());
    }
    _button = frame.Button;
    _button->OnClick.Connect(this, &PiggyBankInfoView::Dismiss);
}

Promise<> PiggyBankInfoView::Animate() {
    Enable();
    _mainCanvasGroup->Alpha = 1;
    _button->Interactable = false;
    _backHeld = false;
    _background->Color.A = _tapText->Color.A = 0;

    const Tween reveal = Tweens::Sequence(this).Append(Tweens::Fade(_background, Theme::DeepDim.A, FadeDuration));
    for (int i = 0; i < _steps.Count(); ++i) {
        _steps[i]->Alpha = 0;
        reveal.Append(Tweens::Fade(_steps[i], 1, StepDuration));
        if (const Handle<Image> arrow = _arrows.GetOr(i)) {
            arrow->Color.A = 0;
            reveal.Join(Tweens::Fade(arrow, 1, StepDuration));
        }
        reveal.AppendInterval(StepPause);
    }
    reveal.Append(Tweens::Fade(_tapText, 1, StepDuration)).OnComplete(this, [this] {
        _button->Interactable = true;
        if (std::exchange(_backHeld, false)) Dismiss();
    });
    return _promise = Promise<>::Pending();
}

void PiggyBankInfoView::OnBackKey() {
    if (_button->Interactable) {
        Dismiss();
    } else if (_promise) {
        // Pressed while the steps still fade in: it dismisses the card as soon as a tap would.
        _backHeld = true;
    }
}

Promise<> PiggyBankInfoView::Dismiss() {
    // Taking the promise out first makes a second call during the fade find none and return, so it
    // is resolved once.
    const Promise<> promise = std::exchange(_promise, nullptr);
    if (!promise) co_return;
    co_await Tweens::Fade(_mainCanvasGroup, 0, FadeDuration);
    promise.Resolve();
}

}  // namespace Code
