#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Placement.h"

#include <functional>

namespace engine {

class Object;

/// Adds one component, already read from its file, to a node's object.
using Attachment = std::function<void(Object&)>;

/// One node of a finished model, with the nodes below it: everything a copy needs, and no more parsing.
struct Blueprint {
    std::string name;
    Pose pose;
    bool hidden = false;
    /// Its renderer also draws the nodes below.
    bool isSkin = false;
    /// It is not drawn by a skin above it.
    bool ownsRenderer = false;
    std::shared_ptr<const Mesh> mesh;
    std::vector<MaterialPtr> materials;
    std::vector<Attachment> attachments;
    std::vector<Blueprint> children;
};

} // namespace engine
