#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Only declared here; a source file that reads one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// An asset that is missing or makes no sense. The text names the file, and the entry where there is one.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& problem)
        : std::runtime_error("assets/" + file + ": " + problem) {}
    AssetError(const std::string& file, const std::string& entry, const std::string& problem)
        : AssetError(file, "\"" + entry + "\": " + problem) {}
};

/// The "assets" folder beside the program or in the nearest folder above it. Names are relative to it, and every
/// failure is an `AssetError`.
namespace Assets {

std::string Path(const std::string& name);
std::string ReadText(const std::string& name);
Json ReadJson(const std::string& name);
/// The JSON files below a folder, at any depth, sorted, named as `ReadJson` takes them.
std::vector<std::string> ListJson(const std::string& folder);

} // namespace Assets
} // namespace engine
