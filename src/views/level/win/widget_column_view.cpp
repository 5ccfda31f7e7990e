#include "views/level/win/widget_column_view.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

// The share of a tag's height that it keeps on either side of its words.
constexpr float TagSideShare = 0.2f;

Handle<CanvasGroup> SetPresence(Handle<Node> widget, float presence) {
    const auto group = Kit::Box(widget).With<CanvasGroup>();
    group->Alpha = presence;
    widget->SetLocalScale(presence);
    return group;
}

}  // namespace

Kit::Item<Kit::Plate> WidgetColumnView::CardBadge(Kit::Box parent, std::string_view term, const Theme::Tone& tone,
                                                  float height) {
    // A word too long for the card shrinks, so that its tag stays on the card, inside the content's edges and off the
    // next card's. Its words reach into the pill's round ends, which stand clear of its letters, so that an event's
    // short name such as "Meadow" keeps to the smallest text first.
    const float side = height * TagSideShare;
    const Kit::Item<Kit::Plate> badge = Kit::Badge(parent, term, tone, height);
    badge.Padding(side, 0);
    Kit::Place(badge->Caption->Self()).MaxWidth(WidgetSize - 2 * side);
    return badge;
}

Promise<> WidgetColumnView::AnimateItems(float delayBetween, float duration, int maxCount) {
    FinishAnimation();
    const List<Handle<Node>> widgets = Refresh();
    _sequence = Tweens::Sequence(this).SetTimeScale(_currentAnimSpeed);
    for (int row = std::min(maxCount, widgets.Count()) - 1; row >= 0; --row) {
        const float start = delayBetween * static_cast<float>(maxCount - 1 - row);
        _sequence.Insert(start, Tweens::Fade(SetPresence(widgets[row], 0), 1, duration))
            .Insert(start, Tweens::Scale(widgets[row], 1, duration));
    }
    _sequence.OnComplete(this, [this] { FinishAnimation(); });
    return _promise = Promise<>::Pending();
}

void WidgetColumnView::SetAnimationSpeed(float speed) {
    _currentAnimSpeed = speed;
    _sequence.SetTimeScale(speed);
}

void WidgetColumnView::SetAnimValuesToComplete() {
    for (const Handle<Node>& widget : Refresh()) SetPresence(widget, 1);
}

void WidgetColumnView::OnRemoveButton() {
    // A widget that grows in by itself is left to it.
    if (!_sequence) return;
    FinishAnimation();
    SetAnimValuesToComplete();
}

void WidgetColumnView::SetRowDirection(Vector2 direction) {
    if (std::exchange(_rowDirection, direction) != direction) PlaceRows();
}

float WidgetColumnView::LineStep() const {
    return WidgetSize + Theme::Gap;
}

void WidgetColumnView::FinishAnimation() {
    _sequence.Kill();
    if (const Promise<> pending = std::exchange(_promise, {})) pending.Resolve();
}

}  // namespace Code
