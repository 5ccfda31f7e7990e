#pragma once

#include "engine/tween/tween.h"
#include "views/events/event_card_view.h"

namespace Code {

/// The digging card: the pickaxes at hand, and a swinging pickaxe while they are there to spend.
class DiggingEventCardView : public EventCardView {
public:
    void Build();
    void SetPickaxes(int count);
    /// Restarts the swing from its rest each time it is turned on.
    void SetActiveReadyState(bool isActive);
    void UpdateTimer(int currentTime) override;

private:
    void OnDestroy() override { _readyTween.Kill(); }

    Handle<Kit::Plate> _pickaxes;
    Tween _readyTween;
};

}  // namespace Code
