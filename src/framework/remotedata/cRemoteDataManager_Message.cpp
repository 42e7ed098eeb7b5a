/*
 * Keeps one server-sent notification in the preferences, fed by a remote XML set. AddMessageSet
 * registers the set and a handler; once a set is processed, the handler copies a message with a
 * higher ID into Prefs and sets the state that the query methods read. SetVQMessageShown moves
 * that state on and stamps the time. The contents and the state live in Prefs rather than in
 * members, so the methods share them only through the keys below.
 */
#include "framework/remotedata/cRemoteDataManager.h"

#include "framework/util/StoredValues.h"
#include "framework/util/UnixTime.h"

using namespace engine;

namespace Vantor::RemoteData {
namespace {

using enum cRemoteDataManager::eVQMessageState;

constexpr const char* m_vq_message_title_key = "crc_vq_message_title_key";
constexpr const char* m_vq_message_url_key = "crc_vq_message_url_key";
constexpr const char* m_vq_message_message_key = "crc_vq_message_message_key";
constexpr const char* m_vq_message_id_key = "crc_vq_message_id_key";
constexpr const char* m_vq_message_state_key = "crc_vq_message_state_key";
constexpr const char* m_vq_message_shown_time_key = "crc_vq_message_shown_time_key";
constexpr int NEVER_SHOWN = -1;

cRemoteDataManager::eVQMessageState StoredState() {
    return static_cast<cRemoteDataManager::eVQMessageState>(Prefs::GetInt(m_vq_message_state_key));
}

// The enum's number is what gets stored, so renumbering eVQMessageState would change the meaning
// of preferences already written.
void StoreState(cRemoteDataManager::eVQMessageState state) {
    Prefs::SetInt(m_vq_message_state_key, static_cast<int>(state));
}

} // namespace

void cRemoteDataManager::AddMessageSet() {
    ReadOrCreateInt(m_vq_message_state_key, static_cast<int>(STATE_NO_MESSAGE));
    ReadOrCreateInt(m_vq_message_shown_time_key, NEVER_SHOWN);
    AddSet(m_VQMessageCRCName, cRemoteData::eFileType::XML, "vqmessage01.dat");
    OnRemoteDataProcessed.Add(this, &cRemoteDataManager::ProcessVQMessgeJson);
}

void cRemoteDataManager::ProcessVQMessgeJson(cRemoteData& remoteData, const std::string& crcName) {
    // The handler compares the name itself, so any other set yields an empty node and leaves the
    // stored message alone. XPath counts from one, so [1] is the first MoreGames.
    const platform::XmlNode node =
        crcName == m_VQMessageCRCName ? remoteData.GetNodeFromXML("MoreGames[1]/GameNotification") : nullptr;
    if (!node)
        return;
    const int id = remoteData.GetIntFromXmlAttribute("ID", node, 0);
    // IDs must rise: with 5 stored, 4 and 5 are skipped and 6 is taken, so receiving the same file
    // again does not revive a displayed message.
    if (Prefs::Has(m_vq_message_id_key) && Prefs::GetInt(m_vq_message_id_key) >= id)
        return;
    const std::string title = remoteData.GetStringFromXmlAttribute("Title", node, "");
    const std::string message = remoteData.GetStringFromXmlAttribute("Message", node, "");
    Prefs::SetInt(m_vq_message_id_key, id);
    Prefs::SetString(m_vq_message_title_key, title);
    Prefs::SetString(m_vq_message_url_key, remoteData.GetStringFromXmlAttribute("URL", node, ""));
    Prefs::SetString(m_vq_message_message_key, message);
    // The ID is already stored here, so an entry without a title or message is not looked at
    // again, and it also withdraws the previous message. An empty URL is accepted.
    StoreState(title.empty() || message.empty() ? STATE_NO_MESSAGE : STATE_GOT_NEW_MESSAGE);
}

bool cRemoteDataManager::HasGotNewVQMessage() const {
    return StoredState() == STATE_GOT_NEW_MESSAGE;
}

// Stays true after the message was displayed, unlike HasGotNewVQMessage.
bool cRemoteDataManager::HasGotAnyVQMessage() const {
    return StoredState() != STATE_NO_MESSAGE;
}

void cRemoteDataManager::SetVQMessageShown() {
    StoreState(STATE_DISPLAYED_MESSAGE);
    Prefs::SetInt(m_vq_message_shown_time_key, UnixTime::Now());
}

int cRemoteDataManager::GetTimeSinceVQMessageShown() const {
    return Prefs::Has(m_vq_message_shown_time_key) ? UnixTime::SecondsSince(Prefs::GetInt(m_vq_message_shown_time_key))
                                                   : NEVER_SHOWN;
}

void cRemoteDataManager::GetVQMessageContents(std::string& title, std::string& message, std::string& url) const {
    title = Prefs::GetString(m_vq_message_title_key);
    message = Prefs::GetString(m_vq_message_message_key);
    url = Prefs::GetString(m_vq_message_url_key);
}

} // namespace Vantor::RemoteData
