#include "engine/render/ShaderCollection.h"

#include "engine/core/Assets.h"
#include "engine/core/Service.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {
namespace {

struct WarmUpRequests final : Service {
    std::vector<std::string> shaders;
};

} // namespace

std::optional<ShaderCollection> ShaderCollection::Load(const std::string& name) {
    const std::string file = "shaders/" + name + ".json";
    if (!std::filesystem::exists(Assets::Path(file)))
        return std::nullopt;
    ShaderCollection collection;
    Assets::ReadJson(file).get_to(collection.m_Shaders);
    return collection;
}

void ShaderCollection::WarmUp() const {
    std::vector<std::string>& requests = Service::Get<WarmUpRequests>().shaders;
    requests.insert(requests.end(), m_Shaders.begin(), m_Shaders.end());
}

std::vector<std::string> ShaderCollection::TakeRequests() {
    return std::exchange(Service::Get<WarmUpRequests>().shaders, {});
}

} // namespace engine
