#pragma once

#include "engine/core/Service.h"

namespace engine {

/// How much work a frame may cost. `LOW` has no multisampling, no detail and only the shadows that renderers ask to
/// keep there; `HIGH` has the finest shadows.
class Quality final : public Service {
public:
    enum class Level { LOW, MEDIUM, HIGH };

    static Level Current() { return Get<Quality>().m_Level; }
    static void Set(Level level) { Get<Quality>().m_Level = level; }

private:
    Level m_Level = Level::MEDIUM;
};

} // namespace engine
