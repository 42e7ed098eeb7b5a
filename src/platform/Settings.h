#pragma once

#include "engine/core/Service.h"

#include <string>
#include <vector>

namespace platform {

/// The optional "settings.json" of the data folder, which names outside services. With none of them set the game is
/// whole and nothing leaves the machine. An address that is not set is empty.
class Settings final : public engine::Service {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    /// Reads the file. Throws, naming the file and the line, when it is malformed or a value cannot be used.
    static void Load();
    /// The defaults until Load.
    static Settings& Get() { return Service::Get<Settings>(); }

    /// Hosts of the remote data, each with an optional path and without a scheme. They replace the built-in roots.
    std::vector<std::string> m_ContentRoots;
    /// A PEM file of further certificates to trust. A relative path in the file starts at the data folder.
    std::string m_CaFile;
    std::string m_RemoteConfigUrl;
    std::string m_GraphUrl;
    std::string m_PrivacyPolicyUrl;
    std::string m_MakerPageUrl;
    /// The game's page in an app store. A desktop has no store of its own: without this, no store link opens.
    std::string m_StoreUrl;
    /// The key (32 bytes) and vector (16 bytes) that disguise social account ids, as Base64.
    std::string m_SocialIdKey = "1O97PsypKuoqh27ZUJ+XqiEf7O2Ted+N+ln8qSg1Fws=";
    std::string m_SocialIdVector = "n0RLNz53tmpXkG217pNzpg==";
};

} // namespace platform
