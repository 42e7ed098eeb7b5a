#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Trail.h"
#include "engine/render/model/ModelScope.h"

namespace engine {

/// The "particles" and the "trail" of a model's node. Both throw for a key or a value that makes no sense.
ParticleSettings ReadParticleSettings(const Json& json, const ModelScope& scope);
TrailSettings ReadTrailSettings(const Json& json, const ModelScope& scope);

} // namespace engine
