#include "framework/util/URLBuilder.h"

#include "platform/device/DeviceBridge.h"
#include "platform/device/UrlOpener.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

constexpr const char* app_format_android = "market://details?id={0}";
constexpr const char* app_format_web = "http://play.google.com/store/apps/details?id={0}";

} // namespace

std::string URLBuilder::GetAppInStoreURL(const VantApp*) {
    return fmt::format(app_format_android, platform::DeviceBridge::PACKAGE_NAME);
}

std::string URLBuilder::GetShareAppURL(const VantApp*) {
    return fmt::format(app_format_web, platform::DeviceBridge::PACKAGE_NAME);
}

void URLBuilder::ShowMoreGames() {
    platform::UrlOpener::Open("market://search?q=pub:Vantor");
}

} // namespace Vantor
