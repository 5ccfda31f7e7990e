#pragma once

#include <algorithm>
#include <string>

#include "engine/text/label.h"
#include "views/events/lava/lava_player_icon.h"

namespace Code {

/// Empty when no badge of `icons` lies over another's face or letters, however their rings' rims lie behind one
/// another; otherwise which two do. The ring and the face are discs, the tab its rectangle.
inline std::string FaceOrLettersCovered(const List<Handle<LavaPlayerIcon>>& icons) {
    struct Disc {
        Vector2 Centre;
        float Radius;
    };
    const auto disc = [](const Node& node) { return Disc{node.WorldRect().Center(), node.WorldRect().Width() / 2}; };
    const auto meets = [](const Disc& disc, const Rect& rect) {
        const Vector2 near{std::clamp(disc.Centre.x, rect.Min.x, rect.Max().x),
                           std::clamp(disc.Centre.y, rect.Min.y, rect.Max().y)};
        return Length(near - disc.Centre) < disc.Radius;
    };
    const auto name = [](const LavaPlayerIcon& icon) {
        return icon.IsPlayer() ? std::string("the player") : "rival " + icon.Tab()->GetInChildren<Label>()->Text();
    };
    for (const Handle<LavaPlayerIcon>& a : icons) {
        const Disc face = disc(*a->Self().Find("Disc"));
        const Rect letters = a->Tab()->WorldRect();
        for (const Handle<LavaPlayerIcon>& b : icons) {
            if (a == b) continue;
            const Disc ring = disc(*b->Self().Find("Face"));
            const Rect tab = b->Tab()->WorldRect();
            if (Length(face.Centre - ring.Centre) < face.Radius + ring.Radius || meets(face, tab))
                return name(*b) + " covers the face of " + name(*a);
            if (meets(ring, letters) || letters.Overlaps(tab)) return name(*b) + " covers the letters of " + name(*a);
        }
    }
    return {};
}

}  // namespace Code
