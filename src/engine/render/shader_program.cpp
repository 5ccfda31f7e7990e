/*
 * Turns a shader variant into a linked GL program, from a binary stored earlier if the driver
 * accepts it, and otherwise from source. The constructor tries the stored file first; failing
 * that, it compiles both stages, links them and stores the result for the next time. The folder is
 * shared by the whole process, and while it is empty nothing is read or written. Making, using and
 * deleting a program need its context to be current.
 */
#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/assets/checksum.h"
#include "engine/core/static.h"
#include "platform/files.h"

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
    // An attached shader is only marked for deletion here; it goes when its program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + report);
}

void Link(GLuint program) {
    // The hint takes effect at the next link, so it has to be set before it.
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    char report[1024] = "";
    glGetProgramInfoLog(program, sizeof report, nullptr, report);
    if (!linked) throw std::runtime_error(std::string("A shader does not link: ") + report);
}

Static<std::filesystem::path> KeptFolder;

std::string_view DriverString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // The driver returns null when no context is current, and a string_view must not be built from
    // null.
    return text ? text : "";
}

/// A kept program is named by the driver and the sources that it was linked from, so that another driver or other
/// sources never find it; it is a line of the driver's format and the checksum of its bytes, then the bytes.
std::filesystem::path KeptFile(const std::string& vertex, const std::string& fragment) {
    return *KeptFolder /
           (QuickChecksum({DriverString(GL_RENDERER), "\n", DriverString(GL_VERSION), "\n", vertex, "\n", fragment}) +
            ".program");
}

/// Whether the driver took the kept program; one that is missing, damaged or that the driver refuses is not.
bool TakeKept(GLuint program, const std::filesystem::path& file) {
    const std::optional<std::string> kept = Platform::Files::Read(file);
    if (!kept) return false;
    const std::size_t lineEnd = kept->find('\n');
    // The line ends in a space and 16 checksum characters, 17 in all, so that 18 is the least that
    // leaves a digit for the format. In "1a2b" followed by those 17, the length is 21 and the
    // first 4 are read as hexadecimal; the parse must then stop exactly at the space.
    if (lineEnd == std::string::npos || lineEnd < 18) return false;
    const std::string_view line(kept->data(), lineEnd);
    const std::string_view bytes = std::string_view(*kept).substr(lineEnd + 1);
    GLenum format = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size() - 17, format, 16);
    if (error != std::errc() || *end != ' ' || line.substr(line.size() - 16) != QuickChecksum(bytes)) return false;
    glProgramBinary(program, format, bytes.data(), static_cast<GLsizei>(bytes.size()));
    // A binary that the driver refuses shows up as a failed link, not as an exception, so the
    // caller can fall back to compiling.
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

void Keep(GLuint program, const std::filesystem::path& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data());
    if (written <= 0) return;
    // Cut to what the driver wrote before the checksum is taken, since `TakeKept` checks it over
    // all the bytes after the line.
    bytes.resize(static_cast<std::size_t>(written));
    // Nothing is lost when it cannot be kept: the next launch compiles the program again.
    (void)Platform::Files::WriteAtomically(file, fmt::format("{:x} {}\n", format, QuickChecksum(bytes)) + bytes);
}

void SetColor(GLint uniform, Color color) {
    glUniform4f(uniform, color.R, color.G, color.B, color.A);
}

}  // namespace

void ShaderProgram::KeepLinkedIn(std::filesystem::path folder) {
    *KeptFolder = std::move(folder);
}

ShaderProgram::ShaderProgram(const ShaderVariant& variant) : _name(glCreateProgram()) {
    const std::string vertex = VertexShaderSource();
    const std::string fragment = FragmentShaderSource(variant);
    const bool keeps = !KeptFolder->empty();
    const std::filesystem::path kept = keeps ? KeptFile(vertex, fragment) : std::filesystem::path();
    // Without a folder the kept file is not tried at all, and the program counts as compiled.
    _wasCompiled = !keeps || !TakeKept(_name, kept);
    if (_wasCompiled) {
        if (keeps) {
            // A program that the driver may have refused is begun anew.
            glDeleteProgram(_name);
            _name = glCreateProgram();
        }
        Attach(_name, GL_VERTEX_SHADER, vertex);
        Attach(_name, GL_FRAGMENT_SHADER, fragment);
        Link(_name);
        // `Link` throws on failure, so a program that did not link is never stored.
        if (keeps) Keep(_name, kept);
    }
    _screenSize = Uniform("screenSize");
    constexpr GLint Units[] = {0, 1, 2, 3};
    glUseProgram(_name);
    // Sets the current program's uniform, hence the `glUseProgram` before it. Sampler i reads
    // texture unit i; with a count of 2, units 0 and 1 are assigned. The count must not exceed the
    // four entries of `Units`.
    glUniform1iv(Uniform("textures"), variant.TextureCount, Units);
}

ShaderProgram::~ShaderProgram() {
    // The name is 0 after `Abandon`, when the program is left to its context.
    if (_name != 0) glDeleteProgram(_name);
}

void ShaderProgram::Use(Vector2 screenSize, const Material& material) const {
    glUseProgram(_name);
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
    // The plain shade reads none of the uniforms below, so the default shader is spared setting
    // them.
    if (material.Shader == Shader::Default) return;
    const Material::Values& values = material.Properties();
    // A variant's shade may not read all of these. The linker may then drop the unused ones, their
    // location is -1, and GL silently ignores values set there.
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
