#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A list of fragment shaders, kept in assets/shaders/NAME.json, that can be compiled before they are first needed.
class ShaderCollection {
public:
    /// Empty when there is no such list.
    static std::optional<ShaderCollection> Load(const std::string& name);

    /// Has them compiled and tried in the next frame that is drawn, all at once.
    void WarmUp() const;
    /// For the renderer: the shaders asked for since it last looked.
    static std::vector<std::string> TakeRequests();

private:
    std::vector<std::string> m_Shaders;
};

} // namespace engine
