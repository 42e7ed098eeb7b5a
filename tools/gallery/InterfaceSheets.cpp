/*
 * Draws the game's pages and its icons, each on one sheet, without a studio. For the pages, each
 * id gets an engine, a driver and a data folder of its own; Present then brings the game into the
 * state that the page needs, and the picture is taken once the page has settled. The icons are
 * laid out on a single canvas and drawn in one go. Both return a count of faults for the caller to
 * add up.
 */
#include "gallery/InterfaceSheets.h"

#include "drive/Driver.h"
#include "engine/core/EnumName.h"
#include "engine/core/Template.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icons.h"
#include "gallery/Sheet.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "scenes/pages/PageKit.h"
#include "ui/cUIManager.h"

#include <nlohmann/json.hpp>

using namespace engine;
using enum cPage::ePage;
using eState = cGameManager::eState;

namespace {

constexpr int PAGE_WIDTH = 360;
constexpr int PAGE_HEIGHT = 640;
constexpr int PAGE_COLUMNS = 7;
constexpr int ICON_COLUMNS = 8;
constexpr int ICON_SHEET_WIDTH = 1080;
constexpr int ICON_SHEET_HEIGHT = 1920;
// Seconds that the game runs between showing a page and taking its picture.
constexpr double SETTLING_TIME = 1.6;
/// Any fixed day will do.
constexpr double CLOCK = 1893499200;

/// The pages that need their state's set-up.
const std::map<cPage::ePage, eState> STATES{
    {FREE_GIFT_SCREEN, eState::FREE_GIFT_DISPLAY},
    {CHARACTER_SELECT, eState::CHARACTER_SELECT_DISPLAY},
    {LOCKER_SCREEN, eState::LOCKER_SCREEN_DISPLAY_TITLE_SCREEN},
    {BOARD_STORE_SCREEN, eState::BOARD_STORE},
    {PREMIUM_CHARACTER_SCREEN, eState::TITLE_SCREEN_TIME_LIMITED_CHARACTER_POPUP},
};

// The range relies on the order of ePage: a page inserted between CONTINUE_SCREEN and
// TUTORIAL_MOUNTAIN_PLAYER_UNLOCK will be shown over a ride.
bool BelongsToARide(cPage::ePage id) {
    return id == GAME_TEXT || id == SUPER_JUMP || id == GAME_STAGE_RESULT || id == GAME_RESULT ||
           (id >= CONTINUE_SCREEN && id <= TUTORIAL_MOUNTAIN_PLAYER_UNLOCK);
}

// Only asked about pages outside a ride. For the others the title screen is hidden first, or it
// would stay up beneath them.
bool LiesOverTheTitle(cPage::ePage id) {
    return id != SHARE_CHARACTER_UNLOCK && !STATES.contains(id);
}

// The order matters: the ride or the title comes first, then the state or the gift that the page
// reads from, and the page itself last.
void Present(drive::Driver& driver, cPage::ePage id) {
    if (BelongsToARide(id)) {
        // Gets a ride going before the page is shown: the autopilot steers for two seconds from
        // the moment the rider is PLAYING.
        driver.Execute("press TITLE_SCREEN_PLAY");
        driver.Execute("until rider PLAYING");
        driver.Execute("autopilot expert");
        driver.Execute("wait 2");
    } else if (!LiesOverTheTitle(id)) {
        Hub()->m_UIManager->HidePage(TITLE_SCREEN);
    }
    if (STATES.contains(id))
        Hub()->m_GameManager->StartState(STATES.at(id));
    if (id == SHARE_CHARACTER_UNLOCK)
        Hub()->m_CharacterManager->GiveCharacterForFree("tundr_kavvik", "Gallery");
    driver.Execute("autopilot off");
    Hub()->m_UIManager->ShowPage(id);
    // The rider must not crash while the picture is taken.
    Time::SetScale(BelongsToARide(id) ? 0 : 1);
    driver.RunSeconds(SETTLING_TIME);
}

int AddPage(Sheet& sheet, cPage::ePage id) {
    // Declared before the engine so that it outlives it. A new folder for each page keeps one
    // page's progress from showing up on the next.
    const TemporaryFolder data;
    Engine engine({.dataFolder = data.Path(), .clock = CLOCK});
    drive::Driver driver(engine, {.width = PAGE_WIDTH, .height = PAGE_HEIGHT});
    cGlobalData::SetAllTutorialsComplete(true);
    for (const char* command : {"give currency_gems 120", "give currency_tapes 2", "wait 1"})
        driver.Execute(command);
    // An id for which the manager has no page adds no picture, but its faults are still returned.
    if (Hub()->m_UIManager->TryGetPage(id)) {
        Present(driver, id);
        sheet.Add(driver.Draw());
        fmt::print("{}  ", EnumName(id));
    }
    return Log::FaultCount();
}

void AddIcons(const Widget& screen) {
    const float pitch = PageKit::REFERENCE_RESOLUTION.x / ICON_COLUMNS;
    screen.Plate(At::Fill(), Palette::SKY, 0);
    for (int index = 0; const auto& [name, icon] : Icons::All()) {
        // Integer division gives the row and the remainder the column: icon 10 is in column 2 of
        // row 1, so its centre is at (2.5, 1.5) times the pitch. Rows are then spread by 1.1 to
        // leave room for the names.
        const Vec2 place = (Vec2(index % ICON_COLUMNS, index / ICON_COLUMNS) + 0.5f) * pitch;
        const Widget cell = screen.Group(name, At::TopLeft(place.x, -place.y * 1.1f, pitch * 0.8f));
        cell.Icon(name, At::Fill());
        cell.Body("", At::Bottom(0, -10, pitch, 16), 13).Literal(name);
        ++index;
    }
}

} // namespace

int DrawPageSheet(const std::string& folder) {
    Sheet sheet(PAGE_COLUMNS);
    int faults = 0;
    // EnumName answers the digits for a number that has no enumerator, so gaps in ePage are passed
    // over.
    for (int number = 0; number < static_cast<int>(NOT_SET); ++number)
        if (const auto id = static_cast<cPage::ePage>(number); EnumName(id) != std::to_string(number))
            faults += AddPage(sheet, id);
    fmt::print("\n");
    sheet.Save(folder + "/pages.png");
    return faults;
}

int DrawIconSheet(const std::string& folder) {
    const TemporaryFolder data;
    const Engine engine({.dataFolder = data.Path()});
    const OffscreenContext context(ICON_SHEET_WIDTH, ICON_SHEET_HEIGHT);
    Renderer renderer;
    BuildTogether([] { AddIcons(Widget(PageKit::BuildCanvas().GetObject())); });
    renderer.Draw(ICON_SHEET_WIDTH, ICON_SHEET_HEIGHT);

    // A sheet of one picture has no gaps, so this writes the picture as it is and leaves the
    // folder and the PNG to Save.
    Sheet sheet(1);
    sheet.Add(renderer.ReadBack());
    sheet.Save(folder + "/icons.png");
    return Log::FaultCount();
}
