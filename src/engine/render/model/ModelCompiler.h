#pragma once

#include "engine/render/model/Blueprint.h"
#include "engine/render/model/MeshBuilder.h"

#include <list>

namespace engine {

/// Turns a model's JSON into blueprints: follows its `base` and `use`s, makes the copies, and merges the shapes of
/// each node. Throws `ModelError`.
class ModelCompiler {
public:
    /// One blueprint for each variant.
    static std::vector<Blueprint> Compile(const FileChain& files, std::string_view entry);
    /// A list of parts as one mesh, without their nodes.
    static std::shared_ptr<const Mesh> CompileMesh(const Json& parts, const ModelScope& scope);

private:
    /// A node that may still gain shapes.
    struct Draft {
        Blueprint blueprint;
        MeshBuilder shapes;
        std::list<Draft> children;
        /// An object cannot be a mirror image, so the reflection of a mirrored node is applied to what it holds.
        Mat4 reflection{1};
        bool mirrored = false;
    };

    /// Where the next part goes, and what it inherits.
    struct Site {
        Draft* node;
        const ModelScope* scope;
        Mat4 placement{1};
        Finish finish;
        int copy = 0;
        bool mirrored = false;
        Dice dice;
    };

    explicit ModelCompiler(int variant) : m_Variant(variant) {}

    const Json& FindModel(std::string_view name, ModelScope& scope) const;
    void AddDefaults(const Json& model, ModelScope& scope);

    void AddModel(const Json& model, Site site);
    void EditNodes(const Json& model, const Site& site);
    void AddParts(const Json& parts, const Site& site);
    void AddPart(const Json& part, const Site& site);
    void AddLine(const ModelLine& line, const Site& site);
    void AddUse(const ModelLine& line, const Site& site);
    static Site OpenNode(std::string name, const Site& site);
    static void ApplyNodeOptions(const ModelLine& line, Blueprint& node);
    /// Calls `add` with the site of each copy that the line asks for.
    template <class Add>
    static void ForEachCopy(const ModelLine& line, const Site& site, Add add);

    static void FindNodes(Draft& parent, std::string_view pattern, std::vector<Draft*>& found);
    static Blueprint Finished(Draft& draft, const std::vector<MaterialPtr>& inheritedMaterials);

    int m_Variant;
    /// The models now being built, outermost first.
    std::vector<const Json*> m_Open;
};

} // namespace engine
