/*
 * Shows a basket whose eggs sit between a back and a front sprite, and animates eggs arriving, the
 * full basket pulsing and the basket bursting. Build lays out the slots through BuildBody, which
 * derived views can call with their own poses. Animations that a caller can wait for go through
 * Play, which holds one sequence and one promise at a time. The pulse shares that sequence but has
 * no promise.
 */
#include "views/level/mechanics/easter_basket_level_view.h"

#include "engine/world/sprite_renderer.h"
#include "foundation/pools/object_pool.h"
#include "views/level/board/particle_view.h"

namespace Code {
namespace {

SpriteRenderer& AddSprite(Node& parent, std::string name, int order) {
    SpriteRenderer& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>();
    renderer.SortingOrder = order;
    return renderer;
}

}  // namespace

REGISTER_TEMPLATE(EasterBasketLevelView);

void EasterBasketLevelView::Build() {
    BuildBody({{{-0.42f, 0.06f}, 0.62f, 14},
               {{0.42f, 0.06f}, 0.62f, -14},
               {{0, 0.1f}, 0.62f, 0},
               {{-0.24f, 0.36f}, 0.56f, 8},
               {{0.24f, 0.36f}, 0.56f, -8},
               {{0, 0.56f}, 0.5f, 0}});
    // Its parent is the view and not the body, so the burst keeps its size while PlayExplode
    // shrinks the body to 0.
    _basketExplosionParticle = ObjectPool::Spawn(Template<ParticleView>("BasketExplosionParticle"), Self());
}

void EasterBasketLevelView::BuildBody(const List<SlotPose>& slots) {
    SpriteRenderer& glow = AddSprite(Self(), "Glow", BaseOrder);
    glow.SetSprite(Sprite("mechanics/halo"));
    _glow = glow.Self().SetActive(false);

    _body = Self().AddChild("Body");
    _basketBack = AddSprite(*_body, "Back", BaseOrder + 1);
    // Leaves one order per egg between back and front. With six slots the back is 1601, the front
    // 1608, and the eggs run from 1607 for the first slot down to 1602 for the last.
    const int frontOrder = BaseOrder + 2 + slots.Count();
    _basketFront = AddSprite(*_body, "Front", frontOrder);
    for (const SlotPose& pose : slots) {
        Node& slot = _body->AddChild("Slot");
        // The pose sits on the slot node and the egg is its child, so egg animations can run from
        // 0 to 1 whatever the scale of the slot.
        slot.SetLocalPosition(pose.Position).SetLocalScale(pose.Scale).SetLocalRotation(pose.Degrees);
        _eggsRenderers.Add(AddSprite(slot, "Egg", frontOrder - 1 - _eggsRenderers.Count()));
    }
}

void EasterBasketLevelView::SetSprite(const Sprite& front, const Sprite& back) {
    _basketFront->SetSprite(front);
    _basketBack->SetSprite(back);
}

// Here eggs fill the slots in order of arrival, and spriteIndex only picks the picture. An
// override may choose the slot in another way.
EasterBasketLevelView::EggSlot EasterBasketLevelView::SlotFor(int place, int spriteIndex,
                                                              const List<Sprite>& eggSprites) const {
    return {eggSprites.GetOr(spriteIndex), place};
}

void EasterBasketLevelView::Reset() {
    ResetFilledState();
    for (const auto& egg : _eggsRenderers) egg->SetSprite({});
    // PlayExplode leaves the body at scale 0, so a reused basket would stay invisible without
    // this.
    _body->SetLocalScale(1);
}

bool EasterBasketLevelView::CheckSlot(int index) const {
    if (!_eggsRenderers.HasIndex(index)) Log::Warning("Egg sprite index is out of range.");
    return _eggsRenderers.HasIndex(index);
}

void EasterBasketLevelView::SetEggSprite(const Sprite& sprite, int index) {
    if (CheckSlot(index)) _eggsRenderers[index]->SetSprite(sprite);
}

Promise<> EasterBasketLevelView::SetEggSpriteWithAnimation(const Sprite& sprite, int index) {
    if (!CheckSlot(index)) return Promise<>::Resolved();
    // The running animation must end before the egg is set to 0, so that it can't write to the
    // scales afterwards.
    _sequence.Kill(true);
    SpriteRenderer& egg = *_eggsRenderers[index];
    egg.SetSprite(sprite);
    egg.Self().SetLocalScale(0);
    return Play(Tweens::Sequence(this)
                    .Append(Tweens::Scale(egg.Self(), 1, 0.2f))
                    .Append(Tweens::PunchScale(_body, 0.15f, 0.2f, 2, 1)));
}

void EasterBasketLevelView::SetFilledState() {
    _sequence.Kill(true);
    _glow->SetActive(true);
    // One round takes 1.7 seconds: 0.5 up, 0.5 down and 0.7 at rest. It repeats until the sequence
    // is killed.
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Scale(_body, 1.05f, 0.5f).SetEase(Ease::InOutSine))
                    .Append(Tweens::Scale(_body, 1, 0.5f).SetEase(Ease::InOutSine))
                    .AppendInterval(0.7f)
                    .SetLoops(Tween::Endless);
}

void EasterBasketLevelView::ResetFilledState() {
    _sequence.Kill();
    _glow->SetActive(false);
    // An egg whose arrival was cut short may be stuck at a smaller scale.
    for (const auto& egg : _eggsRenderers) egg->Self().SetLocalScale(1);
}

// The interval at the end keeps the promise open for the particle's duration after the body has
// gone.
Promise<> EasterBasketLevelView::PlayExplode() {
    return Play(Tweens::Sequence(this)
                    .Append(Tweens::PunchScale(_body, 0.3f, 0.15f, 0, 0))
                    .AppendCallback([this] { _basketExplosionParticle->PlayParticle(); })
                    .Append(Tweens::Scale(_body, 0, 0.2f))
                    .AppendInterval(_basketExplosionParticle->GetDuration()));
}

// The old promise is resolved before the new one is stored. In the other order the new promise
// would be resolved at once, and the old one would be left waiting.
Promise<> EasterBasketLevelView::Play(const Tween& animation) {
    ResolvePending();
    _sequence.Kill();
    _sequence = animation.OnComplete(this, &EasterBasketLevelView::ResolvePending);
    return _promise = Promise<>::Pending();
}

void EasterBasketLevelView::ResolvePending() {
    // The field is emptied before the promise is resolved, so a second call, even from a callback
    // of that promise, finds nothing to resolve.
    if (const Promise<> pending = std::exchange(_promise, nullptr)) pending.Resolve();
}

void EasterBasketLevelView::Dispose() {
    // Reset kills the sequence, so anyone waiting for it is released first. Reset is virtual,
    // which lets a derived view clear its own effects too.
    ResolvePending();
    Reset();
    ObjectPool::Recycle(Self());
}

}  // namespace Code
