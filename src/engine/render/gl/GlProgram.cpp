/*
 * Builds a GL program from two shader files and sets its uniforms by name. The constructor
 * compiles both stages, links them and lists the active uniforms, and later lookups search that
 * list without asking the driver. SetProperties walks the same list to fill the uniforms marked as
 * properties.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Assets.h"

#include <array>

namespace engine {
namespace {

constexpr const char* FOLDER = "shaders/";
using Message = std::array<char, 1024>;

/// Answers the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& prelude, const std::string& body) {
    // The version has to come first in the source, so the prelude follows it. The #line restarts
    // the count, so that complaints number the lines of the body without the prelude.
    const std::string source = "#version 300 es\nprecision highp float;\n" + prelude + "\n#line 1\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Filled with zeros, so an empty log reads as an empty string. The compile status is not asked
    // for, because a stage that failed makes the link fail, and the constructor reports both.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return message.data();
}

} // namespace

GlProgram::GlProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& prelude) {
    // Both files are read before the program exists. A destructor does not run for a constructor
    // that throws, so a missing file would otherwise leak the program; the failure below deletes
    // it by hand for the same reason.
    const std::string vertex = Assets::ReadText(FOLDER + vertexFile);
    const std::string fragment = Assets::ReadText(FOLDER + fragmentFile);
    m_Name = glCreateProgram();
    std::string complaints = Attach(m_Name, GL_VERTEX_SHADER, "", vertex);
    complaints += Attach(m_Name, GL_FRAGMENT_SHADER, prelude, fragment);
    glLinkProgram(m_Name);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(m_Name, message.size(), nullptr, message.data());
        glDeleteProgram(m_Name);
        throw AssetError(FOLDER + fragmentFile, "with " + vertexFile + ": " + complaints + message.data());
    }
    ListUniforms();
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Name);
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(m_Name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        Message text{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Name, index, text.size(), nullptr, &size, &type, text.data());
        const std::string_view name = text.data();
        // GL reports an array as "u_Items[0]". The id is cut at the bracket so that "u_Items"
        // finds it.
        m_Uniforms.push_back({PropertyId(name.substr(0, name.find('['))), glGetUniformLocation(m_Name, text.data()),
                              type, name.starts_with('_')});
    }
}

GLint GlProgram::Location(std::string_view uniform) const {
    const auto found = std::ranges::find(m_Uniforms, PropertyId(uniform), &Uniform::id);
    // GL silently ignores a value set at location -1.
    return found == m_Uniforms.end() ? -1 : found->location;
}

void GlProgram::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(std::string_view uniform, std::span<const Vec3> values) const {
    // The span must hold at least one value, since front() of an empty one is undefined.
    glUniform3fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::SetProperties(const PropertyBlock& values, const PropertyBlock& fallbacks) const {
    static constexpr Vec4 NOTHING{0};
    for (const Uniform& uniform : m_Uniforms) {
        if (!uniform.isProperty)
            continue;
        const Vec4* value = values.Find(uniform.id);
        value = value ? value : fallbacks.Find(uniform.id);
        // A program keeps its uniforms between draws, so skipping a missing property would leave
        // the value of the material before.
        value = value ? value : &NOTHING;
        // Each call reads as many numbers from the Vec4 as its type needs. Uniforms of other types
        // are left alone.
        if (uniform.type == GL_FLOAT)
            glUniform1f(uniform.location, value->x);
        else if (uniform.type == GL_FLOAT_VEC3)
            glUniform3fv(uniform.location, 1, &value->x);
        else if (uniform.type == GL_FLOAT_VEC4)
            glUniform4fv(uniform.location, 1, &value->x);
    }
}

} // namespace engine
