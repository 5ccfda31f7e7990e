/*
 * Keeps one shared record of the standing bubble's owner and close action, replaced at each
 * opening and emptied at closing.
 */
#include "ui/kit/one_bubble.h"

namespace Code::Kit::OneBubble {
namespace {

struct Standing {
    Owner Bubble;
    Action<> Close;
};

Static<std::optional<Standing>> Shown;

}  // namespace

void Opening(const Owner& owner, Action<> close) {
    // The new bubble is recorded before the old one closes, so a `Closed` call from the old one
    // leaves it alone.
    std::optional<Standing> before = std::exchange(*Shown, Standing{owner, std::move(close)});
    if (before && !(before->Bubble == owner) && before->Bubble.IsAlive()) before->Close();
}

void Closed(const Owner& owner) {
    if (*Shown && (*Shown)->Bubble == owner) Shown->reset();
}

bool CloseStanding() {
    std::optional<Standing> standing = std::exchange(*Shown, std::nullopt);
    if (!standing || !standing->Bubble.IsAlive()) return false;
    standing->Close();
    return true;
}

}  // namespace Code::Kit::OneBubble
