/*
 * Registers one template of the same view class for each kind of reward, told apart by key, and
 * hands out pooled copies. The public getters differ in their key, and all go through Spawn, which
 * places the copy under Parent; Build must therefore have set Parent before any getter is called.
 */
#include "ui/widgets/animation_window.h"

#include "engine/ui/canvas.h"
#include "foundation/pools/object_pool.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/layers.h"
#include "ui/kit/lives.h"

namespace Code {
namespace {

constexpr const char* CoinKey = "CoinFlyView";
constexpr const char* TicketKey = "TicketFlyView";
constexpr const char* BoosterKey = "BoosterFlyView";
constexpr const char* TileRushKey = "TileRushFlyView";
constexpr const char* HeartKey = "HeartFlyView";
constexpr int FlockSize = 20;

// Copies its arguments into the builder, which runs after this call has returned; the picture's
// characters must outlive it.
auto Showing(const char* picture, float size) {
    return [=](FlyAnimationView& view) { view.Build(Sprite(picture), size); };
}

}  // namespace

REGISTER_SCENE_VIEW(AnimationWindow, SceneRoot::Master, Layers::Flights);
REGISTER_TEMPLATE_AS(FlyAnimationView, CoinKey, Showing("emoji/coin", 88));
REGISTER_TEMPLATE_AS(FlyAnimationView, TicketKey, Showing("emoji/admission-tickets", 96));
REGISTER_TEMPLATE_AS(FlyAnimationView, BoosterKey, Showing("emoji/light-bulb", 140));
REGISTER_TEMPLATE_AS(FlyAnimationView, TileRushKey, Showing("ui/golden_tile_won", 88));
REGISTER_TEMPLATE_AS(FlyAnimationView, HeartKey, Showing(Lives::StockHeart, 96));

// Coins and tickets get their pools up front; the other kinds go through CreatePoolAndSpawn when
// first asked for.
void AnimationWindow::Start() {
    ObjectPool::CreatePool(CoinKey, FlockSize);
    ObjectPool::CreatePool(TicketKey, FlockSize);
}

Handle<FlyAnimationView> AnimationWindow::GetCoinView(const Sprite& sprite) const {
    const auto view = Spawn(CoinKey);
    // Set on every spawn, as a reused coin may still carry the picture of its last flight.
    if (view) view->SetImage(sprite);
    return view;
}

Handle<FlyAnimationView> AnimationWindow::GetTicketView() const {
    return Spawn(TicketKey);
}

Handle<FlyAnimationView> AnimationWindow::GetBoosterView() const {
    return Spawn(BoosterKey);
}

Handle<FlyAnimationView> AnimationWindow::GetTileRushView() const {
    return Spawn(TileRushKey);
}

Handle<FlyAnimationView> AnimationWindow::GetHeartView() const {
    return Spawn(HeartKey);
}

void AnimationWindow::SetOverLevel(bool isOver) {
    if (const Handle<Canvas> canvas = Self().Get<Canvas>())
        canvas->SortingOrder = isOver ? Layers::FlightsOverLevel : Layers::Flights;
}

Handle<FlyAnimationView> AnimationWindow::Spawn(const char* key) const {
    const auto view = ObjectPool::CreatePoolAndSpawn(Template<FlyAnimationView>(key), Parent, Vector2{0, 0});
    // A reused view may come back at the scale its last flight left. The result can be empty, so
    // callers must test it.
    if (view) view->Self().SetLocalScale(1);
    return view;
}

}  // namespace Code
