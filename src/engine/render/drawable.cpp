#include "engine/render/drawable.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Engine {

namespace {

/// A drawable as the walk keeps it: its address and its node's beside its life, so that the walk can ask the memory for
/// both before it knows whether it still lives.
struct Entry {
    DrawOrder Order;
    Drawable* Shown;
    const Node* Place;
    LifeId Life;
    /// The world box of its reach as it was when last drawn. It holds until the drawable or its node changes, which
    /// clears `HasReach`.
    Rect Reach;
    bool HasReach = false;
    /// Whether the reach lies off the screen, as the walk found it when it looked ahead to the entry in this frame. It
    /// holds until the entry's turn, as the reach does: a drawable that lets go of its reach clears both.
    bool Away = false;

    Drawable* Get() const { return Life.IsAlive() ? Shown : nullptr; }
};

Static<std::uint64_t> madeSoFar;
Static<std::vector<Entry>> entries;
/// Whether the entries stand in the order of the places that they hold, as the last frame found them, with none made
/// since.
Static<bool> inOrder;

/// Whether the entry is known to draw nothing in a frame that shows the world within `sight`.
bool IsOutOfSight(const Entry& entry, const Rect& sight) {
    const Vector2 low = entry.Reach.Min, high = low + entry.Reach.Size;
    const Vector2 sightHigh = sight.Min + sight.Size;
    return entry.HasReach && entry.Order.Layer == DrawLayer::World &&
           (high.x <= sight.Min.x || high.y <= sight.Min.y || low.x >= sightHigh.x || low.y >= sightHigh.y);
}

/// The world that the screen shows under the view, widened by a few pixels so that rounding never leaves out
/// something that the drawing would have shown; all of it under a view that flattens the world.
Rect SightOf(const Affine& worldView) {
    constexpr float Everywhere = 1e30f;
    if (worldView.Determinant() == 0) return {{-Everywhere, -Everywhere}, {2 * Everywhere, 2 * Everywhere}};
    const Affine toWorld = worldView.Inverse();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const Vector2 corners[] = {toWorld.Point({0, 0}), toWorld.Point({width, 0}), toWorld.Point({width, height}),
                               toWorld.Point({0, height})};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const float pixel = std::max(glm::length(toWorld.X), glm::length(toWorld.Y));
    const Vector2 margin = Vector2(2 * pixel) + (high - low) * 1e-3f;
    return {low - margin, high - low + 2.0f * margin};
}

/// The upright world box around a local rectangle under a placement.
Rect WorldBoxOf(const Affine& placement, const Rect& local) {
    const Vector2 center = placement.Point(local.Center());
    const Vector2 extent = glm::abs(placement.X * local.Size.x) + glm::abs(placement.Y * local.Size.y);
    return Rect::Around(center, extent);
}

/// The textures that a frame draws, kept for as long as the frame may be drawn again, though the screen it showed lets
/// them go.
/// Those it lists as upcoming or ahead are kept too: the renderer reads them after each frame, and a held frame lists
/// them still when the screen that asked for them has gone.
std::vector<std::shared_ptr<const Texture>> TexturesOf(const DrawList& frame) {
    std::vector<std::shared_ptr<const Texture>> kept;
    const auto keep = [&kept](const Texture* texture) {
        if (!texture) return;
        if (auto owned = texture->weak_from_this().lock()) kept.push_back(std::move(owned));
    };
    for (const DrawList::Call& call : frame.Calls()) {
        for (int slot = 0; slot < call.TextureCount; ++slot) keep(call.Textures[slot]);
    }
    for (const DrawList::UpcomingTexture& upcoming : frame.Upcoming()) keep(upcoming.Texture);
    for (const Texture* texture : frame.Ahead()) keep(texture);
    return kept;
}

using Handover = Drawable::Handover;

// Out of one screen and into the next as the game's other fades go, slow at either end; `done` runs from 0 to 1.
float Eased(float done) {
    const float shown = std::clamp(done, 0.0f, 1.0f);
    return shown * shown * (3 - 2 * shown);
}

/// How far a fade has come, from 0 as it starts to 1 as it ends, on the tweens' clock: a fade started beside a tween
/// of the same length ends in the same frame as it does.
struct FadeClock {
    std::shared_ptr<float> Progress = std::make_shared<float>(0);
    Tween Ticking;

    static FadeClock Start(float seconds) {
        FadeClock clock;
        clock.Ticking = Tweens::Value(nullptr, 0, 1, seconds, [progress = clock.Progress](float at) { *progress = at; })
                            .SetEase(Ease::Linear)
                            .SetUnscaled();
        return clock;
    }
    float Now() const { return *Progress; }
    void Stop() const { Ticking.Kill(); }
};

struct HeldPicture {
    DrawList Frame;
    std::vector<std::shared_ptr<const Texture>> Kept;
    float From = 0;   ///< unscaled seconds
    float Until = 0;  ///< unscaled seconds
    float FadeSeconds = 0;
    Handover Way = Handover::CrossFade;
    /// What a picture handed over through its ground fades into.
    Color Ground;
    std::optional<float> Released;  ///< unscaled seconds
    /// A cross-fade's: the fade that the screen under the picture began as it was held.
    FadeClock Clock;

    // Through the ground, the screen shows only once the picture has gone into it.
    float Ends() const {
        const float released = std::min(Released.value_or(Until), Until);
        return Way == Handover::ThroughGround ? std::max(released, From + FadeSeconds) : released;
    }
    float VeilAt(float now) const {
        return Way == Handover::ThroughGround && FadeSeconds > 0 ? Eased((now - From) / FadeSeconds) : 0;
    }
};
Static<std::unique_ptr<HeldPicture>> held;

/// What is left of a held picture over the frames after it: the picture itself fading out, or its ground lifting.
struct FadingPicture {
    DrawList Frame;
    std::vector<std::shared_ptr<const Texture>> Kept;
    Color Ground;
    Handover Way = Handover::CrossFade;
    float From = 0;  ///< unscaled seconds
    float Seconds = 0;
    /// A cross-fade's, with how far it had come as the picture began to fade.
    FadeClock Clock;
    float FromProgress = 0;

    /// From 0 as the picture begins to give way to 1 once it has.
    float Done() const {
        if (Way == Handover::ThroughGround) return (Time::UnscaledNow() - From) / Seconds;
        return Clock.Now() >= 1 ? 1 : (Clock.Now() - FromProgress) / (1 - FromProgress);
    }
};
Static<std::unique_ptr<FadingPicture>> fading;

void AppendFading(DrawList& list) {
    if (!*fading) return;
    const FadingPicture& picture = **fading;
    const float done = picture.Done();
    if (done >= 1) {
        fading->reset();
        return;
    }
    const float left = 1 - Eased(done);
    if (picture.Way == Handover::ThroughGround) {
        list.AppendVeil(picture.Ground.WithAlpha(picture.Ground.A * left));
    } else {
        list.AppendFaded(picture.Frame, left);
    }
}

/// A picture that cross-fades, let go within the first half of its fade, fades out with the screen under it, which has
/// been fading since the hold, and is gone in the very frame where that screen's fade ends: a splash of which nothing
/// is left draws nothing of it. One held for longer fades out over a whole fade of its own, rather than cut away.
constexpr float LatestShare = 0.5f;

// A picture held gives way to the screen it held back, from the moment its hold ended.
void LetGo() {
    if (!*held) return;
    const std::unique_ptr<HeldPicture> picture = std::move(*held);
    if (picture->FadeSeconds <= 0) return;
    if (*fading) (*fading)->Clock.Stop();
    auto left = std::make_unique<FadingPicture>();
    left->Ground = picture->Ground;
    left->Way = picture->Way;
    left->From = picture->Ends();
    left->Seconds = picture->FadeSeconds;
    if (picture->Way == Handover::CrossFade) {
        left->Frame = std::move(picture->Frame);
        left->Kept = std::move(picture->Kept);
        left->Clock = picture->Clock;
        if (left->Clock.Now() > LatestShare) {
            left->Clock.Stop();
            left->Clock = FadeClock::Start(picture->FadeSeconds);
        }
        left->FromProgress = left->Clock.Now();
    }
    *fading = std::move(left);
}

// The drawables and their nodes lie all over the heap, and a walk through a thousand of them would wait on the
// memory at each. Each is asked for some entries before its turn, with its life and the first three lines of it, which
// hold what the walk reads; its node a few entries later, once its life has come, and only if it lives: the node of
// one that has gone may have been freed with it.
constexpr std::size_t LookAhead = 8;

// Whether an entry lies off the screen is worked out here, once a frame, and kept in it for the rest of the walk.
[[gnu::always_inline]] inline void Prefetch(std::vector<Entry>& listed, std::size_t index, const Rect& sight) {
    if (index + LookAhead < listed.size()) {
        Entry& ahead = listed[index + LookAhead];
        ahead.Away = IsOutOfSight(ahead, sight);
        if (!ahead.Away) {
            __builtin_prefetch(&LifeId::Generations[ahead.Life.Slot]);
            __builtin_prefetch(ahead.Shown);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.Shown) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.Shown) + 128);
        }
    }
    if (index + LookAhead / 2 < listed.size()) {
        const Entry& near = listed[index + LookAhead / 2];
        if (!near.Away && near.Life.IsAlive()) near.Place->Prefetch();
    }
}

/// The entries that the walk reaches before it first looks ahead, as `Prefetch` finds them for the others.
void FindAwayAtFirst(std::vector<Entry>& listed, const Rect& sight) {
    for (std::size_t index = 0; index < std::min(LookAhead, listed.size()); ++index)
        listed[index].Away = IsOutOfSight(listed[index], sight);
}

// The walk that finds the drawables' places reads only their life, flags and place, which lie in their first two lines.
void PrefetchPlace(const Entry& ahead) {
    __builtin_prefetch(&LifeId::Generations[ahead.Life.Slot]);
    __builtin_prefetch(ahead.Shown);
    __builtin_prefetch(reinterpret_cast<const char*>(ahead.Shown) + 64);
}

}  // namespace

Drawable::Drawable() : _sequence(++*madeSoFar) {}

std::uint64_t Drawable::SetAsidePlaces(int count) {
    const std::uint64_t first = *madeSoFar + 1;
    *madeSoFar += count;
    return first;
}

void Drawable::TakePlace(std::uint64_t sequence) {
    if (_sequence == *madeSoFar) --*madeSoFar;
    _sequence = sequence;
}

void Drawable::DrawAll(DrawList& list) {
    if (HoldsPicture()) {
        const HeldPicture& picture = **held;
        list = picture.Frame;
        if (const float veil = picture.VeilAt(Time::UnscaledNow()); veil > 0)
            list.AppendVeil(picture.Ground.WithAlpha(picture.Ground.A * veil));
        return;
    }
    DrawLive(list);
    AppendFading(list);
}

void Drawable::DrawLive(DrawList& list) {
    const Handle<Camera> camera = Camera::Main();
    const Affine worldView = camera ? camera->WorldToScreen() : Affine();
    const Affine screenView;
    const auto begin = [&] {
        list.Reset(Screen::Width(), Screen::Height());
        list.Background = camera ? camera->BackgroundColor : Camera::DefaultBackground;
    };
    const Rect sight = SightOf(worldView);
    begin();
    if (*inOrder && DrawInPlace(list, worldView, screenView, sight)) return;

    begin();
    DropHidden();
    if (!std::ranges::is_sorted(*entries, {}, &Entry::Order)) std::ranges::sort(*entries, {}, &Entry::Order);
    *inOrder = true;
    FindAwayAtFirst(*entries, sight);
    for (std::size_t index = 0; index < entries->size(); ++index) {
        Prefetch(*entries, index, sight);
        Entry& entry = (*entries)[index];
        if (Drawable* drawable = entry.Get()) {
            if (!entry.HasReach) entry.HasReach = drawable->Settle(entry.Reach);
            drawable->_entry = static_cast<std::uint32_t>(index);
            DrawOne(list, *drawable, entry.Order.Layer == DrawLayer::World ? worldView : screenView);
        }
    }
}

// One whose node has moved since it was last placed is not weighed: what moves in every frame is not worth taking the
// reach of. It is taken from the node as placed now, and the node reports its next move.
bool Drawable::Settle(Rect& box) {
    Node& node = Self();
    if (!node.IsPlaced()) return false;
    // One whose reach cannot be told, as a sprite whose picture is missing, is visited, and its drawing says why.
    std::optional<Rect> reach;
    try {
        reach = Reach();
    } catch (const std::exception&) {
        return false;
    }
    if (!reach) return false;
    node.ReportMoves();
    box = WorldBoxOf(node.LocalToWorld(), *reach);
    return _reachHeld = true;
}

// Every entry that keeps a reach lies where its drawable last put it, for as long as it keeps it. Most changes find it
// let go already, and leave the list unread.
void Drawable::ReachChanged() {
    if (!std::exchange(_reachHeld, false) || _entry >= entries->size()) return;
    Entry& entry = (*entries)[_entry];
    if (entry.Shown == this && entry.Life == Life()) entry.HasReach = entry.Away = false;
}

// Most frames move no drawable to another place in the frame and make none: the entries are then kept and drawn in
// one walk, and each drawable is read once a frame rather than twice. One that has taken another place stops it.
bool Drawable::DrawInPlace(DrawList& list, const Affine& worldView, const Affine& screenView, const Rect& sight) {
    std::size_t kept = 0;
    std::size_t index = 0;
    bool inPlace = true;
    FindAwayAtFirst(*entries, sight);
    for (; index < entries->size(); ++index) {
        Prefetch(*entries, index, sight);
        Entry& entry = (*entries)[index];
        // One known to lie off the screen keeps its place unread, whether it still lives or is shown: it draws nothing
        // either way, and the long walk finds out.
        if (entry.Away) {
            // Entries move down only after one has been dropped, and then the drawable learns where its entry went.
            if (kept != index) {
                (*entries)[kept] = entry;
                if (Drawable* drawable = entry.Get()) drawable->_entry = static_cast<std::uint32_t>(kept);
            }
            ++kept;
            continue;
        }
        Drawable* drawable = entry.Get();
        if (!drawable) continue;
        // Only one that is to be listed anew is written to: a frame of thousands leaves the rest as they were.
        if (!drawable->IsActiveAndEnabled()) {
            drawable->_listed = false;
            drawable->_reachHeld = false;
            continue;
        }
        // A drawable just made holds no place yet, so it stops the walk too.
        if (drawable->Order() != entry.Order) {
            inPlace = false;
            break;
        }
        if (!entry.HasReach) entry.HasReach = drawable->Settle(entry.Reach);
        if (kept != index) {
            (*entries)[kept] = entry;
            drawable->_entry = static_cast<std::uint32_t>(kept);
        }
        const DrawLayer layer = (*entries)[kept++].Order.Layer;
        DrawOne(list, *drawable, layer == DrawLayer::World ? worldView : screenView);
    }
    // Those not reached are kept as they are, for the long way to look at.
    entries->erase(entries->begin() + static_cast<std::ptrdiff_t>(kept),
                   entries->begin() + static_cast<std::ptrdiff_t>(index));
    return inPlace;
}

// The reach kept for its entry was weighed in the layer that it left, against the other view: it is let go.
void Drawable::DrawOverScreens(const Affine& worldToScreen, int order) {
    if (!_overScreens) _worldOrder = SortingOrder;
    _overScreens = worldToScreen;
    SortingOrder = order;
    ReachChanged();
}

void Drawable::ReturnToWorld() {
    if (!std::exchange(_overScreens, std::nullopt)) return;
    SortingOrder = _worldOrder;
    ReachChanged();
}

// Either view is passed as it lies: a copy made here would be stored in pieces and read back whole.
void Drawable::DrawOne(DrawList& list, Drawable& drawable, const Affine& view) {
    list.BeginObject(drawable._overScreens ? *drawable._overScreens : view);
    Guarded([&] { drawable.Draw(list); });
}

void Drawable::HoldPicture(float seconds, float fadeSeconds, Handover handover, std::optional<Color> ground) {
    if (HoldsPicture()) return;
    auto picture = std::make_unique<HeldPicture>();
    DrawAll(picture->Frame);
    picture->Kept = TexturesOf(picture->Frame);
    picture->From = Time::UnscaledNow();
    picture->Until = picture->From + seconds;
    picture->FadeSeconds = fadeSeconds;
    picture->Way = handover;
    picture->Ground = ground.value_or(picture->Frame.Background);
    if (fadeSeconds > 0 && handover == Handover::CrossFade) picture->Clock = FadeClock::Start(fadeSeconds);
    *held = std::move(picture);
}

void Drawable::ReleasePicture() {
    if (!*held) return;
    if (!(*held)->Released) (*held)->Released = Time::UnscaledNow();
    HoldsPicture();
}

bool Drawable::HoldsPicture() {
    if (*held && Time::UnscaledNow() >= (*held)->Ends()) LetGo();
    return *held != nullptr;
}

bool Drawable::ShowsPicture() {
    if (HoldsPicture()) return true;
    if (*fading && (*fading)->Done() >= 1) fading->reset();
    return *fading != nullptr;
}

void Drawable::OnEnable() {
    if (std::exchange(_listed, true)) return;
    // A run that never draws must not keep every drawable it ever had.
    if (entries->size() == entries->capacity()) {
        DropHidden();
        // Those kept have moved down over those dropped, and each that keeps a reach must still find its entry when it
        // next moves, which may be before the next frame.
        for (std::size_t index = 0; index < entries->size(); ++index)
            (*entries)[index].Shown->_entry = static_cast<std::uint32_t>(index);
        entries->reserve(entries->size() * 2);
    }
    entries->push_back({{}, this, &Self(), Life()});
    *inOrder = false;
}

// Each that is still shown takes its present place in the frame on the way. Thousands of drawables outgrow the cache:
// the walk runs from the back, so that the drawing walk after it, from the front, meets first those read last, while
// they are still there.
void Drawable::DropHidden() {
    std::size_t kept = entries->size();
    for (std::size_t index = entries->size(); index-- > 0;) {
        if (index >= LookAhead) PrefetchPlace((*entries)[index - LookAhead]);
        const Entry& entry = (*entries)[index];
        Drawable* drawable = entry.Get();
        if (drawable) {
            drawable->_listed = drawable->IsActiveAndEnabled();
            drawable->_reachHeld = drawable->_reachHeld && drawable->_listed;
        }
        if (drawable && drawable->_listed) {
            Entry& listed = (*entries)[--kept];
            listed = entry;
            listed.Order = drawable->Order();
        }
    }
    entries->erase(entries->begin(), entries->begin() + static_cast<std::ptrdiff_t>(kept));
}

}  // namespace Engine
