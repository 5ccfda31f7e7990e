#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {

namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char report[1024] = "";
    glGetShaderInfoLog(shader, sizeof report, nullptr, report);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + report);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    char report[1024] = "";
    glGetProgramInfoLog(program, sizeof report, nullptr, report);
    if (!linked) throw std::runtime_error(std::string("A shader does not link: ") + report);
}

void SetColor(GLint uniform, Color color) {
    glUniform4f(uniform, color.R, color.G, color.B, color.A);
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderVariant& variant) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, VertexShaderSource());
    Attach(_name, GL_FRAGMENT_SHADER, FragmentShaderSource(variant));
    Link(_name);
    _screenSize = Uniform("screenSize");
    constexpr GLint Units[] = {0, 1, 2, 3};
    glUseProgram(_name);
    glUniform1iv(Uniform("textures"), variant.TextureCount, Units);
}

ShaderProgram::~ShaderProgram() {
    if (_name != 0) glDeleteProgram(_name);
}

void ShaderProgram::Use(Vector2 screenSize, const Material& material) const {
    glUseProgram(_name);
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
    if (material.Shader == Shader::Default) return;
    const Material::Values& values = material.Properties();
    SetColor(Uniform("tint"), values.Tint);
    SetColor(Uniform("effectColor"), values.EffectColor);
    glUniform1f(Uniform("effectMult"), values.EffectMult);
    glUniform1f(Uniform("tintAmount"), values.TintAmount);
    glUniform1f(Uniform("gradientAmount"), values.GradientAmount);
    glUniform1f(Uniform("angle"), values.Angle);
    glUniform1f(Uniform("rays"), values.Rays);
    glUniform1f(Uniform("diagonalAmount"), values.DiagonalAmount);
    glUniform1f(Uniform("invertReveal"), values.InvertReveal);
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_name, name);
}

}  // namespace Engine
