#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Service.h"

#include <map>
#include <string_view>

namespace engine {

struct ModelFile {
    /// Its path below assets/, without ".json".
    std::string name;
    std::shared_ptr<const Json> json;
};

/// The files in which names are looked up, nearest first.
using FileChain = std::vector<const ModelFile*>;

/// A full name such as "themes/snow/ground", cut at its last slash.
struct EntryName {
    explicit EntryName(std::string_view fullName);

    /// Empty for a name without a slash.
    std::string file;
    std::string entry;
};

/// Reads each model file once.
class ModelFiles final : public Service {
public:
    static bool Exists(const std::string& file);
    /// The file, followed by all that it extends. Throws `AssetError` when one is missing or malformed.
    static FileChain Chain(const std::string& file);

private:
    const ModelFile& Read(const std::string& file);

    std::map<std::string, ModelFile> m_Files;
};

/// The entry of that name under `section` ("models", "palette"...), or null.
const Json* FindEntry(const ModelFile& file, std::string_view section, std::string_view name);
const Json* FindEntry(const FileChain& chain, std::string_view section, std::string_view name);

/// The texts of a value that may be written as one text or as a list of them.
std::vector<std::string> OneOrMany(const Json& value);

} // namespace engine
