#pragma once

#include <stdexcept>

namespace engine {

/// A mistake in a model file. Each level that it passes on its way out adds where it was.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
