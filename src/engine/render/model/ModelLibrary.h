#pragma once

#include "engine/render/model/Blueprint.h"

namespace engine {

/// Builds each model and each material when it is first asked for, and keeps it.
class ModelLibrary final : public Service {
public:
    /// A model's variants in turn, each round from another start. Throws `AssetError`.
    const Blueprint& NextBlueprint(std::string_view name);
    /// Builds the model now, unless it has been, and hands out none of it. Throws `AssetError`.
    void Prepare(std::string_view name);
    /// By its full name. Throws `AssetError`.
    MaterialPtr GetMaterial(std::string_view name);
    /// By the name that a model calls it. Throws `ModelError`.
    MaterialPtr GetMaterial(std::string_view name, const FileChain& files);

private:
    struct Variants {
        std::vector<Blueprint> blueprints;
        size_t handedOut = 0;
    };

    Variants& Find(std::string_view name);

    std::map<std::string, Variants, std::less<>> m_Models;
    std::map<std::string, MaterialPtr, std::less<>> m_Materials;
};

} // namespace engine
