#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

/// How a shield over the first of a bar's lives takes a blow, the same for hearts and for an event's energy: it
/// flashes white and breaks in two, the halves flying over the shield that comes on in its place and under what it
/// saved, which stays whole in front; and that next shield grows in only once the halves have come apart.
class ShieldBreak {
public:
    /// Its layers go on `owner` where they are to be drawn: after the shield and before what it guards.
    void Build(Behaviour& owner, float shieldSide);
    /// No blow shows.
    void Reset();
    /// The blow.
    void Play();
    /// A shield coming on grows in over `duration`, waiting out the start of it while a blow still shows.
    Tween Grow(Node& shield, float duration) const;

private:
    Behaviour* _owner = nullptr;
    /// Where the halves fly.
    Handle<Node> _halves;
    /// The shield lit white as it takes the blow, fading as its halves fly apart.
    Handle<Image> _flash;
    Tween _tween;
};

}  // namespace Code
