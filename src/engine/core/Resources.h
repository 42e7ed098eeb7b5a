#pragma once

#include "engine/core/Service.h"
#include "engine/core/Template.h"

#include <map>

namespace engine {

/// The templates that the game asks for by path, such as "Pickups/pickup_gem". The scenes register them.
class Resources final : public Service {
public:
    /// Copies are named after the path's last part.
    static void Register(const std::string& path, Template::Factory factory);
    /// An unknown path is a fault and gives an empty template.
    static Template Load(std::string_view path);
    static bool Has(std::string_view path);
    /// Sorted.
    static std::vector<std::string> Paths();
    /// Gives the memory of destroyed objects back to the system. It can take a few milliseconds.
    static void ReleaseUnusedMemory();

private:
    std::map<std::string, Template, std::less<>> m_Templates;
};

} // namespace engine
