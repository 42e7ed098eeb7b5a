/*
 * Keeps templates in a map by path and hands out copies, which share one recipe.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <malloc.h>

namespace engine {

void Resources::Register(const std::string& path, Template::Factory factory) {
    // Without a slash, `rfind` gives npos and adding 1 wraps to 0, so the whole path becomes the
    // name. Registering a path again replaces its template.
    Get<Resources>().m_Templates[path] = Template(path.substr(path.rfind('/') + 1), std::move(factory));
}

Template Resources::Load(std::string_view path) {
    if (Has(path))
        return Get<Resources>().m_Templates.find(path)->second;
    Log::Fault("Missing resource \"{}\"", path);
    return {};
}

bool Resources::Has(std::string_view path) {
    return Get<Resources>().m_Templates.contains(path);
}

std::vector<std::string> Resources::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, recipe] : Get<Resources>().m_Templates)
        paths.push_back(path);
    return paths;
}

void Resources::ReleaseUnusedMemory() {
    malloc_trim(0);
}

} // namespace engine
