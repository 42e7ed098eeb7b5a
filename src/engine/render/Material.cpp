/*
 * Finds materials by name and keeps what they share in one service: registered paths, the fallback
 * and the global values.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/model/ModelLibrary.h"

namespace engine {
namespace {

struct SharedMaterials final : Service {
    std::map<std::string, std::string, std::less<>> namesByPath;
    MaterialPtr fallback = std::make_shared<Material>();
    PropertyBlock globals;
};

} // namespace

MaterialPtr Material::Load(std::string_view name) {
    const auto& namesByPath = Service::Get<SharedMaterials>().namesByPath;
    // A path is translated once. The name it yields is not looked up as a path again, and an
    // unregistered name goes to the library unchanged.
    if (const auto registered = namesByPath.find(name); registered != namesByPath.end())
        name = registered->second;
    try {
        return Service::Get<ModelLibrary>().GetMaterial(name);
    } catch (const AssetError& error) {
        Log::Fault("{}", error.what());
        return Default();
    }
}

void Material::Register(const std::string& path, const std::string& name) {
    Service::Get<SharedMaterials>().namesByPath[path] = name;
}

MaterialPtr Material::Default() {
    // Each call gives the same pointer, so a change to it shows wherever the default is in use;
    // `Clone` it first.
    return Service::Get<SharedMaterials>().fallback;
}

PropertyBlock& Material::Globals() {
    return Service::Get<SharedMaterials>().globals;
}

} // namespace engine
