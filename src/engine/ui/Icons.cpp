#include "engine/ui/Icons.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr float USUAL_SIDE = 100;

Vec2 ReadPoint(const Json& numbers, size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Mat3 Shift(Vec2 offset) {
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Mat3 TurnAbout(Vec2 centre, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return Shift(centre) * Mat3(cosine, sine, 0, -sine, cosine, 0, 0, 0, 1) * Shift(-centre);
}

void AddRoundedRect(Figure& figure, const Json& numbers) {
    const float radius = numbers.at(4);
    const Vec2 min = ReadPoint(numbers) + radius;
    const Vec2 max = ReadPoint(numbers) + ReadPoint(numbers, 2) - radius;
    Path path;
    path.MoveTo(min).LineTo({max.x, min.y}).LineTo(max).LineTo({min.x, max.y});
    // A pill has nothing left to fill once its rounding is taken off.
    if (Rect{min, max}.IsEmpty())
        figure.Stroke(path, 2 * radius);
    else
        figure.Fill(path, radius);
}

Figure ReadPrimitives(const Json& json) {
    Figure figure;
    if (json.contains("fill"))
        figure.Fill(Path::Parse(json["fill"].get<std::string>()), json.value("round", 0.0f));
    if (json.contains("stroke"))
        figure.Stroke(Path::Parse(json["stroke"].get<std::string>()), json.at("width"));
    for (const Json& arc : json.value("arcs", Json::array()))
        figure.Stroke(Path::Arc(ReadPoint(arc), arc.at(2), arc.at(3), arc.at(4)), json.at("width"));
    for (const Json& circle : json.value("circles", Json::array()))
        figure.Stroke(Path().MoveTo(ReadPoint(circle)), 2 * circle.at(2).get<float>());
    for (const Json& rect : json.value("rects", Json::array()))
        AddRoundedRect(figure, rect);
    return figure;
}

Figure ReadFigure(const Json& json, const Json& icon, Vec2 centre) {
    Figure single = ReadPrimitives(json);
    if (json.contains("use"))
        single.Unite(ReadPrimitives(icon.at("shapes").at(json["use"].get<std::string>())));
    single.Grow(json.value("grow", 0.0f));

    Figure figure;
    const int copies = json.value("repeat", 1);
    for (int copy = 0; copy < copies; ++copy) {
        figure.Unite(single);
        single.Move(TurnAbout(centre, 360.0f / static_cast<float>(copies)));
    }
    if (json.contains("cut"))
        figure.Cut(ReadFigure(json["cut"], icon, centre));
    const Vec2 offset = json.contains("offset") ? ReadPoint(json["offset"]) : Vec2(0);
    figure.Move(Shift(offset) * TurnAbout(centre, json.value("rotate", 0.0f)));
    return figure;
}

Icon ReadIcon(const Json& json) {
    Icon icon;
    icon.size = json.contains("size") ? ReadPoint(json["size"]) : Vec2(USUAL_SIDE);
    const Vec2 centre = icon.size / 2.0f;
    const Mat3 yUpward(1, 0, 0, 0, -1, 0, 0, 0, 1);
    for (const Json& layer : json.at("layers")) {
        Figure figure = ReadFigure(layer, json, centre);
        if (figure.IsEmpty())
            throw std::invalid_argument("a layer has no shape");
        figure.Move(yUpward * Shift(-centre) * TurnAbout(centre, json.value("rotate", 0.0f)));
        const std::string top = layer.value("color", "#ffffff");
        icon.layers.push_back({Stencil(std::move(figure), json.value("resolution", 1.0f)), Color::Parse(top),
                               Color::Parse(layer.value("bottom", top))});
    }
    return icon;
}

} // namespace

Icons::Icons() {
    for (const std::string& file : Assets::ListJson("icons")) {
        const Json icons = Assets::ReadJson(file);
        for (const auto& [name, json] : icons.items()) {
            try {
                if (!m_Icons.emplace(name, ReadIcon(json)).second)
                    throw std::invalid_argument("another file has an icon of this name");
            } catch (const std::exception& error) {
                throw AssetError(file, name, error.what());
            }
        }
    }
}

const Icon* Icons::Find(std::string_view name) {
    const auto found = All().find(name);
    return found == All().end() ? nullptr : &found->second;
}

} // namespace engine
