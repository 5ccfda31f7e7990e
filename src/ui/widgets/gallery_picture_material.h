#pragma once

#include "engine/render/material.h"

namespace Code {

enum class GalleryIconsType;

/// How a level's card draws a picture that is still to be won: hidden behind its shape, as it is, or in grey.
Engine::Material GalleryPictureMaterial(GalleryIconsType type);

}  // namespace Code
