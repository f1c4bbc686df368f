/*
 * Builds a shader program from two sources and sets its uniforms by name. Build compiles the
 * vertex stage, then the fragment stage, then links; the first failure fills the error text and
 * frees what was made so far. Locations are looked up once per name and kept for the life of the
 * program. The Set calls write to whichever program is current, so Use must come first.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace Orvane::Platform {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating zero. With no log it is 0, and the single
    // zeroed character still makes a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    // GL never gives a shader the name 0, so it can stand for failure.
    return 0;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached is only marked for deletion and goes away with the program, so both
    // can be dropped here whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "shader program: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(_program); }

GLint GlProgram::Location(const char* name) {
    auto it = _locations.find(name);
    // A name the program lacks yields -1, which is cached like any other location; glUniform calls
    // ignore -1 silently.
    if (it == _locations.end()) it = _locations.emplace(name, glGetUniformLocation(_program, name)).first;
    return it->second;
}

void GlProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlProgram::Set(const char* name, float x, float y) { glUniform2f(Location(name), x, y); }
void GlProgram::Set(const char* name, const Vector3& value) { glUniform3f(Location(name), value.x, value.y, value.z); }
void GlProgram::Set(const char* name, const Color& value) { glUniform3f(Location(name), value.r, value.g, value.b); }
void GlProgram::Set(const char* name, const Matrix4x4& value) {
    // GL_FALSE means no transposing: the 16 floats are taken column by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}

}  // namespace Orvane::Platform
