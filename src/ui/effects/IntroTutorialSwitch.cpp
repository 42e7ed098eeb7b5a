/*
 * Asks the mountain manager afresh on each enabling and sets the two objects to opposite states.
 */
#include "ui/effects/IntroTutorialSwitch.h"

#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"

void IntroTutorialSwitch::OnEnable() {
    const bool lesson = Hub()->m_MountainManager->IsIntroTutorial();
    m_DuringTutorial->SetActive(lesson);
    m_Otherwise->SetActive(!lesson);
}
