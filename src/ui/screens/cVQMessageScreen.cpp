#include "ui/screens/cVQMessageScreen.h"

#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/util/ExtensionMethods.h"
#include "game/flow/cMasterManager.h"
#include "platform/device/UrlOpener.h"

namespace {

// More could not be read on the page, and a whole book would hold up the frame that lays it out.
constexpr int MAX_TITLE_LENGTH = 80;
constexpr int MAX_BODY_LENGTH = 600;

} // namespace

void cVQMessageScreen::OnEnable() {
    std::string title;
    std::string body;
    std::string link;
    Hub()->m_RemoteDataManager()->GetVQMessageContents(title, body, link);
    Hub()->m_RemoteDataManager()->SetVQMessageShown();
    if (m_Title)
        m_Title->SetText(ExtensionMethods::Truncate(title, MAX_TITLE_LENGTH));
    if (m_Body)
        m_Body->SetText(ExtensionMethods::Truncate(body, MAX_BODY_LENGTH));
    // A link that opening would refuse gets no button, or pressing it would only close the page.
    const bool oneButton = !platform::UrlOpener::CanOpen(link) && m_OneButtonLayout && m_TwoButtonLayout;
    if (m_OneButtonLayout)
        m_OneButtonLayout->SetActive(oneButton);
    if (m_TwoButtonLayout)
        m_TwoButtonLayout->SetActive(!oneButton);
}
