/*
 * Builds the recipe map at construction: each JSON file under "sounds", apart from the shared
 * instruments, is parsed against them.
 */
#include "engine/audio/SoundLibrary.h"

#include <nlohmann/json.hpp>

namespace engine {

SoundLibrary::SoundLibrary() {
    const std::string instrumentsFile = "sounds/instruments.json";
    const Json instruments = Assets::ReadJson(instrumentsFile);
    for (const std::string& file : Assets::ListJson("sounds")) {
        if (file == instrumentsFile)
            continue;
        const Json sounds = Assets::ReadJson(file);
        for (const auto& [name, json] : sounds.items()) {
            try {
                // A name met again replaces the earlier recipe.
                m_Recipes[name] = SoundRecipe::Parse(json, instruments);
            } catch (const std::exception& error) {
                // `Parse` knows neither file nor entry.
                throw AssetError(file, name, error.what());
            }
        }
    }
}

} // namespace engine
