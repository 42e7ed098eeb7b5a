#include "scenes/FlowScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/EnumName.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "framework/ui/cUIBackButtonManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cCameraManager.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "scenes/RiderModels.h"
#include "ui/cUIManager.h"
#include "ui/effects/cMaterialTimeProperty.h"
#include "ui/quality/cDisableBasedOnQuality.h"

using namespace engine;
using eSound = cAudioManager::eSound;

namespace {

/// The place in the roster of the rider that the premium tutorial lends.
constexpr int FIRST_PREMIUM_OFFER = 32;
/// Seconds from one glint across the gift box to the next; each takes about a third of a second.
constexpr float GIFT_GLINT_PERIOD = 2.5f;

/// Far below the course and the jump, so that neither camera sees the other's world and no ray strays into it.
constexpr Vec3 TITLE_ORIGIN{0, -400, 0};

constexpr float USUAL_ASPECT = 9 / 16.0f;
constexpr float TALL_ASPECT = 9 / 19.5f;
/// How much further the game's camera sees up and down on a tall screen. The rows of tiles allow no more.
constexpr float TALL_SCREEN_GAIN = 0.8f;

constexpr std::array INTERFACE_SOUNDS{
    eSound::BUTTON_PRESS,   eSound::LOCKERS_CHARACTER_UNLOCKED, eSound::FREE_GIFT_OPEN,  eSound::SNOWBOARD_EQUIP,
    eSound::INSERT_TAPE,    eSound::CHARACTER_SCROLL,           eSound::NOT_ENOUGH_GEMS, eSound::GEM_EARNED,
    eSound::LOCKERS_FAILED, eSound::SCORE_COUNT_UP_LOOP,        eSound::TV_FLICKER,      eSound::HIT_PLAY,
};

template <class Enum, class Visit>
void ForEachMember(Visit visit) {
    for (int value = 0; value < static_cast<int>(Enum::COUNT); ++value)
        visit(static_cast<Enum>(value), LowerEnumName(static_cast<Enum>(value)));
}

/// Every clip is named after its member, and is mixed to be played at full volume.
void ListClips(cAudioManager& audio) {
    ForEachMember<eSound>([&](eSound sound, const std::string& name) {
        if (sound == eSound::UNUSED_6)
            return;
        audio.m_SoundsList.push_back({.name = name,
                                      .sound = sound,
                                      .filePath = name,
                                      .looped = AudioClip::Load(name).Loops(),
                                      .UISound = std::ranges::count(INTERFACE_SOUNDS, sound) > 0});
    });
    ForEachMember<cAudioManager::eMusic>([&](cAudioManager::eMusic music, const std::string& name) {
        audio.m_MusicList.push_back({name, music, name, AudioClip::Load(name).Loops()});
    });
    ForEachMember<cAudioManager::eAmbient>([&](cAudioManager::eAmbient ambient, const std::string& name) {
        if (ambient != cAudioManager::eAmbient::TRICK_WIND)
            audio.m_AmbientList.push_back({name, ambient, name});
    });
}

void AddGiftBox(cGameStartManager& title, Vec3 position) {
    Object& gift = title.GetObject().AddChild("FreeGift");
    gift.SetLocalPosition(position);
    AddModel(gift, "props/title/gift_box");
    // A glint crosses the box now and then, so that a waiting gift catches the eye; the lowest level goes without.
    Object& box = *gift.FindChild("box");
    auto& glint = box.Add<cMaterialTimeProperty>();
    glint.m_Renderer = box.Get<MeshRenderer>();
    glint.m_TimeMax = GIFT_GLINT_PERIOD;
    auto& shed = box.Add<cDisableBasedOnQuality>();
    shed.m_ScriptToDisable = glint;
    shed.m_DisableBelow = cMasterManager::eQuality::MEDIUM;

    // Larger than the box, for a finger.
    auto& collider = gift.Add<BoxCollider>();
    collider.m_Size = Vec3(1.1f);
    collider.m_Centre = {0, 0.5f, 0};
    title.m_FreeGiftSpawn = gift;
    title.m_FreeGiftCollider = collider;
}

} // namespace

void BuildHub() {
    Object::Create("MasterManager").Add<cMasterManager>();
}

void BuildGameFlow() {
    Object::Create("TweakablesManager").Add<cTweakablesManager>().m_FirstPremiumUnlockIndex = FIRST_PREMIUM_OFFER;
    TuneDifficulty(Object::Create("DifficultyManager").Add<cDifficultyManager>());

    Object& game = Object::Create("GameManager");
    Object& listener = game.AddChild("AudioListener");
    listener.Add<AudioListener>();
    game.Add<cGameManager>().m_AudioListener = listener;

    Object::Create("InputManager").Add<cInputManager>();
    Object::Create("BackButtonManager").Add<Vantor::UI::cUIBackButtonManager>();

    auto& audio = Object::Create("AudioManager").Add<cAudioManager>();
    // The listener rides with the player and is hidden with the course; the sound must go on.
    audio.m_AutoAttachToAudioListener = false;
    ListClips(audio);
}

void BuildGameCamera() {
    Object& object = Object::Create("GameCamera");
    object.SetTag(Camera::MAIN_TAG);
    object.SetRotation(LookRotation({-1, -1, -1}));
    object.Add<Camera>();

    // The rider is a little above the middle, and the rows of tiles come and go just out of sight. A tall screen
    // draws back to show more of the course's width; most of the height that it gains lies ahead, as few rows are kept
    // behind. The interface widens every size of the camera on a tall screen, and this view is that widened one.
    const float tallness = Clamp((USUAL_ASPECT - Screen::Aspect()) / (USUAL_ASPECT - TALL_ASPECT), 0.0f, 1.0f);
    const float gained = TALL_SCREEN_GAIN * tallness;
    auto& camera = object.Add<cCameraManager>();
    camera.m_Offset = {12, 9.3f - 0.4f * gained, 12};
    camera.m_OrthoSize = (5.9f + gained) / (cUIManager::IsTallScreen() ? cUIManager::TALL_SCREEN_ZOOM : 1);
}

void BuildTitleScene() {
    Object& scene = Object::Create("TitleScene");
    scene.SetPosition(TITLE_ORIGIN);
    auto& title = scene.Add<cGameStartManager>();
    RiderModels::AssignTitleClips(title);

    const Vec3 riderFeet{-5, 0, -5};
    Object& stand = scene.AddChild("RiderStand");
    stand.SetLocalPosition(riderFeet);
    stand.SetLocalEuler({0, 90, 0});
    stand.SetLocalScale(Vec3(1.5f));
    title.m_PlayerSpawn = stand.AddChild("PlayerSpawn");
    title.m_PlayerSpawn->SetLocalPosition({0, 0, RiderModels::RIDE_HEIGHT});

    AddGiftBox(title, riderFeet + Vec3(0, 0, -2.3f));

    Object& eye = scene.AddChild("TitleCamera");
    eye.SetLocalEuler({26, 225, 0});
    eye.SetLocalPosition(riderFeet + Vec3(0, 1.45f, 0) - eye.Forward() * 20.0f);
    auto& camera = eye.Add<Camera>();
    camera.m_OrthoSize = 4.4f;
    title.m_Camera = camera;
}
