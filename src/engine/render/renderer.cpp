#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "platform/memory.h"

namespace Engine {

namespace {

using Vertex = DrawList::Vertex;

constexpr Color SideBarColor = Color::Hex(0x141A38);

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes an offset
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), BufferOffset(offset));
}

void Fill(int left, int width, Color color) {
    glScissor(left, 0, width, Screen::Height());
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ApplyScissor(const DrawList::Scissor& area) {
    glScissor(Screen::SideBarWidth() + area.Left, area.Bottom, area.Right - area.Left, area.Top - area.Bottom);
}

void ApplyStencil(const DrawList::Stencil& stencil) {
    const bool paints = stencil.Written == 0;
    glColorMask(paints, paints, paints, paints);
    if (paints && stencil.Tested == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.Expected | stencil.Written, stencil.Tested);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(stencil.Written);
}

// A software rasteriser runs both sides of every branch, so a shader that chooses among four textures samples all
// four at every pixel. A call whose triangles take their textures in stretches is drawn a stretch at a time, each with
// one texture, as long as the stretches are few or long: a board lists each row's tiles and then its arrows, some
// sixty stretches of twenty triangles, which drawn apart take two fifths less time. Where they are many and short, as
// sprites of mixed textures in mixed order, the calls would cost more than the sampling saves.
constexpr std::size_t FewStretches = 16;
constexpr std::uint32_t TrianglesPerStretch = 8;

/// The driver's compiler keeps tables of its own, some 6 MB, from the first program that it compiles to the end. A
/// screen compiles its programs in its first frames, so once none has been compiled for this long they are handed back;
/// a later program sets them up again in a few milliseconds, or is found in the driver's cache of compiled shaders.
constexpr float CompilerIdleSeconds = 1;
/// How often at most a screen that comes to rest hands the memory of its last frame back to the system.
constexpr float FrameReturnSeconds = 1;
/// A program that the last frame did not use, and that none has for this long, belongs to a screen that has been left.
/// The driver keeps more than a megabyte for each program, and makes one again in a few milliseconds from its cache of
/// compiled shaders. Only a screen at rest lets them go: one that moves may come back to a program every few seconds.
constexpr float MostIdleProgramSeconds = 1;

/// The vertex layout and the state that every call draws with, into the bound vertex array and buffers.
void SetUpDrawing() {
    DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, Uv));
    DescribeAttribute(2, 2, GL_FLOAT, false, offsetof(Vertex, Detail));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Color));
    DescribeAttribute(4, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, TextureSlot));
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Renderer::Renderer() {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    SetUpDrawing();
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_layout);
}

Renderer::Renderer(WarmUp& warmed) : Renderer() {
    // The driver's compiler was set up a moment ago for those that it did not take as they were kept.
    if (std::ranges::any_of(warmed._programs, [](const auto& entry) { return entry.second.Compiled.WasCompiled(); })) {
        _holdsCompiler = true;
        _compiled = Time::UnscaledNow();
    }
    _programs.merge(warmed._programs);
}

Renderer::WarmUp::~WarmUp() {
    for (auto& [variant, program] : _programs) program.Compiled.Abandon();
}

void Renderer::WarmUp::Run() {
    // The software rasteriser builds the code of a program for the state that it draws in when it first draws with
    // it, which takes longer than compiling the program: each draws a triangle of no area here, in the state of the
    // first frame, one mipmapped picture at a time, which leaves no pixel changed.
    GLuint layout = 0, buffers[2] = {};
    glGenVertexArrays(1, &layout);
    glGenBuffers(2, buffers);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    SetUpDrawing();
    const Vertex corners[3] = {};
    const std::uint32_t indices[3] = {0, 1, 2};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::uint8_t texels[2 * 2 * 4] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // What the splash and the gallery draw with first.
    for (const ShaderVariant& variant : {ShaderVariant{}, ShaderVariant{.Shader = Shader::Grey}}) {
        const Program& program = _programs.try_emplace(variant, variant).first->second;
        program.Compiled.Use({1, 1}, Material{variant.Shader});
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
    // The code is built within the draw calls, so nothing here waits for the rasteriser's threads: on a busy machine,
    // waking them all to finish a frame of nothing held the window back by up to tens of milliseconds.
    glDeleteTextures(1, &picture);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &layout);
}

void Renderer::UploadAhead(const DrawList& list) {
    // A shape's cells come one after another, each with its texture: once the texture is held as finely as one of
    // them needs, those after it that need it no finer change nothing.
    const Texture* last = nullptr;
    float lastNeeded = 0;
    for (const auto& [texture, texelsPerPixel] : list.Upcoming()) {
        if (texture == last && texelsPerPixel >= lastNeeded) continue;
        _textures.Need(*texture, texelsPerPixel);
        if (!_textures.Holds(*texture)) return _textures.Bind(*texture, 0);
        last = texture;
        lastNeeded = texelsPerPixel;
    }
    // A screen to come is not yet drawn, so how finely it will draw its pictures is not known: a picture already held
    // at any level is kept as it is, and one that is not is uploaded whole, but only once it is decoded, so that no
    // frame waits for it.
    bool hasUploaded = false;
    for (const Texture* texture : list.Ahead()) {
        if (_textures.HasCopy(*texture)) {
            _textures.Keep(*texture);
        } else if (!hasUploaded && texture->HasPixelsAtHand()) {
            _textures.Bind(*texture, 0);
            hasUploaded = true;
        }
    }
}

void Renderer::Draw(const DrawList& list) {
    _textures.BeginFrame();
    for (const DrawList::Call& call : list.Calls()) {
        for (std::size_t slot = 0; slot < static_cast<std::size_t>(call.TextureCount); ++slot)
            _textures.Need(*call.Textures[slot], call.TexelsPerPixel[slot]);
    }
    Clear(list.Background);
    Upload(list);
    glViewport(Screen::SideBarWidth(), 0, Screen::Width(), Screen::Height());
    ++_frames;
    for (const DrawList::Call& call : list.Calls()) Play(list, call);
    _textures.EndFrame();
    ReleaseIdleCompiler();
    _holdsDrawnFrame = true;
}

void Renderer::Rest() {
    DropLeftPrograms();
    ReleaseDrawnFrame();
    _textures.DropLeft();
    ReleaseIdleCompiler();
}

void Renderer::DropLeftPrograms() {
    const float now = Time::UnscaledNow();
    std::erase_if(_programs, [&](const auto& entry) {
        const Program& program = entry.second;
        return program.HasDrawn && program.LastFrame != _frames && now - program.LastUsed > MostIdleProgramSeconds;
    });
}

void Renderer::ReleaseDrawnFrame() {
    if (!std::exchange(_holdsDrawnFrame, false)) return;
    // The driver keeps the commands that it recorded for a frame, some megabytes for a busy one, until it records the
    // next. A frame that changes nothing takes their place: one pixel's stencil cleared, which every frame clears
    // again before it masks with it.
    glScissor(0, 0, 1, 1);
    glStencilMask(~0U);
    glClear(GL_STENCIL_BUFFER_BIT);
    glFinish();
    // A screen that draws a frame now and then, as a clock's, comes to rest each time: it hands the memory back to
    // the system at most once a second.
    const float now = Time::UnscaledNow();
    if (now - _returnedFrame < FrameReturnSeconds) return;
    _returnedFrame = now;
    Platform::Memory::ReturnFreed();
}

void Renderer::ReleaseIdleCompiler() {
    if (!_holdsCompiler || Time::UnscaledNow() - _compiled < CompilerIdleSeconds) return;
    _holdsCompiler = false;
    glReleaseShaderCompiler();
    Platform::Memory::ReturnFreed();
}

void Renderer::Finish() {
    glFinish();
}

TexturePtr Renderer::ReadPixels() {
    const int width = Screen::WindowWidth();
    const int height = Screen::Height();
    const int rowBytes = width * 4;
    Texture::Bytes pixels(static_cast<std::size_t>(rowBytes * height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < height / 2; ++row) {
        const auto lower = pixels.begin() + row * rowBytes;
        std::swap_ranges(lower, lower + rowBytes, pixels.end() - (row + 1) * rowBytes);
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

void Renderer::Clear(Color background) {
    ApplyStencil({});
    if (Screen::Width() < Screen::WindowWidth()) Fill(0, Screen::WindowWidth(), SideBarColor);
    Fill(Screen::SideBarWidth(), Screen::Width(), background);
}

void Renderer::Upload(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);
}

bool Renderer::FindStretches(const DrawList& list, const DrawList::Call& call) {
    _stretches.clear();
    const std::size_t most = std::max<std::size_t>(FewStretches, call.IndexCount / 3 / TrianglesPerStretch);
    const std::span<const std::uint32_t> indices = list.Indices();
    const std::span<const Vertex> vertices = list.Vertices();
    for (std::uint32_t index = call.FirstIndex; index < call.FirstIndex + call.IndexCount; index += 3) {
        const std::uint8_t slot = vertices[indices[index]].TextureSlot;
        if (_stretches.empty() || _stretches.back().Slot != slot) {
            if (_stretches.size() == most) return false;
            _stretches.push_back({index, 0, slot});
        }
        _stretches.back().IndexCount += 3;
    }
    return true;
}

void Renderer::Play(const DrawList& list, const DrawList::Call& call) {
    ApplyScissor(call.Scissor);
    if (call.ClearedStencil != 0) {
        glStencilMask(call.ClearedStencil);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    if (call.IndexCount == 0) return;
    ApplyStencil(call.Stencil);
    const bool writesMask = call.Stencil.Written != 0;
    if (call.TextureCount > 1 && FindStretches(list, call)) {
        UseProgram({call.Material.Shader, 1, writesMask}, call.Material);
        for (const Stretch& stretch : _stretches) {
            _textures.Bind(*call.Textures[stretch.Slot], 0);
            DrawTriangles(stretch.FirstIndex, stretch.IndexCount);
        }
        return;
    }
    UseProgram({call.Material.Shader, call.TextureCount, writesMask}, call.Material);
    for (int unit = 0; unit < call.TextureCount; ++unit)
        _textures.Bind(*call.Textures[static_cast<std::size_t>(unit)], unit);
    DrawTriangles(call.FirstIndex, call.IndexCount);
}

void Renderer::UseProgram(const ShaderVariant& variant, const Material& material) {
    const auto [found, isNew] = _programs.try_emplace(variant, variant);
    const float now = Time::UnscaledNow();
    if (isNew && found->second.Compiled.WasCompiled()) {
        _holdsCompiler = true;
        _compiled = now;
    }
    Program& program = found->second;
    program.HasDrawn = true;
    program.LastFrame = _frames;
    program.LastUsed = now;
    program.Compiled.Use(Screen::Size(), material);
}

void Renderer::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine
