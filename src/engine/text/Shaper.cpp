#include "engine/text/Shaper.h"

#include "engine/core/Service.h"
#include "engine/text/Font.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// One buffer for every text, so that laying out again allocates nothing.
class ShapingBuffer final : public Service {
public:
    ShapingBuffer() : m_Buffer(hb_buffer_create()) {}
    ~ShapingBuffer() override { hb_buffer_destroy(m_Buffer); }
    hb_buffer_t* Get() const { return m_Buffer; }

private:
    hb_buffer_t* m_Buffer;
};

hb_feature_t Off(const char* tag) {
    return {hb_tag_from_string(tag, -1), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

const std::array OWN_TYPEFACE_FEATURES{Off("kern"), Off("liga"), Off("clig"), Off("calt")};

} // namespace

void Shaper::Shape(Font& font, std::span<const char32_t> text, size_t first, size_t end, bool rightToLeft,
                   bool ownTypeface, std::vector<Shaped>& out) {
    hb_buffer_t* buffer = Service::Get<ShapingBuffer>().Get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(end - first));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font.Shaping(), buffer, ownTypeface ? OWN_TYPEFACE_FEATURES.data() : nullptr,
             ownTypeface ? static_cast<unsigned>(OWN_TYPEFACE_FEATURES.size()) : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Divided rather than multiplied by the inverse, as the letters' own advances are, to the last bit.
    const float units = font.UnitsPerEm();
    const size_t start = out.size();
    for (unsigned i = 0; i < count; ++i)
        out.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / units,
                       Vec2(positions[i].x_offset, positions[i].y_offset) / units});
    // Right-to-left glyphs come in the order they are drawn; lines are broken in the order they are read.
    if (rightToLeft)
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

} // namespace engine
