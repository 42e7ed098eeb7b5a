/*
 * Keeps the scene's pages, texts, gem displays and pop-ups, which register themselves or are
 * registered by others, and lets the rest of the game reach them by kind. It also converts the
 * device's safe area into canvas units and decides each frame whether keys are refused. OnCreate
 * enters it in the hub; OnStart finds the canvas that the border sizes depend on.
 */
#include "ui/cUIManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/app/VantApp_AndroidJava.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "ui/Lookup.h"
#include "ui/cGemsDisplay.h"

using namespace engine;

namespace {

constexpr float USUAL_TALLNESS = 1.7777778f;

/// The last report, in native pixels. It outlives scenes.
struct SafeArea final : Service {
    float m_SafeBorderTop = 0, m_SafeBorderBottom = 0, m_SafeBorderLeft = 0, m_SafeBorderRight = 0;
};

template <class Id, class T>
bool Register(std::map<Id, Ref<T>>& registry, Id id, const Ref<T>& entry) {
    // `emplace` leaves an existing entry alone, so the first one registered under an id stays and
    // later ones are only logged.
    const bool isNew = registry.emplace(id, entry).second;
    if (!isNew)
        Log::Error("[cUIManager] {} is registered already; {} is left out", EnumName(id), entry->GetObject().Name());
    return isNew;
}

// Returns the first component whose object has the name, or null when none has.
template <class T>
Ref<T> FindNamed(std::string_view name) {
    for (const Ref<T>& component : Object::FindAll<T>())
        if (component->GetObject().Name() == name)
            return component;
    return nullptr;
}

} // namespace

void cUIManager::OnCreate() {
    Hub()->m_UIManager = this;
    m_OriginalResolution = {Screen::PixelWidth(), Screen::PixelHeight()};
    m_NativeResolution = NativeWindowSize();
    // The factor multiplies the size the camera has now, so applying it twice to one camera would
    // zoom twice.
    if (const Ref<Camera> camera = Camera::Main(); camera && IsTallScreen())
        camera->m_OrthoSize *= TALL_SCREEN_ZOOM;
}

void cUIManager::OnStart() {
    // A camera set beforehand wins over the search by name.
    if (!m_UICamera)
        m_UICamera = FindNamed<Camera>(CAMERA_NAME);
    m_UIHolder = FindUIHolder();
    if (!m_UIHolder) {
        Log::Error("Couldn't find UI holder object, make sure that it is present in the scene and has Canvas Scaler "
                   "component assigned");
        return;
    }
    m_CanvasScaler = m_UIHolder->Get<Canvas>();
    m_OriginalReferenceRes = m_CanvasScaler->ReferenceResolution();
    // Needs the reference resolution read just above. It also takes in a safe area reported before
    // this manager existed, since the service kept it.
    RecalculateUIBorders();
}

void cUIManager::OnLateUpdate() {
    // After the pages' own steps, so that a button unlocked in this frame takes space from the next.
    Button::AnswerEnterKey();
    // Keys meet the screen as touches do: while a page comes in, or the flash covers a change of state, neither
    // presses anything, and a key kept for later would land on the page that comes next. A page that leaves under a
    // settled one is no reason to wait.
    const Ref<cGameManager> game = Hub()->m_GameManager;
    Input::SetKeysRefused(std::ranges::any_of(m_PageList, &cPage::IsTransitioningIn) ||
                          (game && game->IsTransitioning()));
}

void cUIManager::RegisterPage(cPage::ePage id, Ref<cPage> page) {
    // Only a page new to the map joins the list, so a duplicate cannot be counted twice in
    // GetActivePageCount.
    if (Register(m_Pages, id, page))
        m_PageList.push_back(page);
}

// For callers that expect the page to exist: a missing one is logged under the operation's name
// and returned as null. TryGetPage is the silent way.
Ref<cPage> cUIManager::PageFor(std::string_view operation, cPage::ePage id) const {
    const Ref<cPage> page = TryGetPage(id);
    if (!page)
        Log::Error("[{}] Page {} doesn't exist in the scene!", operation, EnumName(id));
    return page;
}

void cUIManager::ShowPage(cPage::ePage id) {
    if (const Ref<cPage> page = PageFor("ShowPage", id))
        page->Show();
}

void cUIManager::HidePage(cPage::ePage id) {
    if (const Ref<cPage> page = PageFor("HidePage", id))
        page->Hide();
}

// A missing page counts as inactive, but is logged.
bool cUIManager::IsPageActive(cPage::ePage id) const {
    const Ref<cPage> page = PageFor("IsPageActive", id);
    return page && page->IsPageActive();
}

int cUIManager::GetActivePageCount() const {
    return static_cast<int>(std::ranges::count_if(m_PageList, &cPage::IsPageActive));
}

int cUIManager::GetPageShownCount(cPage::ePage id) const {
    const Ref<cPage> page = TryGetPage(id);
    return page ? page->GetShownCount() : 0;
}

// One page in transition is enough to hold back every cTapToPlay.
bool cUIManager::IsTransitioning() const {
    return std::ranges::any_of(m_PageList, &cPage::IsInTransition);
}

Ref<cPage> cUIManager::TryGetPage(cPage::ePage id) const {
    return Lookup(m_Pages, id);
}

Ref<Animator> cUIManager::TryGetPageAnimator(cPage::ePage id) const {
    const Ref<cPage> page = TryGetPage(id);
    return page ? page->GetAnimator() : nullptr;
}

void cUIManager::RegisterText(cTextUpdater::eText kind, Ref<cTextUpdater> text) {
    Register(m_TextToUpdate, kind, text);
}

// A kind that nobody registered is passed over silently, unlike a missing page in ShowPage.
void cUIManager::UpdateText(cTextUpdater::eText kind, std::string_view value) {
    if (const Ref<cTextUpdater> text = Lookup(m_TextToUpdate, kind))
        text->UpdateText(value);
}

// Gem displays have no id, so any number can register, and each is refreshed after a purchase.
void cUIManager::RegisterGemsDisplay(Ref<cGemsDisplay> display) {
    m_GemsList.push_back(display);
}

void cUIManager::RefreshGemsDisplayAfterPurchase() {
    for (const Ref<cGemsDisplay>& display : m_GemsList)
        display->RefreshAfterPurchase();
}

void cUIManager::RegisterScalableUiObject(Ref<cScalableUiObject> element) {
    // The element's kind is the key, so it must be set before this call.
    Register(m_Popups, element->m_ElementType, element);
}

Ref<cScalableUiObject> cUIManager::TryGetScalableUiObject(cScalableUiObject::eScalableUiElement kind) const {
    return Lookup(m_Popups, kind);
}

void cUIManager::PlayScalableUiObject(cScalableUiObject::eScalableUiElement kind) {
    if (const Ref<cScalableUiObject> element = TryGetScalableUiObject(kind))
        element->ScaleUp();
}

void cUIManager::SetSafeAreas(float fTop, float fBottom, float fLeft, float fRight) {
    auto& area = Service::Get<SafeArea>();
    area.m_SafeBorderTop = fTop;
    area.m_SafeBorderBottom = fBottom;
    area.m_SafeBorderLeft = fLeft;
    area.m_SafeBorderRight = fRight;
    // The report may arrive while no manager exists; it is stored first, and OnStart converts it
    // later.
    if (Hub() && Hub()->m_UIManager)
        Hub()->m_UIManager->RecalculateUIBorders();
}

bool cUIManager::IsTallScreen() {
    // 1080 by 2340 gives about 2.17, or 1.22 times the usual, and is tall; 1080 by 1920 gives 1
    // and is not.
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()) / USUAL_TALLNESS > 1;
}

Vec2 cUIManager::NativeWindowSize() {
    auto view = Vantor::VantApp_AndroidJava::GetCurrentActivity().CallObject("getWindow").CallObject("getDecorView");
    // Android reports 0 for a view that has not been laid out yet; RecalculateUIBorders allows for
    // that.
    return {view.Call("getWidth").AsInt(), view.Call("getHeight").AsInt()};
}

void cUIManager::RecalculateUIBorders() {
    const auto& area = Service::Get<SafeArea>();
    // The height ratio serves all four sides. With a reference height of 1000 and a native height
    // of 2000 the factor is 0.5, so a top border of 80 pixels becomes 40 units. An unknown height
    // gives borders of 0 instead of a division by zero.
    const float unitsPerPixel = m_NativeResolution.y > 0 ? m_OriginalReferenceRes.y / m_NativeResolution.y : 0;
    m_UIBorderTop = area.m_SafeBorderTop * unitsPerPixel;
    m_UIBorderBottom = area.m_SafeBorderBottom * unitsPerPixel;
    m_UIBorderLeft = area.m_SafeBorderLeft * unitsPerPixel;
    m_UIBorderRight = area.m_SafeBorderRight * unitsPerPixel;
}

Ref<Object> cUIManager::FindUIHolder() {
    // Searching by canvas rather than by object ensures that OnStart finds a Canvas on the holder.
    const Ref<Canvas> canvas = FindNamed<Canvas>(ROOT_NAME);
    return canvas ? &canvas->GetObject() : nullptr;
}
