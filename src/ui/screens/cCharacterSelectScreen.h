#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Material;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

/// The carousel of every character on the equipped board, beside the scroll view that moves it. The one nearest the
/// centre is selected: it grows, turns on the spot, and the buttons below act on it.
/// The scene binds the page's controls, and the scroll view's drag events, to the handlers.
class cCharacterSelectScreen final : public engine::Component {
public:
    // Handlers

    void EquipCharacter();
    void PurchasePremiumCharacter();
    void DebugGiveCharacterForFree();
    void OnDrag();
    void DragEnd();
    void MoveToNextCharacter() { Scroll(false); }
    void MoveToPreviousCharacter() { Scroll(true); }
    /// A held arrow repeats.
    void MoveToNextCharacter_PointerDown() { HoldArrow(eArrow::NEXT); }
    void MoveToPreviousCharacter_PointerDown() { HoldArrow(eArrow::PREVIOUS); }
    void MoveToNextCharacter_PointerUp() { HoldArrow(eArrow::NONE); }
    void MoveToPreviousCharacter_PointerUp() { HoldArrow(eArrow::NONE); }
    /// For the left arrow: "next" leads to lower indexes here.
    void MoveToNextUnlockedCharacter_PointerDown() { ScrollToNextUnlocked(true); }
    void MoveToPreviousUnlockedCharacter_PointerDown() { ScrollToNextUnlocked(false); }
    void MoveToNextUnlockedCharacter_PointerUp() {}
    void MoveToPreviousUnlockedCharacter_PointerUp() {}

    /// The roster index that the carousel rests on or is moving to.
    int GetCurrentCharacter() const { return m_Target; }
    /// In `Screen` units.
    float GetPanelWidth() const;
    float GetCharacterPositionPercentage(int index) const;

    // Set in the scene

    /// Characters outside it are switched off.
    engine::Ref<engine::RectTransform> m_Panel;
    /// The scroll view's content, with its pivot in the middle. Its width is set here.
    engine::Ref<engine::Object> m_CharacterContainer;
    engine::Ref<engine::Text> m_CharacterName, m_CharacterCount;
    engine::Ref<engine::Object> m_LeftButton, m_RightButton;
    /// These jump to the nearest owned character.
    engine::Ref<engine::Object> m_LeftButtonUnlocked, m_RightButtonUnlocked;
    engine::Ref<engine::Button> m_SelectButton, m_PremiumPurchaseButton;
    engine::Ref<engine::Text> m_PremiumPriceText;
    /// How a character that cannot be bought here is come by.
    engine::Ref<engine::Text> m_PremiumUnlockText, m_StandardUnlockText;
    /// May be empty.
    engine::Ref<engine::Object> m_DebugUnlockCharacterButton;
    float m_SnapSpeed = 4;
    /// A model grows within this share of half the screen's width from the centre.
    float m_ScalePercentage = 0.4f;
    int m_SmallScale = 200;
    int m_LargeScale = 300;
    /// A released drag snaps once it is slower than this, in canvas units a second.
    float m_StartSnapSpeed = 0;
    /// Degrees a second, after the carousel has been still for the delay.
    float m_RotationSpeed = 0;
    float m_RotationDelay = 0;
    float m_StepSize = 10;
    engine::Template m_LockIconTemplate;
    engine::Template m_BeamLockedTemplate, m_BeamUnlockedTemplate;
    /// For a premium character that cannot be bought here.
    std::shared_ptr<engine::Material> m_SilhouetteMaterial;
    float m_ScrollArrowInitialDelay = 0.75f;
    float m_ScrollArrowSubsequentDelay = 0.04f;

private:
    enum class eArrow { NONE = -1, NEXT, PREVIOUS };

    /// How a character is being shown.
    struct sLook {
        /// When its model was built.
        bool m_bUnlocked = false;
        bool m_bSilhouette = false;
        float m_Yaw = 0;
    };

    static constexpr int NO_BOARD_BUILT = -2;

    void OnEnable() override;
    void OnUpdate() override;

    // cCharacterSelectScreen_Models.cpp
    void Setup();
    void CreateCharacterInstance(int index);
    void PremiumCharacterMaterialUpdate(int index);
    void UpdateSnowboard(int index, const engine::Template& board);
    void UpdateSnowboardModels();
    void PoseHolders(int nearest, bool turning);

    // cCharacterSelectScreen_Scrolling.cpp
    void SetScrollIndex(int index);
    void Scroll(bool bLeft);
    void ScrollToNextUnlocked(bool bLeft);
    void EaseTo(int index);
    void RestartTurn();
    void HoldArrow(eArrow arrow);
    void RepeatHeldArrow();
    bool UpdateTurn();
    void UpdateScrolling(int nearest);
    int FindNearest() const;
    void StartSnap();
    /// From 0 for the first character to 1 for the last.
    float PositionOf(int index) const;

    void RefreshElements(int index);
    void RefreshElement(const std::string& storeItemID);
    void RefreshArrows(int index);
    void FindUnlockedBounds();
    int Count() const { return static_cast<int>(m_CharacterHolders.size()); }

    engine::Ref<engine::ScrollView> m_ScrollRect;
    /// All by roster index. The objects hang under their holder, and are empty where there is no model.
    std::vector<engine::Ref<engine::Object>> m_CharacterHolders, m_CharacterObjects, m_SnowboardParent, m_Snowboards,
        m_LockIcons;
    std::vector<std::string> m_CharacterNames;
    std::vector<sLook> m_Looks;
    bool m_HasBeenSetup = false;
    float m_TotalWidth = 0;
    int m_nSnowboardID = NO_BOARD_BUILT;
    std::string m_SelectedStoreItemID;

    int m_Target = 0;
    /// Easing towards `m_TargetH`.
    bool m_LerpH = false;
    float m_TargetH = 0;
    /// No drag is under way.
    bool m_DragInit = true;
    int m_DragStartNearest = 0;
    bool m_StartedSnap = true;
    /// The carousel stays pinned where it opened until it is first moved; -1 from then on.
    int m_ForceIndex = -1;
    int m_LastNearest = 0;
    bool m_bRotating = true;
    float m_fRotationDelayed = 0;
    eArrow m_ScrollArrowButtonHeldDown = eArrow::NONE;
    float m_ScrollArrowTimer = 0;
    /// The lowest and the highest owned index.
    int m_nLastUnlockedLeft = -1;
    int m_nLastUnlockedRight = -1;
};
