/*
 * Reads the live game into named JSON fields, checks it for states that play should not lead to,
 * and finds what a touch could press. ReadStatus and ReadField share the table in Fields and go
 * through Read, which gives a placeholder while the main scene has yet to start. PressableButtons
 * and the modal check in RequireSoundGame both rely on DrawnOver to tell whether another canvas
 * covers a control. Nothing is cached apart from the table itself, so each call sees the game as
 * it is then.
 */
#include "drive/Status.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyFocus.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cRunData.h"
#include "platform/device/DeviceAlarms.h"
#include "platform/device/DeviceOverlays.h"
#include "ui/cButton.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"

#include <nlohmann/json.hpp>

using namespace engine;
using Vantor::Store::VantStore;

namespace drive {
namespace {

// One row of the table in Fields. The reader is a plain function pointer, so a lambda there cannot
// capture anything and has to fetch its objects anew at each call.
struct Field {
    std::string_view name;
    Json (*read)();
    /// What it reads until the main scene has started; without one it can always be read.
    std::optional<Json> whileLoading;
};

// Follows both pointers without a test, so call it only once the hub and its game manager are
// known to exist, as HasGameLoaded does.
cGameManager& Game() {
    return *Hub()->m_GameManager;
}

int Balance(std::string_view item) {
    return Hub()->m_StoreManager()->GetItemBalance(item);
}

// Starting from an array makes it read as [] rather than null when no page is active.
Json Pages() {
    Json names = Json::array();
    for (const Ref<cPage>& page : Hub()->m_UIManager->Pages())
        if (page->IsPageActive())
            names.push_back(EnumName(page->m_Page));
    return names;
}

// Names can repeat, since each pressable control adds its own entry.
Json Buttons() {
    Json names = Json::array();
    for (const PressableButton& button : PressableButtons())
        names.push_back(button.name);
    return names;
}

/// The control that the keyboard has focused, named as `buttons` names it, or "" for none.
Json Focus() {
    const Ref<Control> focused = KeyFocus::Focused();
    if (!focused)
        return "";
    const Ref<cButton> button = focused->GetObject().Get<cButton>();
    // A button without an id falls back on its object's name, as does a control that is no button.
    // PressableButtons makes the same choice, and the two must stay alike for the names to match.
    return button && button->m_Button != cButton::eButton::NOT_SET ? EnumName(button->m_Button)
                                                                   : focused->GetObject().Name();
}

Json Cell() {
    const Vec3 tile = Game().m_PlayerController->m_CurrentPlayerTilePosition;
    // Two numbers in braces become a JSON array: a tile at x 3 and z 7 reads as [3, 7]. The height
    // is left out.
    return {RoundToInt(tile.x), RoundToInt(tile.z)};
}

/// "tracked" for the gate that the arrow and the miss check follow, "untracked" for any other that could be passed.
Json Gates() {
    const cMountainManager& course = *Hub()->m_MountainManager;
    std::vector<std::string> gates;
    for (const Point3 cell : course.LiveGates())
        gates.emplace_back(cell == course.m_GateFirstSuccessTile ? "tracked" : "untracked");
    // Sorted so that the answer does not depend on the order in which the course lists its gates.
    std::ranges::sort(gates);
    return gates;
}

Json OnOrOff(bool on) {
    return on ? "on" : "off";
}

Json Owned() {
    // Counts characters, not copies: a balance of 2 still adds one.
    const auto isOwned = [](const auto& character) { return Balance(character.m_StoreItemID) > 0; };
    return std::ranges::count_if(Hub()->m_CharacterManager->m_Characters, isOwned);
}

// Built at the first call and kept, so the references handed out stay valid. A row without a third
// value is read even while the game loads, so its reader must not go through Hub() or Game(). A
// placeholder should have the JSON type that the reader gives, so that a script can compare the
// field at any time.
const std::vector<Field>& Fields() {
    static const std::vector<Field> FIELDS{
        {"state", [] { return Json(EnumName(Game().m_State)); }, "LOADING"},
        {"rider", [] { return Json(EnumName(Game().m_PlayerController->m_PlayerState)); }, "INITIALISING"},
        {"jump", [] { return Json(EnumName(Hub()->m_JumpManager->m_State)); }, "START"},
        {"pages", Pages, Json::array()},
        {"buttons", Buttons},
        {"focus", Focus},
        {"overlay", [] { return Json(LowerEnumName(platform::DeviceOverlays::Get().GetKind())); }},
        {"sound", [] { return Json(AudioListener::IsPaused() ? "paused" : "on"); }},
        {"music", [] { return OnOrOff(cAudioManager::m_Instance->IsMusicEnabled()); }, "on"},
        {"sounds", [] { return OnOrOff(cAudioManager::m_Instance->IsAudioEnabled()); }, "on"},
        {"cell", Cell, Json{0, 0}},
        {"stage", [] { return Json(Game().m_RunData->m_nLevel); }, 0},
        {"score", [] { return Json(Game().m_RunData->GetLiveScore()); }, 0},
        {"multiplier", [] { return Json(Game().m_RunData->m_nScoreMultiplier); }, 1},
        {"gates", Gates, Json::array()},
        {"best", [] { return Json(cSaveDataComponent_Player::Record().GetHighScore()); }, 0},
        {"runs", [] { return Json(Hub()->m_SaveDataStats()->GetNumberOfCompletedRuns()); }, 0},
        {"gems", [] { return Json(Balance(VantStore::GEMS_CURRENCY_ITEM_ID)); }, 0},
        {"tapes", [] { return Json(Balance(VantStore::TAPES_CURRENCY_ITEM_ID)); }, 0},
        {"owned", Owned, 0},
        {"character", [] { return Json(Hub()->m_CharacterManager->m_EquippedCharacter->m_StoreItemID); }, ""},
        {"theme", [] { return Json(EnumName(Hub()->m_MountainManager->m_LoadedTheme)); }, "EMPTY"},
        {"alarms", [] { return Json(platform::DeviceAlarms::Get().GetSecondsUntilAlarms()); }},
        {"timeScale", [] { return Json(Time::Scale()); }},
        {"seconds", [] { return Json(ToInt(Time::UnscaledElapsed())); }},
        {"frame", [] { return Json(Time::Frame()); }},
        {"faults", [] { return Json(Log::FaultCount()); }},
    };
    return FIELDS;
}

/// The canvas drawn over the control's own that paints where a touch would press it, so that a player cannot see
/// it; its own when that is not drawn at all; else none.
const Canvas* DrawnOver(const Control& control, Vec2 centre) {
    const Ref<Canvas> own = control.GetObject().GetInParents<Canvas>();
    std::vector<Canvas*> canvases;
    Canvas::Sorted(canvases);
    const auto above = std::ranges::find(canvases, own.Get());
    // A canvas missing from the sorted list is not being drawn. Returning it makes IsHidden true,
    // which keeps its controls out of PressableButtons.
    if (above == canvases.end())
        return own.Get();
    // The search begins one past the control's own canvas, so what that canvas paints itself does
    // not count as cover. With canvases A, B and C in order and a control on B, only C is asked.
    const auto over =
        std::find_if(std::next(above), canvases.end(), [centre](Canvas* c) { return c->PaintsAt(centre); });
    return over == canvases.end() ? nullptr : *over;
}

bool IsHidden(const Control& control, Vec2 centre) {
    return DrawnOver(control, centre) != nullptr;
}

Json Read(const Field& field) {
    // A field without a placeholder goes straight to its reader; the others wait for
    // HasGameLoaded, because their readers follow pointers that may not be set before then.
    return field.whileLoading && !HasGameLoaded() ? *field.whileLoading : field.read();
}

} // namespace

bool HasGameLoaded() {
    // The order matters: Game() dereferences what the first two tests have just checked.
    return Hub() && Hub()->m_GameManager && Game().HasStarted();
}

bool IsRiding() {
    using enum cGameManager::eState;
    // A time scale of 0 means that the run stands still, so it does not count as riding even
    // though the state still says PLAYING or JUMPING.
    return HasGameLoaded() && (Game().m_State == PLAYING || Game().m_State == JUMPING) && Time::Scale() > 0;
}

void RequireSoundGame() {
    // Faults count from the very start, so they are checked before the return for a game that is
    // still loading. The checks after that return need the main scene.
    if (Log::FaultCount() > 0)
        throw std::runtime_error("there was a fault");
    if (!HasGameLoaded())
        return;
    const int tapes = Balance(VantStore::TAPES_CURRENCY_ITEM_ID);
    // Holding exactly MAX_TAPES is allowed. Gems have a lower bound only.
    if (Balance(VantStore::GEMS_CURRENCY_ITEM_ID) < 0 || tapes < 0 || tapes > cTapesDisplay::MAX_TAPES)
        throw std::runtime_error("a balance is out of range");
    // No gate or a single "tracked" one passes. A lone "untracked" throws, and so do two gates of
    // whatever kind.
    if (const Json gates = Gates(); gates.size() > 1 || (gates.size() == 1 && gates[0] != "tracked"))
        throw std::runtime_error("a gate can be passed that the arrow does not follow");
    // A modal sheet takes every touch, so a player must see what it offers.
    if (Canvas::TopModal())
        for (const auto& [control, centre] : EventSystem::LiveControls())
            if (const Canvas* over = DrawnOver(*control, centre))
                throw std::runtime_error(fmt::format("a modal sheet takes the touches from under another canvas: {} "
                                                     "lies under {}",
                                                     control->GetObject().Name(), over->GetObject().Name()));
}

Json ReadStatus() {
    Json status;
    for (const Field& field : Fields())
        status[std::string(field.name)] = Read(field);
    return status;
}

Json ReadField(const std::string& name) {
    // Only the reader of the field that was asked for runs, which keeps a check of one field, such
    // as the monkey's look at "state", apart from all the others.
    const auto found = std::ranges::find(Fields(), name, &Field::name);
    if (found == Fields().end())
        throw std::invalid_argument("there is no field \"" + name + "\"");
    return Read(*found);
}

bool IsOnScreen(Vec3 point) {
    // Needs a loaded game, since the hub and camera are used without a test. The edges count as on
    // screen, so 0 and 1 both pass.
    const Vec3 seen = Hub()->m_CameraManager->m_Camera->WorldToViewport(point);
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

std::vector<PressableButton> PressableButtons() {
    std::vector<PressableButton> buttons;
    for (const auto& [control, centre] : EventSystem::LiveControls()) {
        // Only the centre is tested, because that is where a caller will press. A control whose
        // edge is covered stays in the list as long as nothing paints over its middle.
        if (IsHidden(*control, centre))
            continue;
        const Ref<cButton> button = control->GetObject().Get<cButton>();
        const bool hasId = button && button->m_Button != cButton::eButton::NOT_SET;
        buttons.push_back({hasId ? EnumName(button->m_Button) : control->GetObject().Name(), centre});
    }
    return buttons;
}

} // namespace drive
