#pragma once

#include "ui/view.h"

namespace Code {

/// One unit of an event's energy.
class EnergyView : public Behaviour {
public:
    void Build();
    void SetFull(bool isFull);

private:
    Handle<Image> _image;
};

/// A travel event's energy, 620 x 130: a row of pips, a plus or a gift, and a timer hanging below.
class EventEnergyMainView : public Behaviour {
public:
    Event<> OnPlusClicked;
    /// Where flying energy lands.
    Handle<Node> EnergyGroupRect;

    void Build();

    void Setup(int active, int total);
    void Rebuild();
    void UpdateEnergy(int active);
    /// The gift, tagged as free, stands for a free energy that can be claimed.
    void UpdateButtonUI(bool canClaimGift, int active, int total);
    /// `time` is the time to the next unit, or what is left of an infinite period.
    void UpdateTimerUI(std::string_view time, int energy, int maxEnergy, bool isInfinite);
    void Dispose();

private:
    void Awake() override;

    Handle<Kit::PushButton> _bgButton;
    Handle<Kit::Plate> _timer;
    Handle<Node> _plusGo;
    Handle<Node> _giftGo;
    Handle<Node> _freeTag;
    List<Handle<EnergyView>> _views;
};

}  // namespace Code
