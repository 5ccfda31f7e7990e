#pragma once

#include "ui/kit/frames.h"
#include "ui/windows/ui_window.h"

namespace Code {

/// "How it works": pictured steps that fade in one after another, and then wait for a tap. A kind files its own:
/// `REGISTER_TEMPLATE_AS(EventInfoView, "DigInfo", [](auto& view) { view.Build("dig.title", {...}); });`
class EventInfoView : public UiWindow {
public:
    void Build(std::string_view titleTerm, std::initializer_list<Kit::InfoStep> steps);

    /// A term that an event's asset leaves empty keeps the card's own words there.
    void SetTitle(std::string_view term) { SetTerm(*_title, term); }
    void SetStepTerm(int step, std::string_view term) { SetTerm(*_stepTexts[step], term); }
    /// The event's own picture, at the top of the card.
    void SetHero(const Sprite& hero);
    Image& StepIcon(int step) const { return *_stepIcons[step]; }
    Label& StepText(int step) const { return *_stepTexts[step]; }
    int StepCount() const { return _stepTexts.Count(); }
    Image& Hero() const { return *_hero; }
    Label& Prompt() const { return *_tapText; }

    /// Resolves when it has faded out again.
    Promise<> Animate();
    /// The back key taps it away, as soon as a tap would be taken.
    void OnBackKey();

private:
    static void SetTerm(Label& label, std::string_view term);
    void Awake() override;
    void Close();

    Handle<CanvasGroup> _mainCanvasGroup;
    Handle<Image> _bg;
    Handle<Label> _title;
    Handle<Image> _hero;
    List<Handle<Image>> _stepIcons;
    List<Handle<Label>> _stepTexts;
    /// Each step's row, and the arrow under it.
    List<List<Handle<CanvasGroup>>> _stepGroups;
    Handle<Label> _tapText;
    Handle<Button> _button;
    Promise<> _promise;
    /// A back key pressed before the card took taps.
    bool _backHeld = false;
};

}  // namespace Code
