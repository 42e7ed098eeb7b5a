/*
 * Reads the asset once, in the constructor. A file that cannot be read is parsed as empty text,
 * and the flag is set only by a member that equals true.
 */
#include "framework/util/AmazonTargetSettings.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "platform/formats/Json.h"

#include <nlohmann/json.hpp>

namespace Vantor {

AmazonTargetSettings::AmazonTargetSettings() {
    const auto text = engine::Files::Read(engine::Assets::Path(std::string(settingsAssetName) + ".json"));
    const platform::Json settings = platform::ParseJson(text.value_or(""));
    m_Amazon_PackageForUnderground = platform::JsonMember(settings, "m_Amazon_PackageForUnderground") == true;
}

} // namespace Vantor
