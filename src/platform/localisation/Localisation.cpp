/*
 * Reads all terms into a map at construction; the static look-ups then search that map through the
 * service instance.
 */
#include "platform/localisation/Localisation.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace platform {

Localisation::Localisation() {
    const std::string file = "locale/en.json";
    const Json terms = Assets::ReadJson(file);
    for (const auto& [term, text] : terms.items()) {
        // The file must be flat: a nested object or a number stops loading with an error that
        // names its term.
        if (!text.is_string())
            throw AssetError(file, term, "is not a text");
        m_Terms[term] = text.get<std::string>();
    }
}

const std::string* Localisation::Find(std::string_view term) {
    const auto& terms = Service::Get<Localisation>().m_Terms;
    const auto found = terms.find(term);
    return found == terms.end() ? nullptr : &found->second;
}

const std::string& Localisation::Get(std::string_view term) {
    // Static, because callers get a reference that must outlive this call.
    static const std::string NONE;
    const std::string* text = Find(term);
    if (!text)
        Log::Fault("There is no term \"{}\"", term);
    return text ? *text : NONE;
}

} // namespace platform
