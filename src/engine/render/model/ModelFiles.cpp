/*
 * Parses model files through Assets, keeps them in a map held by one service, and follows
 * `extends` to list the files in which a name is looked up. `Chain` puts the asked file first and
 * `FindEntry` takes the first match along that list, so an entry in a file hides one of the same
 * name in a file it extends.
 */
#include "engine/render/model/ModelFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace engine {

EntryName::EntryName(std::string_view fullName) {
    const size_t slash = fullName.rfind('/');
    if (slash != std::string_view::npos)
        file = fullName.substr(0, slash);
    // Without a slash, npos + 1 wraps round to 0 and the whole name becomes the entry.
    entry = fullName.substr(slash + 1);
}

bool ModelFiles::Exists(const std::string& file) {
    return Get<ModelFiles>().m_Files.contains(file) || std::filesystem::exists(Assets::Path(file + ".json"));
}

// A std::map does not move its elements, so the pointers held by chains stay good while further
// files are read.
const ModelFile& ModelFiles::Read(const std::string& file) {
    if (!m_Files.contains(file))
        m_Files[file] = {file, std::make_shared<Json>(Assets::ReadJson(file + ".json"))};
    return m_Files[file];
}

// Breadth first, so that two files which extend the same third both stand before it.
FileChain ModelFiles::Chain(const std::string& file) {
    FileChain chain{&Get<ModelFiles>().Read(file)};
    // The chain grows as it is walked, so it is indexed: push_back may invalidate iterators.
    for (size_t i = 0; i < chain.size(); ++i) {
        const Json& json = *chain[i]->json;
        if (!json.contains("extends"))
            continue;
        // Skipping a file that is already listed also ends the walk when files extend each other.
        for (const std::string& name : OneOrMany(json["extends"]))
            if (const ModelFile* parent = &Get<ModelFiles>().Read(name); std::ranges::count(chain, parent) == 0)
                chain.push_back(parent);
    }
    return chain;
}

const Json* FindEntry(const ModelFile& file, std::string_view section, std::string_view name) {
    const auto entries = file.json->find(section);
    if (entries == file.json->end())
        return nullptr;
    const auto entry = entries->find(name);
    return entry == entries->end() ? nullptr : &*entry;
}

const Json* FindEntry(const FileChain& chain, std::string_view section, std::string_view name) {
    for (const ModelFile* file : chain)
        if (const Json* entry = FindEntry(*file, section, name))
            return entry;
    return nullptr;
}

std::vector<std::string> OneOrMany(const Json& value) {
    return value.is_array() ? value.get<std::vector<std::string>>() : std::vector{value.get<std::string>()};
}

} // namespace engine
