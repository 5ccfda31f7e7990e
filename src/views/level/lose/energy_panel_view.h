#pragma once

#include "ui/view.h"

namespace Code {

/// The stock of hearts, a white pill of `Width` x 100 that fills up: the heart, the count and, while hearts are
/// missing, the time to the next one under the count and a plus at the end, all inside the pill.
class EnergyPanelView : public Behaviour {
public:
    static constexpr float Width = 296;

    Event<> OnClick;

    void Build();

    /// The heart is dimmed unless the stock `isEnough` for a level; a tap opens a way to refill it, and the plus says
    /// so while it is not full.
    void SetProgress(int currentEnergy, int maxEnergy, bool isEnough);
    void SetTimer(std::string_view text);
    /// The heart, where refilled hearts land.
    Handle<Node> Icon() const;

private:
    void Awake() override;

    Handle<Button> _button;
    Handle<Node> _fill;
    Handle<Image> _energyIcon;
    Handle<Label> _progressText;
    Handle<Label> _timerText;
    Handle<Node> _plus;
};

}  // namespace Code
