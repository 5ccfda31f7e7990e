/*
 * Shows the piggy bank as a small card with a ticket count, and flies tickets into it. Each flight
 * goes through BeginFlight, which clears the one before and raises the card's canvas, then FlyIn,
 * which starts a new sequence, and at last EndFlight, which recycles the ticket and lowers the
 * canvas. FlyTicket and FlyFullTicket add their own endings to that sequence, so they may append
 * only after FlyIn. One ticket is held at a time.
 */
#include "shop/piggy/piggy_mini_widget.h"

#include "engine/render/screen.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PiggyBankTicketAnimationView);
REGISTER_TEMPLATE(PiggyBankTicketFullAnimationView);
REGISTER_TEMPLATE(PiggyMiniWidget);

void PiggyBankTicketAnimationView::Build() {
    TicketImage = Kit::Icon(this, "emoji/admission-tickets", 140);
}

void PiggyMiniWidget::Build() {
    _canvas = Kit::Layer(Kit::Place(this).Size(Size), Layers::Flights);
    // The canvas sorts on its own layer only while a ticket flies.
    _canvas->OverrideSorting = false;
    const auto button = Kit::CardButton(this, "Piggy").Fill();
    button->OnClick.Connect(this, OnClick);
    _glow = Kit::Glow(button, 240, Theme::Gold);
    Kit::Icon(button, "emoji/pig-face", 130).At(0, 18);
    _amountText = Kit::Text(button, {}, Theme::Small).FillWidth(16).AtY(-64);
    _fullPanel = Kit::Badge(button, "piggy.full", Theme::Red, 48).At(0, -64);
    Reset();
}

void PiggyMiniWidget::SetProgress(int tickets) {
    _amountText->SetText(ToString(tickets));
}

void PiggyMiniWidget::SetFullState(bool canOpen, bool isFull) {
    _fullPanel->SetActive(isFull);
    _glow->SetActive(canOpen);
}

void PiggyMiniWidget::Reset() {
    _glow->Color.A = 1;
    SetFullState(false, false);
}

void PiggyMiniWidget::SetIsOverlayState(bool isOverlay) {
    if (isOverlay) {
        Self().SetAnchor({0, 1}).SetAnchoredPosition({97.5f, -472.5f});
    } else {
        Self().SetAnchor({0.5f, 0.5f});
    }
}

Promise<> PiggyMiniWidget::Show() {
    Self().SetLocalScale(0);
    return Tweens::Sequence(this).Append(Tweens::Scale(Self(), 1.1f, 0.4f)).Append(Tweens::Scale(Self(), 1, 0.15f));
}

Promise<> PiggyMiniWidget::Hide() {
    return Tweens::Scale(Self().SetLocalScale(1), 0, 0.4f);
}

Promise<> PiggyMiniWidget::FlyTicket(int tickets, bool canOpen, bool isFull) {
    // Leaves out the ticket still in the air; the callback below sets the whole count as it lands.
    SetProgress(tickets - 1);
    BeginFlight(ObjectPool::CreatePoolAndSpawn<PiggyBankTicketAnimationView>(Self()));
    FlyIn(0.7f);
    _flySequence.AppendCallback([=, this] {
        SetProgress(tickets);
        SetFullState(canOpen, isFull);
    });
    co_await _flySequence.Append(Tweens::PunchScale(Self(), 0.15f, 0.3f, 0));
    EndFlight();
}

Promise<> PiggyMiniWidget::FlyFullTicket() {
    constexpr float FlightDuration = 0.6f;
    constexpr float WobbleDuration = 0.2f;
    BeginFlight(ObjectPool::CreatePoolAndSpawn<PiggyBankTicketFullAnimationView>(Self()));
    // An earlier use leaves the pooled ticket turned and lowered, so its place and turn are set
    // anew. FlyIn moves the image inside it, which leaves this outer node free to slide and
    // wobble.
    Node& outer = _ticket->Self().SetAnchoredPosition({132, 165}).SetLocalRotation(0);
    FlyIn(FlightDuration);
    _flySequence.Append(Tweens::AnchorMoveY(outer, -30, 1)).Join(Tweens::Fade(_ticket->TicketImage, 0, 1));
    for (int i = 0; i < 4; ++i) {
        // Turns of 0.2 s start at 0.6, 0.8, 1.0 and 1.2 s, to 15 and -15 degrees by turns, while
        // the slide and the fade run from 0.6 to 1.6 s.
        _flySequence.Insert(FlightDuration + WobbleDuration * i,
                            Tweens::Rotate(outer, i % 2 == 0 ? 15 : -15, WobbleDuration));
    }
    co_await _flySequence;
    EndFlight();
}

void PiggyMiniWidget::BeginFlight(Handle<PiggyBankTicketAnimationView> ticket) {
    _flySequence.Kill();
    ObjectPool::Recycle(std::exchange(_ticket, ticket));
    // FlyFullTicket fades its ticket out, and the pool may hand the same one back.
    _ticket->TicketImage->Color.A = 1;
    _canvas->OverrideSorting = true;
}

/// From the top of the screen, on a slight curve.
void PiggyMiniWidget::FlyIn(float duration) {
    const Handle<Node> ticket = _ticket->TicketImage->Self();
    ticket->SetPosition({Screen::Width() / 2.0f, Screen::Height()}).SetLocalRotation(45).SetLocalScale(1);
    // Read back after the screen position is set, which gives the start relative to the ticket's
    // root, whose (0, 0) is where the image lands.
    const Vector2 start = ticket->LocalPosition();
    // The midpoint, pushed aside by a sixth of the distance: from (0, 600) it is (0, 300) + (100,
    // 0) = (100, 300).
    const Vector2 control = start / 2.0f + Vector2{start.y, -start.x} / 6.0f;
    const auto place = [=](float t) { ticket->SetLocalPosition(Bezier::QuadraticLerp(start, control, {0, 0}, t)); };
    _flySequence = Tweens::Sequence(this)
                       .Append(Tweens::Value(ticket, 0.0f, 1.0f, duration, place).SetEase(Ease::Linear))
                       .Join(Tweens::Scale(ticket, 0.7f, duration))
                       .Join(Tweens::Rotate(ticket, 0, duration).SetEase(Ease::Linear));
}

void PiggyMiniWidget::EndFlight() {
    ObjectPool::Recycle(std::exchange(_ticket, nullptr));
    _canvas->OverrideSorting = false;
}

}  // namespace Code
