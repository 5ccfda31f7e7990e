/*
 * Runs one showing of an event's popup: the view is spawned from a pool under the scene's window
 * container, given its look, shown, asked for a yes or no, then hidden and recycled. Present owns
 * that sequence, and Listen turns taps and the back key into the answer that Present awaits. What
 * a showing connects hangs on one Lifetime, which ends once the answer is in. SetLook belongs
 * before Present, whose first timer update needs the end time that comes with the look.
 */
#include "views/events/event_popup_presenter.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "ui/rewards/reward_view_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/animation_window.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SERVICE(EventPopupPresenter, IEventPopups);

Promise<Handle<EventPopupView>> EventPopupPresenter::Spawn(const std::string& key, const Owner& owner) {
    return _assets.LoadTemplateWithName<EventPopupView>(key).Then(owner, [this](const auto& original) {
        return ObjectPool::CreatePoolAndSpawn(original, _scene.TryGetObject<SpawnWindowsContainer>()->Transform());
    });
}

void EventPopupPresenter::SetLook(EventPopupView& view, const ThemedEventData& look, Function<int()> endsAt) {
    view.Setup(look, std::move(endsAt));
}

Promise<bool> EventPopupPresenter::Present(Handle<EventPopupView> view, Action<> onShown) {
    Lifetime showing;
    const auto updateTimer = [this, view] { view->UpdateTimer(_timeProvider.GetTimeStamp()); };
    _timeProvider.OnCountdowns.Connect(showing, updateTimer);
    updateTimer();

    ExitViewMediator::SetPopupActive(true);
    view->Enable();
    const Promise<> shown = view->Show().Then(showing, [onShown] {
        if (onShown) onShown();
    });
    Listen(view, showing, shown);
    const bool isPlay = co_await view->Ask();

    // Ends before the popup starts to hide, so that a tap, a back key or a countdown on its way
    // out no longer reaches it.
    showing.End();
    ExitViewMediator::SetPopupActive(false);
    // Not awaited: the caller has its answer while the popup is still going out, and the view
    // returns to its pool only after that.
    view->Hide().Then(view, [view] {
        view->Disable();
        ObjectPool::Recycle(view->Self());
    });
    co_return isPlay;
}

// A tap made while the popup still comes up is answered as soon as it is up, rather than lost: the player sees the
// button, taps it, and the popup goes on from there.
void EventPopupPresenter::Listen(Handle<EventPopupView> view, const Owner& showing, const Promise<>& shown) {
    const auto answer = [view, showing, shown](bool isPlay) {
        shown.Then(showing, [view, isPlay] { view->Answer(isPlay); });
    };
    view->OnPlayClicked.Connect(showing, [answer] { answer(true); });
    // What the cross means is read once, here, so a change of it during a showing counts from the
    // next one.
    view->OnExitClicked.Connect(showing, [answer, crossLeadsOn = view->CrossLeadsOn()] { answer(crossLeadsOn); });
    if (view->BackKeyDoes() == EventPopupView::BackKey::Ignored) return;
    const bool isPlay = view->BackKeyDoes() == EventPopupView::BackKey::Main;
    _exitMediator.OnBack.Connect(showing, [answer, isPlay] { answer(isPlay); });
}

Promise<> EventPopupPresenter::FlyGoods(EventPopupView& view, const List<Ref<ICurrency>>& goods) {
    const auto window = _scene.TryGetObject<AnimationWindow>();
    return view.FlyGoods(goods, window ? window->Parent : nullptr, _flights, _currency)
        .Catch(this, [](const Error& error) { Log::Exception(error); });
}

}  // namespace Code
