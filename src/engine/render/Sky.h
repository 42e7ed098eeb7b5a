#pragma once

#include "engine/core/Service.h"
#include "engine/render/Material.h"

namespace engine {

/// What lies behind the world and lights it: a material whose "_Top", "_Horizon" and "_Bottom" run down the screen,
/// and whose "_Light" and "_Shade" multiply the faces in and out of the sun.
class Sky final : public Service {
public:
    static void Set(MaterialPtr material) { Get<Sky>().m_Material = std::move(material); }
    /// Null until one is set; the world then lies in a clear morning.
    static const MaterialPtr& Current() { return Get<Sky>().m_Material; }

private:
    MaterialPtr m_Material;
};

} // namespace engine
