#pragma once

#include "content/assets/asset_provider.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/pools/object_pool.h"

namespace Code {

class EventInfoView;
class ExitViewMediator;
class ICurrency;
class SceneObjectContainer;

/// One visit of an event's main window. When it ends, however abruptly, its callbacks are dropped, its input blocks
/// released and its overlays taken away.
class EventWindowSession : public Service {
public:
    void Begin() {
        _visit.Renew();
        _entrance = Promise<>::Resolved();
    }
    void End();
    /// The owner of whatever belongs to this visit: `co_await promise.While(_session.Visit())`.
    Owner Visit() const { return _visit; }

    void Block(MetaGameInputBlockSource source);
    void Release(MetaGameInputBlockSource source);
    /// Blocks the menu's input until the work has ended. The result is cancelled if the visit ends first.
    Promise<> BlockDuring(MetaGameInputBlockSource source, const Promise<>& work);

    /// The window's way in: the menu takes no input until it ends, and overlays wait for it, so that none opens over a
    /// window still on its way.
    void EnterWith(const Promise<>& entrance);

    /// A pooled view above the popups, which stays until `CloseOverlay` or the end of the visit.
    template <class View>
    Promise<Handle<View>> SpawnOverlay(std::string key = NameOf<View>()) {
        co_await _entrance.While(_visit);
        const Template<View> original = co_await _assets.LoadTemplateWithName<View>(key).While(_visit);
        const Handle<View> view = ObjectPool::CreatePoolAndSpawn(original, Overlays());
        _overlays.Add(view);
        co_return view;
    }
    void CloseOverlay(Handle<Behaviour> view);
    /// Until the overlay closes, the back key is its own, and the window underneath leaves it alone.
    void GiveBackKey(Handle<Behaviour> overlay, Action<> onBack);

    /// Shows a template of `EventInfoView` with the input blocked, until it is tapped away.
    Promise<> ShowInfo(const std::string& key, Action<EventInfoView&> setup = {});
    /// Starts loading the pictures of the badges among the rewards.
    void PreloadBadges(const List<Ref<ICurrency>>& rewards);

private:
    Handle<Node> Overlays() const;
    Promise<> RunInfo(std::string key, Action<EventInfoView&> setup);

    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    ExitViewMediator& _backKey = Inject();

    Lifetime _visit;
    Promise<> _entrance = Promise<>::Resolved();
    List<MetaGameInputBlockSource> _blocks;
    List<Handle<Behaviour>> _overlays;
    List<Handle<Behaviour>> _backKeyOwners;
};

}  // namespace Code
