#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace engine {

/// Implemented by a component that has values for clips to drive: a colour, an opacity, a material's number.
class Animatable {
public:
    /// Sets the named value, or answers false if this component has none of that name.
    /// A single number arrives in all four parts; a colour as red, green, blue and alpha.
    virtual bool SetAnimated(std::string_view property, const Vec4& value) = 0;

protected:
    ~Animatable() = default;
};

} // namespace engine
