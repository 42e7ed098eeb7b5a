/*
 * Drives one page through hidden, coming in, shown and leaving. OnCreate registers the page,
 * gathers its controls, clips and texts, and hides the content. Show and Hide start a transition
 * on the animator, and the page counts as in transition until TransitionInComplete or
 * TransitionOutComplete is called. Those two unlock the controls or hide the content, and report
 * to the game manager. Without an animator no transition starts, and Hide switches the content off
 * directly.
 */
#include "ui/cPage.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "ui/IAwake.h"
#include "ui/Lookup.h"
#include "ui/cUIManager.h"

using namespace engine;

namespace {

constexpr std::string_view KEEP_CULLING_TAG = "KeepAnimationCullingType";
constexpr size_t MANY_OBJECTS = 100;

template <class T>
std::vector<Ref<T>> AllUnder(const Component& page) {
    // Inactive objects count too, because the content is switched off whenever the page is hidden.
    return page.GetObject().GetAllInChildren<T>(Inactive::INCLUDE);
}

size_t CountObjects(const Object& object) {
    // Starts at 1 for the object itself: a root with two children that have one child each gives
    // 5.
    size_t count = 1;
    for (const Object* child : object.Children())
        count += CountObjects(*child);
    return count;
}

} // namespace

void cPage::OnCreate() {
    m_GameManager = Hub()->m_GameManager;
    m_UIManager = Hub()->m_UIManager;
    m_UIManager->RegisterPage(m_Page, this);

    m_Animator = GetObject().Get<Animator>();
    // Stays off until StartTransition needs it; TransitionOutComplete turns it off again.
    if (m_Animator)
        m_Animator->SetEnabled(false);
    CollectControls();
    CollectAnimationsAndTexts();
    for (const Ref<IAwake>& sleeper : AllUnder<IAwake>(*this))
        sleeper->OnAwake();

    // Without a child m_PageObject stays empty, and IsPageActive answers false.
    if (GetObject().ChildCount() == 0)
        return;
    m_PageObject = GetObject().Child(0);
    m_ContentGroup = m_PageObject->Get<CanvasGroup>();
    // Comes last, so that the lists are collected and every OnAwake has run before the content is
    // switched off.
    m_PageObject->SetActive(false);
}

void cPage::CollectControls() {
    m_Buttons = AllUnder<cButton>(*this);
    // emplace keeps the entry that is already there, so of two global buttons with the same id the
    // first one found wins.
    for (const Ref<cButton>& button : m_Buttons)
        if (button->m_bAccessButtonGlobally)
            m_ButtonReferences.emplace(button->m_Button, button);
    SetButtonsInteractable(false);

    m_Sliders = AllUnder<cSlider>(*this);
    for (const Ref<cSlider>& slider : m_Sliders)
        if (slider->m_bAccessSliderGlobally)
            m_SliderReferences.emplace(slider->m_Slider, slider);
    SetSlidersInteractable(false);
}

void cPage::CollectAnimationsAndTexts() {
    m_Animations = AllUnder<ClipPlayer>(*this);
    // Tagged players leave the list before any culling is set, so they keep their own mode through
    // every transition.
    std::erase_if(m_Animations, [](const auto& player) { return player->GetObject().Tag() == KEEP_CULLING_TAG; });
    SetAnimationsCulling(ClipPlayer::Culling::RENDERER_BASED);

    m_TextToUpdate = AllUnder<cTextUpdater>(*this);
    std::erase_if(m_TextToUpdate, [](const auto& text) { return !text->m_bRefreshOnPageTransition; });
}

void cPage::Show() {
    // A page that is on its way out passes this check, so Show can turn it round before it has
    // gone.
    if (IsPageActive() && !m_bIsTransitioningOUT)
        return;
    m_PageObject->SetActive(true);
    SetButtonsInteractable(false);
    SetSlidersInteractable(false);
    SetAnimationsCulling(ClipPlayer::Culling::ALWAYS);
    // The collected references are checked at each use, since they were gathered once and their
    // objects may be gone by now.
    for (const Ref<cTextUpdater>& text : m_TextToUpdate)
        if (text)
            text->Refresh();
    if (m_Animator)
        StartTransition(true);
    ++m_nShownCount;

    const bool riding = m_Page == ePage::GAME_TEXT;
    // Both settings are global and follow the page shown last: GAME_TEXT turns them on, any other
    // page turns them off. Hide does not touch them.
    Input::SetMultiTouch(riding);
    Hub()->m_InputManager->SetInputBlockerActive(cInputManager::InputBlocker::GameEventSystem, riding);
}

void cPage::Hide() {
    if (!IsPageActive() || m_bIsTransitioningOUT)
        return;
    // With an animator the content stays active, and IsPageActive true, until
    // TransitionOutComplete.
    if (m_Animator)
        StartTransition(false);
    else
        m_PageObject->SetActive(false);
}

void cPage::StartTransition(bool in) {
    m_bIsTransitioningIN = in;
    m_bIsTransitioningOUT = !in;
    // A leaving page takes no more presses: the second half of a double click would pay, or finish a run, again. One
    // that comes in takes none until it is in, not even on a button with no action of its own, which no lock reaches.
    if (m_ContentGroup)
        m_ContentGroup->m_bInteractable = false;

    m_Animator->SetEnabled(true);
    // A page that is shown late in a frame must not be drawn in the pose it was left in, so the trigger's state is
    // entered now rather than at the animator's next step.
    m_Animator->Play(in ? m_TransitionInTrigger : m_TransitionOutTrigger);
}

void cPage::TransitionInComplete() {
    // If Hide came in the middle of the way in, StartTransition has cleared this flag, and a late
    // call must not unlock a page that is leaving.
    if (!m_bIsTransitioningIN)
        return;
    SetButtonsInteractable(true);
    SetSlidersInteractable(true);
    if (m_ContentGroup)
        m_ContentGroup->m_bInteractable = true;
    // The controls already answer here, but IsTransitioningIn is still true during the call.
    m_GameManager->PageTransitionInEnded(m_Page);
    m_bIsTransitioningIN = false;
}

void cPage::TransitionOutComplete() {
    if (m_Animator)
        m_Animator->SetEnabled(false);
    // Told before the flag is cleared and the content goes, so IsTransitioningOut still holds
    // during the call.
    m_GameManager->PageTransitionOutEnded(m_Page);
    m_bIsTransitioningOUT = false;
    if (m_PageObject)
        m_PageObject->SetActive(false);
    SetAnimationsCulling(ClipPlayer::Culling::RENDERER_BASED);
}

bool cPage::IsPageActive() const {
    return m_PageObject && m_PageObject->IsActive();
}

Ref<cButton> cPage::TryGetButton(cButton::eButton button) const {
    return Lookup(m_ButtonReferences, button);
}

Ref<cSlider> cPage::TryGetSlider(cSlider::eSlider slider) const {
    return Lookup(m_SliderReferences, slider);
}

void cPage::SetButtonsInteractable(bool interactable) {
    for (const Ref<cButton>& button : m_Buttons)
        if (button)
            button->SetInteractable(interactable);
}

void cPage::SetSlidersInteractable(bool interactable) {
    for (const Ref<cSlider>& slider : m_Sliders)
        if (slider)
            slider->SetInteractable(interactable);
}

void cPage::SetAnimationsCulling(ClipPlayer::Culling culling) {
    for (const Ref<ClipPlayer>& player : m_Animations)
        if (player)
            player->m_Culling = culling;
}

void cPage::GetButtonsRectTransforms(std::vector<Ref<RectTransform>>& rects) const {
    rects.clear();
    // A button that is gone gets a null entry, so the positions match those in m_Buttons.
    for (const Ref<cButton>& button : m_Buttons)
        rects.push_back(button ? button->GetObject().Get<RectTransform>() : nullptr);
}

// Counts afresh instead of using the lists from creation, so clip players and texts that were
// filtered out there are included. Texts are among the graphics: 40 graphics with 15 texts are
// reported as 25 images. A page of 100 objects is still plain information; 101 make it a warning.
void cPage::ShowPageDebugInfo() const {
    const size_t objects = CountObjects(GetObject());
    const size_t texts = AllUnder<Text>(*this).size();
    const size_t graphics = AllUnder<Graphic>(*this).size();
    const bool heavy = objects > MANY_OBJECTS;
    Log::Write(heavy ? Log::Level::WARNING : Log::Level::INFO,
               fmt::format("Page Initialised: {}\n{}Transforms: {}\nButtons: {}\nText updaters: {}\nTexts: {}\n"
                           "Animations: {}\nImages: {}\nCanvas renderers: {}",
                           EnumName(m_Page), heavy ? "<color=red>!</color> " : "", objects,
                           AllUnder<cButton>(*this).size(), AllUnder<cTextUpdater>(*this).size(), texts,
                           AllUnder<ClipPlayer>(*this).size(), graphics - texts, graphics));
}
