#include "views/events/event_window_session.h"

#include "content/data/badge.h"
#include "foundation/injection/scene_object_container.h"
#include "playerdata/goods/goods.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"
#include "views/events/event_info_view.h"

namespace Code {

REGISTER_SERVICE(EventWindowSession);

void EventWindowSession::End() {
    _visit.End();
    HoldBackKey(false);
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

Promise<> EventWindowSession::BlockDuring(MetaGameInputBlockSource source, const Promise<>& work) {
    Block(source);
    return work.Finally(_visit, [this, source] { Release(source); });
}

void EventWindowSession::CloseOverlay(Handle<Behaviour> view) {
    if (_overlays.Remove(view)) ObjectPool::Recycle(view);
}

Promise<> EventWindowSession::ShowInfo(const std::string& key, Action<EventInfoView&> setup) {
    return BlockDuring(MetaGameInputBlockSource::EventHint, RunInfo(key, std::move(setup)));
}

Promise<> EventWindowSession::RunInfo(std::string key, Action<EventInfoView&> setup) {
    const Handle<EventInfoView> view = co_await SpawnOverlay<EventInfoView>(key);
    if (setup) setup(*view);
    HoldBackKey(true);
    _backKey.OnBack.Connect(view->CurrentUse(), [view] { view->OnBackKey(); });
    co_await view->Animate().While(_visit);
    HoldBackKey(false);
    CloseOverlay(view);
}

void EventWindowSession::HoldBackKey(bool isHeld) {
    if (std::exchange(_holdsBackKey, isHeld) != isHeld) ExitViewMediator::HoldBackKey(isHeld);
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
