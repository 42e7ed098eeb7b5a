/*
 * Reads icons from JSON into coloured layers and can paint one into a texture without a graphics
 * card. Each layer is built as a figure in the file's coordinates, then moved so that the icon's
 * centre is the origin and y points up, and wrapped in a stencil. All files are read when the
 * service is made, and an error in any icon ends that with its file and name. Draw samples the
 * same atlas fields that the stencils hold.
 */
#include "engine/ui/Icons.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr float USUAL_SIDE = 100;

Vec2 ReadPoint(const Json& numbers, size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// Matrices are given column by column, so the offset is in the last three numbers.
Mat3 Shift(Vec2 offset) {
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

Mat3 TurnAbout(Vec2 centre, float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // Read from right to left: the centre goes to the origin, is turned about and goes back.
    // Turning (60, 50) about (50, 50) by 90 degrees gives (50, 60).
    return Shift(centre) * Mat3(cosine, sine, 0, -sine, cosine, 0, 0, 0, 1) * Shift(-centre);
}

// The numbers are x, y, width, height and radius. For 10, 10, 40, 20, 5 the inner corners are (15,
// 15) and (45, 25), and a margin of 5 brings back the full size with round corners.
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

// Kinds of shape add up in one figure. Strokes and arcs share one "width", and reading fails if
// either is there without it.
Figure ReadPrimitives(const Json& json) {
    Figure figure;
    if (json.contains("fill"))
        figure.Fill(Path::Parse(json["fill"].get<std::string>()), json.value("round", 0.0f));
    if (json.contains("stroke"))
        figure.Stroke(Path::Parse(json["stroke"].get<std::string>()), json.at("width"));
    for (const Json& arc : json.value("arcs", Json::array()))
        figure.Stroke(Path::Arc(ReadPoint(arc), arc.at(2), arc.at(3), arc.at(4)), json.at("width"));
    // A circle is a single point stroked as wide as its diameter, hence a full disc and not a
    // ring.
    for (const Json& circle : json.value("circles", Json::array()))
        figure.Stroke(Path().MoveTo(ReadPoint(circle)), 2 * circle.at(2).get<float>());
    for (const Json& rect : json.value("rects", Json::array()))
        AddRoundedRect(figure, rect);
    return figure;
}

Figure ReadFigure(const Json& json, const Json& icon, Vec2 centre) {
    Figure single = ReadPrimitives(json);
    // A shared shape is read as primitives only, so "use", "repeat" or "cut" inside it have no
    // effect.
    if (json.contains("use"))
        single.Unite(ReadPrimitives(icon.at("shapes").at(json["use"].get<std::string>())));
    single.Grow(json.value("grow", 0.0f));

    Figure figure;
    const int copies = json.value("repeat", 1);
    // With a repeat of 3 the copies stand at 0, 120 and 240 degrees. Each is added before the
    // turn, so the first stays as drawn.
    for (int copy = 0; copy < copies; ++copy) {
        figure.Unite(single);
        single.Move(TurnAbout(centre, 360.0f / static_cast<float>(copies)));
    }
    // Cut once, after the copies are joined, so the hole is not repeated with them. It takes the
    // same keys as a layer, and the move below carries it along.
    if (json.contains("cut"))
        figure.Cut(ReadFigure(json["cut"], icon, centre));
    const Vec2 offset = json.contains("offset") ? ReadPoint(json["offset"]) : Vec2(0);
    // The turn comes first, so the offset is not turned with it.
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
        // For an icon of 100 by 100 without rotation, the top middle (50, 0) moves to (0, -50) and
        // is flipped to (0, 50).
        figure.Move(yUpward * Shift(-centre) * TurnAbout(centre, json.value("rotate", 0.0f)));
        const std::string top = layer.value("color", "#ffffff");
        // Without "bottom" both colours are the same and the layer is flat.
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
                // A name that is already taken, even by an earlier file, is an error and does not
                // replace the first icon.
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

TexturePtr Icons::Draw(const Icon& icon, int side) {
    auto picture = std::make_shared<Texture>(side, side);
    // The longer side fills the picture: an icon of 100 by 50 drawn at 200 gets 2 pixels per unit
    // and leaves bands above and below.
    const float pixelsPerUnit = static_cast<float>(side) / std::max(icon.size.x, icon.size.y);
    const auto& pages = Service::Get<FieldAtlas>().Pages();
    std::vector<Vec4> painted(static_cast<size_t>(side) * side, Vec4(0));
    for (const Icon::Layer& layer : icon.layers) {
        if (layer.stencil.IsEmpty())
            continue;
        // Ask for the field before its page, since the first request may add a page and move the
        // others in memory.
        const Field& field = layer.stencil.GetField();
        const FieldAtlas::Page& page = pages.at(static_cast<size_t>(field.page));
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // Rows run downward and y upward, hence the flip; the half aims at pixel centres.
                // With a side of 100 at 1 pixel per unit, the first pixel is at (-49.5, 49.5).
                const Vec2 point = (Vec2(column, side - 1 - row) + 0.5f - static_cast<float>(side) / 2) / pixelsPerUnit;
                const glm::ivec2 texel(
                    glm::floor((field.uvOfOrigin + point * field.uvPerUnit) * float{FieldAtlas::SIDE}));
                if (glm::any(glm::lessThan(texel, glm::ivec2(0))) ||
                    glm::any(glm::greaterThanEqual(texel, glm::ivec2(FieldAtlas::SIDE))))
                    continue;
                // The texels store a distance from the edge; a pixel is covered as far as the edge lies beyond it.
                const float level = page.texels[static_cast<size_t>(texel.y) * FieldAtlas::SIDE + texel.x] / 127.5f;
                // `(1 - level) * reach` is the distance in units again. A pixel on the edge is
                // half covered, and half a pixel further in or out makes it full or empty.
                const float coverage = Clamp01(0.5f - (1 - level) * field.reach * pixelsPerUnit);
                // Runs from 0 at the figure's lower bound to 1 at its upper one; the minimum keeps
                // a flat figure from dividing by zero.
                const float height = Clamp01((point.y - field.bounds.min.y) / std::max(field.bounds.Size().y, 1e-3f));
                const Vec4 color = glm::mix(layer.bottom.Rgba(), layer.top.Rgba(), height);
                const float alpha = color.a * coverage;
                Vec4& under = painted[static_cast<size_t>(row) * side + column];
                // Colours are kept multiplied by alpha while layers are laid over each other.
                under = Vec4(Vec3(color) * alpha + Vec3(under) * (1 - alpha), alpha + under.a * (1 - alpha));
            }
        }
    }
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec4 color = painted[static_cast<size_t>(row) * side + column];
            // The texture takes plain colours, so alpha is divided out: half-covered white is held
            // as 0.5 with alpha 0.5 and written as 1 with alpha 0.5. Empty pixels skip the
            // division.
            const Vec4 straight(color.a > 0 ? Vec3(color) / color.a : Vec3(0), color.a);
            for (int channel = 0; channel < Texture::CHANNELS; ++channel)
                picture->At(column, row)[channel] =
                    static_cast<std::uint8_t>(std::lround(Clamp01(straight[channel]) * 255));
        }
    }
    return picture;
}

} // namespace engine
