/*
 * Cuts a full name into file and entry, opens the file's chain, and runs a builder on it through
 * `ReadEntry`, which turns the builder's exceptions into an AssetError. Results stay in two maps,
 * so later requests skip the build. Models are kept as lists of variants with a running count,
 * from which `NextBlueprint` picks the next one.
 */
#include "engine/render/model/ModelLibrary.h"

#include "engine/render/model/Dice.h"
#include "engine/render/model/ModelCompiler.h"
#include "engine/render/model/ModelError.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A text counts as a number only when it starts with '$': "$shine*2" is read as one, while "0.5"
// would be looked up as a colour.
bool IsNumber(const Json& value) {
    return value.is_number() || value.get_ref<const std::string&>().starts_with('$');
}

MaterialPtr ReadMaterial(const Json& json, const ModelScope& scope) {
    static const std::map<std::string, Material::Blend> BLENDS{
        {"opaque", Material::Blend::OPAQUE}, {"alpha", Material::Blend::ALPHA}, {"add", Material::Blend::ADD}};

    auto material = std::make_shared<Material>();
    // Keys with a leading '_' are shader properties, set as a float or as a colour. A `blend` that
    // is not in the table falls through to the error, just as an unknown key does.
    for (const auto& [key, value] : json.items())
        if (key.starts_with('_') && IsNumber(value))
            material->SetFloat(key, scope.ReadValue(value));
        else if (key.starts_with('_'))
            material->SetVector(PropertyId(key), scope.ReadColor(value.get<std::string>()).rgba);
        else if (key == "shader")
            material->m_Shader = value;
        else if (key == "twoSided")
            material->m_TwoSided = value;
        else if (key == "blend" && BLENDS.contains(value))
            material->m_Blend = BLENDS.at(value);
        else
            throw ModelError("a material cannot have \"" + key + "\": " + value.dump());
    return material;
}

/// Whatever goes wrong in `read` comes out naming the file and the entry.
template <class Read>
auto ReadEntry(const EntryName& name, Read read) {
    // This stands outside the try, so an error about the file itself comes out as it was thrown,
    // without the entry's name.
    const FileChain files = ModelFiles::Chain(name.file);
    try {
        return read(files);
    } catch (const std::exception& error) {
        throw AssetError(name.file + ".json", name.entry, error.what());
    }
}

} // namespace

ModelLibrary::Variants& ModelLibrary::Find(std::string_view name) {
    auto found = m_Models.find(name);
    if (found == m_Models.end()) {
        const EntryName parts(name);
        const auto compile = [&](const FileChain& files) { return ModelCompiler::Compile(files, parts.entry); };
        // The compile runs before the emplace, so a model that fails leaves nothing behind and is
        // tried again at the next request.
        found = m_Models.emplace(name, Variants{ReadEntry(parts, compile)}).first;
    }
    return found->second;
}

const Blueprint& ModelLibrary::NextBlueprint(std::string_view name) {
    Variants& variants = Find(name);
    // In one fixed order, a field of copies would show as stripes.
    const size_t count = variants.blueprints.size();
    // With 3 variants, calls 1 to 3 are round 0 and start at 0, and calls 4 to 6 are round 1 and
    // share one start drawn from Dice(1). As the start holds for a whole round, each round hands
    // out every variant once.
    const size_t round = variants.handedOut / count;
    const size_t start = round == 0 ? 0 : Dice(static_cast<uint32_t>(round)).Next();
    return variants.blueprints[(start + variants.handedOut++) % count];
}

void ModelLibrary::Prepare(std::string_view name) {
    Find(name);
}

MaterialPtr ModelLibrary::GetMaterial(std::string_view name) {
    const EntryName parts(name);
    return ReadEntry(parts, [&](const FileChain& files) { return GetMaterial(parts.entry, files); });
}

// An inherited material takes its colours from the file that was asked for, so each such file has its own.
MaterialPtr ModelLibrary::GetMaterial(std::string_view name, const FileChain& files) {
    if (name.find('/') != std::string_view::npos)
        return GetMaterial(name);
    // The key names the asking file, not the one that holds the entry: "rock" asked for from
    // "themes/snow" is kept as "themes/snow/rock" even when an extended file defines it.
    const std::string fullName = (files.front()->name + '/').append(name);
    if (!m_Materials.contains(fullName)) {
        const Json* json = FindEntry(files, "materials", name);
        if (!json)
            throw ModelError("no material is named '" + std::string(name) + "'");
        // This scope knows only the files, so colours and parameters set inside a model do not
        // reach its materials.
        m_Materials.emplace(fullName, ReadMaterial(*json, ModelScope(files)));
    }
    return m_Materials[fullName];
}

} // namespace engine
