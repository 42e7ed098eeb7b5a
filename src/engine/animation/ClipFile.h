#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Assets.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// The poses and clips of one file, in the format of docs/CLIPS.md.
class ClipFile {
public:
    /// `bases` are the files that this one extends. A mistake throws an `AssetError` that names `file` and the entry.
    ClipFile(const std::string& file, const Json& json, const std::vector<const ClipFile*>& bases = {});

    /// This file's own clips, in its order.
    const std::vector<ClipPtr>& All() const { return m_Clips; }
    /// A clip of this file or of one that it extends, or null.
    ClipPtr Find(std::string_view name) const;

private:
    /// Values by channel.
    using Pose = std::map<std::string, Vec4>;

    Pose ReadPose(const Json& json) const;
    Clip ReadClip(const std::string& name, const Json& json) const;
    Clip StartOf(const std::string& name, const Json& json) const;
    void ReadKey(Clip& clip, const std::string& heading, const Json& json, Ease usualEase) const;

    std::map<std::string, Pose> m_Poses;
    std::map<std::string, ClipPtr, std::less<>> m_Known;
    std::vector<ClipPtr> m_Clips;
};

} // namespace engine
