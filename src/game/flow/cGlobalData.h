#pragma once

#include "engine/core/Layers.h"

#include <map>
#include <string>

namespace engine {
class Object;
}

/// The preference keys of the game flow and the tutorials, and a few small things that many screens share.
class cGlobalData {
public:
    cGlobalData() = delete;

    enum class eStoreItemID { NOT_SET, TAPES_CURRENCY_ITEM_ID, GEMS_CURRENCY_ITEM_ID };

    /// Tells the two currencies apart. Other store items are not in it.
    static const std::map<std::string, eStoreItemID, std::less<>> StringToStoreItemID;
    /// The layer of the 3D models that are shown inside pages.
    static constexpr int Layer_UI = engine::Layers::UI;

    static constexpr const char* PREF_KEY_QUALITY_LEVEL = "prefs_key_quality_level";
    static constexpr const char* PREFS_KEY_RUNS_PER_SESSION = "prefs_key_runs_per_session";
    static constexpr const char* PREFS_BOARD_STORE_SCROLL = "prefs_board_store_scroll";
    static constexpr const char* PREFS_KEY_PREMIUM_LAST_NOTIFICATION_INDEX_12H =
        "prefs_key_premium_last_notification_index_12h";
    static constexpr const char* PREFS_KEY_PREMIUM_LAST_NOTIFICATION_INDEX_1H =
        "prefs_key_premium_last_notification_index_1h";

    // Tutorials that are either done (1) or not (0).
    static constexpr const char* PREFS_KEY_INTRO_OBSTACLES_TUTORIAL_COMPLETE =
        "prefs_key_intro_obstacles_tutorial_complete";
    static constexpr const char* PREFS_KEY_INTRO_POINTS_TUTORIAL_COMPLETE = "prefs_key_intro_points_tutorial_complete";
    static constexpr const char* PREFS_KEY_JUMP_TUTORIAL_COMPLETE = "prefs_key_jump_tutorial_complete";
    static constexpr const char* PREFS_KEY_LOCKER_TUTORIAL_COMPLETE = "prefs_key_locker_tutorial_complete";
    static constexpr const char* PREFS_KEY_GATE_TUTORIAL_COMPLETE = "prefs_key_gate_tutorial_complete";

    // The premium tutorial and its steps.
    static constexpr const char* PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE = "prefs_key_premium_tutorial_complete";
    static constexpr int PREMIUM_TUTORIAL_NOT_STARTED = 0;
    static constexpr int PREMIUM_TUTORIAL_TRIAL_STARTED = 1;
    static constexpr int PREMIUM_TUTORIAL_TRIAL_ENDED = 2;
    static constexpr int PREMIUM_TUTORIAL_GEMS_GIVEN = 3;
    static constexpr int PREMIUM_TUTORIAL_DONE = 4;

    // The board store's tutorial and its steps.
    static constexpr const char* PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE = "prefs_key_boardstore_tutorial_complete";
    static constexpr int BOARDSTORE_TUTORIAL_NOT_STARTED = 0;
    static constexpr int BOARDSTORE_TUTORIAL_STARTED = 1;
    static constexpr int BOARDSTORE_TUTORIAL_DONE = 2;

    /// Writes the defaults of the tutorial and reminder keys that are missing.
    static void InitializeTutorialKeys();
    /// Marks every tutorial but the board store's as done, or as not started.
    static void SetAllTutorialsComplete(bool complete);
    static void SetLayerRecursively(engine::Object& object, int newLayer);
};
