#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct StampPool {
    std::deque<std::uint32_t> stamps;
    std::vector<std::uint32_t*> unused;
};

/// Never freed: a static reference may be read while the program shuts down.
StampPool& Pool() {
    static auto* pool = new StampPool;
    return *pool;
}

std::uint32_t* TakeStamp() {
    StampPool& pool = Pool();
    if (pool.unused.empty())
        return &pool.stamps.emplace_back(0);
    std::uint32_t* stamp = pool.unused.back();
    pool.unused.pop_back();
    return stamp;
}

} // namespace

Referable::Referable() : m_Stamp(TakeStamp()), m_Birth(*m_Stamp) {}

Referable::~Referable() {
    Expire();
    Pool().unused.push_back(m_Stamp);
}

void ThrowEmptyReference() {
    throw std::logic_error("an empty reference was used");
}

} // namespace engine
