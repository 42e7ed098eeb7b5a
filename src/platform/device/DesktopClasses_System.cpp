#include "platform/device/DesktopClasses.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/device/DeviceBridge.h"
#include "platform/formats/Texts.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace platform {
namespace {

constexpr int API_LEVEL = 33;
constexpr double MILLISECONDS_PER_SECOND = 1000;

/// TZ may hold a zone's name or the path of its file, with or without a colon in front.
std::string TimeZoneName() {
    const char* variable = std::getenv("TZ");
    std::string zone = variable ? variable : "/etc/localtime";
    zone.erase(0, zone.starts_with(':') ? 1 : 0);
    if (!zone.starts_with('/'))
        return zone.empty() ? "UTC" : zone;
    constexpr std::string_view ZONE_FOLDER = "zoneinfo/";
    std::error_code ignored;
    for (const std::string& path : {zone, std::filesystem::read_symlink(zone, ignored).string()})
        if (const std::size_t at = path.find(ZONE_FOLDER); at != std::string::npos)
            return path.substr(at + ZONE_FOLDER.size());
    return std::string(Trim(Files::Read("/etc/timezone").value_or("UTC")));
}

} // namespace

void DefineSystemClasses(DeviceBridge& bridge) {
    bridge.Define("android.os.Build$VERSION").StaticField("SDK_INT", API_LEVEL);

    bridge.Define("java.lang.System").StaticMethod("currentTimeMillis", [](const DeviceCall&) {
        return static_cast<std::int64_t>(Clock::Now() * MILLISECONDS_PER_SECOND);
    });

    bridge.Define("java.util.TimeZone")
        .Constructor({"id"})
        .Getter("getID", "id")
        .StaticMethod("getDefault",
                      [](const DeviceCall&) { return DeviceObject::New("java.util.TimeZone", {TimeZoneName()}); });

    // On a phone the trunk keeps the native modules in step with the activity. The desktop's are engine services,
    // which the engine keeps in step itself.
    bridge.Define("com.vantor.zezudirurera.a")
        .StaticMethod("p", [](const DeviceCall&) { Log::Info("Trunk started"); })
        .StaticMethod("q",
                      [](const DeviceCall& call) { Log::Info("Trunk {}", call[0].AsBool() ? "paused" : "resumed"); })
        .StaticMethod("r", [](const DeviceCall&) { Log::Info("Trunk released"); });
}

} // namespace platform
