/*
 * Builds runs of points from text commands, arcs or direct calls, turning curves into short
 * straight lines as they are added. MoveTo opens a run, and the other steps extend the last one
 * through Current, which throws if there is none.
 */
#include "engine/ui/Path.h"

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int STEPS_PER_CURVE = 14;
constexpr float DEGREES_PER_STEP = 5;

float ReadNumber(std::istream& in) {
    float number = 0;
    if (!(in >> number))
        throw std::invalid_argument("a path lacks a number");
    return number;
}

Vec2 ReadPoint(std::istream& in) {
    const float x = ReadNumber(in);
    return {x, ReadNumber(in)};
}

} // namespace

Path Path::Parse(std::string_view text) {
    Path path;
    std::istringstream in{std::string(text)};
    // Each step needs its own letter, so "L 1 1 2 2" throws at the 2. "M 0 0 L 10 0 V 5 Z" gives
    // (0,0), (10,0), (10,5), (0,0); empty text gives no runs.
    for (char command = 0; in >> command;) {
        switch (command) {
        case 'M':
            path.MoveTo(ReadPoint(in));
            break;
        case 'L':
            path.LineTo(ReadPoint(in));
            break;
        case 'H':
            path.LineTo({ReadNumber(in), path.Current().back().y});
            break;
        case 'V':
            path.LineTo({path.Current().back().x, ReadNumber(in)});
            break;
        case 'Q': {
            const Vec2 control = ReadPoint(in);
            path.CurveTo(control, ReadPoint(in));
            break;
        }
        case 'C': {
            // Read into locals because the order in which a call's arguments are evaluated is not
            // fixed.
            const Vec2 first = ReadPoint(in);
            const Vec2 second = ReadPoint(in);
            path.CurveTo(first, second, ReadPoint(in));
            break;
        }
        case 'Z':
            // Repeats the first point but opens no new run, so a command after it goes on from
            // there.
            path.LineTo(path.Current().front());
            break;
        default:
            throw std::invalid_argument(std::string("a path has no command '") + command + "'");
        }
    }
    return path;
}

Path Path::Arc(Vec2 centre, float radius, float from, float to) {
    const auto pointAt = [&](float degrees) {
        return centre + radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    // At least one step, so equal angles still give two points; 90 degrees give 18 steps and 19
    // points.
    const int steps = std::max(1, CeilToInt(std::abs(to - from) / DEGREES_PER_STEP));
    Path path;
    path.MoveTo(pointAt(from));
    for (int step = 1; step <= steps; ++step)
        path.LineTo(pointAt(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))));
    return path;
}

Path& Path::MoveTo(Vec2 point) {
    // The run starts with its point, so no run is ever empty and front() and back() are valid.
    m_Runs.push_back({point});
    return *this;
}

Path& Path::LineTo(Vec2 point) {
    Current().push_back(point);
    return *this;
}

Path& Path::CurveTo(Vec2 control, Vec2 point) {
    // The cubic with the same shape has its controls two thirds of the way to the single one: from
    // (0,0) by (3,3) to (6,0) they are (2,2) and (4,2).
    constexpr float TOWARDS_CONTROL = 2.0f / 3;
    return CurveTo(Lerp(Current().back(), control, TOWARDS_CONTROL), Lerp(point, control, TOWARDS_CONTROL), point);
}

Path& Path::CurveTo(Vec2 first, Vec2 second, Vec2 point) {
    // A copy, as LineTo changes what back() is. The start is already in the run, so steps count
    // from 1; at the last, t is 1 and the curve ends on `point`.
    const Vec2 start = Current().back();
    for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
        const float t = static_cast<float>(step) / STEPS_PER_CURVE;
        const float s = 1 - t;
        LineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * point);
    }
    return *this;
}

Path::Run& Path::Current() {
    if (m_Runs.empty())
        throw std::invalid_argument("a path must begin with a move");
    return m_Runs.back();
}

} // namespace engine
