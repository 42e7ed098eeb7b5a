#include "ui/screens/cVQMessageScreen.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cMasterManager.h"

void cVQMessageScreen::OnEnable() {
    std::string title;
    std::string body;
    std::string link;
    Hub()->m_RemoteDataManager()->GetVQMessageContents(title, body, link);
    Hub()->m_RemoteDataManager()->SetVQMessageShown();
    if (m_Title) {
        m_Title->SetText(title);
    }
    if (m_Body) {
        m_Body->SetText(body);
    }
    const bool oneButton = link.empty() && m_OneButtonLayout && m_TwoButtonLayout;
    if (m_OneButtonLayout) {
        m_OneButtonLayout->SetActive(oneButton);
    }
    if (m_TwoButtonLayout) {
        m_TwoButtonLayout->SetActive(!oneButton);
    }
}
