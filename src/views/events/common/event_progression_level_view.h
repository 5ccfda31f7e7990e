#pragma once

#include "ui/view.h"

namespace Code {

/// One stop on the road of a sequential event.
class EventProgressionLevelView : public Behaviour {
public:
    static constexpr float Size = 300;
    /// How far it reaches from its centre: its difficulty's ring stands round it.
    static constexpr float Reach = Size / 2 + 18;
    /// The road draws the stops beside the current one at this scale; their words are sized to read there.
    static constexpr float SmallViewRatio = 0.71929824f;
    /// A road short of room draws all its stops smaller, down to this share of their size.
    static constexpr float LeastFit = 0.8f;

    void Build();

    /// A stop that is still to be won. `gift` is empty unless winning it opens one.
    void ShowOpen(int number, const Sprite& gift);
    void ShowCompleted();
    void SetFill(float fill);
    void SetLevelSize(Color color, std::string_view term);
    void SetDifficulty(Color color, std::string_view term);
    void SetDifficultyEnabled(bool active);

private:
    void SetOpen(bool isOpen);

    Handle<Image> _difficultyCircle;
    Handle<Kit::Plate> _difficultyPlate;
    Handle<Kit::ProgressBar> _fillCircle;
    Handle<Node> _checkmark;
    Handle<Image> _giftIcon;
    Handle<Label> _levelSizeText;
    Handle<Label> _levelNumberText;
};

}  // namespace Code
