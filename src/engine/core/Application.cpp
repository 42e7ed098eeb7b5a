/*
 * Hands out the version text that a macro fixes at compile time.
 */
#include "engine/core/Application.h"

namespace engine {

const char* Application::Version() {
    return PELLOMAR_VERSION;
}

} // namespace engine
