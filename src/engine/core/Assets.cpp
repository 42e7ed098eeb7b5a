/*
 * Locates the asset folder and reads text and JSON from it. The reading and listing functions go
 * through `Path`, whose first call searches for the folder.
 */
#include "engine/core/Assets.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine::Assets {
namespace {

std::string FindRoot() {
    namespace fs = std::filesystem;
    // The first round drops the program's own file name. The loop ends once "/" itself has been
    // tried.
    for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets"))
            return folder / "assets";
    }
    throw AssetError("", "the folder is neither beside the program nor above it");
}

} // namespace

std::string Path(const std::string& name) {
    // Searched for once; if the search throws, the next call tries again.
    static const std::string root = FindRoot();
    return root + "/" + name;
}

std::string ReadText(const std::string& name) {
    std::optional<std::string> text = Files::Read(Path(name));
    if (!text)
        throw AssetError(name, "the file is missing or cannot be read");
    return std::move(*text);
}

Json ReadJson(const std::string& name) {
    try {
        // An `AssetError` from `ReadText` passes through untouched, as only JSON errors are caught
        // here.
        return Json::parse(ReadText(name));
    } catch (const Json::exception& error) {
        throw AssetError(name, error.what());
    }
}

std::vector<std::string> ListJson(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& file : Files::List(Path(folder)))
        if (file.ends_with(".json"))
            names.push_back((folder + '/').append(file));
    return names;
}

} // namespace engine::Assets
