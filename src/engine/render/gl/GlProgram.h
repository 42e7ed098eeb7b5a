#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/GlHandle.h"

#include <span>
#include <string>

namespace engine {

/// A linked pair of shaders from assets/shaders. The files leave out the version and the precision.
class GlProgram {
public:
    /// `prelude` is source text to put before the fragment shader. Throws `AssetError` with the compiler's message.
    GlProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& prelude = "");
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(m_Name); }

    // These need the program in use, and pass over a uniform that it lacks.
    void Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
    void Set(std::string_view uniform, const Mat4& value) const;
    void Set(std::string_view uniform, std::span<const Vec3> values) const;
    /// Gives each uniform whose name starts with "_" the value of that name: the first block's, the second's, or 0.
    void SetProperties(const PropertyBlock& values, const PropertyBlock& fallbacks) const;

    GLint Location(std::string_view uniform) const;

private:
    struct Uniform {
        int id;
        GLint location;
        GLenum type;
        bool isProperty;
    };

    void ListUniforms();

    GLuint m_Name;
    std::vector<Uniform> m_Uniforms;
};

} // namespace engine
