#pragma once

#include "engine/render/model/Blueprint.h"

namespace engine {

/// Whether a key of a node, such as "collider", describes a component.
bool IsComponentKey(std::string_view key);
/// Appends an attachment for each component that `node` describes.
void ReadComponents(const Json& node, const ModelScope& scope, std::vector<Attachment>& attachments);

} // namespace engine
