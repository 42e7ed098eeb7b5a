#pragma once

#include "engine/render/PropertyBlock.h"

#include <memory>
#include <string>

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A fragment shader with its named values, and the way its result is laid over the picture.
/// Whoever holds the same pointer sees the same changes. See docs/MODELS.md.
class Material : public PropertyBlock {
public:
    enum class Blend { OPAQUE, ALPHA, ADD };

    /// The one shared material of a model file's entry, such as "effects/snow/sky", or of a registered path.
    /// A missing one is a fault, and gives the default.
    static MaterialPtr Load(std::string_view name);
    /// Lets `Load` find an entry under a resource path as well.
    static void Register(const std::string& path, const std::string& name);
    /// Lit, opaque, and in the model's own colours.
    static MaterialPtr Default();
    /// The values that a shader gets when its material has none of that name.
    static PropertyBlock& Globals();

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    /// The name of a ".frag" file in assets/shaders.
    std::string m_Shader = "lit";
    Blend m_Blend = Blend::OPAQUE;
    bool m_TwoSided = false;
};

} // namespace engine
