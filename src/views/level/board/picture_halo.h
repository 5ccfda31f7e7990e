#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace Code::PictureHalo {

/// A won picture stands on the sunburst as a sticker does: a white rim of even width follows its outline, and a faint
/// warm shadow lies close under the rim, dropped a little, so that a pale picture keeps its edge on the pale rays and a
/// dark one no dark twin. Both are copies of its silhouette set round it in rings, which keeps the rim as wide at a
/// balloon's string as at its body: the shadow's copies first, to be drawn under the rim's.
constexpr int RingCopies = 8;
constexpr int ShadowRings = 3;
constexpr int Copies = (ShadowRings + 1) * RingCopies;

bool IsRim(int copy);
/// Where the copy stands from the picture, whose longer side is `side`, in the picture's own units.
Engine::Vector2 Offset(int copy, float side);
/// How strongly the copy shows once the halo has come in.
float Alpha(int copy);
/// The copy's look: the picture's silhouette in the rim's or the shadow's colour.
Engine::Material Look(int copy);

}  // namespace Code::PictureHalo
