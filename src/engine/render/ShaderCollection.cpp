#include "engine/render/ShaderCollection.h"

#include "engine/core/Assets.h"
#include "engine/core/Service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

struct WarmUpRequests final : Service {
    std::vector<ShaderCollection::Shader> shaders;
};

} // namespace

std::optional<ShaderCollection> ShaderCollection::Load(const std::string& name) {
    const std::string file = "shaders/" + name + ".json";
    if (!std::filesystem::exists(Assets::Path(file)))
        return std::nullopt;
    ShaderCollection collection;
    const Json json = Assets::ReadJson(file);
    for (const auto& [shader, surfaces] : json.items()) {
        const auto kinds = surfaces.get<std::vector<std::string>>();
        for (const std::string& kind : kinds)
            if (kind != "solid" && kind != "ground")
                throw AssetError(file, shader, "a shader is drawn on \"solid\" or \"ground\", not \"" + kind + '"');
        collection.m_Shaders.push_back({shader, std::ranges::count(kinds, "ground") > 0});
    }
    return collection;
}

void ShaderCollection::WarmUp() const {
    std::vector<Shader>& requests = Service::Get<WarmUpRequests>().shaders;
    requests.insert(requests.end(), m_Shaders.begin(), m_Shaders.end());
}

std::vector<ShaderCollection::Shader> ShaderCollection::TakeRequests() {
    return std::exchange(Service::Get<WarmUpRequests>().shaders, {});
}

} // namespace engine
