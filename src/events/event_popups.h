#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace Code {

class EventPopupView;
class ICurrency;
struct ThemedEventData;

/// The events' popups, as the events' base asks for them: from their pool onto the screen in the event's look, and
/// back. The views implement it; each kind fills its own popups through its own screens.
struct IEventPopups {
    virtual ~IEventPopups() = default;

    /// Cancelled, with nothing spawned, if the owner is gone when the template has loaded.
    virtual Promise<Handle<EventPopupView>> Spawn(const std::string& key, const Owner& owner) = 0;
    /// Gives it the event's look, and the end that its timer counts down to.
    virtual void SetLook(EventPopupView& view, const ThemedEventData& look, Function<int()> endsAt) = 0;
    /// Resolves as it starts to close: with true for its main button. Its buttons work from `onShown` on.
    virtual Promise<bool> Present(Handle<EventPopupView> view, Action<> onShown) = 0;
    /// Shows on it what it pays, where it has room for that: on cards that the goods fly from, or, `inGift`, under the
    /// gift that holds them.
    virtual void ShowGoods(EventPopupView& view, const List<Ref<ICurrency>>& goods, bool inGift = false) = 0;
    /// Whether it shows the goods it pays on cards of their own, which they then fly from.
    virtual bool ShowsGoods(const EventPopupView& view) const = 0;
    /// Sends each good from its card to where it lives, as the popup closes; resolves once all have landed.
    virtual Promise<> FlyGoods(EventPopupView& view, const List<Ref<ICurrency>>& goods) = 0;
    /// Dresses the gift it pays in that picture, the one that the claim window then opens.
    virtual void ShowGift(EventPopupView& view, const Sprite& picture) = 0;
    /// Where claimed rewards start from, in screen pixels.
    virtual Vector2 GiftPosition(const EventPopupView& view) const = 0;
    /// Closes it at once, as a dismissal does.
    virtual void Close(EventPopupView& view) = 0;
};

}  // namespace Code
