/*
 * Keeps released square textures in a shared idle list and creates a new one only when that list
 * is empty.
 */
#include "foundation/utils/video_render_texture_pool.h"

#include "foundation/prelude.h"

namespace Code::VideoRenderTexturePool {
namespace {

constexpr int Side = 512;

Static<List<TexturePtr>> Idle;

}  // namespace

TexturePtr Get() {
    return Idle->IsEmpty() ? std::make_shared<RenderTexture>(Side, Side) : Idle->RemoveLast();
}

void Release(const TexturePtr& texture) {
    // A second release of the same texture must not list it twice, or two borrowers would get it.
    if (!texture || Idle->Contains(texture)) return;
    texture->Reset(Side, Side);
    Idle->Add(texture);
}

}  // namespace Code::VideoRenderTexturePool
