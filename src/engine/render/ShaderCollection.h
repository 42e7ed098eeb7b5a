#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The fragment shaders of materials, kept in assets/shaders/NAME.json, that can be compiled before they are first
/// needed. The file names each shader with the surfaces that it is drawn on, "solid" or "ground":
/// `{"lit": ["solid", "ground"]}`. Ground takes shadows, which needs a program of its own.
class ShaderCollection {
public:
    struct Shader {
        std::string name;
        bool onGround = false;
    };

    /// Empty when there is no such list. Throws `AssetError` for a list that is not as above.
    static std::optional<ShaderCollection> Load(const std::string& name);

    /// Has them compiled and tried in the next frame that is drawn, all at once.
    void WarmUp() const;
    /// For the renderer: the shaders asked for since it last looked.
    static std::vector<Shader> TakeRequests();

private:
    std::vector<Shader> m_Shaders;
};

} // namespace engine
