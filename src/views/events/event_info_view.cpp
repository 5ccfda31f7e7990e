/*
 * Fades in an overlay of explained steps one after another, then waits for the player to close it.
 * Animate returns a promise that Close resolves once the overlay has faded out. The button's
 * Interactable flag doubles as the state: while it is off, a back key press is remembered rather
 * than obeyed.
 */
#include "views/events/event_info_view.h"

#include "foundation/utils/promise_extensions.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float BackFade = 0.3f;
constexpr float StepFade = 0.4f;
constexpr float StepPause = 0.1f;

}  // namespace

void EventInfoView::Build(std::string_view titleTerm, std::initializer_list<Kit::InfoStep> steps) {
    const Kit::InfoFrame frame = Kit::InfoOverlay(this, titleTerm, steps);
    _mainCanvasGroup = Kit::Place(this).With<CanvasGroup>();
    _bg = frame.Back;
    _title = frame.Title;
    _hero = frame.Hero;
    _stepIcons = frame.StepIcons;
    _stepTexts = frame.StepTexts;
    _tapText = frame.Prompt;
    _button = frame.Button;
    for (const Handle<Node>& step : frame.Steps) {
        auto& groups = _stepGroups.Add({step->Add<CanvasGroup>()});
        // Each step but the last must have another child right after it in the panel; that child
        // shares the step's groups and so fades in with it.
        if (step != frame.Steps.Last()) groups.Add(frame.Panel->Child(step->SiblingIndex() + 1).Add<CanvasGroup>());
    }
}

void EventInfoView::SetTerm(Label& label, std::string_view term) {
    if (!term.empty()) label.SetTerm(term);
}

// Without a sprite the hero's parent is hidden too, so no empty frame remains.
void EventInfoView::SetHero(const Sprite& hero) {
    _hero->Sprite = hero;
    _hero->Self().Parent()->SetActive(static_cast<bool>(hero));
}

void EventInfoView::Awake() {
    _button->OnClick.Connect(this, &EventInfoView::Close);
    Disable();
}

Promise<> EventInfoView::Animate() {
    Enable();
    _mainCanvasGroup->Alpha = 1;
    _button->Interactable = false;
    _backHeld = false;
    _bg->Color.A = _tapText->Color.A = 0;

    const Tween sequence = Tweens::Sequence(CurrentUse()).Append(Tweens::Fade(_bg, Theme::DeepDim.A, BackFade));
    for (const auto& groups : _stepGroups) {
        // The start is read before anything is inserted, so all groups of a step fade together.
        // The back fade ends at 0.3, the first step runs from 0.3 to 0.7, and after the pause the
        // second starts at 0.8.
        const float start = sequence.Duration();
        for (const Handle<CanvasGroup>& group : groups) {
            group->Alpha = 0;
            sequence.Insert(start, Tweens::Fade(group, 1, StepFade));
        }
        sequence.AppendInterval(StepPause);
    }
    sequence.Append(Tweens::Fade(_tapText, 1, StepFade)).OnComplete(this, [this] {
        _button->Interactable = true;
        // The held press is cleared as it is read, so it closes the overlay once.
        if (std::exchange(_backHeld, false)) Close();
    });
    return _promise = Promise<>::Pending();
}

void EventInfoView::OnBackKey() {
    if (_button->Interactable) {
        Close();
    } else if (_promise && _promise.IsPending()) {
        // Pressed while the steps still fade in: it closes the card as soon as a tap would.
        _backHeld = true;
    }
}

// The button goes off first, so a second tap cannot start another fade. The overlay is disabled
// before the promise resolves, so whoever waits on it finds the overlay already gone. A back key
// press during this fade only sets `_backHeld`, which the next Animate resets.
void EventInfoView::Close() {
    _button->Interactable = false;
    Tweens::Fade(_mainCanvasGroup, 0, BackFade).SetLink(CurrentUse()).OnComplete(this, [this] {
        Disable();
        PromiseExtensions::ResolveAndClear(_promise);
    });
}

}  // namespace Code
