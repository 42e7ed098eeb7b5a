#include "support/Pictures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

using namespace engine;

namespace pictures {
namespace {

/// Levels of 255 in one channel. The noise stays below 15 from launch to launch and on the software renderer's code
/// for 128-bit vectors, and below 50 on its oldest code, which has only SSE2.
constexpr int TOLERANCE = 64;
/// A pixel that an edge has moved onto still finds its match this far away.
constexpr int REACH = 1;
/// A badge on a button changes some 120 pixels of one square, a wrong word some 40, and the noise a pixel here and
/// there if any.
constexpr int MOST_IN_A_SQUARE = 10;
constexpr int MOST_PIXELS = 40;
constexpr std::array<std::uint8_t, 3> MAGENTA{255, 0, 255};

int Distance(const std::uint8_t* a, const std::uint8_t* b) {
    int distance = 0;
    for (int channel = 0; channel < 3; ++channel)
        distance = std::max(distance, std::abs(a[channel] - b[channel]));
    return distance;
}

/// How far the pixel of one picture is from the closest of its neighbours in the other.
int Mismatch(const Texture& from, const Texture& to, int x, int y) {
    int closest = std::numeric_limits<int>::max();
    for (int dy = -REACH; dy <= REACH; ++dy)
        for (int dx = -REACH; dx <= REACH; ++dx)
            if (const int nx = x + dx, ny = y + dy; nx >= 0 && ny >= 0 && nx < to.width && ny < to.height)
                closest = std::min(closest, Distance(from.At(x, y), to.At(nx, ny)));
    return closest;
}

/// The most of the marked pixels in any square, from a table of the counts above and to the left of each corner.
int MostInASquare(const std::vector<bool>& marked, int width, int height) {
    const int side = std::min({Difference::SQUARE, width, height});
    const int stride = width + 1;
    std::vector<int> above(static_cast<size_t>(stride) * (height + 1));
    const auto count = [&](int x, int y) -> int& { return above[static_cast<size_t>(y) * stride + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            count(x + 1, y + 1) =
                marked[static_cast<size_t>(y) * width + x] + count(x + 1, y) + count(x, y + 1) - count(x, y);
    int most = 0;
    for (int y = side; y <= height; ++y)
        for (int x = side; x <= width; ++x)
            most = std::max(most, count(x, y) - count(x - side, y) - count(x, y - side) + count(x - side, y - side));
    return most;
}

} // namespace

Texture Halved(const Texture& picture) {
    Texture half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int channel = 0; channel < Texture::CHANNELS; ++channel) {
                int sum = 0;
                for (int corner = 0; corner < 4; ++corner)
                    sum += picture.At(2 * x + corner % 2, 2 * y + corner / 2)[channel];
                half.At(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}

bool Difference::Matters() const {
    return mostInASquare > MOST_IN_A_SQUARE || pixels > MOST_PIXELS;
}

Difference Compare(const Texture& kept, const Texture& fresh) {
    Difference difference{.map = fresh};
    if (kept.width != fresh.width || kept.height != fresh.height) {
        difference.pixels = difference.mostInASquare = difference.worst = std::numeric_limits<int>::max();
        return difference;
    }
    std::vector<bool> marked(fresh.pixels.size() / Texture::CHANNELS);
    for (int y = 0; y < fresh.height; ++y)
        for (int x = 0; x < fresh.width; ++x) {
            std::uint8_t* pixel = difference.map.At(x, y);
            const int mismatch = std::max(Mismatch(kept, fresh, x, y), Mismatch(fresh, kept, x, y));
            const bool differs = mismatch > TOLERANCE;
            difference.worst = std::max(difference.worst, mismatch);
            marked[static_cast<size_t>(y) * fresh.width + x] = differs;
            difference.pixels += differs;
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = differs ? MAGENTA[channel] : static_cast<std::uint8_t>(128 + pixel[channel] / 4);
        }
    difference.mostInASquare = MostInASquare(marked, fresh.width, fresh.height);
    return difference;
}

} // namespace pictures
