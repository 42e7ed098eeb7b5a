/*
 * Stores values in a plain list with one entry for each id, and reads them back with defaults.
 */
#include "engine/render/PropertyBlock.h"

namespace engine {

void PropertyBlock::SetVector(int id, Vec4 value) {
    // Overwriting in place keeps ids unique, which `Find` relies on when it returns the first
    // match.
    const auto found = std::ranges::find(m_Entries, id, &Entry::id);
    if (found == m_Entries.end())
        m_Entries.push_back({id, value});
    else
        found->value = value;
}

float PropertyBlock::GetFloat(int id) const {
    const Vec4* value = Find(id);
    return value ? value->x : 0;
}

Color PropertyBlock::GetColor(int id) const {
    const Vec4* value = Find(id);
    return value ? Color{value->r, value->g, value->b, value->a} : Color{};
}

} // namespace engine
