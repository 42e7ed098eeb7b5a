#pragma once

#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/FieldAtlas.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A picture made of flat layers, the first at the back. Its origin is its centre, with y upward.
struct Icon {
    struct Layer {
        Stencil stencil;
        Color top, bottom;
    };

    Vec2 size{0};
    std::vector<Layer> layers;
};

/// Every icon of the files in assets/icons/, whose format docs/INTERFACE.md describes.
class Icons final : public Service {
public:
    Icons();

    /// Null for an unknown name.
    static const Icon* Find(std::string_view name);
    static const std::map<std::string, Icon, std::less<>>& All() { return Get<Icons>().m_Icons; }
    /// The icon as a picture `side` pixels square, for what wants pixels rather than a drawing.
    static TexturePtr Draw(const Icon& icon, int side);

private:
    std::map<std::string, Icon, std::less<>> m_Icons;
};

} // namespace engine
