#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// The plus that the keys panel wears while keys are missing: it offers one for a ticket or an ad.
class RestoreKeysButtonView : public Behaviour {
public:
    static constexpr float SlideInDuration = 0.5f;
    static constexpr float SlideOutDuration = 0.3f;

    /// Not raised while it slides, or just after a key has set off.
    Event<> OnClick;

    void Build();

    void SetTicketMode(bool isTicket);
    /// It grows out of the panel, and shrinks back into it.
    void SlideIn();
    void SlideOut();
    void StartPulse(float delay = 0);
    void StartPulseDelayed() { StartPulse(5); }
    void StopPulse();
    Promise<> AnimateKeyFlyTo(Handle<Node> target);
    static void PlayBounce(Handle<Node> target);

private:
    Handle<Node> _keyIcon;
    Handle<Node> _ticketGo;
    Handle<Node> _adGo;
    bool _isAnimating = false;
    Tween _slide;
    Tween _pulse;
};

}  // namespace Code
