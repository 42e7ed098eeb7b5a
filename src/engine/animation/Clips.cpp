/*
 * Serves clips by file and name, reading each file once and keeping it in a shared service. `Load`
 * calls itself for the files that one extends, so these are complete and stored before the file
 * that builds on them.
 */
#include "engine/animation/Clips.h"

#include "engine/animation/ClipFile.h"
#include "engine/core/Service.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {
namespace {

constexpr int MAX_EXTENDS_DEPTH = 8;

std::string FileName(std::string_view file) {
    return std::string(file) + ".json";
}

class ClipLibrary final : public Service {
public:
    const ClipFile& Load(std::string_view file, int depth = 0) {
        if (const auto loaded = m_Files.find(file); loaded != m_Files.end())
            return loaded->second;
        const std::string name = FileName(file);
        // A file is stored only after its bases, so a circle would never meet a loaded one; the
        // depth is what ends it. Eight levels below the requested file are allowed.
        if (depth > MAX_EXTENDS_DEPTH)
            throw AssetError(name, "it extends itself");
        const Json json = Assets::ReadJson(name);
        // These pointers stay good while further bases load, because a map does not move its
        // elements and nothing is erased.
        std::vector<const ClipFile*> bases;
        // A single name iterates as a list of one.
        for (const Json& base : json.value("extends", Json::array()))
            bases.push_back(&Load(base.get<std::string>(), depth + 1));
        // If reading the file throws, nothing is stored, and the next request tries again.
        return m_Files.try_emplace(std::string(file), name, json, bases).first->second;
    }

private:
    std::map<std::string, ClipFile, std::less<>> m_Files;
};

} // namespace

const std::vector<ClipPtr>& Clips::All(std::string_view file) {
    return Service::Get<ClipLibrary>().Load(file).All();
}

ClipPtr Clips::Get(std::string_view file, std::string_view name) {
    // Also finds clips inherited from extended files, which `All` leaves out.
    ClipPtr clip = Service::Get<ClipLibrary>().Load(file).Find(name);
    if (!clip)
        throw AssetError(FileName(file), std::string(name), "there is no such clip");
    return clip;
}

} // namespace engine
