#pragma once

#include "engine/core/Component.h"

/// Marks the place for a frame-rate display. It shows nothing: pellomar-bench measures the frames.
class cHUDFPS final : public engine::Component {};
