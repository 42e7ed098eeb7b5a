/*
 * Sets the slider from the hub's current quality at creation, and hands the choice back in
 * SetNewQuality, where anything but LOW or HIGH becomes MEDIUM.
 */
#include "ui/screens/cQualitySettingsScreen.h"

#include "engine/ui/Slider.h"
#include "game/flow/cMasterManager.h"

using eQuality = cMasterManager::eQuality;

void cQualitySettingsScreen::OnCreate() {
    m_Slider->SetValue(static_cast<float>(Hub()->m_CurrentQuality));
}

void cQualitySettingsScreen::SetNewQuality() {
    const auto chosen = static_cast<eQuality>(engine::ToInt(m_Slider->Value()));
    Hub()->SetQualityLevel(chosen == eQuality::LOW || chosen == eQuality::HIGH ? chosen : eQuality::MEDIUM);
}
