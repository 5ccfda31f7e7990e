#include "ui/rewards/reward_view.h"

#include "engine/tween/tween.h"
#include "foundation/pools/object_pool.h"

namespace Code {

void FlyingRewardView::RecycleView() {
    if (std::exchange(_recycled, true)) return;
    Tweens::Kill(Self());
    ObjectPool::Recycle(RectTransform());
}

Promise<> FlyingRewardView::FlyReward(Vector2 position, Vector2 rootScale, float scaleAmount, Handle<Node> flyParent,
                                      Handle<Node> initParent) {
    Node& item = Self();
    const Vector2 start = item.Position();
    // Its home is remembered in its parent's space, which may have shrunk to a point by the time it returns.
    const Vector2 home = initParent ? initParent->InverseTransformPoint(start) : start;
    const Vector2 anchor = item.AnchorMin();

    item.SetParent(flyParent, Keep::World);
    item.SetAnchor({0, 0}).SetPosition(start);
    Tweens::Scale(item, scaleAmount, 0.3f);
    co_await Tweens::AnchorMove(item, position / rootScale, 1);

    if (!initParent) co_return;
    Self().SetParent(initParent);
    Self().SetAnchor(anchor).SetLocalPosition(home);
}

}  // namespace Code
