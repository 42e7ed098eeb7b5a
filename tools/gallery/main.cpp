/*
 * Reads the command line into a Request and draws what it asks for. Interface sheets come first,
 * each with an engine of its own; then a studio is opened for everything else. Draw takes the
 * first that applies of sounds, effects, clips and models, and without any of them the game's own
 * sheets. The exit code reports success only if no faults were counted and nothing was thrown.
 */
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Files.h"
#include "engine/render/Model.h"
#include "engine/render/model/ModelLibrary.h"
#include "gallery/GameSheets.h"
#include "gallery/InterfaceSheets.h"
#include "gallery/RiderSheets.h"
#include "gallery/Studio.h"

#include <CLI/CLI.hpp>
#include <filesystem>

using namespace engine;

namespace {

// Options write straight into these fields while the arguments are parsed, so the request must
// outlive the parsing. What is not given keeps the defaults here and in Look.
struct Request {
    std::string folder;
    std::string name;
    std::vector<std::string> sheets;
    std::vector<std::string> models;
    std::vector<std::string> clips;
    std::vector<std::string> effects;
    Look look;
    float height = 0;
    float speed = 0;
    bool sounds = false;
};

// The keys are the names that --sheets accepts. An entry added here is also drawn when no sheets
// are named.
const std::map<std::string, void (*)(Studio&)> SHEETS{
    {"themes", DrawThemeSheets},
    {"effects", DrawEffectSheets},
    {"riders", DrawRiderSheets},
    {"clips", DrawRiderClipSheets},
};

// Kept apart from SHEETS because these functions must run while no studio exists, and so take a
// folder instead.
const std::map<std::string, int (*)(const std::string&)> INTERFACE_SHEETS{
    {"pages", DrawPageSheet},
    {"icons", DrawIconSheet},
};

// Naming models, effects or sounds turns all the game's sheets off. Otherwise an empty list means
// every sheet, while "--sheets riders icons" means those two.
bool Wants(const Request& request, const std::string& sheet) {
    return request.models.empty() && request.effects.empty() && !request.sounds &&
           (request.sheets.empty() || std::ranges::count(request.sheets, sheet) > 0);
}

Vec2 ReadView(const std::string& text) {
    static const std::map<std::string, Vec2> VIEWS{
        {"game", Look::GAME_VIEW}, {"front", {180, 10}}, {"back", {0, 10}}, {"side", {90, 10}}, {"top", {0, 89}}};
    if (VIEWS.contains(text))
        return VIEWS.at(text);
    // "30,45" gives a yaw of 30 and a pitch of 45. The error is thrown while the arguments are
    // parsed, so CLI11_PARSE reports it like any other wrong option.
    Vec2 view;
    char comma = 0;
    if (!(std::istringstream(text) >> view.x >> comma >> view.y))
        throw CLI::ValidationError("--view", "is game, front, back, side, top or YAW,PITCH");
    return view;
}

/// A file also holds pieces that only build with the colours and parameters that their users give them.
bool BuildsAlone(const std::string& model) {
    try {
        // Builds the piece once just to see whether it can be done. Only an AssetError means that
        // it is left out; other exceptions end the program through main.
        Service::Get<ModelLibrary>().NextBlueprint(model);
        return true;
    } catch (const AssetError& error) {
        fmt::print("left out: {}\n", error.what());
        return false;
    }
}

/// Each name is a model, a whole file, or the start of some names followed by "*".
std::vector<Subject> FindSubjects(const std::vector<std::string>& names) {
    std::vector<Subject> subjects;
    for (const std::string& name : names) {
        const bool isPattern = name.ends_with('*');
        // An exact name wins and skips the trial build, so a model that was asked for by name is
        // not quietly dropped.
        if (HasModel(name)) {
            subjects.push_back(Subject::Model(name));
            continue;
        }
        // For "themes/snow/tree*" this lists "themes/snow" and keeps the names that start with
        // "themes/snow/tree". For a whole file the name itself is the start to match.
        for (const std::string& model : ListModels(isPattern ? name.substr(0, name.rfind('/')) : name))
            if (model.starts_with(isPattern ? name.substr(0, name.size() - 1) : name) && BuildsAlone(model))
                subjects.push_back(Subject::Model(model));
    }
    return subjects;
}

void Describe(CLI::App& app, Request& request) {
    // The lambda for --view keeps this reference, which points into the caller's request and not
    // at a local copy.
    Look& look = request.look;
    app.add_option("--out", request.folder, "The folder for the PNGs")->required();
    // Accepts names from both tables; main and Draw each pick out their own.
    app.add_option("--sheets", request.sheets, "Only these of the game's sheets")
        ->check(CLI::IsMember(SHEETS) | CLI::IsMember(INTERFACE_SHEETS));
    app.add_option("--models", request.models, "Instead, these: themes/snow/skier, themes/snow or 'themes/snow/tree*'");
    app.add_option("--clips", request.clips, "Strips of these clips of the models, or 'all'");
    app.add_option("--effects", request.effects, "Instead, strips of these models playing as effects");
    app.add_option("--name", request.name, "The name of the sheet");
    app.add_option_function<std::string>(
        "--view", [&look](const std::string& text) { look.view = ReadView(text); },
        "game, front (from +z), back, side (from -x), top, or YAW,PITCH");
    app.add_option("--cell", look.cell, "The side of a picture in pixels")->check(CLI::Range(32, Look::LARGEST_CELL));
    app.add_option("--columns", look.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--size", look.size, "Half a picture's height in tiles, to compare sizes");
    app.add_option("--sky", look.sky, "A sky and its light, such as effects/western/sky");
    app.add_option("--speed", request.speed, "How fast effects travel");
    app.add_option("--height", request.height, "How high above the floor effects start");
    app.add_flag("--sounds", request.sounds, "Instead, every sound as sounds/NAME.wav, to listen to and to analyse");
}

/// As the game renders them, so that they can be heard and measured one at a time.
void WriteSounds(const std::string& folder) {
    std::filesystem::create_directories(folder + "/sounds");
    for (const auto& [name, recipe] : SoundLibrary::All())
        Files::Write(fmt::format("{}/sounds/{}.wav", folder, name), Synthesise(recipe).ToWav());
}

void Draw(Studio& studio, const Request& request) {
    // Applies to single sheets only; the game's sheets name themselves.
    const auto name = [&](const char* fallback) { return request.name.empty() ? fallback : request.name; };
    if (request.sounds) {
        WriteSounds(request.folder);
    } else if (!request.effects.empty()) {
        std::vector<Subject> effects = FindSubjects(request.effects);
        // Keeps the label and the model, and takes height and speed from the command line, as
        // FindSubjects leaves both at 0.
        for (Subject& effect : effects)
            effect = {effect.label, effect.model, request.height, request.speed};
        studio.EffectStrips(name("effects"), effects, request.look);
    } else if (!request.clips.empty()) {
        // ClipStrips takes an empty list to mean every clip that a subject has, so "all" is turned
        // into one.
        const auto clips = request.clips.front() == "all" ? std::vector<std::string>() : request.clips;
        studio.ClipStrips(name("clips"), FindSubjects(request.models), clips, request.look);
    } else if (!request.models.empty()) {
        studio.Stills(name("models"), FindSubjects(request.models), request.look);
    } else {
        for (const auto& [sheet, draw] : SHEETS)
            if (Wants(request, sheet))
                draw(studio);
    }
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Draws contact sheets of Pellomar's art with the game's own renderer.");
    Request request;
    Describe(app, request);
    CLI11_PARSE(app, argc, argv);

    int faults = 0;
    for (const auto& [sheet, draw] : INTERFACE_SHEETS)
        if (Wants(request, sheet))
            faults += draw(request.folder);
    // Has to stay below the loop: the interface sheets start engines of their own, and the studio
    // holds one for as long as it lives.
    Studio studio(request.folder);
    Draw(studio, request);
    // The sum is compared with 0, as + binds tighter than ==. A single fault from either half
    // makes the run fail, though its PNGs are written.
    return faults + Log::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "pellomar-gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
