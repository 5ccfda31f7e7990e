#pragma once

#include "ui/view.h"

namespace Code {

NAMED_ENUM(MyWorksSliderState, Common, Daily, Secret);

/// Three choices on one track, with a plate under the chosen one.
class MultipleChoiceSliderView : public Behaviour {
public:
    /// None is raised for the choice that is made already.
    Event<> OnCommonClick;
    Event<> OnDailyClick;
    Event<> OnSecretClick;

    void Build(std::string_view commonTerm, std::string_view dailyTerm, std::string_view secretTerm);
    void SetState(MyWorksSliderState state);

private:
    void AddChoice(MyWorksSliderState state, std::string_view term, Event<>& onClick);

    Handle<Node> _slider;
    MyWorksSliderState _state{};
};

}  // namespace Code
