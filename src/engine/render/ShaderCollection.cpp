/*
 * Reads a named list of shaders from a JSON asset and hands it on through one shared queue. Load
 * checks the file and builds the list, WarmUp appends that list to the queue, and TakeRequests
 * empties the queue, so loading alone queues nothing.
 */
#include "engine/render/ShaderCollection.h"

#include "engine/core/Assets.h"
#include "engine/core/Service.h"
#include "engine/render/model/ModelFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

struct WarmUpRequests final : Service {
    std::vector<ShaderCollection::Shader> shaders;
};

/// Throws for anything but "solid", "ground" or a list of them.
bool IsDrawnOnGround(const Json& surfaces) {
    const std::vector<std::string> kinds = OneOrMany(surfaces);
    // The loop below would let an empty list pass, and the shader would then count as not drawn on
    // ground.
    if (kinds.empty())
        throw std::invalid_argument("a shader is drawn on at least one surface");
    for (const std::string& kind : kinds)
        if (kind != "solid" && kind != "ground")
            throw std::invalid_argument("a shader is drawn on \"solid\" or \"ground\", not \"" + kind + '"');
    return std::ranges::count(kinds, "ground") > 0;
}

} // namespace

std::optional<ShaderCollection> ShaderCollection::Load(const std::string& name) {
    const std::string file = "shaders/" + name + ".json";
    if (!std::filesystem::exists(Assets::Path(file)))
        return std::nullopt;
    const Json json = Assets::ReadJson(file);
    if (!json.is_object())
        throw AssetError(file, "the shaders are an object that names the surfaces each is drawn on");
    ShaderCollection collection;
    for (const auto& [shader, surfaces] : json.items()) {
        // The inner error knows neither the file nor the shader, so it is thrown again with both.
        // One bad entry rejects the whole file.
        try {
            collection.m_Shaders.push_back({shader, IsDrawnOnGround(surfaces)});
        } catch (const std::exception& error) {
            throw AssetError(file, shader, error.what());
        }
    }
    return collection;
}

void ShaderCollection::WarmUp() const {
    std::vector<Shader>& requests = Service::Get<WarmUpRequests>().shaders;
    requests.insert(requests.end(), m_Shaders.begin(), m_Shaders.end());
}

// The exchange leaves an empty queue behind, so a request is handed out once.
std::vector<ShaderCollection::Shader> ShaderCollection::TakeRequests() {
    return std::exchange(Service::Get<WarmUpRequests>().shaders, {});
}

} // namespace engine
