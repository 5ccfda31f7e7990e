/*
 * Keeps account of what one visit to an event window takes hold of, so that it can all be given
 * back together. Input blocks, back key holds and overlays each go into a list when taken and
 * leave it when returned, and a return that finds no entry does nothing. An overlay goes from
 * `SpawnOverlay` through `GiveBackKey` to `CloseOverlay`, and `End` sweeps up whatever is left.
 */
#include "views/events/event_window_session.h"

#include "content/data/badge.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/goods/goods.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/event_info_view.h"
#include "views/events/event_main_view.h"

namespace Code {

REGISTER_SERVICE(EventWindowSession);

void EventWindowSession::End() {
    // The visit ends first, so that `Block` and `GiveBackKey` refuse new entries while the lists
    // are emptied.
    _visit.End();
    for (int i = 0; i < _backKeyOwners.Count(); ++i) ExitViewMediator::HoldBackKey(false);
    _backKeyOwners.Clear();
    while (!_blocks.IsEmpty()) Release(_blocks.Last());
    ObjectPool::RecycleAll(_overlays);
}

void EventWindowSession::Block(MetaGameInputBlockSource source) {
    if (source == MetaGameInputBlockSource::None || !_visit.IsAlive()) return;
    _blocks.Add(source);
    MetaGameInputBlocker::SetTransitionBlocked(true, source);
}

void EventWindowSession::Release(MetaGameInputBlockSource source) {
    if (_blocks.Remove(source)) MetaGameInputBlocker::SetTransitionBlocked(false, source);
}

void EventWindowSession::EnterWith(const Promise<>& entrance) {
    _entrance = BlockDuring(MetaGameInputBlockSource::EventAnimation, entrance);
}

Promise<> EventWindowSession::BlockDuring(MetaGameInputBlockSource source, const Promise<>& work) {
    Block(source);
    return work.Finally(_visit, [this, source] { Release(source); });
}

void EventWindowSession::CloseOverlay(Handle<Behaviour> view) {
    if (_backKeyOwners.Remove(view)) ExitViewMediator::HoldBackKey(false);
    if (_overlays.Remove(view)) ObjectPool::Recycle(view);
}

// Refuses a view that is not in `_overlays`, so it must follow `SpawnOverlay`. A second call for
// the same overlay keeps the first callback and a single hold.
void EventWindowSession::GiveBackKey(Handle<Behaviour> overlay, Action<> onBack) {
    if (!_visit.IsAlive() || !_overlays.Contains(overlay) || _backKeyOwners.Contains(overlay)) return;
    _backKeyOwners.Add(overlay);
    ExitViewMediator::HoldBackKey(true);
    _backKey.OnBack.Connect(overlay->CurrentUse(), std::move(onBack));
}

Promise<> EventWindowSession::ShowInfo(const std::string& key, Action<EventInfoView&> setup) {
    return BlockDuring(MetaGameInputBlockSource::EventHint, RunInfo(key, std::move(setup)));
}

// Takes its arguments by value, since the coroutine resumes after the caller's own may be gone.
Promise<> EventWindowSession::RunInfo(std::string key, Action<EventInfoView&> setup) {
    const Handle<EventInfoView> view = co_await SpawnOverlay<EventInfoView>(key);
    // The card shows the hero of the window it explains, the one open beneath it.
    Sprite hero;
    // Of several active windows the last one found gives the hero; with none it stays empty.
    for (const auto& window : Node::World().GetAllInChildren<EventMainView>()) {
        if (window->Self().ActiveInHierarchy()) hero = window->Hero();
    }
    view->SetHero(hero);
    if (setup) setup(*view);
    GiveBackKey(view, [view] { view->OnBackKey(); });
    co_await view->Animate().While(_visit);
    CloseOverlay(view);
}

void EventWindowSession::PreloadBadges(const List<Ref<ICurrency>>& rewards) {
    for (const Ref<ICurrency>& reward : rewards) {
        const auto badge = reward.As<BadgeReward>();
        if (badge && _assets.IsAssetAvailableOffline(badge->BadgeID)) _assets.Load<Badge>(badge->BadgeID);
    }
}

Handle<Node> EventWindowSession::Overlays() const {
    return _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform;
}

}  // namespace Code
