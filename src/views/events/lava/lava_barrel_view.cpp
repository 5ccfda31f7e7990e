/*
 * Builds and animates what floats in the lava: barrels, the bubbles over a sunk one, crocodiles
 * and open ripples. Each Build makes the nodes and keeps handles to them; a barrel and a crocodile
 * then record the body's resting place in Awake, which their tweens later return to. A barrel runs
 * its idle, jump and drowning through one shared sequence, so starting one ends another, while its
 * bubbles have a sequence of their own. Crocodiles and ripples loop until stopped, but a barrel's
 * movements play once and have to be asked for again.
 */
#include "views/events/lava/lava_barrel_view.h"

#include "engine/core/random.h"
#include "foundation/pools/object_pool.h"
#include "ui/audio/audio_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr Color LavaLight = Color::Hex(0xFFD36B);
constexpr int CandidatesPerBubble = 10;
// Seconds within which the bubbles start, each at random; with the growth of 0.5 the last is done
// by 0.8.
constexpr float BubblesSpread = 0.3f;
constexpr float BubbleGrowDuration = 0.5f;

void SetFade(Image& image, float alpha) {
    image.Color.A = alpha;
}

}  // namespace

REGISTER_TEMPLATE(LavaBubbleView);
REGISTER_TEMPLATE(LavaBarrelView);

// Lasts twice `duration`: the ring spreads and fades together, snaps back to scale 1 while it is
// unseen, then fades in where it stands.
Tween RingPulse(Owner owner, Handle<Node> ring, Handle<Image> image, float endScale, float duration) {
    return Tweens::Sequence(owner)
        .Append(Tweens::Scale(ring, endScale, duration))
        .Join(Tweens::Fade(image, 0, duration))
        .AppendCallback([ring] { ring->SetLocalScale(1); })
        .Append(Tweens::Fade(image, 1, duration));
}

void LavaBubbleView::Build() {
    RectTransform = Kit::Icon(Kit::Place(this).Size(Size), "lava/bubble", Size);
    // SpawnBubbles places, scales and measures this node, the whole view rather than the picture
    // in it.
    RectTransform = Self();
}

// The spot, the bubbles and both rings are siblings of the body, so they stay at the level of the
// lava while it moves. The lid, the rocks and the players' point are its children, so they bob,
// sink and fade with it.
void LavaBarrelView::Build() {
    Rect = Kit::Place(this).Size(240, 260).Pivot(0.5f, 0.5f);
    const auto button = Kit::BareButton(this, "Barrel").Fill();
    button->OnClick.Connect(this, [this] { OnClick.Raise(this); });

    BottomImage = Kit::Icon(button, "lava/spot", 300, LavaLight.WithAlpha(0.8f)).AtY(-70);
    const auto bubbles = Kit::Group(button, "Bubbles").Size(260, 110).AtY(-70);
    BubblesParentRect = bubbles;
    const auto drawn = Kit::Group(button, "DrownRing").Size(300, 160).AtY(-70).Pivot(0.5f, 0.5f);
    WaterDrawnRect = drawn;
    WaterDrawnImage = Kit::Icon(drawn, "lava/ring", 300, LavaLight);
    const auto water = Kit::Group(button, "Ring").Size(280, 150).AtY(-70).Pivot(0.5f, 0.5f);
    WaterRect = water;
    WaterImage = Kit::Icon(water, "lava/ring", 280, Theme::White.WithAlpha(0.9f));

    const auto body = Kit::Fader(button, "Body").Size(240, 200).AtY(0);
    BodyRect = body;
    BodyCanvasGroup = body;
    Kit::Icon(body, "lava/barrel", 220).AtY(-10);
    const auto top = Kit::Icon(body, "lava/lid_a", 190).AtY(36).Pivot(0.5f, 0.5f);
    TopImage = top;
    TopImageRect = top;
    RocksGroup = Kit::Group(body, "Rocks").Size(0).With<CanvasGroup>();
    // The player stands over the lid, their ring against the barrel, so that the group keeps below the next barrel.
    PlayersPointRect = Kit::Group(body, "Players").Size(0).AtY(-5);
    _topSprites = {Sprite("lava/lid_a"), Sprite("lava/lid_b")};
}

// Needs BodyRect from Build, and the body still at rest: Bob and Reset bring it back to the place
// read here.
void LavaBarrelView::Awake() {
    _bodyStartPos = BodyRect->AnchoredPosition();
}

// A negative index leaves the lid as it is. The looks repeat every four, and the two sprites
// alternate throughout: index 5 gives 5 % 4 = 1, the second lid mirrored.
void LavaBarrelView::SetTop(int index) {
    if (index < 0 || _topSprites.Count() < 2) return;
    static constexpr std::array<std::pair<int, float>, 4> Looks{{{0, 1}, {1, -1}, {0, -1}, {1, 1}}};
    const auto [sprite, mirror] = Looks[index % 4];
    TopImage->Sprite = _topSprites[sprite];
    TopImageRect->SetLocalScale({mirror, 1});
}

// Writes the resting pose at once, without a tween. IsDrowned, the rocks and the bubbles are left
// alone.
void LavaBarrelView::Reset() {
    BodyRect->SetAnchoredPosition(_bodyStartPos);
    WaterRect->SetLocalScale(1);
    WaterDrawnRect->SetLocalScale(1);
    BodyCanvasGroup->Alpha = 1;
    SetFade(*WaterImage, 1);
    SetFade(*WaterDrawnImage, 1);
    SetFade(*BottomImage, 1);
}

// The ring starts when the body is at its lowest, not with the first move. For a jump the body is
// down at 0.18 s and up at 0.36, while the ring runs from 0.18 to 0.78, so the returned tween
// outlasts the body's movement.
Tween LavaBarrelView::Bob(float endY, float duration, Ease down, Ease up, float ringScale, float ringDuration) {
    Reset();
    _sequence.Kill();
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::AnchorMoveY(BodyRect, endY, duration).SetEase(down))
                    .Append(Tweens::AnchorMoveY(BodyRect, _bodyStartPos.y, duration).SetEase(up))
                    .Insert(duration, RingPulse(this, WaterRect, WaterImage, ringScale, ringDuration));
    return _sequence;
}

Tween LavaBarrelView::PlayIdle() {
    return Bob(BodyEndYPos, BodyDuration, BodyIdleDownEase, BodyIdleUpEase, WaterEndScale, WaterDuration);
}

Tween LavaBarrelView::PlayJump() {
    return Bob(BodyJumpEndYPos, BodyJumpDuration, BodyJumpDownEase, BodyJumpUpEase, WaterJumpEndScale,
               WaterJumpDuration);
}

// With the default durations the body sinks until 0.9 s, then it, its ring and the spot fade until
// 1.2, when the bubbles come; the other ring spreads from 0.9 to 1.5. Stopping the sequence before
// 1.2 means no bubbles.
Tween LavaBarrelView::PlayDrown(SoundType drownSound) {
    Reset();
    // Set before anything moves, and kept until Clear; Reset does not take it back.
    IsDrowned = true;
    _sequence.Kill();
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::AnchorMoveY(BodyRect, BodyDrawnEndYPos, BodyDrawnDuration).SetEase(BodyDrownEase))
                    .Join(Tweens::Scale(WaterDrawnRect, WaterDrawnEndScale, BodyDrawnDuration))
                    .Append(Tweens::Fade(BodyCanvasGroup, 0, DrawnFadeDuration))
                    .Join(Tweens::Fade(WaterDrawnImage, 0, DrawnFadeDuration))
                    .Join(Tweens::Fade(BottomImage, 0, DrawnFadeDuration))
                    .Insert(BodyDrawnDuration, Tweens::Scale(WaterRect, WaterEndScale, WaterDuration))
                    .Insert(BodyDrawnDuration, Tweens::Fade(WaterImage, 0, WaterDuration))
                    .InsertCallback(BodyDrawnDuration + DrawnFadeDuration, [this] { SpawnBubbles(); })
                    .InsertCallback(0, [drownSound] { AudioController::PlaySoundTypeInstance(drownSound); });
    return _sequence;
}

void LavaBarrelView::SetRocks(const List<Vector2>& spots, float width, float fade) {
    // Spots are given from the players' point, but the rocks hang from their own group, so the
    // point's offset is added.
    const Vector2 offset = PlayersPointRect->AnchoredPosition();
    while (_rocks.Count() < spots.Count()) _rocks.Add(Kit::Icon(Kit::Box(RocksGroup->Self()), "lava/rock", width));
    for (int i = 0; i < _rocks.Count(); ++i) {
        const Handle<Node> rock = _rocks[i]->Self();
        // Rocks are made when short and never destroyed: with five made and three spots, the last
        // two are hidden until needed.
        rock->SetActive(i < spots.Count());
        // Sized again on each call, as a rock kept from an earlier one may have been made for
        // another width.
        if (i < spots.Count()) rock->SetSize({width, width / 2}).SetAnchoredPosition(offset + spots[i]);
    }
    // An earlier fade still running would go on writing the alpha set below.
    Tweens::Kill(RocksGroup);
    RocksGroup->Alpha = fade > 0 ? 0 : 1;
    if (fade > 0) Tweens::Fade(RocksGroup, 1, fade);
}

void LavaBarrelView::RecycleBubbles() {
    for (const Handle<LavaBubbleView>& bubble : _bubbles) ObjectPool::Recycle(bubble);
    _bubbles.Clear();
}

/// Up to ten bubbles of falling sizes, none over another; a size that finds no room in ten tries is left out.
Tween LavaBarrelView::SpawnBubbles() {
    // A new batch replaces the last: its growth stops and its bubbles go back to the pool.
    _bubbleSequence.Kill();
    RecycleBubbles();
    const Vector2 bubble{LavaBubbleView::Size, LavaBubbleView::Size};
    const Vector2 area = BubblesParentRect->Size();
    // Compares upright boxes, and edges that merely touch count as overlapping.
    const auto overlaps = [this](Vector2 low, Vector2 high) {
        return _bubbles.Any([&](const Handle<LavaBubbleView>& placed) {
            const Vector2 middle = placed->RectTransform->AnchoredPosition();
            const Vector2 half = placed->RectTransform->Size() / 2.0f;
            return low.x <= middle.x + half.x && high.x >= middle.x - half.x && low.y <= middle.y + half.y &&
                   high.y >= middle.y - half.y;
        });
    };
    // The sizes run from largest to smallest, so the big bubbles are placed while there is most
    // room.
    for (const float size : _sizes) {
        for (int attempt = 0; attempt < CandidatesPerBubble; ++attempt) {
            // Only the centre is kept inside the area, so a bubble near the edge may reach past it
            // by half its size.
            const float x = Random::Range(-area.x / 2, area.x / 2);
            const float y = Random::Range(-area.y / 2, area.y / 2);
            const Vector2 half = bubble * size / 2.0f;
            if (overlaps({x - half.x, y - half.y}, {x + half.x, y + half.y})) continue;
            const auto placed = ObjectPool::CreatePoolAndSpawn<LavaBubbleView>(BubblesParentRect);
            placed->RectTransform->SetAnchoredPosition({x, y}).SetLocalScale(size);
            _bubbles.Add(placed);
            break;
        }
    }

    _bubbleSequence = Tweens::Sequence(this);
    for (const Handle<LavaBubbleView>& placed : _bubbles) {
        const Handle<Node> node = placed->RectTransform;
        // The scale given at placement is read back as the size to grow to, before the node is
        // shrunk to nothing.
        const float scale = node->LocalScale().x;
        node->SetLocalScale(0);
        // A bubble bursts by vanishing at full size. It stays in the list, unseen, until
        // RecycleBubbles returns it.
        _bubbleSequence.Insert(
            Random::Range(0.0f, BubblesSpread),
            Tweens::Scale(node, scale, BubbleGrowDuration).OnComplete(node, [node] { node->SetLocalScale(0); }));
    }
    return _bubbleSequence;
}

// Leaves the barrel in whatever pose it had reached; StopAll also puts it back at rest.
void LavaBarrelView::StopIdle() {
    RecycleBubbles();
    _bubbleSequence.Kill();
    _sequence.Kill();
}

void LavaBarrelView::StopAll() {
    // The tweens are stopped first, so that none moves the barrel again after the reset.
    StopIdle();
    Reset();
}

// Drops what belonged to a stage: both flags and the rocks, which are hidden and kept. Tweens and
// pose are for StopAll.
void LavaBarrelView::Clear() {
    IsDrowned = false;
    IsFirst = false;
    SetRocks({}, 0);
}

void LavaCrocView::Build(bool facesLeft, Vector2 travel) {
    Kit::Place(this).Size(260, 120);
    const auto water = Kit::Group(this, "Ring").Size(260, 120).AtY(-20).Pivot(0.5f, 0.5f);
    WaterRect = water;
    // The lava heaves around it in its own glow, as it does in the open lava.
    WaterImage = Kit::Icon(water, "lava/ring", 260, LavaLight.WithAlpha(0.85f));
    const auto body = Kit::Group(this, "Body").Size(200, 120);
    BodyRect = body;
    // The picture faces left; one that swims the other way is mirrored.
    Kit::Icon(body, "emoji/crocodile", 190).Pivot(0.5f, 0.5f)->Self().SetLocalScale({facesLeft ? 1.f : -1.f, 1.f});
    BodyEndPos = travel;
}

void LavaCrocView::Awake() {
    _bodyStartPos = BodyRect->AnchoredPosition();
}

// The ring joins the way back: three seconds out, then three back while the pulse takes 2 * 1.5,
// so both end together at six and the loop has no gap.
void LavaCrocView::StartIdle() {
    _sequence.Kill();
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::AnchorMove(BodyRect, _bodyStartPos + BodyEndPos, BodyDuration))
                    .Append(Tweens::AnchorMove(BodyRect, _bodyStartPos, BodyDuration))
                    .Join(RingPulse(this, WaterRect, WaterImage, WaterEndScale, WaterDuration))
                    .SetLoops(Tween::Endless);
}

void LavaWaterAnimation::Build(float width) {
    Kit::Place(this).Size(width, width / 2);
    const auto water = Kit::Group(this, "Ring").Size(width, width / 2).Pivot(0.5f, 0.5f);
    WaterRect = water;
    WaterImage = Kit::Icon(water, "lava/ring", width, LavaLight.WithAlpha(_alpha));
}

// A ripple in the open lava spreads from a point as it fades, and is gone before the next: a ring that stood still at
// full size there would read as the mark of a barrel gone missing.
void LavaWaterAnimation::StartIdle() {
    _sequence.Kill();
    const Handle<Node> ring = WaterRect;
    const Handle<Image> image = WaterImage;
    // The loop works from copies, so a change to these fields shows only after the next StartIdle.
    const float alpha = _alpha;
    const float start = WaterStartScale;
    ring->SetLocalScale(start);
    // Unseen until its phase is over. A round takes 1.8 + 1.2 = 3 seconds, so a phase of 1 starts
    // spreads at 1, 4 and 7.
    image->Color = image->Color.WithAlpha(0);
    // Its phase holds back only the first spread; between spreads it rests faded out, at the size it spread to.
    _sequence = Tweens::Sequence(this)
                    .AppendCallback([ring, image, alpha, start] {
                        // Each round begins by shrinking the faded ring and showing it again in
                        // one step, so the way back is not seen.
                        ring->SetLocalScale(start);
                        image->Color = image->Color.WithAlpha(alpha);
                    })
                    .Append(Tweens::Scale(ring, WaterEndScale, WaterDuration).SetEase(Ease::OutSine))
                    .Join(Tweens::Fade(image, 0, WaterDuration).SetEase(Ease::InSine))
                    .AppendInterval(WaterRest)
                    .SetLoops(Tween::Endless)
                    .SetDelay(WaterPhase);
}

}  // namespace Code
