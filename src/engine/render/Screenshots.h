#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

#include <functional>

namespace engine {

/// The way from the game, which knows no renderer, to a picture of its screen.
class Screenshots final : public Service {
public:
    /// The scene as it stands, in real pixels. Where nothing can draw, the picture is blank.
    static Texture Take() {
        const auto& source = Get<Screenshots>().m_Source;
        return source ? source() : Texture(Screen::PixelWidth(), Screen::PixelHeight());
    }

    /// For the host.
    static void SetSource(std::function<Texture()> source) { Get<Screenshots>().m_Source = std::move(source); }

private:
    std::function<Texture()> m_Source;
};

} // namespace engine
