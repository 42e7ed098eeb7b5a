#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Sets its object's active children side by side about its origin, each as wide as its text or else its rectangle.
/// When they are wider than its own rectangle, it scales the object down to fit.
class RowLayout final : public Component {
public:
    float m_Spacing = 10;

private:
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    void Arrange() const;
};

} // namespace engine
