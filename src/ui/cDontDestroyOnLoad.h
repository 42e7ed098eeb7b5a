#pragma once

#include "engine/core/Object.h"

/// Keeps its object when another scene is loaded.
class cDontDestroyOnLoad final : public engine::Component {
private:
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};
