/*
 * Sets up and bulk-changes the stored tutorial progress, maps the currency ids, and moves object
 * trees between layers. Defaults fill only the gaps, while SetAllTutorialsComplete overwrites what
 * is stored.
 */
#include "game/flow/cGlobalData.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"

using namespace engine;

namespace {

// Both methods below loop over this list, so a key added here gets its default and its bulk change
// together.
constexpr std::array ONE_STEP_TUTORIALS{
    cGlobalData::PREFS_KEY_INTRO_OBSTACLES_TUTORIAL_COMPLETE,
    cGlobalData::PREFS_KEY_INTRO_POINTS_TUTORIAL_COMPLETE,
    cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE,
    cGlobalData::PREFS_KEY_LOCKER_TUTORIAL_COMPLETE,
    cGlobalData::PREFS_KEY_GATE_TUTORIAL_COMPLETE,
};
constexpr int NO_REMINDER_YET = -1;

void SetIfMissing(const char* key, int value) {
    // A stored value is left alone, so progress survives later starts.
    if (!Prefs::Has(key))
        Prefs::SetInt(key, value);
}

} // namespace

// The transparent comparator allows lookups by string_view without building a std::string.
const std::map<std::string, cGlobalData::eStoreItemID, std::less<>> cGlobalData::StringToStoreItemID{
    {"INVALID_ID", eStoreItemID::NOT_SET},
    {"currency_tapes", eStoreItemID::TAPES_CURRENCY_ITEM_ID},
    {"currency_gems", eStoreItemID::GEMS_CURRENCY_ITEM_ID},
};

void cGlobalData::InitializeTutorialKeys() {
    for (const char* key : ONE_STEP_TUTORIALS)
        SetIfMissing(key, 0);
    SetIfMissing(PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, PREMIUM_TUTORIAL_NOT_STARTED);
    SetIfMissing(PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE, BOARDSTORE_TUTORIAL_NOT_STARTED);
    SetIfMissing(PREFS_KEY_PREMIUM_LAST_NOTIFICATION_INDEX_12H, NO_REMINDER_YET);
    SetIfMissing(PREFS_KEY_PREMIUM_LAST_NOTIFICATION_INDEX_1H, NO_REMINDER_YET);
    Prefs::Save();
}

void cGlobalData::SetAllTutorialsComplete(bool complete) {
    for (const char* key : ONE_STEP_TUTORIALS)
        Prefs::SetInt(key, complete ? 1 : 0);
    Prefs::SetInt(PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, complete ? PREMIUM_TUTORIAL_DONE : PREMIUM_TUTORIAL_NOT_STARTED);
}

// Visits the object first and then its whole subtree, so children at any depth end up on the same
// layer.
void cGlobalData::SetLayerRecursively(Object& object, int newLayer) {
    object.SetLayer(newLayer);
    for (Object* child : object.Children())
        SetLayerRecursively(*child, newLayer);
}
