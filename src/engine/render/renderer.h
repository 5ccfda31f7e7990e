#pragma once

#include <cstdint>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_cache.h"

namespace Engine {

/// Plays draw lists into the current OpenGL ES 3 context, which must outlive it.
class Renderer {
public:
    class WarmUp;

    Renderer();
    /// Takes the programs of a warm-up that ran in the current context.
    explicit Renderer(WarmUp& warmed);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws the list, and then lets go of the textures of a screen that has been left and that it no longer draws.
    void Draw(const DrawList& list);
    /// In place of a frame that is not drawn, since the screen rests: has the driver let go of what it recorded to draw
    /// the last frame, and lets go of the textures and programs that the last frame left out once they have not been
    /// drawn with for a while.
    void Rest();
    /// Whether the driver's shader compiler is set up, as it stays for a while after a program has been compiled.
    bool HoldsCompiler() const { return _holdsCompiler; }
    /// Whether the driver still holds its record of the last frame drawn: until the next frame, or a rest.
    bool HoldsDrawnFrame() const { return _holdsDrawnFrame; }
    /// After `Draw`: uploads one of the textures that are about to scroll in, or else one that a screen to come has
    /// asked for ahead, so that no frame needs a row of them; the latter are kept while they are asked for.
    void UploadAhead(const DrawList& list);
    /// Waits until everything has been drawn.
    void Finish();
    /// The whole window as it was last drawn.
    TexturePtr ReadPixels();
    /// What the graphics context holds of the textures.
    std::size_t TextureBytes() const { return _textures.Bytes(); }
    /// How many programs the graphics context holds.
    std::size_t ProgramCount() const { return _programs.size(); }

private:
    void Clear(Color background);
    void Upload(const DrawList& list);
    void Play(const DrawList& list, const DrawList::Call& call);
    /// Splits the call into stretches of one texture each; false when there would be too many.
    bool FindStretches(const DrawList& list, const DrawList::Call& call);
    void UseProgram(const ShaderVariant& variant, const Material& material);
    /// Deletes the programs of a screen that has been left: those that the last frame did not use, and that none has
    /// for a while.
    void DropLeftPrograms();
    void ReleaseIdleCompiler();
    void ReleaseDrawnFrame();
    void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount);

    struct Stretch {
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        std::uint8_t Slot = 0;
    };

    unsigned _layout = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    struct Program {
        explicit Program(const ShaderVariant& variant) : Compiled(variant) {}

        ShaderProgram Compiled;
        /// A program compiled ahead for the first frames is kept until it has drawn.
        bool HasDrawn = false;
        std::uint64_t LastFrame = 0;  ///< the count of frames drawn when it last drew
        float LastUsed = 0;           ///< unscaled seconds
    };

    TextureCache _textures;
    std::map<ShaderVariant, Program> _programs;
    std::uint64_t _frames = 0;
    bool _holdsCompiler = false;
    bool _holdsDrawnFrame = false;
    float _compiled = 0;           ///< unscaled seconds, when the last program was compiled
    float _returnedFrame = -1000;  ///< unscaled seconds, when a rest last handed a frame's memory back
    std::vector<Stretch> _stretches;
};

/// The shaders that the first frames draw with, compiled on the thread that opens the window while the game starts, for
/// the renderer that then draws in that window.
class Renderer::WarmUp {
public:
    WarmUp() = default;
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;
    /// Programs that no renderer took belong to a context that is gone with its window, or going.
    ~WarmUp();

    /// In the window's context, current on this thread.
    void Run();

private:
    friend class Renderer;
    std::map<ShaderVariant, Program> _programs;
};

}  // namespace Engine
