#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// Plays draw lists into the current OpenGL ES 3 context, which must outlive it.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Draw(const DrawList& list);
    /// After `Draw`: uploads one of the textures that are about to scroll in, so that no frame needs a row of them.
    void UploadAhead(const DrawList& list);
    /// Waits until everything has been drawn.
    void Finish();
    /// The whole window as it was last drawn.
    TexturePtr ReadPixels();

private:
    void Clear(Color background);
    void Upload(const DrawList& list);
    void Play(const DrawList::Call& call);

    unsigned _layout = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    TextureCache _textures;
    std::map<ShaderVariant, ShaderProgram> _programs;
};

}  // namespace Engine
