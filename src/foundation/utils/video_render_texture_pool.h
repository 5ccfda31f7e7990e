#pragma once

#include "engine/render/texture.h"

/// Lends the textures that looping clips play into.
namespace Code::VideoRenderTexturePool {

Engine::TexturePtr Get();
void Release(const Engine::TexturePtr& texture);

}  // namespace Code::VideoRenderTexturePool
