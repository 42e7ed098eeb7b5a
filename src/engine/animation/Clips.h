#pragma once

#include "engine/animation/Clip.h"

#include <string_view>
#include <vector>

namespace engine {

/// The clip files, which docs/CLIPS.md describes. A file is named by its path under assets/ without ".json", as in
/// "clips/riders/course", and is read once. A mistake in one throws, naming the file and the entry.
class Clips {
public:
    /// Every clip of a file, in the file's order.
    static const std::vector<ClipPtr>& All(std::string_view file);

    /// One clip of a file. Throws if the file has none of that name.
    static ClipPtr Get(std::string_view file, std::string_view name);
};

} // namespace engine
