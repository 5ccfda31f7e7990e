#pragma once

#include "ui/view.h"

namespace Code {

/// The stock of hearts, 250 x 100: a pill that fills up, with the time to the next heart below it.
class EnergyPanelView : public Behaviour {
public:
    Event<> OnClick;

    void Build();

    /// The heart is dimmed unless the stock `isEnough` for a level.
    void SetProgress(int currentEnergy, int maxEnergy, bool isEnough);
    void SetTimer(std::string_view text);

private:
    void Awake() override;

    Handle<Button> _button;
    Handle<Node> _fillMask;
    Handle<Node> _stick;
    Handle<Image> _energyIcon;
    Handle<Label> _progressText;
    Handle<Kit::Plate> _timer;
    Handle<Node> _plus;
};

}  // namespace Code
