#pragma once

#include "engine/render/shader_source.h"

namespace Engine {

/// One variant of the shaders, compiled in the current graphics context.
class ShaderProgram {
public:
    explicit ShaderProgram(const ShaderVariant& variant);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use(Vector2 screenSize, const Material& material) const;
    /// Leaves the program to its context, which is gone or going: it is not deleted with this.
    void Abandon() { _name = 0; }

private:
    int Uniform(const char* name) const;

    unsigned _name;
    int _screenSize;
};

}  // namespace Engine
