#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <fmt/core.h>

#include <optional>
#include <string>

namespace engine {

/// Words in a rectangle, in UTF-8. "<sprite=n>" draws entry n of assets/text/sprites.json in the line: 0 to 9 are
/// the digits, 10 a gem, 11 a tape, 12 a video, 13 a star. A bad tag is drawn as it stands.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    /// Fills "{0}", "{1}"... as `FillPlaceholders` does. Once the text has been this long it allocates nothing.
    template <class... Args>
    void SetFormatted(std::string_view format, const Args&... args) {
        SetFilled(format, fmt::make_format_args(args...));
    }

    /// The size of the text as it is drawn, after wrapping and shrinking.
    Vec2 RenderedSize();

    void Paint(Painter& painter) override;

    TextStyle m_Style;
    /// Makes the colour a gradient from the top of each letter down to this.
    std::optional<Color> m_BottomColor;
    /// The outline's width, as a part of the font size; up to 0.14.
    float m_Outline = 0;
    /// How far the outline's colour reaches below the letters, as a part of the font size.
    float m_Drop = 0;
    Color m_OutlineColor{0, 0, 0, 1};

private:
    void SetFilled(std::string_view format, fmt::format_args args);
    const TextLayout& LaidOut();

    std::string m_Text;
    std::string m_Filled;
    TextLayout m_Layout;
    bool m_bTextChanged = true;
    TextStyle m_LaidOutStyle;
    Rect m_LaidOutBox;
};

} // namespace engine
