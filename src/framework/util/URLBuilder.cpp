#include "framework/util/URLBuilder.h"

#include "platform/Settings.h"
#include "platform/device/DeviceBridge.h"
#include "platform/device/UrlOpener.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr const char* app_format_android = "market://details?id={0}";

} // namespace

std::string URLBuilder::GetAppInStoreURL(const VantApp*) {
    return fmt::format(app_format_android, platform::DeviceBridge::PACKAGE_NAME);
}

std::string URLBuilder::GetShareAppURL(const VantApp*) {
    // A store's page for a package that no store holds would lead nowhere.
    return platform::Settings::Get().m_StoreUrl;
}

void URLBuilder::ShowMoreGames() {
    platform::UrlOpener::Open("market://search?q=pub:Vantor");
}

} // namespace Vantor
