#pragma once

#include "engine/core/Component.h"

/// Shrinks the canvas beside it, once, in a window that is very many pixels high.
class ciPhoneXLoad final : public engine::Component {
private:
    void OnCreate() override;
};
