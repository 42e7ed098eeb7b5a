/*
 * Lays pictures out row by row on a white ground with thin gaps and writes them as one PNG, making
 * the folder if need be.
 */
#include "gallery/Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr int GAP = 2;

} // namespace

void Sheet::Save(const std::string& path) const {
    if (m_Pictures.empty())
        return;
    const int count = static_cast<int>(m_Pictures.size());
    const int columns = std::min(m_Columns, count);
    // Rounds up: 9 pictures in 8 columns take (9 + 7) / 8 = 2 rows. The first picture sets the
    // size of every cell, so all must share it.
    const int rows = (count + columns - 1) / columns;
    const int width = m_Pictures.front().width;
    const int height = m_Pictures.front().height;

    Texture sheet(columns * (width + GAP) - GAP, rows * (height + GAP) - GAP);
    std::ranges::fill(sheet.pixels, UINT8_MAX);
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < height; ++y)
            std::copy_n(m_Pictures[i].At(0, y), width * Texture::CHANNELS,
                        sheet.At(i % columns * (width + GAP), i / columns * (height + GAP) + y));

    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The flush makes a failed write show before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << sheet.EncodePng() << std::flush))
        throw std::runtime_error("cannot write " + path);
    fmt::print("{}\n", path);
}
