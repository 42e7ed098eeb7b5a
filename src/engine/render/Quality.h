#pragma once

#include "engine/core/Service.h"

namespace engine {

/// How much work a frame may cost. `LOW` has no multisampling and coarser shadows; `HIGH` has the finest.
class Quality final : public Service {
public:
    enum class Level { LOW, MEDIUM, HIGH };

    static Level Current() { return Get<Quality>().m_Level; }
    static void Set(Level level) { Get<Quality>().m_Level = level; }

private:
    Level m_Level = Level::MEDIUM;
};

} // namespace engine
