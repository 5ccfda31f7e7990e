#pragma once

#include "ui/view.h"

namespace Code {

/// One sub-tab of a screen: selected, it is filled and cannot be pressed again.
class BadgesButtonView : public Behaviour {
public:
    Event<> OnClick;

    /// The button's name is how scripted play finds it: "BadgesButtonView/<name>".
    void Build(std::string_view name, std::string_view term);

    Handle<Label> Text() const { return _text; }

    void SetState(bool isSelected);
    /// Whether there is news behind it; the mark shows while the sub-tab is not the open one.
    void SetInformer(bool active);
    void Translate();
    /// Sets the text and settles its size at once, for a caller that reads it in the same frame.
    void SetButtonText();

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowInformer();

    Handle<Kit::PushButton> _button;
    Handle<Label> _text;
    Handle<Image> _informerImage;
    bool _hasNews = false;
    std::string _term;
};

}  // namespace Code
