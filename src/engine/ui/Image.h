#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class Material;
struct Texture;
struct Icon;

/// An icon from assets/icons/, fitted into its rectangle, or a texture stretched over it; tinted by `m_Color`.
class Image final : public Graphic {
public:
    /// An empty name clears it; an unknown one is a fault.
    void SetIcon(std::string_view name);
    const Icon* GetIcon() const { return m_Icon; }
    /// While there is a texture it is shown instead of the icon.
    void SetTexture(std::shared_ptr<const Texture> texture) { m_Texture = std::move(texture); }
    const std::shared_ptr<const Texture>& GetTexture() const { return m_Texture; }
    /// Gives the rectangle the texture's size, a canvas unit to a pixel.
    void SetNativeSize();

    void Paint(Painter& painter) override;

    /// An outline round the icon, in canvas units; up to a tenth of its size.
    float m_Outline = 0;
    Color m_OutlineColor;
    /// Rounds a texture's corners.
    float m_Radius = 0;
    /// Its "_Color" tints the image too.
    std::shared_ptr<Material> m_Material;

private:
    const Icon* m_Icon = nullptr;
    std::shared_ptr<const Texture> m_Texture;
};

} // namespace engine
