#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "ui/cPage.h"
#include "ui/cScalableUiObject.h"
#include "ui/cTextUpdater.h"

#include <map>
#include <string_view>
#include <vector>

class cGemsDisplay;

namespace engine {
class Camera;
class Canvas;
} // namespace engine

/// The hub of the interface: it keeps the pages, texts, gem counters and pop-in elements by id, and knows the
/// screen's shape. It is created before any of them; a second registration under an id is refused with an error.
class cUIManager final : public engine::Component {
public:
    static constexpr const char* ROOT_NAME = "UI";
    static constexpr const char* CAMERA_NAME = "UICamera";
    /// A tall screen is narrow for its height, so the game's camera draws back, once, to keep the course's width in
    /// view.
    static constexpr float TALL_SCREEN_ZOOM = 1.15f;

    // Pages. Showing, hiding or asking after a page that the scene lacks logs an error.
    void RegisterPage(cPage::ePage id, engine::Ref<cPage> page);
    void ShowPage(cPage::ePage id);
    void HidePage(cPage::ePage id);
    bool IsPageActive(cPage::ePage id) const;
    /// Pages in transition count too.
    int GetActivePageCount() const;
    int GetPageShownCount(cPage::ePage id) const;
    bool IsTransitioning() const;
    engine::Ref<cPage> TryGetPage(cPage::ePage id) const;
    engine::Ref<engine::Animator> TryGetPageAnimator(cPage::ePage id) const;
    const std::vector<engine::Ref<cPage>>& Pages() const { return m_PageList; }

    // Texts
    void RegisterText(cTextUpdater::eText kind, engine::Ref<cTextUpdater> text);
    /// A kind without a text is ignored.
    void UpdateText(cTextUpdater::eText kind, std::string_view value);

    // Gem counters
    void RegisterGemsDisplay(engine::Ref<cGemsDisplay> display);
    void RefreshGemsDisplayAfterPurchase();

    // Pop-in elements
    void RegisterScalableUiObject(engine::Ref<cScalableUiObject> element);
    engine::Ref<cScalableUiObject> TryGetScalableUiObject(cScalableUiObject::eScalableUiElement kind) const;
    void PlayScalableUiObject(cScalableUiObject::eScalableUiElement kind);

    // The screen's shape
    /// The window's unsafe edges in its native pixels. A report that comes before the manager is kept for it.
    static void SetSafeAreas(float fTop, float fBottom, float fLeft, float fRight);
    /// Taller than 16:9.
    static bool IsTallScreen();
    /// In the device's own pixels.
    static engine::Vec2 NativeWindowSize();
    void RecalculateUIBorders();
    /// The canvas's object, if the scene has one.
    static engine::Ref<engine::Object> FindUIHolder();

    /// The unsafe edges in canvas units.
    float m_UIBorderTop = 0, m_UIBorderBottom = 0, m_UIBorderLeft = 0, m_UIBorderRight = 0;
    /// Known from the start on.
    engine::Ref<engine::Object> m_UIHolder;
    /// Found at the start, unless the scene sets it.
    engine::Ref<engine::Camera> m_UICamera;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<cPage> PageFor(std::string_view operation, cPage::ePage id) const;

    std::map<cPage::ePage, engine::Ref<cPage>> m_Pages;
    std::map<cTextUpdater::eText, engine::Ref<cTextUpdater>> m_TextToUpdate;
    std::vector<engine::Ref<cPage>> m_PageList;
    std::map<cScalableUiObject::eScalableUiElement, engine::Ref<cScalableUiObject>> m_Popups;
    std::vector<engine::Ref<cGemsDisplay>> m_GemsList;

    engine::Ref<engine::Canvas> m_CanvasScaler;
    engine::Vec2 m_OriginalReferenceRes{0};
    engine::Vec2 m_OriginalResolution{0};
    engine::Vec2 m_NativeResolution{0};
};
