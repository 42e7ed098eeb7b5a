/*
 * Turns blueprints from the model library into objects, and answers questions about which models
 * exist. `AddModel` and the templates both go through `BuildModel`, which walks the blueprint from
 * the top with `BuildNode`. Asset errors in building and preparing are logged here and do not
 * reach the caller.
 */
#include "engine/render/Model.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelLibrary.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// `skin` is the renderer further up that draws this node's shapes, if there is one.
void BuildNode(Object& object, const Blueprint& node, MeshRenderer* skin) {
    // A node that owns its renderer lets go of the skin above, and gets a new one below only if it
    // has something to draw.
    MeshRenderer* renderer = node.ownsRenderer ? nullptr : skin;
    if (!renderer && (node.mesh || node.isSkin)) {
        renderer = &object.Add<MeshRenderer>();
        renderer->SetMaterials(node.materials);
    }
    // `renderer` cannot be null here, because a node with a mesh either inherited one or has just
    // made one.
    if (node.mesh)
        renderer->m_Pieces.push_back({node.mesh, object});

    for (const Blueprint& child : node.children) {
        Object& childObject = object.AddChild(child.name);
        childObject.SetLocalPosition(child.pose.position);
        childObject.SetLocalRotation(child.pose.rotation);
        childObject.SetLocalScale(child.pose.scale);
        childObject.SetActive(!child.hidden);
        // Children draw into this node's renderer if it is a skin, or into the skin that it passes
        // on. Below a node that left the skin they start with none, and make their own.
        BuildNode(childObject, child, node.isSkin || renderer == skin ? renderer : nullptr);
    }
    // Attachments run last, when all children exist and have had their own attachments.
    for (const Attachment& attach : node.attachments)
        attach(object);
}

} // namespace

void BuildModel(Object& object, std::string_view name) {
    try {
        const Blueprint& blueprint = Service::Get<ModelLibrary>().NextBlueprint(name);
        BuildTogether([&] { BuildNode(object, blueprint, nullptr); });
    } catch (const AssetError& error) {
        Log::Fault("{}", error.what());
    }
}

Object& AddModel(Object& parent, std::string_view name) {
    Object& child = parent.AddChild(EntryName(name).entry);
    BuildModel(child, name);
    return child;
}

Template ModelTemplate(std::string_view name) {
    // The lambda keeps a string of its own, since the text behind `name` may be gone when a copy
    // is made.
    return {EntryName(name).entry, [name = std::string(name)](Object& object) { BuildModel(object, name); }};
}

void PrepareModel(std::string_view name) {
    try {
        Service::Get<ModelLibrary>().Prepare(name);
    } catch (const AssetError& error) {
        Log::Fault("{}", error.what());
    }
}

bool HasModel(std::string_view name) {
    const EntryName parts(name);
    // The file's existence is tested first, so for a missing file the answer is false before
    // `Chain` is called.
    return ModelFiles::Exists(parts.file) && FindEntry(ModelFiles::Chain(parts.file), "models", parts.entry);
}

std::vector<std::string> ListModels(const std::string& file) {
    std::vector<std::string> names;
    for (const ModelFile* link : ModelFiles::Chain(file)) {
        // A local copy, because `items()` only refers to its object and must not outlive it. A
        // file without "models" adds nothing.
        const Json models = link->json->value("models", Json::object());
        // Inherited entries are named after the file asked for, so one that a later link repeats
        // is found in the list and skipped.
        for (const auto& model : models.items())
            if (std::string name = file + '/' + model.key(); std::ranges::find(names, name) == names.end())
                names.push_back(std::move(name));
    }
    return names;
}

} // namespace engine
