#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "engine/scene/behaviour.h"

namespace Engine {

class DrawList;

enum class DrawLayer {
    World,    // sprites and camera-space canvases, mixed by their order
    Overlay,  // overlay canvases, above all of the world
};

/// A place in the frame; greater is drawn later. Of two with one layer and order, the one made later is on top.
struct DrawOrder {
    DrawLayer Layer = DrawLayer::World;
    int Order = 0;
    std::uint64_t Sequence = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// Something with its own place in the frame: a world sprite, a particle system, a canvas.
/// It is drawn while it is active and enabled; an override of `OnEnable` must call this one.
class Drawable : public Behaviour {
public:
    Drawable();

    int SortingOrder = 0;

    DrawOrder Order() const { return {Layer(), SortingOrder, _sequence}; }
    /// Among the overlays while it is drawn over the screens, else in its own layer.
    DrawLayer Layer() const { return _overScreens ? DrawLayer::Overlay : OwnLayer(); }
    /// Draws a piece of the world from now on among the overlays at `order`, through `worldToScreen` as it stands: a
    /// show that stays where it was seen while the world's screen gives way to one drawn over it. `ReturnToWorld` puts
    /// it back at its own order under the camera.
    void DrawOverScreens(const Affine& worldToScreen, int order);
    void ReturnToWorld();
    /// The list arrives with the view that it is drawn through: the camera's in the world layer, the one given to
    /// `DrawOverScreens` while it is kept there, and the screen's own, which moves nothing, for an overlay canvas.
    /// Drawing must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// The local rectangle, under its node's placement, outside of which it draws nothing: a drawable that gives one
    /// is not visited in a frame in which that lies off the screen, unless it has moved since. One whose rectangle
    /// changes other than by a move of its node must call `ReachChanged`.
    virtual std::optional<Rect> Reach() const { return std::nullopt; }

    /// How a picture held gives way to the screen that it held back, when it fades.
    enum class Handover {
        /// The picture fades out over the screen.
        CrossFade,
        /// The picture fades into its ground as it is held, and the screen comes out of that ground once it is let go,
        /// so that no frame shows something of both.
        ThroughGround,
    };

    /// Fills the list with the whole frame, or with the picture held.
    static void DrawAll(DrawList& list);
    /// Keeps the frame as it stands now on show in place of what the frames after it would draw, until
    /// `ReleasePicture` or for `seconds` of real time at most: for a screen put together over a few frames, so that
    /// none of them shows it half built.
    /// With `fadeSeconds`, the picture then gives way to the screen that it held back over that long; through its
    /// ground, it is held at least until it has faded into it. A cross-fade ends with a fade of that length that the
    /// screen began with the hold, in the same frame, unless the picture is held past half of it: then it takes a
    /// whole fade from its release. Given a `ground`, the picture goes into that colour rather than the camera's.
    static void HoldPicture(float seconds, float fadeSeconds = 0, Handover handover = Handover::CrossFade,
                            std::optional<Color> ground = std::nullopt);
    static void ReleasePicture();
    static bool HoldsPicture();
    /// Whether a picture is held or still fades out over the screen that it held back.
    static bool ShowsPicture();
    /// Sets aside the places in the frame of `count` drawables that are to be made later, and gives the first.
    static std::uint64_t SetAsidePlaces(int count);
    /// Gives a drawable just made a place that was set aside, as if it had been made then: it is drawn before or after
    /// those of its order as it would have been, and the place that it took on being made is given back to the next.
    void TakePlace(std::uint64_t sequence);

protected:
    /// The layer that it is drawn in when it is not kept over the screens.
    virtual DrawLayer OwnLayer() const { return DrawLayer::World; }
    void OnEnable() override;
    void OnMoved() override { ReachChanged(); }
    void ReachChanged();

private:
    /// Keeps the entries of those still shown, in their order, each with its present place; where each entry now lies
    /// is for the caller to tell its drawable.
    static void DropHidden();
    /// The drawables' frame, with no picture held or fading.
    static void DrawLive(DrawList& list);
    /// The frame drawn from the entries as they stand, dropping those gone or hidden; false, with the list part
    /// drawn, if a drawable has taken another place since the entries were sorted.
    static bool DrawInPlace(DrawList& list, const Affine& worldView, const Affine& screenView, const Rect& sight);
    static void DrawOne(DrawList& list, Drawable& drawable, const Affine& view);
    /// Takes the world box of its reach for its entry to keep; false for one without a reach or that has just moved.
    bool Settle(Rect& box);

    std::uint64_t _sequence;
    /// The view that it is drawn through over the screens, and its order in the world meanwhile.
    std::optional<Affine> _overScreens;
    int _worldOrder = 0;
    /// Where its entry lies in the walk's list, while the entry keeps its reach.
    std::uint32_t _entry = UINT32_MAX;
    bool _listed = false;
    /// Whether its entry keeps a reach.
    bool _reachHeld = false;
};

}  // namespace Engine
