#pragma once

#include "ui/view.h"

namespace Code {

/// One of a row of tabs.
class MultipleChoiceButton : public Behaviour {
public:
    /// Raised with `State`.
    Event<int> OnClick;
    int State = 0;
    Handle<Label> Text;

    void Build(std::string_view name = "Tab", std::string_view term = {}, int state = 0);

    Handle<Node> Transform() const { return Self(); }
    void SetIsActive(bool isActive);
    void SetTerm(std::string_view term);

private:
    void Awake() override;

    Handle<Kit::PushButton> _button;
};

}  // namespace Code
