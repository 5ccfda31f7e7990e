#pragma once

#include "engine/tween/tween.h"
#include "ui/widgets/mini_widgets_container.h"

namespace Code {

/// A ticket on its way into the mini widget.
class PiggyBankTicketAnimationView : public Behaviour {
public:
    Handle<Image> TicketImage;

    void Build();
};

/// The same for a full piggy, off which it slides.
class PiggyBankTicketFullAnimationView : public PiggyBankTicketAnimationView {};

/// The piggy bank as a small counter of tickets.
class PiggyMiniWidget : public IMiniWidget {
public:
    Event<> OnClick;

    void Build();
    void SetProgress(int tickets);
    void SetFullState(bool canOpen, bool isFull);
    void Reset();
    void SetIsOverlayState(bool isOverlay);

    Promise<> Show();
    Promise<> Hide();
    Promise<> FlyTicket(int tickets, bool canOpen, bool isFull);
    Promise<> FlyFullTicket();

private:
    void BeginFlight(Handle<PiggyBankTicketAnimationView> ticket);
    void FlyIn(float duration);
    void EndFlight();

    Handle<Canvas> _canvas;
    Handle<Image> _glow;
    Handle<Label> _amountText;
    Handle<Node> _fullPanel;
    Handle<PiggyBankTicketAnimationView> _ticket;
    Tween _flySequence;
};

}  // namespace Code
