#pragma once

#include "ui/view.h"

namespace Code {

/// The stock of hearts, a white pill 100 tall and at least `Width` wide: the heart, the count and, while hearts are
/// missing, the time to the next one and a plus at the end, all on one line where the pill may grow as long as that
/// takes, and otherwise the time on a line of its own under the rest; a slim bar inside its face fills with the share
/// of hearts held.
class EnergyPanelView : public Behaviour {
public:
    static constexpr float Width = 296;

    Event<> OnClick;

    void Build();

    /// The heart is dimmed unless the stock `isEnough` for a level; a tap opens a way to refill it, and the plus says
    /// so while it is not full.
    void SetProgress(int currentEnergy, int maxEnergy, bool isEnough);
    void SetTimer(std::string_view text);
    /// How long the pill may grow, from its left end, to show everything on one line; never less than `Width`.
    void SetWidest(float width);
    float Widest() const { return _widest; }
    /// The heart, where refilled hearts land.
    Handle<Node> Icon() const;

private:
    void Awake() override;
    float OneLineWidth() const;
    void Arrange();

    Handle<Button> _button;
    Handle<Image> _energyIcon;
    Handle<Label> _progressText;
    Handle<Label> _timerText;
    Handle<Node> _plus;
    Handle<Node> _track;
    Handle<Node> _fillMaskRect;
    Handle<Node> _stickRect;
    bool _isFull = true;
    float _share = 1;
    float _widest = Width;
};

}  // namespace Code
