/*
 * Runs the loading screen as a small state machine, advanced once per update. After a few blank
 * frames the children are shown, and from then on each update also prepares some letters or icons.
 * Independently of that, INIT waits out the delay and starts the load, SHADERS waits until the
 * load is past its midpoint and warms up the shaders, and MAIN_SCENE waits for the load to be
 * done. The bar is fed by the delay first and by the load's progress afterwards.
 */
#include "ui/cLoadingScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/ShaderCollection.h"
#include "engine/text/Font.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

constexpr float TALL_SCREEN_STRETCH = 1.06f;
// Parts of the bar.
constexpr float BAR_AT_START = 0.025f;
constexpr float BAR_FOR_DELAY = 0.2f;
constexpr float WARM_UP_PROGRESS = 0.5f;
/// What the pages mostly write, in the weight that nearly all of them write in. A letter takes about a millisecond to
/// make, so a few go a frame.
constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz!?.,:'+-%/";
constexpr size_t LETTERS_A_FRAME = 16;
/// An icon's layer takes a fraction of a millisecond.
constexpr size_t ICON_LAYERS_A_FRAME = 24;

} // namespace

void cLoadingScreen::OnCreate() {
    if (!cUIManager::IsTallScreen())
        return;
    Object& picture = m_LoadingImg->GetObject();
    picture.SetLocalScale({picture.LocalScale().x, picture.LocalScale().y * TALL_SCREEN_STRETCH, 1});
}

void cLoadingScreen::OnStart() {
    m_ProgressBar->SetValue(0);
    SetLoadingScreenVisible(false);
}

void cLoadingScreen::SetLoadingScreenVisible(bool visible) {
    // The object that carries this component is left alone, so OnUpdate can go on counting while
    // nothing is shown.
    for (Object* child : GetObject().Children())
        child->SetActive(visible);
}

void cLoadingScreen::OnUpdate() {
    // Starting from 3, the counter falls to 2, 1 and 0, and the fourth update takes it to -1 and
    // shows the screen. It then stays at -1, which sends later updates to PreparePictures.
    if (m_BlankingCounter >= 0 && --m_BlankingCounter < 0)
        SetLoadingScreenVisible(true);
    else if (m_BlankingCounter < 0)
        PreparePictures();
    if (m_State == eState::INIT)
        WaitBeforeLoading();
    else if (m_State != eState::DONE)
        FollowLoad();
}

void cLoadingScreen::WaitBeforeLoading() {
    m_fTimer = std::min(m_fTimer + Time::Delta(), m_DelayLoadingTime);
    // Halfway through the delay the bar stands at 0.025 + 0.5 * 0.2 = 0.125.
    m_ProgressBar->SetValue(BAR_AT_START + Progress(m_fTimer, m_DelayLoadingTime) * BAR_FOR_DELAY);
    if (m_fTimer < m_DelayLoadingTime)
        return;
    m_State = eState::SHADERS;
    // FollowLoad reads m_LoadingProgress unchecked; it is not called in INIT, so the first read
    // comes after this assignment.
    m_LoadingProgress = Scenes::LoadAsync("MainScene");
}

void cLoadingScreen::PreparePictures() {
    if (m_PreparedLetters < LETTERS.size())
        PrepareLetters();
    else
        PrepareIcons();
}

void cLoadingScreen::PrepareLetters() {
    // The member itself is the loop counter, so each frame resumes where the last one stopped: the
    // 72 letters take five frames, the last with 8.
    for (const size_t end = std::min(m_PreparedLetters + LETTERS_A_FRAME, LETTERS.size()); m_PreparedLetters < end;
         ++m_PreparedLetters)
        Font::Get(FontWeight::BLACK).Prepare(LETTERS[m_PreparedLetters]);
}

void cLoadingScreen::PrepareIcons() {
    const auto& icons = Icons::All();
    // The limit is checked between icons, so an icon is never split: at 23 layers, one with three
    // more still goes in whole and makes 26.
    for (size_t layers = 0; layers < ICON_LAYERS_A_FRAME && m_PreparedIcons < icons.size(); ++m_PreparedIcons)
        for (const Icon::Layer& layer :
             std::next(icons.begin(), static_cast<std::ptrdiff_t>(m_PreparedIcons))->second.layers) {
            static_cast<void>(layer.stencil.GetField());
            ++layers;
        }
}

void cLoadingScreen::FollowLoad() {
    // Begins at 0.225, where the delay's share ended, so the bar does not jump back.
    m_ProgressBar->SetValue(BAR_AT_START + BAR_FOR_DELAY + m_LoadingProgress->progress);
    if (m_State == eState::SHADERS && m_LoadingProgress->progress > WARM_UP_PROGRESS) {
        // First, so that a faulty list is reported once and the load goes on without it.
        m_State = eState::MAIN_SCENE;
        if (const auto shaders = ShaderCollection::Load("ShaderVariants"))
            shaders->WarmUp();
    } else if (m_State == eState::MAIN_SCENE && m_LoadingProgress->done) {
        m_State = eState::DONE;
    }
}
