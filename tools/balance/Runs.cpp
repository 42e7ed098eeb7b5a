/*
 * Plays whole runs with the human autopilot, judges each crash by playing the seed again, and
 * prints the figures beside their aims. PlayToItsEnd films the run and, after a crash, looks back
 * for the frame in which the hazard came into view. CouldBeAvoided plays the same seed up to that
 * frame and asks HasWayOut from there. This needs both plays to go exactly alike, so they share
 * StartSeasonedRun.
 */
#include "balance/Runs.h"

#include "balance/Figures.h"
#include "balance/Player.h"
#include "balance/WayOut.h"
#include "drive/Status.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/course/cDynamicObstacle.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cPlayerController.h"

using namespace engine;
using eState = cGameManager::eState;

namespace balance {
namespace {

// The aims; shares are in percent.
constexpr double LEAST_FINISHING_FIRST_STAGE = 80;
constexpr int LOWEST_MEDIAN_STAGE = 2;
constexpr int HIGHEST_MEDIAN_STAGE = 5;
// A run has to get beyond this stage to count: ending on 10 does not, ending on 11 does.
constexpr int LATE_STAGE = 10;
constexpr double MOST_PASSING_LATE_STAGE = 5;
// A share of the crashes, not of all runs.
constexpr double MOST_WITH_NO_WAY_OUT = 2;

const cGameManager& Game() {
    return *Hub()->m_GameManager;
}

bool HasCrashed() {
    return Game().m_PlayerController->m_PlayerState == cPlayerController::ePlayerState::DEATH;
}

void StartSeasonedRun(Player& player) {
    player.GetDriver().SkipTutorials();
    while (!drive::HasGameLoaded())
        player.Play();
    // One more than the number of tutorial difficulty runs, so 3 of them would give 4. It needs
    // the loaded save and is set before the ride begins.
    Hub()->m_SaveDataStats()->GetSaveData()->SetNumberOfCompletedRuns(
        Hub()->m_DifficultyManager->m_nTutorialDifficultyRuns + 1);
    player.SetAutopilot("human");
    while (Game().m_State != eState::PLAYING)
        player.Play();
}

/// What was where in each frame of a run, to tell afterwards when a hazard came into view.
class Film {
public:
    // The mover pointers serve only to recognise a mover from frame to frame. Its place at that
    // time is stored beside it.
    struct Frame {
        long number = 0;
        Vec3 rider{0};
        Vec3 camera{0};
        std::vector<std::pair<const cDynamicObstacle*, Vec3>> movers;
    };

    void Record() {
        Frame& frame = m_Frames.emplace_back(Time::Frame(), Game().m_PlayerController->GetObject().Position(),
                                             Hub()->m_CameraManager->GetObject().Position());
        // Slots without an obstacle are passed over.
        for (const cMountainManager::cDynamicTile& slot : Hub()->m_MountainManager->m_ActiveDynamicTiles)
            if (slot.m_DynamicObstacle)
                frame.movers.emplace_back(&*slot.m_DynamicObstacle, slot.m_DynamicObstacle->GetObject().Position());
    }

    /// The frame since which the mover, or without one the cell, has been on the screen.
    const Frame& Sighting(const cDynamicObstacle* mover, Point3 cell) const {
        // Goes back from the last frame and stops where the hazard was out of view, so an earlier
        // glimpse does not count: seen in frames 10 to 12 and 15 to 20, it gives 15. In reverse
        // order frame[1] is the frame before. The last frame is taken without a test, so the film
        // must not be empty.
        auto frame = m_Frames.rbegin();
        while (frame + 1 != m_Frames.rend() && Shows(frame[1], mover, cell))
            ++frame;
        return *frame;
    }

private:
    static bool Shows(const Frame& frame, const cDynamicObstacle* mover, Point3 cell) {
        // A mover that is not in the frame's list was not on the course yet, so it counts as
        // unseen.
        const auto found = std::ranges::find(frame.movers, mover, [](const auto& entry) { return entry.first; });
        if (mover && found == frame.movers.end())
            return false;
        // The course's camera only moves; it never turns or zooms.
        const cCameraManager& view = *Hub()->m_CameraManager;
        // The test uses the camera where it stands now, so the point is moved by as much as the
        // camera has moved since. With the camera at 30 then and 50 now, a point at 40 is tested
        // at 60, 10 ahead in both cases.
        const Vec3 point = (mover ? found->second : Vec3(cell)) + view.GetObject().Position() - frame.camera;
        return drive::IsOnScreen(point);
    }

    std::vector<Frame> m_Frames;
};

// Holds a copy of the frame, since the film ends with PlayToItsEnd.
struct Crash {
    Point3 cell;
    Film::Frame sighting;
};

/// Of those that are down, the nearest to the rider.
const cDynamicObstacle* FallenMover(const cMountainManager& course) {
    const auto distance = [&](const cMountainManager::cDynamicTile& tile) {
        return glm::distance(tile.m_DynamicObstacle->m_CurrentTilePosition, Vec3(course.m_PlayerTilePosition));
    };
    // There must be at least one fallen mover, as std::ranges::min needs a range that is not
    // empty.
    return &*std::ranges::min(course.m_RemovingDynamicObstacles, {}, distance).m_DynamicObstacle;
}

std::optional<Crash> PlayToItsEnd(Run& run) {
    Player player(run.seed);
    StartSeasonedRun(player);
    const long start = Time::Frame();
    // Counts frames, so these are seconds of game time, however fast the run is computed.
    const auto secondsSince = [](long frame) {
        return static_cast<float>(Time::Frame() - frame) / Player::FRAMES_PER_SECOND;
    };

    Film film;
    // Each frame is filmed before the next is played, so the film ends just before the crash.
    for (; !HasCrashed() && Game().m_State != eState::LEVEL_JUMPFAILURE; player.Play())
        film.Record();
    run.stage = Game().m_RunData->m_nLevel;
    run.score = Game().m_RunData->GetLiveScore();
    run.seconds = secondsSince(start);
    // A failed jump keeps the defaults of Run: end JUMP, no warning, and a way out.
    if (!HasCrashed())
        return std::nullopt;

    const cMountainManager& course = *Hub()->m_MountainManager;
    // A walkable tile has nothing on it to hit, so a crash there is put down to a mover. Without
    // one, Sighting follows the cell instead.
    const bool byMover = course.GetBasicTileType(course.GetTileTypeAtPlayerPosition()) == eBasicTileType::WALKABLE;
    const cDynamicObstacle* mover = byMover ? FallenMover(course) : nullptr;
    const Crash crash{course.m_PlayerTilePosition, film.Sighting(mover, course.m_PlayerTilePosition)};
    run.end = byMover ? Run::eEnd::MOVER : Run::eEnd::OBSTACLE;
    run.warning = secondsSince(crash.sighting.number);
    return crash;
}

bool CouldBeAvoided(std::uint64_t seed, const Crash& crash) {
    Player player(seed);
    StartSeasonedRun(player);
    // The frame number comes from the first play and fits here because both start in the same way.
    while (Time::Frame() < crash.sighting.number)
        player.Play();
    // Compared exactly on purpose: after the slightest drift, the answer would belong to another
    // ride.
    if (Game().m_PlayerController->GetObject().Position() != crash.sighting.rider)
        throw std::runtime_error(fmt::format("seed {} gave another ride the second time", seed));
    // The autopilot must let go first, so that it does not steer against the search. The search
    // then runs bare frames through the driver, without the touches of Player::Play.
    player.SetAutopilot("off");
    return HasWayOut(crash.cell, [&] { player.GetDriver().RunFrame(); });
}

// Hands `met` back so that the caller can print and collect the result in one step.
bool ReportAim(std::string_view name, const std::string& figure, const std::string& aim, bool met) {
    fmt::print("  {:<26}{:<10}aim: {}{}\n", name, figure, aim, met ? "" : "  MISSED");
    return met;
}

template <class Read>
void ReportSpread(std::string_view name, std::span<const Run> runs, Read read, int decimals = 0) {
    fmt::print("  {:<26}", name);
    // Share 0 gives the least value and share 1 the greatest.
    for (const double share : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0})
        fmt::print("{:>8.{}f}", Quantile(runs, share, read), decimals);
    fmt::print("\n");
}

void ReportStages(std::span<const Run> runs) {
    fmt::print("\n  stage  reached by  obstacle  mover  jump\n");
    // Goes up to the highest stage reached. For runs that ended on stages 1, 2, 2 and 4, stage 2
    // is reached by 75 % and has two endings.
    for (int stage = 1; stage <= Quantile(runs, 1, &Run::stage); ++stage) {
        const auto endedBy = [&](Run::eEnd end) {
            return std::ranges::count_if(runs, [&](const Run& run) { return run.stage == stage && run.end == end; });
        };
        fmt::print("  {:>5}  {:>8.1f} %  {:>8}  {:>5}  {:>4}\n", stage,
                   Percent(runs, [&](const Run& run) { return run.stage >= stage; }), endedBy(Run::eEnd::OBSTACLE),
                   endedBy(Run::eEnd::MOVER), endedBy(Run::eEnd::JUMP));
    }
}

bool ReportAims(std::span<const Run> runs, std::span<const Run> crashes) {
    // Ending on a later stage means that stage 1 was finished.
    const double first = Percent(runs, [](const Run& run) { return run.stage > 1; });
    const double median = Quantile(runs, 0.5, &Run::stage);
    const double late = Percent(runs, [](const Run& run) { return run.stage > LATE_STAGE; });
    // Without crashes there is nothing to take a share of, and the aim counts as met.
    const double unfair = crashes.empty() ? 0 : Percent(crashes, std::not_fn(&Run::hadWayOut));
    const auto percent = [](double share) { return fmt::format("{:.1f} %", share); };

    bool met = ReportAim("finish stage 1", percent(first), fmt::format("{} % or more", LEAST_FINISHING_FIRST_STAGE),
                         first >= LEAST_FINISHING_FIRST_STAGE);
    // Joined with &= and not &&, so that each aim is printed even after one was missed.
    met &= ReportAim("median last stage", fmt::format("{}", median),
                     fmt::format("{} to {}", LOWEST_MEDIAN_STAGE, HIGHEST_MEDIAN_STAGE),
                     median >= LOWEST_MEDIAN_STAGE && median <= HIGHEST_MEDIAN_STAGE);
    met &= ReportAim(fmt::format("pass stage {}", LATE_STAGE), percent(late),
                     fmt::format("under {} %", MOST_PASSING_LATE_STAGE), late < MOST_PASSING_LATE_STAGE);
    met &= ReportAim("crashes with no way out", percent(unfair), fmt::format("under {} %", MOST_WITH_NO_WAY_OUT),
                     unfair < MOST_WITH_NO_WAY_OUT);
    // Names the seeds of the crashes without a way out, so that each can be played again.
    for (const Run& run : crashes)
        if (!run.hadWayOut)
            fmt::print("    seed {}, stage {}, {}, in view for {:.2f} s\n", run.seed, run.stage,
                       run.end == Run::eEnd::MOVER ? "a mover" : "an obstacle", run.warning);
    return met;
}

} // namespace

Run Run::Play(std::uint64_t seed) {
    Run run{.seed = seed};
    // Only a crash is played a second time.
    if (const std::optional<Crash> crash = PlayToItsEnd(run))
        run.hadWayOut = CouldBeAvoided(seed, *crash);
    return run;
}

bool ReportRuns(std::span<const Run> runs) {
    std::vector<Run> crashes;
    std::ranges::copy_if(runs, std::back_inserter(crashes), [](const Run& run) { return run.end != Run::eEnd::JUMP; });
    fmt::print("{} runs of a seasoned player, {} of them ended by a crash\n", runs.size(), crashes.size());
    const bool met = ReportAims(runs, crashes);

    fmt::print("\n{:28}   least    10 %    25 %  median    75 %    90 %    most\n", "");
    ReportSpread("last stage", runs, &Run::stage);
    ReportSpread("score", runs, &Run::score);
    ReportSpread("seconds", runs, &Run::seconds);
    // Quantile throws on an empty list, so the row is left out when no run crashed.
    if (!crashes.empty())
        ReportSpread("seconds a hazard was seen", crashes, &Run::warning, 2);
    ReportStages(runs);
    return met;
}

} // namespace balance
