/*
 * Offers event popups to the rest of the program as a service that keeps no popup of its own: each
 * call after Spawn names the view it works on. ShowGoods, ShowGift and Close go straight to that
 * view, while Present does the hiding and recycling.
 */
#pragma once

#include "events/event_popups.h"
#include "foundation/injection/service.h"
#include "views/events/event_popup_view.h"

namespace Code {

class AssetProvider;
class CurrencyProcessor;
class ExitViewMediator;
class RewardViewController;
class SceneObjectContainer;
class TimeProvider;

/// Takes an event's popup from its pool to the screen and back, and gives it the clock and the back key meanwhile.
class EventPopupPresenter : public Service, public IEventPopups {
public:
    Promise<Handle<EventPopupView>> Spawn(const std::string& key, const Owner& owner) override;
    void SetLook(EventPopupView& view, const ThemedEventData& look, Function<int()> endsAt) override;
    // True for the main button, or for a cross or back key that the view lets answer as it does.
    // Resolves before the popup has left the screen.
    Promise<bool> Present(Handle<EventPopupView> view, Action<> onShown) override;
    void ShowGoods(EventPopupView& view, const List<Ref<ICurrency>>& goods, bool inGift) override {
        view.ShowGoods(goods, _currency, inGift);
    }
    bool ShowsGoods(const EventPopupView& view) const override { return view.ShowsGoods(); }
    Promise<> FlyGoods(EventPopupView& view, const List<Ref<ICurrency>>& goods) override;
    void ShowGift(EventPopupView& view, const Sprite& picture) override { view.ShowGift(picture); }
    Vector2 GiftPosition(const EventPopupView& view) const override { return view.GiftPosition(); }
    // Answers no on the view at once, without waiting for its entrance as a tap does; a Present
    // that awaits the answer then takes the popup down.
    void Close(EventPopupView& view) override { view.ForceDispose(); }

private:
    void Listen(Handle<EventPopupView> view, const Owner& showing, const Promise<>& shown);

    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    TimeProvider& _timeProvider = Inject();
    CurrencyProcessor& _currency = Inject();
    RewardViewController& _flights = Inject();
    ExitViewMediator& _exitMediator = Inject();
};

}  // namespace Code
