#pragma once

#include <filesystem>

#include "engine/render/shader_source.h"

namespace Engine {

/// One variant of the shaders, compiled in the current graphics context.
class ShaderProgram {
public:
    explicit ShaderProgram(const ShaderVariant& variant);
    /// Where the linked programs that the driver hands out are kept from one launch to the next, for it to take back
    /// as they are: the first program compiled in a process sets the driver's compiler up, some milliseconds of the
    /// window's opening. Empty, as at first, keeps none. Set it before the first program is made.
    static void KeepLinkedIn(std::filesystem::path folder);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use(Vector2 screenSize, const Material& material) const;
    /// Leaves the program to its context, which is gone or going: it is not deleted with this.
    void Abandon() { _name = 0; }
    /// False when the driver took the program as it was kept, and so set up no compiler for it.
    bool WasCompiled() const { return _wasCompiled; }

private:
    int Uniform(const char* name) const;

    unsigned _name;
    int _screenSize;
    bool _wasCompiled = true;
};

}  // namespace Engine
