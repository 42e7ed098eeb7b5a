#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Service.h"

#include <map>

namespace engine {

/// Every recipe of assets/sounds/, read once.
class SoundLibrary final : public Service {
public:
    using Recipes = std::map<std::string, SoundRecipe, std::less<>>;

    SoundLibrary();

    static const Recipes& All() { return Get<SoundLibrary>().m_Recipes; }

private:
    Recipes m_Recipes;
};

} // namespace engine
