#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Always the same samples for the same recipe. Touches nothing else, so it can run on any thread.
/// What rings past the end of a loop sounds at its beginning; any other sound fades to silence there.
Sound Synthesise(const SoundRecipe& recipe);

} // namespace engine
