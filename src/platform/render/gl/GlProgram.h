#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Matrix4x4.h"

namespace Orvane::Platform {

// A linked shader program and its uniforms by name.
class GlProgram {
public:
    // None, with the compiler's or linker's message in `error`, when the sources do not build.
    static std::unique_ptr<GlProgram> Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, float x, float y);
    void Set(const char* name, const Vector3& value);
    void Set(const char* name, const Color& value);  // rgb only
    void Set(const char* name, const Matrix4x4& value);

private:
    explicit GlProgram(GLuint program) : _program(program) {}
    GLint Location(const char* name);

    GLuint _program;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace Orvane::Platform
